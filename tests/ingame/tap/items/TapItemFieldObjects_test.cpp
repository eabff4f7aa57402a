// The tornado, the barrier and the power-up drink on the real parts: lent from their content
// templates' pools by their items' processes on quest 10002's first map, the real registry, physics
// and fake room, sample rows 9301 (a 600-frame tornado with the sub-effects 9350-9354), 9501 (a
// 600-frame barrier, durability 1000, yellow 0.5, red 0.25) and the drink's buffs 42-49.
#include <gtest/gtest.h>

#include "ItemObjectsFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/tap/items/Barrier/TapItemBarrier.h"
#include "ingame/tap/items/PowerUpDrink/DropItemSkillProcessPowerUpDrink.h"
#include "ingame/tap/items/Tatsumaki/TapItemTatsumaki.h"
#include "ingame/tap/items/Tatsumaki/TapItemTatsumakiTorchReceiver.h"
#include "ingame/tap/items/Torch/TapItemTorchFlames.h"
#include "support/LogCapture.h"

namespace {

using itemobjectstest::Kind;
using itemobjectstest::OwnerType;
using itemobjectstest::SkillKind;
using itemobjectstest::Vector3;
using Status = TapItemBarrier::BarrierStatus;

// Base of the field-object tests. An item is used through its process, a step brings its object
// into play, and the test then reads that object, the registry in items or the pools. The two
// touch helpers cover a running and a paused battle. Both use fatal assertions, which leave just
// the helper itself, so callers wrap them in ASSERT_NO_FATAL_FAILURE.
class FieldObjectTest : public itemobjectstest::ItemObjectsTest {
  protected:
    // A tornado of player 1 in play.
    TapItemTatsumaki* Tornado(OwnerType owner = OwnerType::LocalCurrentPlayer, int startTimeStamp = 0) {
        // Use starts the process; the tornado is looked up after one more step. A test with two
        // tornadoes in play goes through Active instead of Only.
        Use(SkillKind::TapItemTatsumaki, owner, startTimeStamp);
        Step();
        return Only<TapItemTatsumaki>();
    }

    // The torch used beside the tornado: its flames reach the tornado's receiver and leave.
    void TouchWithTorch(TapItemTatsumaki& tornado) {
        Use(SkillKind::TapItemTorch);
        // Five steps are allowed for the flames to reach the receiver by real physics; the change
        // to the fire form is left for the caller to check.
        ASSERT_TRUE(StepUntil([&] { return tornado.torchReceiver.Get()->IsHitTorch(); }, 5));
        EXPECT_FALSE(tornado.torchReceiver.Get()->gameObject()->activeSelf()) << "one torch per tornado";
        EXPECT_EQ(Idle(Kind::TapItemTorchFlames), 5) << "the torch's flames leave";
    }

    // While the battle is paused: flames lent far away reported to the tornado's receiver as a touch.
    void TouchWithPooledFlames(TapItemTatsumaki& tornado) {
        auto* flames = Lend<TapItemTorchFlames>(Kind::TapItemTorchFlames);
        ASSERT_NE(flames, nullptr);
        // The contact is handed to the receiver directly, so no physics step is needed and the
        // tornado's age stays where the test left it.
        tornado.torchReceiver.Get()->OnTriggerEnter2D(
            *flames->gameObject()->GetComponent<engine::Collider2D>());
        ASSERT_TRUE(tornado.torchReceiver.Get()->IsHitTorch());
        // Five idle objects are the whole pool, so the lent flames have been given back by the
        // receiver's handling of the touch.
        EXPECT_EQ(Idle(Kind::TapItemTorchFlames), 5) << "the flames leave";
    }
};

// --- The tornado.

TEST_F(FieldObjectTest, ALocalTornadoRegistersUnderAFreshIdAndLivesItsRowsLife) {
    TapItemTatsumaki* tornado = Tornado();
    ASSERT_NE(tornado, nullptr);
    EXPECT_FLOAT_EQ(tornado->InitialLifeTime(), 600.0f) << "row 9301";
    // A local cast has no delay to make up for, unlike the late replay in the next test.
    EXPECT_FLOAT_EQ(tornado->AdjustFrame(), 0.0f);
    EXPECT_NE(tornado->TatsumakiId(), 0);
    // The id is the key into the item manager's registry, where the damage rows of the tornado are
    // kept with it.
    const TapItemManager::TatsumakiInfo* info = items->GetTatsumakiInfoOf(tornado->TatsumakiId());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->TatsumakiParams.IsLocalPlayer);
    EXPECT_NE(info->TatsumakiParams.RepeatDamageLevelParams, nullptr) << "sub-effect 0";
    EXPECT_NE(info->TatsumakiParams.FireLandedDamageLevelParams, nullptr) << "sub-effect 4";
    // StepsUntil counts the steps taken until the condition holds. The two frames of tolerance
    // cover the step already run in Tornado().
    const int gone = StepsUntil([&] { return tornado->IsReleased(); }, 700);
    EXPECT_NEAR(gone, 600, 2);
    EXPECT_EQ(Idle(Kind::TapItemTatsumaki), 5);
}

TEST_F(FieldObjectTest, AReplayTwoSecondsLateRunsItsFormForTheRestOfItsLife) {
    JoinRoom(100000);
    // The start stamp lies 2000 ms before the room's clock: 2 seconds at 60 frames a second make
    // the 120 frames of AdjustFrame.
    TapItemTatsumaki* tornado = Tornado(OwnerType::RPCPlayer, 100000 - 2000);
    ASSERT_NE(tornado, nullptr);
    EXPECT_NEAR(tornado->AdjustFrame(), 120.0f, 0.5f);
    const int gone = StepsUntil([&] { return tornado->IsReleased(); }, 700);
    // 600 frames of life less the 120 already missed leave 480.
    EXPECT_NEAR(gone, 480, 2);
}

TEST_F(FieldObjectTest, ATorchHitInTheLastThirtyFramesOfAFormDoesNotIgnite) {
    TapItemTatsumaki* tornado = Tornado();
    ASSERT_NE(tornado, nullptr);
    // With the battle paused and no step run, the elapsed frames are just the numbers passed to
    // TryChangeToFlameTornado below.
    game->RequestPauseStatus(true);
    ASSERT_NO_FATAL_FAILURE(TouchWithPooledFlames(*tornado));
    // At frame 575 of 600, 25 frames are left, fewer than 30, so the change is refused. At 569
    // there are 31 left and it goes through; the refusal did not use up the torch hit.
    EXPECT_FALSE(tornado->TryChangeToFlameTornado(575.0f, false));
    EXPECT_TRUE(tornado->TryChangeToFlameTornado(569.0f, false));
    // The change is recorded in the registry as well as on the object.
    EXPECT_TRUE(items->GetTatsumakiInfoOf(tornado->TatsumakiId())->IsFlame);
}

TEST_F(FieldObjectTest, ATorchTurnsTheTornadoIntoTheFireFormWithItsOwnLife) {
    TapItemTatsumaki* tornado = Tornado();
    ASSERT_NE(tornado, nullptr);
    // Uses up part of the normal life, so that a life restarted by the change can be told from one
    // that merely goes on.
    Steps(100);
    ASSERT_NO_FATAL_FAILURE(TouchWithTorch(*tornado));
    // The touch is noted in one step and acted on in the next.
    Step();
    EXPECT_TRUE(tornado->IsFlame());
    EXPECT_FALSE(tornado->normalEffect.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(tornado->flameEffect.Get()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(tornado->ExtraParam().InhaleRadius, 3.0f) << "row 9352";
    EXPECT_FLOAT_EQ(tornado->scale, 1.5f);
    // Without a fresh life the tornado would leave after about 500 more steps, well outside the
    // tolerance.
    const int gone = StepsUntil([&] { return tornado->IsReleased(); }, 700);
    EXPECT_NEAR(gone, 600, 2) << "the fire form's life counts from the change";
    Step();
    // Pooled objects are used again, so the fire flag and the switched-off torch receiver must
    // both be reset when a tornado is lent.
    TapItemTatsumaki* next = Tornado();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsFlame()) << "a tornado lent again starts in the normal form";
    EXPECT_TRUE(next->torchReceiver.Get()->gameObject()->activeSelf());
}

class WithoutFireTest : public FieldObjectTest {
  protected:
    std::string Patch() const override {
        // Two ids fill the indexes 0 and 1. The fire form's row 9352 would be index 2, so the
        // tornado has nothing to change into.
        return "UPDATE master_skill_effects SET sub_effect_ids = '9350:9351' WHERE id = 9301;";
    }
};

TEST_F(WithoutFireTest, ARowWithoutTheFireSubEffectNeverBurns) {
    TapItemTatsumaki* tornado = Tornado();
    ASSERT_NE(tornado, nullptr);
    game->RequestPauseStatus(true);
    ASSERT_NO_FATAL_FAILURE(TouchWithPooledFlames(*tornado));
    // Ten frames in, the thirty-frame limit cannot be the cause, which leaves the missing
    // sub-effect.
    EXPECT_FALSE(tornado->TryChangeToFlameTornado(10.0f, false));
    // Marks the registry entry as burning by hand, the other way a tornado can learn of the
    // change; the missing row must still win.
    items->GetTatsumakiInfoOf(tornado->TatsumakiId())->SetFlame();
    EXPECT_FALSE(tornado->TryChangeToFlameTornado(10.0f, false)) << "nor told so by the registry";
}

TEST_F(FieldObjectTest, AnEnemyInTheCircleIsHandedToTheTornadoState) {
    EnemyObject* slime = AddEnemy(Center() + Vector3(0.5f, 1.0f, 0.0f));
    TapItemTatsumaki* tornado = Tornado();
    ASSERT_NE(tornado, nullptr);
    ASSERT_TRUE(StepUntil([&] { return slime->enemyInhaleParams != nullptr; }, 10));
    // The cast checks the kind of the hold: other inhale states could sit behind the same base
    // pointer.
    const auto* held = dynamic_cast<const EnemyTatsumakiInhaleStateParams*>(slime->enemyInhaleParams.get());
    ASSERT_NE(held, nullptr);
    // The enemy keeps the id and not a pointer, so its tornado is found through the registry.
    EXPECT_EQ(held->InstanceID, tornado->TatsumakiId());
    EXPECT_LT(slime->GetHp(), kEnemyHp) << "the first touch hurts";
}

TEST_F(FieldObjectTest, AnEnemyHeldByAnUnknownTornadoIsLeftAlone) {
    EnemyObject* slime = AddEnemy(Center() + Vector3(0.5f, 1.0f, 0.0f));
    // The slime stands where the test above has it caught, but it already carries a hold with an
    // id that no tornado here registered.
    slime->enemyInhaleParams = std::make_unique<EnemyTatsumakiInhaleStateParams>(4242);
    TapItemTatsumaki* tornado = Tornado();
    ASSERT_NE(tornado, nullptr);
    // As many steps as the catch was allowed above, so a takeover would have had time to happen.
    Steps(10);
    ASSERT_NE(slime->enemyInhaleParams, nullptr);
    EXPECT_EQ(slime->enemyInhaleParams->InstanceID, 4242);
}

// Row 101 as each category: the elite power first, then the middle boss's, the regular one's, none.
struct InhaleCase {
    // Kept as a number because it is written straight into the SQL patch.
    int category;
    // The expected pull; 0 means that this category is not drawn in.
    float power;
};

class InhalePowerTest : public FieldObjectTest, public ::testing::WithParamInterface<InhaleCase> {
  protected:
    std::string Patch() const override {
        return "UPDATE master_enemies SET category = " + std::to_string(GetParam().category) +
               " WHERE id = 101;";
    }
};

TEST_P(InhalePowerTest, ThePullFollowsTheEnemysCategory) {
    // The power is asked for directly, so the enemy need not be in reach of the tornado.
    EnemyObject* enemy = AddEnemy(Center() + Vector3(9.0f, 0.0f, 0.0f));
    TapItemTatsumaki* tornado = Tornado();
    ASSERT_NE(tornado, nullptr);
    EXPECT_FLOAT_EQ(tornado->GetInhalePower(*enemy), GetParam().power);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, InhalePowerTest,
    ::testing::Values(InhaleCase{static_cast<int>(EnemyDefs::Category::EliteZako), 0.03f},
                      InhaleCase{static_cast<int>(EnemyDefs::Category::MiddleBoss), 0.01f},
                      InhaleCase{static_cast<int>(EnemyDefs::Category::Common), 0.05f},
                      InhaleCase{static_cast<int>(EnemyDefs::Category::MapBoss), 0.0f}));

TEST_F(FieldObjectTest, ACastInNetworkPlaySendsTheTornadosIdAndAFedRecordReplaysItUnderThatId) {
    JoinRoom(40000);
    Processer()->ActivateProcesser(SkillKind::TapItemTatsumaki);
    // The cast's record is pulled before the next step; one cast must leave exactly one record to
    // send.
    const std::vector<RPCSkillNetworkObject> records = items->PullOutItemSkillRPCPool();
    ASSERT_EQ(records.size(), 1u);
    Step();
    TapItemTatsumaki* own = Only<TapItemTatsumaki>();
    ASSERT_NE(own, nullptr);
    // The record's VersatileInt carries the id, which lets a peer register its copy under the same
    // one.
    EXPECT_EQ(own->TatsumakiId(), records[0].VersatileInt);

    // The own record is turned into one from player 2, so all its other fields stay those of a
    // real cast.
    RPCSkillNetworkObject peer = records[0];
    peer.PlayerId = 2;
    // The id is 2 + 458752 = 458754, whose low 16 bits equal the peer's player id.
    peer.VersatileInt = 2 + 7 * 65536;
    items->ReflectRPCItemSkill({peer});
    Step();
    // Two tornadoes are in play now, so the replayed one is found as the one that is not the own.
    TapItemTatsumaki* replayed = nullptr;
    for (TapItemTatsumaki* tornado : Active<TapItemTatsumaki>())
        if (tornado != own) replayed = tornado;
    ASSERT_NE(replayed, nullptr);
    EXPECT_EQ(replayed->TatsumakiId(), peer.VersatileInt);
    EXPECT_EQ(replayed->GetOwnerType(), OwnerType::RPCPlayer);
    EXPECT_NE(items->GetTatsumakiInfoOf(peer.VersatileInt), nullptr);
}

// --- The barrier.

class BarrierTest : public FieldObjectTest {
  protected:
    TapItemBarrier* Barrier() {
        Use(SkillKind::TapItemBarrier);
        Step();
        return Only<TapItemBarrier>();
    }
};

// The colours follow from the row's rates: with 0.5 of the life left at frame 600 - 300 = 300 it
// turns yellow, with 0.25 left at 600 - 150 = 450 red. In the code yellow is Status::Low and red
// Status::Half.
TEST_F(BarrierTest, AnUntouchedBarrierTurnsYellowAt300RedAt450AndBreaksAt600) {
    TapItemBarrier* barrier = Barrier();
    ASSERT_NE(barrier, nullptr);
    EXPECT_FLOAT_EQ(barrier->lifeTime, 600.0f);
    const engine::ObjectRef<TapItemBarrier> lent(barrier);
    const int yellow = StepsUntil([&] { return barrier->Status() == Status::Low; }, 400);
    EXPECT_NEAR(yellow, 300, 2);
    // Each count starts where the last one ended, so the sums are compared: about 300, then 150
    // more, then another 150.
    const int red = StepsUntil([&] { return barrier->Status() == Status::Half; }, 400);
    EXPECT_NEAR(yellow + red, 450, 2);
    const int broken = StepsUntil([&] { return barrier->Status() == Status::Broken; }, 400);
    EXPECT_NEAR(yellow + red + broken, 600, 2);
    // Asks only that it happens within two steps; a negative count stands for a condition that was
    // not met in time.
    EXPECT_GE(StepsUntil([&] { return !barrier->myCollider.Get()->enabled(); }, 2), 0)
        << "its collider goes off";
    // Breaking and going back to the pool are apart: up to 120 steps are allowed for the end
    // animation.
    EXPECT_GE(StepsUntil([&] { return barrier->IsReleased(); }, 120), 0) << "after its end animation";
    EXPECT_EQ(Idle(Kind::TapItemBarrier), 5);
}

TEST_F(BarrierTest, ABarrierRedByDamageNeverTurnsYellowByAge) {
    TapItemBarrier* barrier = Barrier();
    ASSERT_NE(barrier, nullptr);
    Steps(10);
    // 1000 - 800 leaves 200, a share of 0.2 and below the red rate 0.25, so it skips yellow.
    barrier->ReduceBarrierDurability(800.0f, 1);
    Step();
    EXPECT_EQ(barrier->Status(), Status::Half);
    // Brings the age to about 311 frames: past 300, where age alone would turn it yellow, and
    // short of 450, where age alone would make it red.
    Steps(300);
    EXPECT_EQ(barrier->Status(), Status::Half);
}

TEST_F(BarrierTest, OneEnemyAttackWearsItOnceWithinItsLockout) {
    TapItemBarrier* barrier = Barrier();
    ASSERT_NE(barrier, nullptr);
    // A lockout of 0 would let the second hit count and make the test meaningless.
    ASSERT_GT(barrier->repeatHitFrame, 0);
    // Two hits with attack id 7 and no step between them: the second falls in the lockout, so 1000
    // becomes 900 and not 800.
    barrier->ReduceBarrierDurability(100.0f, 7);
    barrier->ReduceBarrierDurability(100.0f, 7);
    EXPECT_FLOAT_EQ(barrier->CurrentDurability(), 900.0f);
    // The lockout is kept per attack id, so id 8 wears it at once.
    barrier->ReduceBarrierDurability(100.0f, 8);
    EXPECT_FLOAT_EQ(barrier->CurrentDurability(), 800.0f) << "another attack id";
    // One step more than the lockout, after which id 7 counts again.
    Steps(barrier->repeatHitFrame + 1);
    barrier->ReduceBarrierDurability(100.0f, 7);
    EXPECT_FLOAT_EQ(barrier->CurrentDurability(), 700.0f) << "the lockout ran out";
}

TEST_F(BarrierTest, ItGrowsToItsScaleBeforeEnemiesWearIt) {
    TapItemBarrier* barrier = Barrier();
    ASSERT_NE(barrier, nullptr);
    // Checked one step after the cast, so the growth must take longer than that.
    EXPECT_FALSE(barrier->IsFullGrown());
    EXPECT_LT(barrier->CurrentScale(), barrier->scale);
    ASSERT_TRUE(StepUntil([&] { return barrier->IsFullGrown(); }, 20));
    EXPECT_FLOAT_EQ(barrier->CurrentScale(), barrier->scale);
}

// An enemy standing in the barrier's spot from the cast on presses on it while it grows.
TEST_F(BarrierTest, AnEnemyPressingOnItWearsItOnlyOnceItIsFullGrown) {
    EnemyObject* slime = AddEnemy(Center() + Vector3(0.6f, 0.0f, 0.0f));
    const float reduce = slime->EnemyData()->PlayerBarrierReduceRate();
    // A rate of 0 would make wear impossible to see.
    ASSERT_GT(reduce, 0.0f);
    TapItemBarrier* barrier = Barrier();
    ASSERT_NE(barrier, nullptr);
    // Stays -1 if the barrier is never seen growing, which the comparison with 1000 below would
    // then report.
    float whileGrowing = -1.0f;
    const int grown = StepsUntil(
        [&] {
            // Stops before recording, so whileGrowing keeps the last durability seen before the
            // full size was reached.
            if (barrier->IsFullGrown()) return true;
            whileGrowing = barrier->CurrentDurability();
            return false;
        },
        20);
    // The growth must span several steps, or the enemy would have had no time to press on it.
    ASSERT_GT(grown, 1);
    EXPECT_FLOAT_EQ(whileGrowing, 1000.0f) << "no wear while it grows";
    ASSERT_TRUE(StepUntil([&] { return barrier->CurrentDurability() < 1000.0f; }, 5)) << "then it wears";
    // The wait ends at the first loss, so exactly one wear by the enemy's rate is expected.
    EXPECT_FLOAT_EQ(barrier->CurrentDurability(), 1000.0f - reduce);
}

TEST_F(BarrierTest, AnEnemyBulletWearsItWhileItGrows) {
    // The slime stands nine units off so that it does not press on the barrier itself; it is there
    // as the bullet's owner.
    EnemyObject* slime = AddEnemy(Center() + Vector3(9.0f, 0.0f, 0.0f));
    const float reduce = slime->EnemyData()->PlayerBarrierReduceRate();
    TapItemBarrier* barrier = Barrier();
    ASSERT_NE(barrier, nullptr);
    ASSERT_FALSE(barrier->IsFullGrown());
    engine::GameObject* bullet = engine::GameObject::Create("EnemyBullet");
    bullet->SetTag("EnemyBullet");
    auto* collider = bullet->AddComponent<engine::CircleCollider2D>();
    // The wear is taken from the owner's enemy data, so the bullet needs its owner before it
    // touches the barrier.
    bullet->AddComponent<EnemyAttackObject>()->SetOwner(slime);
    // Called directly with no step between, so the barrier is still growing when the bullet wears
    // it, unlike with a pressing enemy.
    barrier->OnTriggerCommon2D(*collider);
    EXPECT_FLOAT_EQ(barrier->CurrentDurability(), 1000.0f - reduce);
    // The bullet was built by hand and belongs to no pool, so the test removes it.
    engine::Destroy(bullet);
}

TEST_F(BarrierTest, ThisDevicesPlayersInsideAreInvincibleUntilItIsGone) {
    TapItemBarrier* barrier = Barrier();
    ASSERT_NE(barrier, nullptr);
    PlayerInvincibleController& invincible = *PlayerOf(1)->InvincibleController();
    ASSERT_TRUE(StepUntil([&] { return invincible.IsInvincibleByTapItemBarrier(); }, 20));
    // 800 steps cover the 600 frames of life and the end animation.
    ASSERT_TRUE(StepUntil([&] { return barrier->IsReleased(); }, 800));
    // The player's flag is given time to drop after the barrier has left.
    Steps(2);
    EXPECT_FALSE(invincible.IsInvincibleByTapItemBarrier());
}

// --- The drink.

class DrinkTest : public FieldObjectTest {
  protected:
    // The drink used by player 1 (the process applies it as it starts).
    void Drink() {
        Use(SkillKind::TapItemPowerUpDrink);
        Steps(2);
    }
    // Returns a reference to player 1's calculated values, so each call after a drink reads the
    // current ones.
    const InGameBuffProcesser::CalculatedInGameBuffPrams& Buffs() const {
        return PlayerOf(1)->GetInGameBuffProcesser()->GetCalcParams();
    }
};

TEST_F(DrinkTest, AStartingHpNearTheOverwriteHealsToFullWithoutAnHpBuff) {
    Player& player = *PlayerOf(1);
    player.StartingHp = 950;
    // Half HP makes the heal visible; at full HP the check below would pass without one.
    player.statuses.SetCurrentHp(player.statuses.MaxHp / 2);
    Drink();
    EXPECT_EQ(player.statuses.CurrentHp(), player.statuses.MaxHp);
    EXPECT_FALSE(Buffs().IsOverwritedHP());
}

TEST_F(DrinkTest, AnAttackPowerNearTheOverwriteTakesTheNearBuffAndAFarOneTheFarBuff) {
    // The limit between near and far lies between these two: 910 takes buff 42, 900 buff 44.
    for (const auto& [base, buff] : {std::pair{910.0f, 42}, std::pair{900.0f, 44}}) {
        SCOPED_TRACE(base);
        Player& player = *PlayerOf(1);
        player.baseAttackPower = base;
        Drink();
        const auto* status = player.GetInGameBuffProcesser()->FindStatus(
            InGameBuffEffectDetailDefs::Kind::OverwriteAttackPower);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(static_cast<int>(status->SourceBuffKind), buff);
        // The first round's overwrite is cleared, so the second round cannot find buff 42 still in
        // place.
        player.GetInGameBuffProcesser()->ClearInGameBuff(
            status->SourceBuffKind, InGameBuffEffectDetailDefs::Kind::OverwriteAttackPower);
        Step();
    }
}

class FarDrinkTest : public DrinkTest {
  protected:
    std::string Patch() const override {
        // Puts the overwrite 150 above a starting HP of 950, which counts as far; with the
        // unpatched row the same 950 counts as near.
        return "UPDATE master_in_game_buff_effect_sets SET effect_value = 1100 WHERE id = 4501;";
    }
};

TEST_F(FarDrinkTest, AStartingHpFarFromTheOverwriteGetsTheFarHpBuff) {
    PlayerOf(1)->StartingHp = 950;
    Drink();
    EXPECT_TRUE(Buffs().IsOverwritedHP());
    EXPECT_EQ(Buffs().OverwriteHP, 1100);
    Drink();
    EXPECT_EQ(Buffs().OverwriteHP, 1100)
        << "a second drink clears the first one's overwrite, then applies it";
}

class NoHpOverwriteTest : public DrinkTest {
  protected:
    std::string Patch() const override {
        // The buff rows stay in place but row 4501 no longer gives an HP overwrite, so the drink
        // meets the gap while it is applied.
        return "UPDATE master_in_game_buff_effect_sets SET buff_kind = 2 WHERE id = 4501;";
    }
};

TEST_F(NoHpOverwriteTest, AFarHpBuffWithoutItsOverwriteSkipsTheStepWithOneWarning) {
    testsupport::LogCapture log;
    // Far enough from the overwrite to choose the far HP buff, the one the patch changed.
    PlayerOf(1)->StartingHp = 500;
    Drink();
    EXPECT_FALSE(Buffs().IsOverwritedHP());
    int warnings = 0;
    // Counts just the warnings that name the drink's row, each adding 1, so unrelated ones do not
    // disturb the result.
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        warnings += entry.message.find("master_skill_effects row 15401") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Buffs().IsOverwritedAttackPower()) << "the attack step still runs";
}

class NoAttackOverwriteTest : public DrinkTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_in_game_buff_effect_sets SET buff_kind = 2 WHERE id = 4401;";
    }
};

TEST_F(NoAttackOverwriteTest, AFarAttackBuffWithoutItsOverwriteSkipsTheStepWithOneWarning) {
    testsupport::LogCapture log;
    // Sends the HP step to its far buff, so that its overwrite can show that this step ran without
    // the attack one.
    PlayerOf(1)->StartingHp = 500;
    Drink();
    EXPECT_FALSE(Buffs().IsOverwritedAttackPower());
    int warnings = 0;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        warnings +=
            entry.message.find("master_skill_effects row 15401: buff 44 has no attack") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Buffs().IsOverwritedHP()) << "the HP step still runs";
}

// A direct-damage reduction rate from a buff skill (1096, the rate as its first value) against the
// row's threshold 0.2 (buff 48 makes up for the shortage).
struct ShortageCase {
    // In ten-thousandths: 7500 is a reduction of 0.75.
    int rate;
    // Whether the drink is expected to add buff 48.
    bool buffed;
};

class DrinkShortageTest : public DrinkTest, public ::testing::WithParamInterface<ShortageCase> {
  protected:
    std::string Patch() const override {
        return "INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, "
               "effect_param_index, limit_check_param_index) VALUES (3, 'PlayerDirectDamageDown', 'Direct "
               "damage down', 1, 0, 1, 0); INSERT INTO master_buff_skills (id, enable, generation, del_flg, "
               "condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, "
               "value_format2, value_format3, target, check_timing, battle_timing) VALUES (1096, 1, 'g1', 0, "
               "1, 3, 'Direct damage -{0}%', '', 3, 1, 1, 0, 0, 1, 2, 0);";
    }
};

TEST_P(DrinkShortageTest, AReductionShortOfTheThresholdTakesTheReductionBuff) {
    Player& player = *PlayerOf(1);
    ReplaceBuffs(player,
                 {BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), 1096, GetParam().rate, 0, 0, 0)});
    // Makes sure the inserted buff skill took effect; without it the drink would be judged on some
    // other rate.
    ASSERT_FLOAT_EQ(player.GetBuffParams()->CalculatedReduceDirectDamageRate(), GetParam().rate / 10000.0f);
    Drink();
    const auto* status = player.GetInGameBuffProcesser()->FindStatus(
        InGameBuffEffectDetailDefs::Kind::OverwriteDirectDamageRateDown);
    // 1 - 0.75 = 0.25 is above 0.2, so the buff is given. 1 - 0.8 = 0.2 meets the threshold
    // exactly, so none is.
    EXPECT_EQ(status != nullptr, GetParam().buffed) << "1 - rate against 0.2";
    if (status) {
        EXPECT_EQ(static_cast<int>(status->SourceBuffKind), 48);
    }
}

INSTANTIATE_TEST_SUITE_P(DirectRates, DrinkShortageTest,
                         ::testing::Values(ShortageCase{7500, true}, ShortageCase{8000, false}));

class MissingDrinkBuffTest : public DrinkTest {
  protected:
    std::string Patch() const override {
        // Counted from 0, the sixth value, 77, is at position 5, the position the refusal must
        // name.
        return "UPDATE master_skill_effects SET versatile_string_value = '42:43:44:45:48:77:2000:2000' WHERE "
               "id "
               "= 15401;";
    }
};

TEST_F(MissingDrinkBuffTest, ADrinkRowNamingABuffWithoutItsRowsIsRefusedAtMasterLoad) {
    // The message is caught by hand because three parts of it are checked separately, which leaves
    // their order open.
    try {
        ItemSkillProcessTable::Default().CheckMasterRows(*skills);
        FAIL() << "no refusal";
    } catch (const ItemSkillProcessTableError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("master_skill_effects row 15401"), std::string::npos) << message;
        EXPECT_NE(message.find("in-game buff 77 without a master_in_game_buffs row"), std::string::npos)
            << message;
        EXPECT_NE(message.find("versatile position 5"), std::string::npos) << message;
    }
}

}  // namespace

namespace {

// Asks the layer table itself and needs no battle. The player's body layer passes through the
// barrier while its damage collision still meets it.
TEST(BarrierLayer, MonstersMeetTheBarrierAndPlayersWalkIntoIt) {
    using V = InGameLayer::Value;
    const auto meet = [](V a, V b) {
        return InGameLayerCollision::Collides(static_cast<int>(a), static_cast<int>(b));
    };
    EXPECT_TRUE(meet(V::Enemy, V::PlayerBarrier));
    EXPECT_TRUE(meet(V::EnemyBullet, V::PlayerBarrier));
    EXPECT_TRUE(meet(V::PlayerDamageCollision, V::PlayerBarrier));
    EXPECT_FALSE(meet(V::Player, V::PlayerBarrier));
}

TEST(FieldObjectSounds, TheTornadoAndTheBarrierReserveTheSoundsTheLoadersCopyHolds) {
    const auto sounds = [](const char* className) {
        const auto found = LoadingTarget::seTable().find(className);
        // A class missing from the table gives an empty list, so the comparison below fails
        // instead of reading past the end.
        return found == LoadingTarget::seTable().end()
                   ? std::vector<LoadingTarget::SoundKind>{}
                   : std::vector<LoadingTarget::SoundKind>(found->second.begin(), found->second.end());
    };
    // Vectors compare element by element, so both lists must have the same sounds in the same
    // order.
    EXPECT_EQ(sounds("TapItemTatsumaki"),
              std::vector<LoadingTarget::SoundKind>(std::begin(TapItemTatsumaki::RESERVED_SE),
                                                    std::end(TapItemTatsumaki::RESERVED_SE)));
    EXPECT_EQ(sounds("TapItemBarrier"),
              std::vector<LoadingTarget::SoundKind>(std::begin(TapItemBarrier::RESERVED_SE),
                                                    std::end(TapItemBarrier::RESERVED_SE)));
}

}  // namespace
