#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "EnemyHitFixture.h"
#include "LogCapture.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"

namespace {

using enemytest::EnemyHitTest;
using Type = DamageDefs::Enemy;
using Knockback = EnemyObject::KnockbackType;

// A reaction that runs until cancelled and counts the extensions asked of it.
class HoldingReaction final : public EnemyDamageActionProcesserBase {
  public:
    using EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase;
    void ExtendRemainingTime() override { ++extended; }
    int extended = 0;

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override {
        for (;;)
            co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
    }
};

std::shared_ptr<HoldingReaction> Hold(EnemyObject& enemy, Type caused, int attackInstance) {
    auto reaction = std::make_shared<HoldingReaction>(enemy, caused);
    enemy.currentDamageReactionProcesser = reaction;
    reaction->StartProcess(attackInstance, 0.0f, [] {});
    return reaction;
}

// A direct hit of a local player records its hit stop and then knocks back; a received record
// (player id 0) only knocks back (and burns, below).
TEST_F(EnemyHitTest, ADirectHitRecordsItsHitStopThenKnocksBack) {
    EnemyObject* slime = Enemy(101);
    slime->SetDamageActionState(1, 0, Type::Direct, Knockback::Small, std::nullopt, 90.0f, 6.0f);
    EXPECT_EQ(slime->actionByDamageType, Type::Direct);
    EXPECT_EQ(slime->referenceActionByDamageType, Type::Direct);
    EXPECT_FLOAT_EQ(slime->HitStopFrame, 6.0f);
    EXPECT_FLOAT_EQ(slime->GetKnockback().Time, 9.0f) << "row 1: 0.15 s";
    EXPECT_FLOAT_EQ(slime->GetKnockback().Angle, 90.0f);
    EXPECT_FLOAT_EQ(slime->damageHitAngle, 90.0f);

    EnemyObject* other = Enemy(101, 4, {3.0f, 0.0f, 0.0f}, 2);
    other->SetDamageActionState(0, 0, Type::Direct, Knockback::Medium, std::nullopt, 45.0f, 6.0f);
    EXPECT_EQ(other->actionByDamageType, Type::None);
    EXPECT_FLOAT_EQ(other->HitStopFrame, 0.0f);
    EXPECT_GT(other->GetKnockback().Time, 0.0f);
}

// The spear's hit (row 3201: 0.05 s of hit stop, knockback Small) on a playing fire slime whose row
// takes reactions to skill hits: the hit records the row's 3 hit-stop frames and starts the 9-frame
// knockback at the hit's angle; the monster holds 2 steps in the hit stop and is back in its action
// phase in the third, while the knockback counts on down to its ninth step. (Knockback row 1 loses
// more than its whole speed in a frame, so it moves the slime by nothing: no distance is asserted.)
TEST_F(EnemyHitTest, ASpearHitHoldsItsRowsHitStopAndTheKnockbackRunsOnAfterIt) {
    static std::list<fieldtest::WrittenTables> kept;
    fieldtest::WrittenTables& tables = kept.emplace_back();
    CopySampleEnemyTables(tables);
    for (auto& row : *tables.lists.masterDataEnemies)
        if (row.id == 101) row.enable_skill_damage_action = 1;
    enemies->SetupMasterTables(tables);
    const engine::Vector3 at = maps->GetMapStartPosition(map->GetMapId());
    auto* slime = dynamic_cast<EnemySpriteSmallObject*>(Enemy(101, 4, at));
    ASSERT_NE(slime, nullptr);
    slime->Play();
    Steps(3);  // the enemy clock up to speed
    ASSERT_EQ(slime->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::ActionProcess));

    const std::unique_ptr<Skill::LevelParams> spear = Params(3201);
    ASSERT_FLOAT_EQ(spear->HitStopFrame(), 3.0f);
    ASSERT_EQ(spear->KnockbackType(), Knockback::Small);
    slime->Damage(*spear, 10, 0, 135.0f, 0, skills->GetAttackUid(), true, std::nullopt, Type::None);
    EXPECT_EQ(slime->actionByDamageType, Type::Direct);
    EXPECT_FLOAT_EQ(slime->HitStopFrame, spear->HitStopFrame());
    EXPECT_FLOAT_EQ(slime->GetKnockback().Time, 9.0f) << "row 1: 0.15 s";
    EXPECT_FLOAT_EQ(slime->GetKnockback().Angle, 135.0f);

    int hitStopSteps = 0, knockbackSteps = 0, stepOfHitStopEnd = 0;
    for (int step = 1; step <= 12; ++step) {
        Step();
        SCOPED_TRACE(step);
        const bool holding = slime->GetPhase() == EnemySpriteSmallObject::HitStopPhase;
        EXPECT_EQ(holding, slime->IsAcitveHitStop);
        if (holding) {
            ++hitStopSteps;
            EXPECT_EQ(slime->MoveSpeed, 0.0f);
        } else if (stepOfHitStopEnd == 0) {
            stepOfHitStopEnd = step;
            EXPECT_EQ(slime->actionByDamageType, Type::None) << "the record cleared with the hit stop";
            EXPECT_GT(slime->GetKnockback().Time, 0.0f) << "the knockback outlasts the hit stop";
        }
        if (slime->GetKnockback().Time > 0.0f) ++knockbackSteps;
    }
    EXPECT_EQ(hitStopSteps, 2);
    EXPECT_EQ(stepOfHitStopEnd, 3);
    EXPECT_EQ(knockbackSteps, 8) << "9 frames: above 0 after the first 8 steps";
    EXPECT_EQ(slime->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::ActionProcess));
}

TEST_F(EnemyHitTest, AReceivedRecordTakesItsHpKnocksBackBurnsAndAppliesItsBuff) {
    EnemyObject* slime = Enemy(101);
    const std::int64_t before = slime->GetHp();
    slime->ReflectRPCDamage(nullptr, 4, false, Type::Flames, 0.0f, Knockback::Small,
                            static_cast<InGameBuffDefs::Kind>(21));
    EXPECT_EQ(before - slime->GetHp(), 4);
    EXPECT_TRUE(slime->IsBurning());
    EXPECT_GT(slime->GetKnockback().Time, 0.0f);
    EXPECT_EQ(slime->actionByDamageType, Type::None);
    EXPECT_LT(slime->BuffProcesser().GetCalcParams().MoveSpeedRate, 1.0f) << "the slow buff, received";
    slime->ReflectRPCDamage(nullptr, 1, true, Type::Direct, 0.0f, Knockback::None,
                            InGameBuffDefs::Kind::None);
    EXPECT_TRUE(slime->isDead) << "the sender's dead flag forces the death";
}

TEST_F(EnemyHitTest, BossesIgnoreRecordedReactions) {
    EnemyObject* red = Enemy(105);
    red->SetDamageActionState(1, 5, Type::Direct, Knockback::None, std::nullopt, 0.0f, 6.0f);
    red->SetPushUpState(1, 5, Type::PushUp, Type::PushUp);
    red->SetFearStateActionState(1, Type::Fear, Type::Fear);
    EXPECT_EQ(red->actionByDamageType, Type::None);
    EXPECT_FALSE(red->enemyInhaleParams);
}

// Recorded requests store their parameter record only when none is held; a request of the running
// reaction's type is refused (a water barrier of the same attack extends the capture); a request
// against a running reaction whose row does not allow override is refused.
TEST_F(EnemyHitTest, RecordedReactionsAreAdmittedAgainstTheRunningOne) {
    EnemyObject* slime = Enemy(101);
    slime->SetPushUpState(1, 11, Type::PushUp, Type::PushUp);
    ASSERT_TRUE(dynamic_cast<EnemyPushUpStateParams*>(slime->enemyInhaleParams.get()));
    slime->SetBittenState(1, 12, Type::Bitten, Type::Bitten, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(slime->enemyInhaleParams->InstanceID, 11) << "the first record stays";
    EXPECT_EQ(slime->actionByDamageType, Type::Bitten);
    slime->ResetInhaleState();

    slime->SetWaterBarrierCaptureState(1, 21, Type::WaterBarrier, Type::WaterBarrier);
    const auto capture = Hold(*slime, Type::WaterBarrier, 21);
    slime->SetWaterBarrierCaptureState(1, 21, Type::WaterBarrier, Type::WaterBarrier);
    EXPECT_EQ(capture->extended, 1);
    slime->SetWaterBarrierCaptureState(1, 22, Type::WaterBarrier, Type::WaterBarrier);
    EXPECT_EQ(capture->extended, 1) << "another barrier does not extend";
    slime->actionByDamageType = Type::None;
    slime->SetFearStateActionState(1, Type::Fear, Type::Fear);
    EXPECT_EQ(slime->actionByDamageType, Type::None) << "no row of the capture allows override";
    EXPECT_TRUE(capture->IsActive());
    capture->CancelProcess();
    slime->currentDamageReactionProcesser.reset();
    slime->SetFearStateActionState(1, Type::Fear, Type::Fear);
    EXPECT_EQ(slime->actionByDamageType, Type::Fear);
}

// A bomb's blow-up (row 3 allows override) replaces a running blow-up of the bomb: the running one
// is cancelled and the new processer, current and running, consumes the hit (no knockback); a
// rock's (row 9, playing the bomb's reaction) replaces that one in turn. A received bomb record is
// no blow-up.
TEST_F(EnemyHitTest, ABlowUpReplacesAnOverridableRunningOneWithItsOwnProcesser) {
    EnemyObject* slime = Enemy(101);
    const auto running = Hold(*slime, Type::BlowUpByBomb, 3);
    slime->SetDamageActionState(1, 4, Type::BlowUpByBomb, Knockback::Small, std::nullopt, 30.0f, 0.0f);
    EXPECT_FALSE(running->IsActive());
    const std::shared_ptr<EnemyDamageActionProcesserBase> bomb = slime->currentDamageReactionProcesser;
    ASSERT_NE(bomb, nullptr);
    EXPECT_NE(bomb, running);
    EXPECT_TRUE(bomb->IsActive());
    EXPECT_EQ(bomb->CausedDamgeType(), Type::BlowUpByBomb);
    EXPECT_FLOAT_EQ(slime->blowUpAngle, 30.0f);
    EXPECT_EQ(slime->blowUpPlayerId, 1);
    EXPECT_EQ(slime->actionByDamageType, Type::BlowUpByBomb);
    EXPECT_FLOAT_EQ(slime->GetKnockback().Time, 0.0f);
    slime->SetDamageActionState(1, 5, Type::BlowUpByRock, Knockback::None, std::nullopt, 0.0f, 0.0f);
    EXPECT_FALSE(bomb->IsActive());
    ASSERT_NE(slime->currentDamageReactionProcesser, nullptr);
    EXPECT_NE(slime->currentDamageReactionProcesser, bomb);
    EXPECT_EQ(slime->actionByDamageType, Type::BlowUpByRock);
    EXPECT_EQ(slime->referenceActionByDamageType, Type::BlowUpByBomb);
    slime->blowUpPlayerId = 0;
    slime->SetDamageActionState(0, 6, Type::BlowUpByBomb, Knockback::None, std::nullopt, 0.0f, 0.0f);
    EXPECT_EQ(slime->blowUpPlayerId, 0);
}

// A reaction that has ended but is still the enemy's current one (a boss keeps it after its end
// callback) does not stand in the way of the next blow-up, whatever its row allows.
TEST_F(EnemyHitTest, AnEndedReactionLeftCurrentDoesNotRefuseTheNextBlowUp) {
    EnemyObject* slime = Enemy(101);
    const auto ended = Hold(*slime, Type::Direct, 3);
    ended->CancelProcess();
    ASSERT_EQ(slime->currentDamageReactionProcesser, ended);
    slime->SetDamageActionState(1, 4, Type::BlowUpByBomb, Knockback::None, std::nullopt, 0.0f, 0.0f);
    ASSERT_NE(slime->currentDamageReactionProcesser, ended);
    EXPECT_TRUE(slime->currentDamageReactionProcesser->IsActive());
}

// At the battle start the reaction rows are checked: the sample's pass; a blow-up row whose
// jump_frame is below 1, a bite row without its pull power and stop distance and an attraction
// row without its stop distance (also through a type that plays it) are refused, naming table,
// row, class and field.
TEST_F(EnemyHitTest, TheBattleStartRefusesReactionRowsTheReactionsCannotRead) {
    EXPECT_NO_THROW(enemies->ValidateReactionRows());
    struct Case {
        const char* name;
        std::function<void(fieldtest::WrittenTables&)> spoil;
        const char* error;
    };
    auto damageType = [](int id, std::function<void(KorvoMasterData::MasterEnemyDamageType&)> change) {
        return [id, change](fieldtest::WrittenTables& tables) {
            for (auto& row : *tables.lists.masterEnemyDamageTypes)
                if (row.id == id) change(row);
        };
    };
    const Case cases[] = {
        {"a flight of no frames",
         [](fieldtest::WrittenTables& tables) {
             for (auto& row : *tables.lists.masterEnemyBlowupParams)
                 if (row.id == 3) row.jump_frame = 0;
         },
         "master_enemy_blowup_params row 3 (EnemyBlowUpStateProcesser): jump_frame 0 is below 1"},
        {"a bite without its stop distance",
         damageType(13, [](auto& row) { row.versatile_string_value = "100"; }),
         "master_enemy_damage_types row 13 (EnemyBittenStateProcesser): versatile_string_value '100' has no "
         "entry 1 (the stop distance)"},
        {"a bite without its list", damageType(13, [](auto& row) { row.versatile_string_value = ""; }),
         "row 13 (EnemyBittenStateProcesser): versatile_string_value '' has no entry 0 (the pull power)"},
        {"an attraction whose stop distance is no number",
         damageType(18, [](auto& row) { row.versatile_string_value = "near"; }),
         "row 18 (EnemyAttractionStateProcesser): versatile_string_value 'near' has no entry 0"},
        {"a type that plays the attraction",
         [](fieldtest::WrittenTables& tables) {
             KorvoMasterData::MasterEnemyDamageType row = tables.lists.masterEnemyDamageTypes->front();
             row.id = 16;
             row.reference_damage_type = static_cast<int>(Type::Attraction);
             row.versatile_string_value = "";
             tables.lists.masterEnemyDamageTypes->push_back(row);
         },
         "master_enemy_damage_types row 16 (EnemyAttractionStateProcesser)"},
    };
    static std::list<fieldtest::WrittenTables> kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fieldtest::WrittenTables& tables = kept.emplace_back();
        CopySampleEnemyTables(tables);
        c.spoil(tables);
        for (auto& row : *tables.lists.masterEnemyDamageTypes)
            row.Initialize();
        enemies->SetupMasterTables(tables);
        testsupport::LogCapture log({c.error});
        try {
            enemies->ValidateReactionRows();
            ADD_FAILURE() << "refused";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    }
}

TEST_F(EnemyHitTest, ALocalTornadoRecordsItsInhaleOnceAndAPeersToo) {
    EnemyObject* slime = Enemy(101);
    slime->StartTatsumakiByLocal(1, 77);
    ASSERT_TRUE(dynamic_cast<EnemyTatsumakiInhaleStateParams*>(slime->enemyInhaleParams.get()));
    EXPECT_EQ(slime->actionByDamageType, Type::Tatsumaki);
    slime->StartTatsumakiByLocal(1, 78);
    EXPECT_EQ(slime->enemyInhaleParams->InstanceID, 77);
    EnemyObject* other = Enemy(101, 4, {3.0f, 0.0f, 0.0f}, 2);
    other->StartTatsumakiByLocal(9, 79);
    EXPECT_FALSE(other->enemyInhaleParams) << "no such local player";
    other->StartTatsumakiByRPC(79);
    EXPECT_EQ(other->enemyInhaleParams->InstanceID, 79);
}

// A dead enemy hit by flames can still start burning, but gets no other reaction.
TEST_F(EnemyHitTest, ADeadEnemyOnlyBurns) {
    EnemyObject* slime = Enemy(101);
    slime->KillWithoutCount();
    slime->SetDamageActionState(1, 0, Type::Flames, Knockback::Small, std::nullopt, 0.0f, 6.0f);
    EXPECT_TRUE(slime->IsBurning());
    EXPECT_FLOAT_EQ(slime->GetKnockback().Time, 0.0f);
    EXPECT_EQ(slime->actionByDamageType, Type::None);
}

}  // namespace
