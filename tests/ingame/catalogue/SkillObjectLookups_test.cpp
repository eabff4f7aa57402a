#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "core/utility/EnumExtensions.h"
#include "ingame/catalogue/LoadedObjectPairs.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/catalogue/support/CatalogueFixture.h"

namespace cataloguetest {
namespace {

using Skill = SkillDefs::Kind;
using Pairs = std::vector<std::pair<Kind, int>>;

Pairs PairsOf(const LoadedObjectPairs& answer) {
    Pairs pairs;
    for (const LoadingTarget::Pair& pair : answer)
        pairs.emplace_back(pair.kind, pair.count);
    return pairs;
}

const LoadingTarget::Pair* RowOf(std::string_view processClass) {
    return LoadingTarget::attackTable().at(processClass).data();
}

using SkillObjectLookupsTest = CatalogueTest;

TEST_F(SkillObjectLookupsTest, TheShoutsObjectsAreItsRowItselfOnEveryCall) {
    const LoadedObjectPairs first = manager_->GetLoadedObjectsByTapSkillKind(Skill::TapSkillShout, false);
    const LoadedObjectPairs second = manager_->GetLoadedObjectsByTapSkillKind(Skill::TapSkillShout, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(PairsOf(first), (Pairs{{Kind::TapSkillShoutSign, 1}, {Kind::TapSkillShoutShockwave, 5}}));
    EXPECT_EQ(first.data(), RowOf("TapSkillShoutProcess"));
    EXPECT_EQ(second.data(), first.data());
}

// The aiming sign (TapSkillSignObject) is no attack object; the shockwave is one through
// TapSkillAttackObject and AttackSkillCommonBase.
TEST_F(SkillObjectLookupsTest, TheShoutsAttackObjectsDropItsSignIntoANewArray) {
    const LoadedObjectPairs attacks = manager_->GetLoadedObjectsByTapSkillKind(Skill::TapSkillShout, true);
    ASSERT_TRUE(attacks);
    EXPECT_EQ(PairsOf(attacks), (Pairs{{Kind::TapSkillShoutShockwave, 5}}));
}

TEST_F(SkillObjectLookupsTest, TheBombsObjectsComeFromTheItemTable) {
    const LoadedObjectPairs bomb = manager_->GetLoadedObjects(Skill::TapItemBomb, false, true);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(PairsOf(bomb), (Pairs{{Kind::TapItemBomb, 5}, {Kind::TapItemBombExplosion, 5}}));
    EXPECT_EQ(bomb.data(), RowOf("PlayerTapItemProcessBomb"));
    EXPECT_EQ(manager_->GetLoadedObjects(Skill::TapItemBomb, false, true).data(), bomb.data());
}

// Both bomb objects are attack objects (the bomb a TapItemObject, the explosion an
// AttackSkillCommonBase): each call answers an equal, distinct new array.
TEST_F(SkillObjectLookupsTest, TheBombsAttackObjectsAreAFreshArrayOnEveryCall) {
    const LoadedObjectPairs first = manager_->GetLoadedObjects(Skill::TapItemBomb, true, true);
    const LoadedObjectPairs second = manager_->GetLoadedObjects(Skill::TapItemBomb, true, true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(PairsOf(first), (Pairs{{Kind::TapItemBomb, 5}, {Kind::TapItemBombExplosion, 5}}));
    EXPECT_EQ(PairsOf(second), PairsOf(first));
    EXPECT_NE(first.data(), second.data());
    EXPECT_NE(first.data(), RowOf("PlayerTapItemProcessBomb"));
    EXPECT_NE(second.data(), RowOf("PlayerTapItemProcessBomb"));
}

// The turret's break-up effect is no attack object; the turret and its bullet are, kept in row order.
TEST_F(SkillObjectLookupsTest, TheTurretsAttackObjectsDropItsBreakUpEffect) {
    EXPECT_EQ(PairsOf(manager_->GetLoadedObjects(Skill::TapItemCrystalTurret, false, true)),
              (Pairs{{Kind::TapItemCrystalTurret, 5},
                     {Kind::TapItemCrystalTurretBullet, 5},
                     {Kind::TapItemCrystalTurretDestroy, 5}}));
    EXPECT_EQ(PairsOf(manager_->GetLoadedObjects(Skill::TapItemCrystalTurret, true, true)),
              (Pairs{{Kind::TapItemCrystalTurret, 5}, {Kind::TapItemCrystalTurretBullet, 5}}));
}

TEST_F(SkillObjectLookupsTest, APlayerSkillsObjectsComeFromTheSkillTable) {
    const LoadedObjectPairs kettle = manager_->GetLoadedObjects(Skill::EvolvedKettle, false, false);
    ASSERT_TRUE(kettle);
    EXPECT_EQ(kettle.data(), RowOf("PlayerSkillProcessKettle"));
    EXPECT_EQ(kettle.size(), LoadingTarget::attackTable().at("PlayerSkillProcessKettle").size());
}

// A kind the chosen process table does not hold, or whose class has no attackTable row, has no
// objects in either form.
TEST_F(SkillObjectLookupsTest, AKindWithoutAClassOrAClassWithoutARowHasNone) {
    struct Case {
        Skill kind;
        bool tapSkill;
        bool isItemSkill;
    };
    const Case cases[] = {
        {Skill::None, true, false},                 // no tap skill
        {Skill::ExSpear, true, false},              // a weapon skill
        {Skill::TapItemBomb, true, false},          // an item, not a tap skill
        {Skill::TapItemBomb, false, false},         // the skill table has no bomb
        {Skill::Kettle, false, true},               // the item table has no kettle
        {Skill::TapSkillShout, false, false},       // tap skills are in neither
        {Skill::TapItemPowerUpDrink, false, true},  // its class has no attackTable row
    };
    for (const Case& c : cases)
        for (bool onlyAttack : {false, true}) {
            const LoadedObjectPairs answer =
                c.tapSkill ? manager_->GetLoadedObjectsByTapSkillKind(c.kind, onlyAttack)
                           : manager_->GetLoadedObjects(c.kind, onlyAttack, c.isItemSkill);
            EXPECT_TRUE(answer.IsNull()) << NameOf(c.kind) << " onlyAttack " << onlyAttack;
            EXPECT_TRUE(answer.empty()) << NameOf(c.kind);
        }
}

}  // namespace
}  // namespace cataloguetest
