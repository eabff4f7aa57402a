// The attack-object base on the real pools, players, enemies and triggers.
#include <stdexcept>
#include <unordered_set>

#include "AttackFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/IEnemyBulletErasable.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillObjectSkillTargetInfo.h"

namespace attacktest {
namespace {

class AttackSkillObjectTest : public AttackTest {
  protected:
    // A stationary hit area of player 1 at the position with the row's parameters, attack power 10.
    AttackSkillCommonStational* Stational(const Skill::LevelParams& params, engine::Vector3 position = {},
                                          bool stayingHit = false) {
        auto* object = Lend<AttackSkillCommonStational>(kStationalKind, position);
        object->Setup(1, &params, 10.0f, 1.0f, 0.0f, false, stayingHit, false, false, nullptr, nullptr,
                      false);
        return object;
    }

    // Builds on a copy of the sample row. The default of 5000 is half a second, a window of 30
    // frames, and a penetration of 0 means that the number of hits does not end the object.
    KorvoMasterData::MasterSkillEffect RowWith(int penetration, int repeatHitSec10000 = 5000) const {
        KorvoMasterData::MasterSkillEffect row = SampleRow();
        row.penetration_count = penetration;
        row.hit_repeat_sec = repeatHitSec10000;
        return row;
    }
};

// An enemy bullet that counts its erasures.
class ErasableBullet final : public engine::Behaviour, public IEnemyBulletErasable {
  public:
    int setting = 1;
    int erased = 0;
    int EraseEnemyBulletSetting() const override { return setting; }
    // Stays false in the erase test, where the matching bullet is erased all the same: erasing by
    // setting does not depend on this answer.
    bool IsPossibleDisappearInBarrier() const override { return false; }
    void EraseBullet() override { ++erased; }
};

struct DamageCase {
    float attackPower;
    float rate;
    int fixed;
    int damage;
};

TEST_F(AttackSkillObjectTest, TheDamageRuleRoundsUpKeepsOneAndAddsTheFlatPartOnlyForAPositiveRate) {
    auto* object = Stational(Params(SkillDefs::Kind::Rock, 1));
    // 3.2 x 0.5 is 1.6 and becomes 2; 0.1 x 0.5 is 0.05 and becomes 1. With a flat part of 10 the
    // first gives 2 + 10 = 12. A rate of 0 or below gives 0, whatever the attack power and the
    // flat part are.
    for (const DamageCase& c :
         {DamageCase{3.2f, 0.5f, 0, 2}, DamageCase{0.1f, 0.5f, 0, 1}, DamageCase{10.0f, 0.0f, 10, 0},
          DamageCase{3.2f, 0.5f, 10, 12}, DamageCase{10.0f, -1.0f, 5, 0}}) {
        object->OverrideDamage(c.attackPower, c.rate, c.fixed);
        EXPECT_EQ(object->damage, c.damage) << c.attackPower << " x " << c.rate << " + " << c.fixed;
    }
}

TEST_F(AttackSkillObjectTest, AFlatDamageBelowZeroChangesNothingAndOneAboveAppliesAtOnce) {
    auto* object = Stational(Params(SkillDefs::Kind::Rock, 1));
    const int before = object->damage;  // 10 x 1.5 = 15
    EXPECT_EQ(before, 15);
    // A negative value is dropped before it is stored, so both the damage and the stored flat part
    // stay as they were. The 4 below then takes 15 to 19 with no further call.
    object->SetFixedDamageValue(-1);
    EXPECT_EQ(object->damage, before);
    EXPECT_EQ(object->fixedDamageValue, 0);
    object->SetFixedDamageValue(4);
    EXPECT_EQ(object->damage, before + 4);
}

TEST_F(AttackSkillObjectTest, SetupWithoutLevelParametersIsRefusedNamingTheKind) {
    auto* object = Lend<AttackSkillCommonStational>(kStationalKind);
    try {
        object->SetupSkill(1, 10.0f, 1.0f, nullptr, false);
        // Reached only if the call returns normally. FAIL records the failure and leaves the test;
        // it does not throw, so the handler below sees only what SetupSkill throws.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("TapSkillPoisonBogExplosion"), std::string::npos) << e.what();
    }
}

TEST_F(AttackSkillObjectTest, EveryParameterReadDrawsAFreshAttackUid) {
    auto* object = Stational(Params(SkillDefs::Kind::Rock, 1));
    const std::uint8_t first = object->attackUid;
    // Reads the same parameters a second time. Even unchanged values bring a new uid, so an
    // enemy's re-hit window for the old uid does not hold back hits made after this call.
    object->UpdateSkillParameters(*object->levelParams);
    EXPECT_NE(object->attackUid, first);
    // The uid is a byte that wraps, and 0 is left out of the round.
    EXPECT_NE(object->attackUid, 0);
}

TEST_F(AttackSkillObjectTest, TheObjectIsHiddenForOneFixedStepThenShownAndPlayed) {
    auto* object = Stational(Params(SkillDefs::Kind::Rock, 1));
    // Checked before any step has run. Because of this hidden start, the contact tests in this
    // file give a new object two steps before they count its hits.
    EXPECT_FALSE(object->gameObject()->activeSelf());
    Step();
    EXPECT_TRUE(object->gameObject()->activeSelf());
    EXPECT_FALSE(object->IsReleased());
}

struct PenetrationCase {
    int penetration;
    int expectedHits;
    bool released;
};

TEST_F(AttackSkillObjectTest, PenetrationEndsTheObjectAtItsLastAllowedHitAndZeroNever) {
    // Three enemies overlap the area at once. With penetration 2 the second hit releases the
    // object and the third enemy goes unhit; with 0 all three are hit and the object stays in use.
    for (const PenetrationCase& c : {PenetrationCase{2, 2, true}, PenetrationCase{0, 3, false}}) {
        std::vector<EnemyObject*> targets;
        // The small spacing puts all three inside the hit area together. Each gets its own id,
        // because a skill target is told apart by spawner and id and not by its position.
        for (std::uint16_t i = 0; i < 3; ++i)
            targets.push_back(MakeEnemy(engine::Vector3(10.0f + 0.05f * i, 10.0f, 0.0f),
                                        static_cast<std::uint16_t>(i + 1)));
        auto* object = Stational(RowParams(RowWith(c.penetration)), engine::Vector3(10.0f, 10.0f, 0.0f));
        int hits = 0;
        object->onDamage = [&hits](AttackSkillObject&, EnemyObject&) { ++hits; };
        Steps(2);
        EXPECT_EQ(hits, c.expectedHits) << "penetration " << c.penetration;
        EXPECT_EQ(object->IsReleased(), c.released) << "penetration " << c.penetration;
        // Only for an object still in use: a second Disappear would call onDisappeared again.
        if (!object->IsReleased()) object->Disappear();
        for (EnemyObject* enemy : targets)
            engine::Destroy(enemy->gameObject());
        // Lets a step pass after the enemies are destroyed, before the next case places new ones
        // at the same spot with the same ids.
        Step();
    }
}

TEST_F(AttackSkillObjectTest, KnockbackIsAskedOnEveryThirdHitWithALimitOfThreeAndOnEachWithoutOne) {
    for (int limit : {3, 0}) {
        std::vector<EnemyObject*> targets;
        // Six targets give two full rounds of three, so the test also sees the count start again:
        // false, false, true and then the same once more.
        for (std::uint16_t i = 0; i < 6; ++i)
            targets.push_back(MakeEnemy(engine::Vector3(12.0f + 0.02f * i, 12.0f, 0.0f),
                                        static_cast<std::uint16_t>(i + 1)));
        // Penetration 0, so that six hits do not end the object before both rounds are complete.
        auto* object = Stational(RowParams(RowWith(0)), engine::Vector3(12.0f, 12.0f, 0.0f));
        object->SetKnockbackLimitationCount(limit);
        std::vector<bool> knockbacks;
        object->onDamage = [&knockbacks](AttackSkillObject& self, EnemyObject&) {
            // Asked inside the callback because the answer belongs to the hit being handled; after
            // the steps only the state left by the last hit could be read.
            knockbacks.push_back(self.RequiresKnockback());
        };
        Steps(2);
        const std::vector<bool> expected = limit == 3
                                               ? std::vector<bool>{false, false, true, false, false, true}
                                               : std::vector<bool>(6, true);
        EXPECT_EQ(knockbacks, expected) << "limit " << limit;
        object->Disappear();
        for (EnemyObject* enemy : targets)
            engine::Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(AttackSkillObjectTest, AnEnemyStayingInsideIsHitAgainOnlyAfterTheReHitWindowOfThatUid) {
    EnemyObject* enemy = MakeEnemy(engine::Vector3(14.0f, 14.0f, 0.0f), 1);
    // hit_repeat_sec 0.5 s: a window of 30 frames.
    auto* object = Stational(RowParams(RowWith(0, 5000)), engine::Vector3(14.0f, 14.0f, 0.0f), true);
    int hits = 0;
    object->onDamage = [&hits](AttackSkillObject&, EnemyObject&) { ++hits; };
    Steps(2);
    EXPECT_EQ(hits, 1);
    // Kept to show that a contact refused by the window is not counted as a hit either.
    const int countAfterFirst = object->totalHitCount;
    // Brings the total to 22 steps, still short of the 30-frame window that the first hit opened.
    Steps(20);
    EXPECT_EQ(hits, 1) << "inside the window";
    EXPECT_EQ(object->totalHitCount, countAfterFirst);
    // Another object, another uid: hit at once.
    auto* other = Stational(RowParams(RowWith(0, 5000)), engine::Vector3(14.0f, 14.0f, 0.0f), true);
    int otherHits = 0;
    other->onDamage = [&otherHits](AttackSkillObject&, EnemyObject&) { ++otherHits; };
    // The first object's window is still open on this enemy, yet the new uid hits at once: the
    // window belongs to the pair of enemy and uid, not to the enemy alone.
    Steps(2);
    EXPECT_EQ(otherHits, 1);
    // The total is now 39 steps, past the first window but well short of a second one, so exactly
    // one more hit is expected.
    Steps(15);
    EXPECT_EQ(hits, 2) << "after the window";
    (void)enemy;
}

// The attack uid is a byte that skips 0: the 255th uid drawn after an object's is its own again,
// and an enemy still in the window of the first object refuses the second as the same attack.
TEST_F(AttackSkillObjectTest, AnAttackUidThatCameRoundIsRefusedWhileTheFirstHitsWindowHolds) {
    EnemyObject* enemy = MakeEnemy(engine::Vector3(14.0f, 14.0f, 0.0f), 1);
    const Skill::LevelParams& params = RowParams(RowWith(0, 5000));  // a window of 30 frames
    auto* first = Stational(params, engine::Vector3(14.0f, 14.0f, 0.0f), true);
    int firstHits = 0;
    first->onDamage = [&firstHits](AttackSkillObject&, EnemyObject&) { ++firstHits; };
    Steps(2);
    ASSERT_EQ(firstHits, 1);
    const std::uint8_t uid = first->attackUid;
    // Tells uses apart where the byte cannot: after a full round the attack uid is the same again,
    // while this number must differ.
    const int firstUse = first->attackInstanceUid;
    // Ended before the second object is set up, so a later hit can only come from the second. The
    // window outlives the object that opened it.
    first->Disappear();
    // The byte has 255 usable values, 1 to 255. After a uid of 7, 254 draws run from 8 to 255 and
    // from 1 to 6, and the draw made by the next set-up gives 7 again.
    for (int i = 0; i < 254; ++i)
        skills->GetAttackUid();
    auto* second = Stational(params, engine::Vector3(14.0f, 14.0f, 0.0f), true);
    ASSERT_EQ(second->attackUid, uid) << "the uid came round";
    ASSERT_NE(second->attackInstanceUid, firstUse) << "another use";
    int secondHits = 0;
    second->onDamage = [&secondHits](AttackSkillObject&, EnemyObject&) { ++secondHits; };
    // Read after the first hit, so an unchanged value shows that the second object took nothing.
    const std::int64_t hp = enemy->GetHp();
    Steps(20);
    EXPECT_EQ(secondHits, 0) << "refused inside the first object's window";
    EXPECT_EQ(second->totalHitCount, 0);
    EXPECT_EQ(enemy->GetHp(), hp);
    // With the 20 steps before, at most 35 have passed since the second set-up, enough for the 30
    // frames to run out. StepUntil stops at the first hit, so no later one can blur the count.
    EXPECT_TRUE(StepUntil([&secondHits] { return secondHits == 1; }, 15)) << "hit once the window ran out";
    EXPECT_LT(enemy->GetHp(), hp);
    second->Disappear();
}

TEST_F(AttackSkillObjectTest, AreaClearEndsEveryActiveObjectAndGameOverNone) {
    auto* first = Stational(Params(SkillDefs::Kind::Rock, 1));
    auto* second = Stational(Params(SkillDefs::Kind::Rock, 1), engine::Vector3(3.0f, 3.0f, 0.0f));
    Step();
    // Read while both objects are lent out, so their return shows as exactly two more idle ones.
    const int idle = Idle(kStationalKind);
    game->battleContext.currentStateEventId = QuestStateEventId::GameOver;
    // Gives a delayed end the chance to happen before the objects are checked for still being in
    // use.
    Step();
    EXPECT_FALSE(first->IsReleased());
    EXPECT_FALSE(second->IsReleased());
    // No step follows before the checks: the assignment itself ends the objects. Code that sets
    // this state must therefore expect them to be released by the time the assignment is done.
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_TRUE(first->IsReleased());
    EXPECT_TRUE(second->IsReleased());
    EXPECT_EQ(Idle(kStationalKind), idle + 2);
}

TEST_F(AttackSkillObjectTest, TheOwnersDeactivationEndsDamagingObjectsButNotTapItems) {
    auto* damaging = Stational(Params(SkillDefs::Kind::Rock, 1));
    KorvoMasterData::MasterSkillEffect bomb = SampleRow(9401);
    auto* tapItem = Stational(RowParams(bomb, SkillDefs::Kind::TapItemBomb));
    Step();
    // Makes sure the second row really counts as a tap item. Otherwise its survival below would
    // say nothing about that category.
    ASSERT_EQ(tapItem->levelParams->Master().Category(),
              KorvoMasterData::MasterSkillEffect::SkillCategory::TapItem);
    // Both results are read straight after this call, so the objects are released within the
    // notification and not at a later step.
    players->GetPlayerById(1)->SetActiveWithNotification(false);
    EXPECT_TRUE(damaging->IsReleased());
    EXPECT_FALSE(tapItem->IsReleased());
    tapItem->Disappear();
}

TEST_F(AttackSkillObjectTest, TheOwnersDeathEndsOnlyAnObjectSetUpToVanishWithIt) {
    auto* vanishing = Lend<AttackSkillCommonStational>(kStationalKind);
    // The last argument asks the object to vanish when its owner dies; the second object is set up
    // with false there and is otherwise a plain hit area.
    vanishing->Setup(1, &Params(SkillDefs::Kind::Rock, 1), 10.0f, 1.0f, 0.0f, false, false, false, false,
                     nullptr, nullptr, true);
    auto* staying = Stational(Params(SkillDefs::Kind::Rock, 1), engine::Vector3(3.0f, 3.0f, 0.0f));
    Steps(2);
    // Taken while the owner is alive and checked to be still open, so that the cancellation seen
    // later can only come from the death.
    const engine::CancellationToken death = vanishing->CancelByReleaseSelfOrDestroyPlayerOrDie();
    ASSERT_FALSE(death.IsCancellationRequested());
    // Hit points at 0 are followed by two steps before the death is asserted; the object and the
    // token are checked only after that.
    players->GetPlayerById(1)->statuses.SetCurrentHp(0);
    Steps(2);
    ASSERT_TRUE(players->GetPlayerById(1)->IsDead());
    EXPECT_TRUE(death.IsCancellationRequested());
    EXPECT_TRUE(vanishing->IsReleased());
    EXPECT_FALSE(staying->IsReleased());
    staying->Disappear();
}

TEST_F(AttackSkillObjectTest, AnObjectOfAnInactiveOwnerDisappearsAtItsStart) {
    // The owner is switched off before the set-up, so there is no later notification that could
    // end the object. Its own start has to notice the inactive owner, which happens in the first
    // step.
    players->GetPlayerById(2)->SetActiveWithNotification(false);
    auto* object = Lend<AttackSkillCommonStational>(kStationalKind);
    object->Setup(2, &Params(SkillDefs::Kind::Rock, 1, 2), 10.0f, 1.0f, 0.0f, false, false, false, false,
                  nullptr, nullptr, false);
    Step();
    EXPECT_TRUE(object->IsReleased());
}

TEST_F(AttackSkillObjectTest, ASecondDisappearReturnsTheObjectOnceAndCallsOnDisappearedAgain) {
    auto* object = Stational(Params(SkillDefs::Kind::Rock, 1));
    int calls = 0;
    object->onDisappeared = [&calls](AttackSkillObject&) { ++calls; };
    Step();
    const int idle = Idle(kStationalKind);
    object->Disappear();
    // The pool gets the object back only once, but the callback has no such guard. A listener has
    // to cope with being called a second time for the same use.
    object->Disappear();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Idle(kStationalKind), idle + 1);
}

TEST_F(AttackSkillObjectTest, NothingOfAFinishedUseReachesTheNext) {
    auto* object = Stational(Params(SkillDefs::Kind::Rock, 1));
    int firstUseCalls = 0;
    object->onDisappeared = [&firstUseCalls](AttackSkillObject&) { ++firstUseCalls; };
    Step();
    // A life-time wait of the first use, then the object returned early.
    object->DisappearByFrameTime(10.0f, object->CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    // Belongs to the first use and is kept beyond it. It has to be cancelled by Disappear, as this
    // is what stops waits that were started with it.
    const engine::CancellationToken firstUse = object->CancelByReleaseSelfOrDestroyPlayerToken();
    object->Disappear();
    EXPECT_TRUE(firstUse.IsCancellationRequested());
    EXPECT_EQ(firstUseCalls, 1);
    // The next lending takes the same instance: the old wait, callback and listener are gone.
    auto* again = Stational(Params(SkillDefs::Kind::Rock, 1));
    // The rest of the test depends on this: with a different instance, nothing of the first use
    // could show up and the checks would pass without proving anything.
    ASSERT_EQ(again, object);
    EXPECT_FALSE(static_cast<bool>(again->onDisappeared));
    // Gives a wait left over from the first use the chance to release the object under its new
    // user or to call the old listener again.
    Steps(30);
    EXPECT_FALSE(again->IsReleased());
    EXPECT_EQ(firstUseCalls, 1);
    again->Disappear();
}

TEST_F(AttackSkillObjectTest, AWallEndsOnlyAnObjectThatWallsDestroyAndAlwaysCallsOnHitWall) {
    for (bool destroyByWall : {false, true}) {
        // The bullet is lent at the wall's own position, so the contact needs no flight and comes
        // within the two steps.
        engine::GameObject* wall = MakeWall(engine::Vector3(20.0f, 5.0f, 0.0f));
        auto* object = Lend<AttackSkillCommonBullet>(kBulletKind, engine::Vector3(20.0f, 5.0f, 0.0f));
        object->Setup(1, &Params(SkillDefs::Kind::Rock, 1), 10.0f, 1.0f, 0.0f, destroyByWall, false, false,
                      false, nullptr, nullptr, false);
        int wallHits = 0;
        object->onHitWall = [&wallHits](AttackSkillObject&) { ++wallHits; };
        Steps(2);
        EXPECT_EQ(wallHits, 1) << destroyByWall;
        EXPECT_EQ(object->IsReleased(), destroyByWall);
        if (!object->IsReleased()) object->Disappear();
        engine::Destroy(wall);
        Step();
    }
}

TEST_F(AttackSkillObjectTest, AnEnemyBulletIsErasedOnlyByTheSameEraseSetting) {
    KorvoMasterData::MasterSkillEffect row = RowWith(0);
    // The object erases bullets of setting 2 only. The loop offers a 1, which must stay, and then
    // a 2, which must be erased exactly once.
    row.erase_enemy_bullet_setting = 2;
    auto* object = Stational(RowParams(row));
    Step();
    for (int setting : {1, 2}) {
        // The erasable part sits on a child of the tagged collider's object.
        engine::GameObject* bullet = engine::GameObject::Create("EnemyBullet");
        bullet->SetTag("EnemyBullet");
        auto* collider = bullet->AddComponent<engine::CircleCollider2D>();
        auto* erasable =
            engine::GameObject::Create("Body", bullet->transform())->AddComponent<ErasableBullet>();
        erasable->setting = setting;
        // Hands the collider to the trigger rule directly, so the result does not depend on
        // positions or on physics steps.
        AttackSkillObject::OnTriggerCommon(*collider, *object);
        EXPECT_EQ(erasable->erased, setting == 2 ? 1 : 0) << setting;
    }
    object->Disappear();
}

TEST_F(AttackSkillObjectTest, ABreakableObjectTouchedByTheLocalPlayersObjectIsBrokenAfterItsCallback) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->SetTag("BreakableObject");
    auto* collider = crate->AddComponent<engine::CircleCollider2D>();
    auto* breakable = crate->AddComponent<BreakableObject>();
    // A breakable gets its id and its entry in the manager as the component is added. Both are
    // asserted first, so that the missing entry at the end means it was removed by the breaking.
    ASSERT_NE(breakable->GetObjectUUID(), 0);
    ASSERT_EQ(BreakableObjectManager::Instance()->GetBreakableObject(breakable->GetObjectUUID()), breakable);
    auto* object = Stational(Params(SkillDefs::Kind::Rock, 1));
    Step();
    // Starts as true so that the check below also fails if the callback is never called.
    bool brokenAtCallback = true;
    object->onHitBreakableObject = [&](AttackSkillObject&, IBreakableObject&) {
        brokenAtCallback = breakable->IsBroken();
    };
    AttackSkillObject::OnTriggerCommon(*collider, *object);
    EXPECT_FALSE(brokenAtCallback);
    EXPECT_TRUE(breakable->IsBroken());
    // Breaking also switches the collider off and takes the object out of the manager, so neither
    // a contact nor a lookup by id finds it afterwards.
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(BreakableObjectManager::Instance()->GetBreakableObject(breakable->GetObjectUUID()), nullptr);
    object->Disappear();
}

// Every device runs every player's objects; only the owner's device breaks breakables and
// damages enemies (the enemy's intake ignores a player this device does not run).
TEST_F(AttackSkillObjectTest, AnotherDevicesPlayersObjectBreaksNothingAndDamagesNoEnemyHere) {
    // Any actor id other than this device's makes the player a remote one; the assertion confirms
    // that before the test relies on it.
    players->GetPlayerById(2)->PhotonActorId = players->DeviceActorId() + 1;
    ASSERT_FALSE(players->GetPlayerById(2)->IsLocalPlayer());
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->SetTag("BreakableObject");
    auto* crateCollider = crate->AddComponent<engine::CircleCollider2D>();
    auto* breakable = crate->AddComponent<BreakableObject>();
    EnemyObject* enemy = MakeEnemy(engine::Vector3(14.0f, 14.0f, 0.0f), 1);
    auto* object = Lend<AttackSkillCommonStational>(kStationalKind, engine::Vector3(14.0f, 14.0f, 0.0f));
    object->Setup(2, &RowParams(RowWith(0), SkillDefs::Kind::Rock, 2), 10.0f, 1.0f, 0.0f, false, false, false,
                  false, nullptr, nullptr, false);
    // Counted separately, because the two callbacks differ for a remote owner: the one for damage
    // is still called, the one for breakables is not.
    int breakableCallbacks = 0, damageCallbacks = 0;
    object->onHitBreakableObject = [&breakableCallbacks](AttackSkillObject&, IBreakableObject&) {
        ++breakableCallbacks;
    };
    object->onDamage = [&damageCallbacks](AttackSkillObject&, EnemyObject&) { ++damageCallbacks; };
    // The reference for both halves of the test: unchanged after the remote object's hit, lower
    // after the local one's. It shows that onDamage alone does not prove that an enemy lost hit
    // points.
    const std::int64_t hp = enemy->GetHp();
    Steps(2);
    // The object runs its hit rule here as on its owner's device; the enemy takes nothing.
    EXPECT_EQ(damageCallbacks, 1);
    EXPECT_EQ(object->totalHitCount, 1);
    EXPECT_EQ(enemy->GetHp(), hp);
    AttackSkillObject::OnTriggerCommon(*crateCollider, *object);
    EXPECT_EQ(breakableCallbacks, 0);
    EXPECT_FALSE(breakable->IsBroken());
    EXPECT_EQ(BreakableObjectManager::Instance()->GetBreakableObject(breakable->GetObjectUUID()), breakable);
    object->Disappear();
    // The same row of the local player's object damages the enemy.
    auto* local = Stational(RowParams(RowWith(0)), engine::Vector3(14.0f, 14.0f, 0.0f));
    Steps(2);
    EXPECT_EQ(local->totalHitCount, 1);
    EXPECT_LT(enemy->GetHp(), hp);
    local->Disappear();
}

TEST_F(AttackSkillObjectTest, ALockedTargetThatStopsBeingTargetableIsNotLostThenCleared) {
    EnemyObject* enemy = MakeEnemy(engine::Vector3(8.0f, 8.0f, 0.0f), 7);
    const ManagerHolder holder;
    AttackSkillObject::SkillTargetInfo target(holder, *enemy);
    EXPECT_FALSE(target.IsLost());
    // Faking death: alive but its hit collider off, so not targetable.
    enemy->gameObject()->GetComponent<engine::Collider2D>()->SetEnabled(false);
    EXPECT_FALSE(enemy->IsSkillTarget());
    // IsLost goes by what the target recorded, not by the enemy's present state. Only
    // UpdateTargetPosition looks at the enemy again, so a caller has to update before it can learn
    // of the loss.
    EXPECT_FALSE(target.IsLost());
    target.UpdateTargetPosition();
    EXPECT_EQ(target.targetKind, AttackSkillObject::SkillTargetInfo::TargetKind::None);
    EXPECT_TRUE(target.IsLost());
    // The position survives the loss, so something still flying towards the target keeps a point
    // to aim at.
    EXPECT_EQ(target.GetTargetPosition(), enemy->GetCenterPosition());
}

TEST_F(AttackSkillObjectTest, EqualTargetsHashAlike) {
    EnemyObject* enemy = MakeEnemy(engine::Vector3(8.0f, 8.0f, 0.0f), 7);
    EnemyObject* twin = MakeEnemy(engine::Vector3(9.0f, 8.0f, 0.0f), 7);  // same spawner and id
    EnemyObject* other = MakeEnemy(engine::Vector3(9.0f, 9.0f, 0.0f), 8);
    const ManagerHolder holder;
    using Info = AttackSkillObject::SkillTargetInfo;
    // a and b are different enemies at different places but share spawner and id, so they count as
    // one target. Default-made infos hold no enemy, equal each other and hash to 0.
    const Info a(holder, *enemy), b(holder, *twin), c(holder, *other), none, none2;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(std::hash<Info>()(a), std::hash<Info>()(b));
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(none == none2);
    EXPECT_EQ(std::hash<Info>()(none), 0u);
    EXPECT_FALSE(a == none);
    // Needs equality and hash to agree: if a and b were equal but hashed differently, the set
    // could keep both. Three entries go in and two remain.
    std::unordered_set<Info> set = {a, b, c};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace attacktest
