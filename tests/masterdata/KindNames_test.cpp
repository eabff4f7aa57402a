// The kind enumerations generated from content/masterdata/kinds.enums: every member, by name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "masterdata/definitions/EnemyAttackDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyZakoProcessDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace {

// Gathers the printed names into a set, so members that print alike collapse into one. Three
// members printing A, B and B would give size 2, which is how the counts below notice a doubled
// name.
template <class E>
std::set<std::string> NamesOf() {
    std::set<std::string> names;
    for (const EnumMember<E>& member : EnumMembers<E>::List())
        names.insert(NameOf(member.value));
    return names;
}

// A member lost or doubled in the declaration changes the count of distinct names.
TEST(KindNames, EveryKindEnumerationListsEachOfItsMembersOnceByName) {
    EXPECT_EQ(NamesOf<SkillDefs::Kind>().size(), 175u);
    // The count is of members, not the highest value plus one: BossWoodRarePandaBoss is 335
    // although the enumeration has 317 names, so a value must not be used as a position in the
    // list.
    EXPECT_EQ(NamesOf<EnemyDefs::Kind>().size(), 317u);
    EXPECT_EQ(NamesOf<EnemyAttackDefs::Kind>().size(), 70u);
    EXPECT_EQ(NamesOf<EnemyZakoProcessDefs::Kind>().size(), 43u);
    EXPECT_EQ(NamesOf<IngameManagerDefs::LoadedObjects>().size(), 706u);
}

// NameOf has to accept numbers that no member holds, since a cast can produce them. The values 1,
// 9 and 706 cast here belong to no member and come back as decimal text, while 60 belongs to one
// and gives its name.
TEST(KindNames, AKindPrintsItsNameAndAValueOfNoMemberItsNumber) {
    EXPECT_EQ(NameOf(SkillDefs::Kind::Kettle), "Kettle");
    EXPECT_EQ(static_cast<int>(SkillDefs::Kind::Kettle), 38);
    EXPECT_EQ(NameOf(SkillDefs::Kind::Nothing), "Nothing");
    EXPECT_EQ(NameOf(SkillDefs::Kind::MaxSkillNum), "MaxSkillNum");
    EXPECT_EQ(NameOf(static_cast<SkillDefs::Kind>(1)), "1");
    EXPECT_EQ(NameOf(EnemyDefs::Kind::BossWoodRarePandaBoss), "BossWoodRarePandaBoss");
    EXPECT_EQ(static_cast<int>(EnemyDefs::Kind::BossWoodRarePandaBoss), 335);
    EXPECT_EQ(NameOf(EnemyAttackDefs::Kind::PandaBossJumpAndCrossTire), "PandaBossJumpAndCrossTire");
    EXPECT_EQ(NameOf(static_cast<EnemyAttackDefs::Kind>(9)), "9");
    EXPECT_EQ(NameOf(EnemyZakoProcessDefs::Kind::Hedgehoge), "Hedgehoge");
    EXPECT_EQ(NameOf(IngameManagerDefs::LoadedObjects::EnemyAttackWallBoundableTornade),
              "EnemyAttackWallBoundableTornade");
    EXPECT_EQ(NameOf(static_cast<IngameManagerDefs::LoadedObjects>(60)), "AttackSkillKettle");
    EXPECT_EQ(NameOf(static_cast<IngameManagerDefs::LoadedObjects>(706)), "706");
}

}  // namespace
