// The blow-up and the push-up on regular monsters of Map00001: the arc, its spin and landing, the
// bosses that are never moved, the per-attack limit, the bomb's knock-back of elites, the push-up's
// rise and fall; and the blow-up started through the enemy base's dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ReactionFixture.h"
#include "ingame/enemies/core/reactions/EnemyBlowUpStateProcesser.h"

namespace {

using enemytest::ReactionCalls;
using Reaction = EnemyDamageReactionFactory::Reaction;
using Type = DamageDefs::Enemy;
using Vec = engine::Vector3;

class BlowUpTest : public enemytest::ReactionTest {
  protected:
    // The flash's blow-up row (3: 30 frames, 2 far, one turn, 1.5 high, 30 frames of wait, 3 an
    // attack) with the changes asked.
    static KorvoMasterData::MasterEnemyBlowupParam FlashRow() {
        return *EnemyManager::Instance()->GetEnemyBlowupParam(3);
    }

    std::shared_ptr<EnemyDamageActionProcesserBase> BlowUp(
        EnemyObject& monster, float angle, const KorvoMasterData::MasterEnemyBlowupParam& row,
        ReactionCalls& calls, Type caused = Type::BlowUpByFlash,
        const KorvoMasterData::MasterEnemyDamageType* type = nullptr, int instanceId = 1) {
        EnemyDamageReactionFactory::StartArgs args = Args(Type::BlowUpByFlash, instanceId);
        if (type) args.damageTypeRow = type;
        args.blowUpRow = &row;
        args.blowUpAngle = angle;
        args.damageHitAngle = angle;
        return Start(Reaction::BlowUp, monster, caused, args, calls);
    }
};

// JumpFrame 30, MoveDistance 2 at 180 degrees: 31 passes of one frame each, the landing in the 31st
// (once), the monster 2 to the left of its start at the next physics step; it spins counter-
// clockwise by 360 / 30 = 12 degrees a pass, peaks 1.5 up half way and is turned back at the
// landing; 30 frames of wait later it ends.
TEST_F(BlowUpTest, AnArcOfThirtyFramesLandsTwoAlongTheHitAfterThirtyOnePasses) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    const Vec from = monster->transform()->position();
    const KorvoMasterData::MasterEnemyBlowupParam row = FlashRow();
    ReactionCalls calls;
    const auto blowUp = BlowUp(*monster, 180.0f, row, calls);
    ASSERT_NE(blowUp, nullptr);
    EXPECT_EQ(calls.blowUpStarts, 1) << "the arc begins inside the start";
    Step();
    EXPECT_NEAR(RotationZ(*monster), 12.0f, 1e-3f) << "counter-clockwise toward the left";
    for (int pass = 2; pass <= 30; ++pass) {
        Step();

        if (pass == 16) {
            EXPECT_NEAR(monster->GetShadowJumpOffset(), 1.5f, 1e-4f) << "the peak at t = 15";
        }
        if (pass == 10) {
            EXPECT_NEAR(RotationZ(*monster), 120.0f, 1e-2f);
        }
    }
    EXPECT_EQ(calls.blowUpLandings, 0);
    Step();
    EXPECT_EQ(calls.blowUpLandings, 1) << "in the 31st pass";
    EXPECT_NEAR(RotationZ(*monster), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(monster->GetShadowJumpOffset(), 0.0f);
    Step();
    const Vec landed = monster->transform()->position();
    EXPECT_NEAR(landed.x, from.x - 2.0f, 1e-3f);
    EXPECT_NEAR(landed.y, from.y, 1e-3f);
    EXPECT_EQ(calls.finishes, 0);
    Steps(29);
    EXPECT_EQ(calls.finishes, 1) << "30 frames of wait after the landing pass";
    EXPECT_FALSE(blowUp->IsActive());
    EXPECT_EQ(calls.blowUpLandings, 1);
}

// A turn over the arc spins 360 / JumpFrame degrees a pass, clockwise toward the right.
TEST_F(BlowUpTest, TheSpinIsRotationSpeedTurnsOverTheArc) {
    struct Case {
        const char* name;
        float angle;
        int rotSpeed;
        int jumpFrame;
        float perPass;
    };
    const Case cases[] = {{"one turn in 30 frames, to the left", 180.0f, 10000, 30, 12.0f},
                          {"one turn in 30 frames, to the right", 0.0f, 10000, 30, -12.0f},
                          {"two turns in 40 frames", 180.0f, 20000, 40, 18.0f}};
    std::uint16_t instance = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f + instance, 0.0f}, instance);
        ++instance;
        ASSERT_NE(monster, nullptr);
        KorvoMasterData::MasterEnemyBlowupParam row = FlashRow();
        row.rot_speed = c.rotSpeed;
        row.jump_frame = c.jumpFrame;
        ReactionCalls calls;
        ASSERT_NE(BlowUp(*monster, c.angle, row, calls), nullptr);
        Steps(3);
        const float expected = std::fmod(3.0f * c.perPass + 360.0f, 360.0f);
        EXPECT_NEAR(RotationZ(*monster), expected, 1e-2f);
        ASSERT_TRUE(StepUntil([&] { return calls.finishes == 1; }, 200));
    }
}

// Map and slave bosses are never moved: only the end callback, inside the start. Through the
// dispatch the regular body takes the end (phase 4, no reaction left), and the next blow-up is
// admitted again.
TEST_F(BlowUpTest, MapAndSlaveBossesStayAndEndAtOnce) {
    for (int row : {kMapBossSlime, 192}) {
        SCOPED_TRACE(row);
        EnemySpriteSmallObject* monster = Monster(row, {3.0f, 3.0f, 0.0f});
        ASSERT_NE(monster, nullptr);
        const Vec from = monster->transform()->position();
        ReactionCalls calls;
        const auto blowUp = BlowUp(*monster, 180.0f, FlashRow(), calls);
        ASSERT_NE(blowUp, nullptr);
        EXPECT_EQ(calls.finishes, 1);
        EXPECT_EQ(calls.blowUpStarts, 0);
        EXPECT_FALSE(blowUp->IsActive());
        for (int hit = 0; hit < 2; ++hit) {
            monster->SetDamageActionState(1, 10 + hit, Type::BlowUpByFlash, EnemyObject::KnockbackType::None,
                                          std::nullopt, 180.0f, 0.0f);
            EXPECT_EQ(monster->currentDamageReactionProcesser, nullptr) << "ended and dropped";
            EXPECT_EQ(monster->actionByDamageType, Type::None);
        }
        Steps(40);
        EXPECT_NEAR((monster->transform()->position() - from).magnitude(), 0.0f, 1e-4f);
        map->DisappearEnemy(12, 1);
        Step();
    }
}

// Row 3 throws three enemies of one attack; the fourth is counted out: no arc, only the 30 frames
// of wait. Another attack instance throws again; the ends free the registry.
TEST_F(BlowUpTest, ALimitOfThreeThrowsThreeOfOneAttackAndTheFourthOnlyWaits) {
    std::vector<EnemySpriteSmallObject*> monsters;
    std::vector<ReactionCalls> calls(5);
    std::vector<Vec> from;
    for (std::uint16_t i = 1; i <= 5; ++i) {
        monsters.push_back(Monster(101, {-4.0f + 2.0f * i, 2.0f, 0.0f}, i));
        ASSERT_NE(monsters.back(), nullptr);
        from.push_back(monsters.back()->transform()->position());
    }
    const KorvoMasterData::MasterEnemyBlowupParam row = FlashRow();
    for (int i = 0; i < 4; ++i)
        BlowUp(*monsters[i], 90.0f, row, calls[i]);
    BlowUp(*monsters[4], 90.0f, row, calls[4], Type::BlowUpByFlash, nullptr, 2);
    using InhaleKind = EnemyInhaleStateManager::InhaleKind;
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::BlowUpByFlash, 1), 3);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::BlowUpByFlash, 2), 1);
    EXPECT_EQ(calls[3].blowUpStarts, 0) << "the fourth is not thrown";
    Steps(31);
    EXPECT_EQ(calls[3].finishes, 1) << "it only waited its 30 frames";
    EXPECT_EQ(calls[3].blowUpLandings, 0);
    for (int i : {0, 1, 2, 4}) {
        EXPECT_EQ(calls[i].blowUpLandings, 1) << i;
        EXPECT_EQ(calls[i].finishes, 0) << i;
    }
    Steps(31);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(calls[i].finishes, 1) << i;
        const float moved = (monsters[i]->transform()->position() - from[i]).magnitude();
        EXPECT_NEAR(moved, i == 3 ? 0.0f : 2.0f, 1e-3f) << i;
    }
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::BlowUpByFlash, 1), 0);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::BlowUpByFlash, 2), 0);
}

// A bomb on an elite monster knocks it back by the row's knock-back type (4: 0.3 a frame losing 0.05
// a frame, 0.5 s) on the enemy clock: moved by its transform, it goes 0.25, 0.2, ... 0.05 (a 60th
// each, the speed's unit) in the first five passes and stands still from the sixth until the 30
// frames and the row's wait are over. An elite not knocked back by bombs, and a middle boss
// without, only wait.
TEST_F(BlowUpTest, ABombKnocksAnEliteBackUntilItsSpeedIsSpentAndStandsStillFromTheSixthPass) {
    KorvoMasterData::MasterEnemyDamageType bomb = DamageTypeRow(Type::BlowUpByBomb);
    bomb.versatile_value3 = static_cast<int>(EnemyObject::KnockbackType::KnockbackByBomb);
    KorvoMasterData::MasterEnemyBlowupParam row = FlashRow();
    row.fisnish_wait_sec = 0;
    EnemySpriteSmallObject* elite = Monster(kKnockedEliteSlime, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(elite, nullptr);
    elite->SetMovingByTransform();
    ReactionCalls calls;
    const auto knockback = BlowUp(*elite, 0.0f, row, calls, Type::BlowUpByBomb, &bomb);
    ASSERT_NE(knockback, nullptr);
    EXPECT_EQ(static_cast<EnemyBlowUpStateProcesser*>(knockback.get())->CurrentPhase(),
              EnemyBlowUpStateProcesser::Phase::Knockback);
    float last = elite->transform()->position().x;
    for (int pass = 1; pass <= 12; ++pass) {
        Step();
        const float x = elite->transform()->position().x;
        const float speed = std::max(0.0f, 0.3f - 0.05f * static_cast<float>(pass));
        EXPECT_NEAR(x - last, speed / 60.0f, 1e-6f) << "pass " << pass;
        last = x;
    }
    EXPECT_EQ(calls.finishes, 0);
    Steps(18);
    EXPECT_EQ(calls.finishes, 1) << "after its 30 frames";
    EXPECT_EQ(calls.blowUpStarts, 0);

    for (int id : {kEliteSlime, kMiddleBossRabbit}) {
        SCOPED_TRACE(id);
        EnemySpriteSmallObject* still = Monster(id, {3.0f, 5.0f, 0.0f}, 2);
        ASSERT_NE(still, nullptr);
        const Vec from = still->transform()->position();
        ReactionCalls waiting;
        const auto waited = BlowUp(*still, 0.0f, FlashRow(), waiting, Type::BlowUpByBomb, &bomb);
        EXPECT_EQ(static_cast<EnemyBlowUpStateProcesser*>(waited.get())->CurrentPhase(),
                  EnemyBlowUpStateProcesser::Phase::Finish);
        Steps(29);
        EXPECT_EQ(waiting.finishes, 0);
        Step();
        EXPECT_EQ(waiting.finishes, 1) << "the row's 30 frames";
        EXPECT_NEAR((still->transform()->position() - from).magnitude(), 0.0f, 1e-4f);
        map->DisappearEnemy(12, 2);
        Step();
    }
}

// A push-up of 0.5 s (row 6: 1.5 high, then 10 frames) rises and falls over 30 frames: passes 1 to
// 31, the lift sin(pi t / 30) x 1.5; after its 10 frames it is put exactly where it began, even when
// something moved it meanwhile.
TEST_F(BlowUpTest, APushUpRisesAndFallsOverThirtyFramesAndEndsAtItsStart) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    const Vec from = monster->transform()->position();
    ReactionCalls calls;
    const auto pushUp = Start(Reaction::PushUp, *monster, Type::PushUp, Args(Type::PushUp), calls);
    ASSERT_NE(pushUp, nullptr);
    for (int pass = 1; pass <= 31; ++pass) {
        Step();
        const float t = static_cast<float>(pass - 1);
        const float expected = std::max(0.0f, engine::Mathf::Sin(engine::Mathf::PI * t / 30.0f) * 1.5f);
        EXPECT_NEAR(monster->GetShadowJumpOffset(), expected, 1e-5f) << "pass " << pass;
    }
    Step();
    EXPECT_NEAR(monster->transform()->position().y, from.y, 1e-4f) << "back down after the fall";
    monster->transform()->SetPosition(from + Vec(0.7f, -0.4f, 0.0f));
    Steps(8);
    EXPECT_EQ(calls.finishes, 0);
    Step();
    EXPECT_EQ(calls.finishes, 1) << "10 frames after the fall";
    EXPECT_FALSE(pushUp->IsActive());
    Step();
    EXPECT_FLOAT_EQ(monster->transform()->position().x, from.x);
    EXPECT_FLOAT_EQ(monster->transform()->position().y, from.y);
    EXPECT_FLOAT_EQ(monster->GetShadowJumpOffset(), 0.0f);
}

// Through the dispatch: a local player's flash blow-up on a playing slime takes it to phase 5 on the
// blow-up layer without contact damage, lands it and brings it back to phase 4, its behaviour told
// and entered again; a peer's record (player 0) moves nothing.
TEST_F(BlowUpTest, TheDispatchBlowsAPlayingMonsterUpAndBackToItsBehaviour) {
    EnemySpriteSmallObject* monster = Lend(101, start + Vec(3.0f, 3.0f, 0.0f), 12, 1);
    ASSERT_NE(monster, nullptr);
    const auto behaviour = Record(*monster);
    monster->Play();
    Step();
    monster->SetDamageActionState(0, 3, Type::BlowUpByFlash, EnemyObject::KnockbackType::None, std::nullopt,
                                  180.0f, 0.0f);
    EXPECT_EQ(monster->currentDamageReactionProcesser, nullptr) << "a peer's record blows nothing up";
    monster->SetDamageActionState(1, 3, Type::BlowUpByFlash, EnemyObject::KnockbackType::None, std::nullopt,
                                  180.0f, 0.0f);
    EXPECT_EQ(monster->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::BlownUp));
    EXPECT_EQ(monster->CurrentInGameLayer(), InGameLayer::Value::EnemyBlowup);
    EXPECT_FALSE(monster->IsEnableContactDamage());
    EXPECT_EQ(behaviour->blowUpStarts, 1);
    EXPECT_EQ(registry.GetInhaledEnemyCount(EnemyInhaleStateManager::InhaleKind::BlowUpByFlash, 3), 1);
    Step();
    EXPECT_EQ(behaviour->exits, 1);
    ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == ActionPhase; }, 120));
    EXPECT_EQ(monster->CurrentInGameLayer(), InGameLayer::Value::Enemy);
    EXPECT_TRUE(monster->IsEnableContactDamage());
    EXPECT_EQ(behaviour->blowUpFinishes, 1);
    EXPECT_EQ(monster->actionByDamageType, Type::None);
    EXPECT_EQ(registry.GetInhaledEnemyCount(EnemyInhaleStateManager::InhaleKind::BlowUpByFlash, 3), 0);
    Step();
    EXPECT_EQ(behaviour->enters, 2);
}

}  // namespace
