/*
 * Drives the pools that lend and take back game objects during a quest: general loaded objects,
 * attacks and enemies, reached through a manager that can also create objects without a pool. The
 * fixture loads templates first, and InitializePools then builds the pools from a demand of
 * capacities per kind; most tests call it before lending. The tests follow objects from warm-up
 * through lending and return, watching active state, parent and idle count. They also cover what
 * happens beyond capacity, on a null or repeated return, for unknown kinds and after disposal.
 */
#include "ingame/catalogue/pools/ObjectPools.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/EnemyPools.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/support/CatalogueFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace cataloguetest {
namespace {

// A demand of main-skill pools alone.
IngameManagerBase::PoolDemand MainSkills(IngameManagerBase::CapacityTable table) {
    IngameManagerBase::PoolDemand demand;
    // The table is taken by value and moved in; all other tables of the demand stay as
    // constructed.
    demand.mainSkills = std::move(table);
    return demand;
}

// Four zeros are not the identity rotation. The tests that pass this value do not check the
// resulting rotation.
constexpr Quaternion kNoRotation(0, 0, 0, 0);

// Loads the battle templates before each test but leaves the pools unset, so a test can look at
// the manager before InitializePools.
class ObjectPoolsTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The frozen effect's template is loaded as inactive, which the lending test needs in
        // order to tell a kept state from one set by the pool.
        LoadTemplates(BattleKinds(), {{Kind::InGameBuffFrozenEffect, false}});
    }
    // The assertion in here only ends this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well. The value maxExp is the capacity of the three experience pools.
    void Initialize(const IngameManagerBase::PoolDemand& demand = IngameManagerBase::PoolDemand(),
                    int maxExp = 32) {
        manager_->InitializePools(demand, maxExp);
        ASSERT_NE(manager_->Pool(), nullptr);
    }
    // Dereferences the manager's pool, so it may be used only after Initialize has succeeded.
    ObjectPools& Pool() { return *manager_->Pool(); }
};

TEST_F(ObjectPoolsTest, WarmsTheCirclesRectanglesAndGeneralDisappearEffectsInactiveAndNothingElse) {
    // An empty demand, so whatever exists afterwards is created for every quest.
    ASSERT_NO_FATAL_FAILURE(Initialize());
    EXPECT_EQ(RootsOf(Kind::EnemyAttackAreaCircle).count, 16);
    EXPECT_EQ(RootsOf(Kind::AttackingSignRect).count, 8);
    EXPECT_EQ(RootsOf(Kind::EnemyDisappearEffect_GeneralPurpose).count, 64);
    for (Kind kind :
         {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect, Kind::EnemyDisappearEffect_GeneralPurpose})
        EXPECT_EQ(RootsOf(kind).active, 0) << NameOf(kind);
    for (Kind kind : BattleKinds()) {
        // The first three are checked above and the two burst attacks have warmed pools of their
        // own; the remaining kinds must not have created anything.
        if (kind == Kind::EnemyAttackAreaCircle || kind == Kind::AttackingSignRect ||
            kind == Kind::EnemyDisappearEffect_GeneralPurpose || kind == Kind::PlayerBurstAttack ||
            kind == Kind::PlayerBurstAttackIndirect)
            continue;
        EXPECT_EQ(RootsOf(kind).count, 0) << NameOf(kind);
    }
    LoadedObjectPools& loaded = Pool().loadedObjectPools();
    EXPECT_EQ(loaded.CountInactive(Kind::EnemyAttackAreaCircle), 16);
    // A pool can exist without idle objects: digits are made when first asked for.
    EXPECT_EQ(loaded.CountInactive(Kind::DamageNumberSprite), 0);
}

TEST_F(ObjectPoolsTest, KeepsAtMostTheCapacityIdleAndDestroysTheOneReturnedBeyondIt) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    std::vector<GameObject*> digits;
    // One more than the pool's capacity of 1024. The capacity limits idle objects, not lent ones,
    // so all 1025 requests must succeed with distinct objects.
    for (int i = 0; i < 1025; ++i)
        digits.push_back(Pool().GetObject(Kind::DamageNumberSprite));
    EXPECT_EQ(std::set<GameObject*>(digits.begin(), digits.end()).size(), 1025u);
    EXPECT_EQ(RootsOf(Kind::DamageNumberSprite).count, 1025);
    // Returned in the order lent: digits[1023] takes the last idle place, and digits[1024] finds
    // the pool full and is destroyed.
    for (GameObject* digit : digits)
        Pool().ReleaseObject(Kind::DamageNumberSprite, digit);
    EXPECT_EQ(Pool().loadedObjectPools().CountInactive(Kind::DamageNumberSprite), 1024);
    EXPECT_TRUE(digits.back()->IsDestroyPending());
    EXPECT_FALSE(digits[1023]->IsDestroyPending());
    // The destroyed digit is already left out of the count, although no frame has run since.
    EXPECT_EQ(RootsOf(Kind::DamageNumberSprite).count, 1024);
}

TEST_F(ObjectPoolsTest, LendsADigitActiveAndAFrozenEffectInactiveUntilItsBorrowerActivatesIt) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    GameObject* digit = Pool().GetObject(Kind::DamageNumberSprite);
    EXPECT_TRUE(digit->activeSelf());
    Pool().ReleaseObject(Kind::DamageNumberSprite, digit);
    EXPECT_FALSE(digit->activeSelf());
    // The idle digit is reused, and its return had switched it off, so this lend must have
    // switched it on again.
    EXPECT_EQ(Pool().GetObject(Kind::DamageNumberSprite), digit);
    EXPECT_TRUE(digit->activeSelf());

    GameObject* frozen = Pool().GetObject(Kind::InGameBuffFrozenEffect);
    EXPECT_FALSE(frozen->activeSelf()) << "a new one keeps its template's state";
    // Activating is the borrower's job for this kind. The return switches it off and the next lend
    // leaves it off.
    frozen->SetActive(true);
    Pool().ReleaseObject(Kind::InGameBuffFrozenEffect, frozen);
    EXPECT_EQ(Pool().GetObject(Kind::InGameBuffFrozenEffect), frozen);
    EXPECT_FALSE(frozen->activeSelf());
}

TEST_F(ObjectPoolsTest, DetachesAReturnedDrinkEffectFromThePlayerKeepingItsPlaceBeforeDeactivatingIt) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({3, 4, 0});
    GameObject* drink = Pool().GetObject(Kind::PowerUpDrinkEffect);
    // Passing false keeps the local values, so the local position set next is an offset from the
    // player: (3, 4, 0) plus (1, 0, 0) gives (4, 4, 0).
    drink->transform()->SetParent(player->transform(), false);
    drink->transform()->SetLocalPosition({1, 0, 0});
    Pool().ReleaseObject(Kind::PowerUpDrinkEffect, drink);
    // Detaching keeps the world position; keeping the local one would have put the effect at (1,
    // 0, 0).
    EXPECT_EQ(drink->transform()->parent(), nullptr);
    EXPECT_EQ(drink->transform()->position(), Vector3(4, 4, 0));
    EXPECT_FALSE(drink->activeSelf());
    // Other kinds stay where they are returned.
    GameObject* stun = Pool().GetObject(Kind::EnemyStunEffect);
    stun->transform()->SetParent(player->transform(), false);
    Pool().ReleaseObject(Kind::EnemyStunEffect, stun);
    // Only deactivated, so a returned effect of this kind still shares the life of its parent.
    EXPECT_EQ(stun->transform()->parent(), player->transform());
}

TEST_F(ObjectPoolsTest, IgnoresANullObjectAndRefusesAKindOutsideTheTwentyFour) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    Pool().ReleaseObject(Kind::DamageNumberSprite, nullptr);
    // Neither a loaded effect nor an attack kind is served by this pool; the exception has to name
    // the kind that was asked for.
    for (Kind kind : {Kind::DamageEffect, Kind::AttackSkillKettle, Kind::None}) {
        SCOPED_TRACE(NameOf(kind));
        try {
            Pool().GetObject(kind);
            ADD_FAILURE() << "not one of the 24";
        } catch (const KeyNotFoundException& e) {
            EXPECT_NE(std::string(e.what()).find(NameOf(kind)), std::string::npos) << e.what();
        }
    }
}

TEST_F(ObjectPoolsTest, RaisesACapacityBelowOneToOneWithOneWarningNamingTheKind) {
    testsupport::LogCapture log;
    // A zero capacity reaches the blue, purple and red experience pools, so each is raised to 1
    // and gives one warning.
    ASSERT_NO_FATAL_FAILURE(Initialize(IngameManagerBase::PoolDemand(), 0));
    const auto warnings = log.OfType(LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    for (Kind kind : {Kind::ExpBlue, Kind::ExpPurple, Kind::ExpRed})
        EXPECT_TRUE(log.Contains(LogType::Warning, "The pool of " + NameOf(kind) + " ")) << NameOf(kind);
    // Two are lent at capacity 1: the first one returned takes the only idle place and the second
    // is destroyed.
    GameObject* first = Pool().GetObject(Kind::ExpRed);
    GameObject* second = Pool().GetObject(Kind::ExpRed);
    Pool().ReleaseObject(Kind::ExpRed, first);
    Pool().ReleaseObject(Kind::ExpRed, second);
    EXPECT_EQ(Pool().loadedObjectPools().CountInactive(Kind::ExpRed), 1);
    EXPECT_TRUE(second->IsDestroyPending());
}

// The empty demand holds no attack kinds, so these two pools come from the initialization itself.
TEST_F(ObjectPoolsTest, EveryQuestHasTheBurstPoolsWarmedAndInactive) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    EXPECT_TRUE(Pool().IsRegisterAttackPool(Kind::PlayerBurstAttack));
    EXPECT_TRUE(Pool().IsRegisterAttackPool(Kind::PlayerBurstAttackIndirect));
    AttackSkillPools& attacks = Pool().attackSkillPools();
    EXPECT_EQ(attacks.CountInactive(Kind::PlayerBurstAttack), 4);
    EXPECT_EQ(attacks.CountInactive(Kind::PlayerBurstAttackIndirect), 15);
    ASSERT_NE(attacks.poolRoot(), nullptr);
    EXPECT_EQ(attacks.poolRoot()->gameObject()->name(), "AttackSkillPool");
    // All warmed attacks sit under one root: 4 direct and 15 indirect make 19.
    EXPECT_EQ(attacks.poolRoot()->childCount(), 19);
    for (int i = 0; i < attacks.poolRoot()->childCount(); ++i)
        EXPECT_FALSE(attacks.poolRoot()->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(ObjectPoolsTest, RegistersTheDemandInOrderAndAResonanceKindOnlyWhenItHasNoPoolYet) {
    IngameManagerBase::PoolDemand demand;
    // Kettle is registered first with 3, so the resonance entry of 9 is skipped without enlarging
    // the pool. Cutter has no pool yet and gets its 2.
    demand.mainSkills = {{Kind::AttackSkillKettle, 3}};
    demand.resonanceSkills = {{Kind::AttackSkillKettle, 9}, {Kind::AttackSkillCutter, 2}};
    demand.tapSkills = {{Kind::TapSkillShoutShockwave, 5}};
    demand.tapItems = {{Kind::TapItemBomb, 5}};
    ASSERT_NO_FATAL_FAILURE(Initialize(demand));
    AttackSkillPools& attacks = Pool().attackSkillPools();
    EXPECT_EQ(attacks.CountInactive(Kind::AttackSkillKettle), 3);
    EXPECT_EQ(attacks.CountInactive(Kind::AttackSkillCutter), 2);
    EXPECT_EQ(attacks.CountInactive(Kind::TapSkillShoutShockwave), 5);
    EXPECT_EQ(attacks.CountInactive(Kind::TapItemBomb), 5);
    // Registering a kind directly is stricter than going through a demand: a second pool for it is
    // refused.
    EXPECT_THROW(Pool().RegisterAttackPool(Kind::AttackSkillKettle, 1), ArgumentException);
}

// Tables that should not share a kind but do: one pool of the larger capacity and one warning,
// never a refusal half-way through the warm-up.
TEST_F(ObjectPoolsTest, AKindTwoTablesShareGetsOnePoolOfTheLargerCapacityAndOneWarning) {
    IngameManagerBase::PoolDemand demand;
    // Kettle appears with 3, 7 and 4 across three tables and ends up with a single pool of 7.
    demand.tapSkills = {{Kind::AttackSkillKettle, 3}};
    demand.subSkills = {{Kind::AttackSkillKettle, 7}, {Kind::AttackSkillCutter, 2}};
    demand.tapItems = {{Kind::AttackSkillKettle, 4}};
    // Clashes with the burst pool that every quest gets, so the larger 9 replaces the usual 4
    // while the indirect one stays at 15.
    demand.equipmentBuffs = {{Kind::PlayerBurstAttack, 9}};
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Initialize(demand));
    AttackSkillPools& attacks = Pool().attackSkillPools();
    EXPECT_EQ(attacks.CountInactive(Kind::AttackSkillKettle), 7);
    EXPECT_EQ(attacks.CountInactive(Kind::AttackSkillCutter), 2);
    EXPECT_EQ(attacks.CountInactive(Kind::PlayerBurstAttack), 9) << "the larger of 9 and the burst's 4";
    EXPECT_EQ(attacks.CountInactive(Kind::PlayerBurstAttackIndirect), 15);
    const auto warnings = log.OfType(engine::LogType::Warning);
    // One warning for each shared kind, not for each clash: Kettle stands in three tables and
    // still warns once.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].message.find("AttackSkillKettle"), std::string::npos) << warnings[0].message;
    EXPECT_NE(warnings[1].message.find("PlayerBurstAttack"), std::string::npos) << warnings[1].message;
}

TEST_F(ObjectPoolsTest, LendsAnAttackPlacedUnderItsParentWithUnitScaleInactiveFromTheIdleOnes) {
    ASSERT_NO_FATAL_FAILURE(Initialize(MainSkills({{Kind::AttackSkillKettle, 2}})));
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved and scaled so that world and local values differ in the checks below.
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    const Quaternion turn = Quaternion::Euler({0, 0, 90});
    GameObject* lent =
        manager_->LendOrInstantiate(Kind::AttackSkillKettle, {1, 2, 0}, turn, parent->transform());
    auto* attack = lent->GetComponent<TestPoolableAttack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(lent->transform()->parent(), parent->transform());
    // The position given is in world space, otherwise the parent at x = 10 would have moved the
    // attack to another place.
    EXPECT_EQ(lent->transform()->position(), Vector3(1, 2, 0));
    EXPECT_TRUE(lent->transform()->rotation() == turn);
    // The local scale is set to one, so the attack still takes on the parent's doubling in the
    // world.
    EXPECT_EQ(lent->transform()->localScale(), Vector3::one);
    // Attacks are lent inactive, so the borrower can set them up before switching them on.
    EXPECT_FALSE(lent->activeSelf());
    EXPECT_FALSE(attack->IsReleased());
    EXPECT_EQ(attack->LoadedObjects(), Kind::AttackSkillKettle);
    // Stays at 1 although the attack has been lent twice by now, so registering belongs to its
    // creation and not to each lend.
    EXPECT_EQ(attack->registered, 1);
    EXPECT_EQ(attack->resets, 2) << "the warm-up's lend and this one";

    manager_->ReleaseAttackSkillToPool(Kind::AttackSkillKettle, attack);
    // A return moves the attack back under the pool's root, so it no longer depends on the
    // borrower's parent object.
    EXPECT_EQ(lent->transform()->parent(), Pool().attackSkillPools().poolRoot());
    EXPECT_EQ(manager_->LendOrInstantiate(Kind::AttackSkillKettle, {}, kNoRotation, nullptr), lent)
        << "a returned object is lent again";
}

TEST_F(ObjectPoolsTest, ReleasesAnAttackReturnedTwiceOnce) {
    ASSERT_NO_FATAL_FAILURE(Initialize(MainSkills({{Kind::AttackSkillKettle, 2}})));
    auto* attack =
        manager_->LendOrInstantiate<TestPoolableAttack>(Kind::AttackSkillKettle, {}, kNoRotation, nullptr);
    ASSERT_NE(attack, nullptr);
    // The warm-up may already have counted releases, so the check compares with this starting
    // value.
    const int releases = attack->releases;
    manager_->ReleaseAttackSkillToPool(Kind::AttackSkillKettle, attack);
    // The attack is marked as released by now, so this call must do nothing. Filing it twice would
    // raise the idle count to 3 and allow one object to be lent to two borrowers.
    manager_->ReleaseAttackSkillToPool(Kind::AttackSkillKettle, attack);
    EXPECT_EQ(attack->releases, releases + 1);
    EXPECT_EQ(Pool().attackSkillPools().CountInactive(Kind::AttackSkillKettle), 2);
    manager_->ReleaseAttackSkillToPool(Kind::AttackSkillKettle, nullptr);
}

TEST_F(ObjectPoolsTest, MakesANewObjectOfAKindWithoutAttackPoolWithItsTemplatesScaleEveryTime) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    // GetAttack answers nullptr for a kind without an attack pool; LendOrInstantiate then falls
    // back to a new object.
    EXPECT_EQ(Pool().GetAttack(Kind::DamageEffect, {}, kNoRotation, nullptr), nullptr);
    EXPECT_EQ(RootsOf(Kind::DamageEffect).count, 0) << "GetAttack creates nothing";
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* first =
        manager_->LendOrInstantiate(Kind::DamageEffect, {5, 0, 0}, kNoRotation, parent->transform());
    GameObject* second =
        manager_->LendOrInstantiate(Kind::DamageEffect, {5, 0, 0}, kNoRotation, parent->transform());
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(first->transform()->localScale(), Vector3::one) << "the template's own";
    // A fallback object keeps the template's active state, in contrast to a pooled attack, which
    // is lent inactive.
    EXPECT_TRUE(first->activeSelf());
    // The typed form gives nullptr when the object lacks the requested component, so callers have
    // to check the result.
    EXPECT_EQ(manager_->LendOrInstantiate<TestPoolableAttack>(Kind::DamageEffect, {}, kNoRotation, nullptr),
              nullptr);
}

TEST_F(ObjectPoolsTest, DestroysAFallbackAttackGivenBackWithOneWarningPerKind) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    // Captured after Initialize, so only warnings from the returns are counted.
    testsupport::LogCapture log;
    // Two rounds with the same kind: both attacks are destroyed on return, but only the first one
    // warns.
    for (int i = 0; i < 2; ++i) {
        auto* attack = manager_->LendOrInstantiate<TestPoolableAttack>(Kind::AttackSkillCutter, {},
                                                                       kNoRotation, nullptr);
        ASSERT_NE(attack, nullptr);
        // A fallback attack is registered with its kind just like a pooled one, so a borrower can
        // give it back in the same way.
        EXPECT_EQ(attack->registered, 1);
        manager_->ReleaseAttackSkillToPool(Kind::AttackSkillCutter, attack);
        EXPECT_TRUE(attack->gameObject()->IsDestroyPending());
    }
    ASSERT_EQ(log.OfType(LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "AttackSkillCutter"));
}

TEST_F(ObjectPoolsTest, RefusesLendingBeforeThePoolsAndAKindWithoutALoadedTemplate) {
    try {
        // Throws even though the template is loaded, because lending needs the pools; the message
        // names the call that has to come first.
        manager_->LendOrInstantiate(Kind::DamageEffect, {}, kNoRotation, nullptr);
        ADD_FAILURE() << "no pool set yet";
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("InitializePools"), std::string::npos) << e.what();
    }
    // Creating an object directly needs only the loaded template.
    EXPECT_NE(manager_->InstantiateLoadedObject(Kind::DamageEffect, {}, kNoRotation, nullptr), nullptr)
        << "works before the pools";
    ASSERT_NO_FATAL_FAILURE(Initialize());
    try {
        // The catalogue may know the kind, but without a loaded template there is nothing to copy,
        // so the fallback throws as well.
        manager_->LendOrInstantiate(Kind::EffectExplosion, {}, kNoRotation, nullptr);
        ADD_FAILURE() << "EffectExplosion was never loaded";
    } catch (const KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("EffectExplosion"), std::string::npos) << e.what();
    }
}

TEST_F(ObjectPoolsTest, ReleasePoolObjectIgnoresNullAndDestroysBeforeThePools) {
    manager_->ReleasePoolObject(Kind::DamageNumberSprite, nullptr);
    GameObject* made = manager_->InstantiateLoadedObject(Kind::DamageNumberSprite, {}, kNoRotation, nullptr);
    // With no pool to take it, the object is destroyed instead of being left in the scene.
    manager_->ReleasePoolObject(Kind::DamageNumberSprite, made);
    EXPECT_TRUE(made->IsDestroyPending());
}

TEST_F(ObjectPoolsTest, FilesOnlyTemplatesTheCatalogueNamesAndRefusesAKindTwice) {
    const auto stranger = std::make_shared<const ObjectTemplate>(
        ObjectTemplate::Parse("CharacterShadow", TemplateOf(Kind::None, "CharacterShadow")));
    // The name differs from the asset name only in its first letter. It is skipped without an
    // exception and the kind stays without a template.
    manager_->RegisterActualLoadedObject(stranger);
    EXPECT_EQ(manager_->LoadedObject(Kind::CharacterShadow), nullptr) << "the asset name is characterShadow";
    const auto again = std::make_shared<const ObjectTemplate>(
        ObjectTemplate::Parse("EF_PR_Hit_01_V", TemplateOf(Kind::DamageEffect, "EF_PR_Hit_01_V")));
    try {
        // This asset name belongs to DamageEffect, whose template SetUp has already filed, so a
        // second one is refused instead of replacing it.
        manager_->RegisterActualLoadedObject(again);
        ADD_FAILURE() << "DamageEffect is filed already";
    } catch (const ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("DamageEffect"), std::string::npos) << e.what();
    }
}

TEST_F(ObjectPoolsTest, DisposeDestroysTheIdleObjectsAndThePoolRootsAndLeavesTheLentOnes) {
    ASSERT_NO_FATAL_FAILURE(Initialize(MainSkills({{Kind::AttackSkillKettle, 2}})));
    // Takes one of the 16 warmed circles, which leaves 15 idle for Dispose to destroy.
    GameObject* lentCircle = Pool().GetObject(Kind::EnemyAttackAreaCircle);
    GameObject* lentAttack = manager_->LendOrInstantiate(Kind::AttackSkillKettle, {}, kNoRotation, nullptr);
    // Kept before Dispose, since poolRoot() gives nullptr afterwards.
    GameObject* attackRoot = Pool().attackSkillPools().poolRoot()->gameObject();
    Pool().Dispose();
    EXPECT_FALSE(lentCircle->IsDestroyPending());
    EXPECT_FALSE(lentAttack->IsDestroyPending());
    EXPECT_TRUE(attackRoot->IsDestroyPending());
    // Pending destructions are carried out at the end of a frame, so the remaining objects are
    // counted after it.
    Frame();
    EXPECT_EQ(RootsOf(Kind::EnemyAttackAreaCircle).count, 1);
    EXPECT_EQ(Pool().loadedObjectPools().CountInactive(Kind::EnemyAttackAreaCircle), 0);
    EXPECT_EQ(Pool().attackSkillPools().poolRoot(), nullptr);
}

TEST_F(ObjectPoolsTest, LendsEnemiesOfARegisteredKindAndRefusesOneReturnedTwice) {
    ASSERT_NO_FATAL_FAILURE(Initialize());
    const auto enemy = std::make_shared<const ObjectTemplate>(ObjectTemplate::Parse(
        "Slime", R"({"root": {"name": "Slime", "components": [{"type": "TestPoolableEnemy"}]}})"));
    // Picks a member by position, as any enemy kind will do here; the next one in the list stays
    // unregistered for the last check.
    const EnemyDefs::Kind kind = EnumMembers<EnemyDefs::Kind>::List()[1].value;
    Pool().RegisterEnemyTemplate(enemy, kind, 3);
    EXPECT_EQ(Pool().enemyPools().CountInactive(kind), 3);
    // GetEnemy returns a more general type, so the cast also proves that the lent object carries
    // the template's component.
    auto* lent = dynamic_cast<TestPoolableEnemy*>(Pool().GetEnemy(kind));
    ASSERT_NE(lent, nullptr);
    // Enemies are lent active, unlike attacks.
    EXPECT_TRUE(lent->gameObject()->activeSelf());
    EXPECT_FALSE(lent->IsReleased());
    Pool().ReleaseEnemy(kind, lent);
    EXPECT_TRUE(lent->IsReleased());
    EXPECT_FALSE(lent->gameObject()->activeSelf());
    EXPECT_EQ(lent->transform()->parent()->gameObject()->name(), "EnemyPool");
    {
        testsupport::LogCapture log({"already"});
        // Must not file the enemy a second time: the idle count stays at 3, where a double entry
        // would make it 4.
        Pool().ReleaseEnemy(kind, lent);
    }
    EXPECT_EQ(Pool().enemyPools().CountInactive(kind), 3);
    EXPECT_THROW(Pool().GetEnemy(EnumMembers<EnemyDefs::Kind>::List()[2].value), KeyNotFoundException);
}

}  // namespace
}  // namespace cataloguetest
