// The charging horse (149) on its sample row 14901: 6 units a second for a life of 120 frames, 1.5
// wide, hits every 0.5 s while an enemy stays in it, 3 taunt seconds.
#include <gtest/gtest.h>

#include <algorithm>

#include "TapSkillKindFixture.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorse.h"
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorseProcess.h"
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorseSign.h"
#include "multiplayer/buffs/BuffRecords.h"
#include "stats/BuffDefinitions.h"

namespace {

using movestest::Kind;
using movestest::SkillKind;
using movestest::Vector3;

// Sends the horse out by a real cast, by a process made in the test, or as an object lent and set
// up directly, and follows its run, hits, taunts and end. The real cast covers the caster's own
// play. The direct set-ups choose what a press cannot: a far cast position, a late time stamp or a
// peer as the owner. Taunts are read from the manager's list, so the cases that count them join a
// room first. The aiming lane is checked against the same speed, life and width as the horse.
class ChargingHorseTest : public movestest::TapSkillKindTest {
  protected:
    SkillKind TapSkillKind() const override { return SkillKind::TapSkillChargingHorse; }
    // Buff skill 1099: the tap skills' taunts last {0} whole seconds longer.
    std::string RowPatch() const override {
        // The effect mode 35 is inserted along with the buff skill, whose row refers to it by that
        // number.
        return "INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, "
               "effect_param_index, limit_check_param_index) VALUES (35, 'TapSkillHateTimeSecondUp', 'Hate "
               "time up', 1, 0, 1, 0);"
               "INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, "
               "description, sub_description, effect_mode, gain_type, value_format1, value_format2, "
               "value_format3, target, check_timing, battle_timing) VALUES (1099, 1, 'g1', 0, 1, 3, 'Hate "
               "time +{0}s', '', 35, 2, 2, 0, 0, 1, 2, 0);";
    }
    void SetUp() override {
        TapSkillKindTest::SetUp();
        // The deck's buffs would lengthen the horse's life and upset the frame counts below. After
        // a failed set-up there may be no caster to clear, so the step is skipped.
        if (!HasFatalFailure()) ReplaceBuffs(Caster(), {});
    }

    // Gives null unless exactly one horse is in play, so an earlier horse must be gone before the
    // next cast.
    TapSkillChargingHorse* CastHorse(float angle) {
        if (!Cast(angle)) return nullptr;
        const std::vector<TapSkillChargingHorse*> horses = Active<TapSkillChargingHorse>();
        return horses.size() == 1 ? horses.front() : nullptr;
    }
    int TauntsOf(const EnemyObject& enemy) const {
        return static_cast<int>(std::count_if(tapSkills->ForceHateParamsList().begin(),
                                              tapSkills->ForceHateParamsList().end(),
                                              [&](const TapSkillManager::ForceHatePrams& entry) {
                                                  return entry.EnemyId == enemy.GetEnemyId();
                                              }));
    }
};

TEST_F(ChargingHorseTest, TheHorseChargesFromTheCasterTramplesAnEnemyOftenTauntsItOnceAndFadesOutRunning) {
    JoinRoom(100000);
    const float angle = OpenAngle(20.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    const Vector3 centre = Center();
    EnemyObject* enemy = AddEnemy(centre + direction * 1.5f);
    TapSkillChargingHorse* horse = CastHorse(angle);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(Caster().activeTapSkillProcessCount, 0) << "the process ends within its start";
    // At 6 units a second the horse moves 0.1 a frame, so the tolerance allows for one frame of
    // running.
    EXPECT_NEAR((horse->transform()->position() - centre).magnitude(), 0.0f, 0.11f) << "on the caster";
    EXPECT_FLOAT_EQ(horse->ForceHateEffectFrame(), 180.0f);
    ASSERT_TRUE(StepUntil([&] { return enemy->GetHp() < kEnemyHp; }, 20));
    EXPECT_EQ(enemy->ForceHatePlayerId(), 1);
    // Held in the horse's way, the enemy is hit again and again.
    std::int64_t hp = enemy->GetHp();
    // Starts at 1 for the hit that ended the wait above.
    int hits = 1;
    for (int frame = 0; frame < 90; ++frame) {
        // Puts the enemy back on the horse each frame, since the horse would otherwise run past
        // it. At a hit every 30 frames, 90 frames bring about three more, and the check asks for
        // three in all.
        MoveEnemy(*enemy, horse->transform()->position());
        Step();
        if (enemy->GetHp() < hp) ++hits;
        hp = enemy->GetHp();
    }
    EXPECT_GE(hits, 3);
    EXPECT_EQ(TauntsOf(*enemy), 1) << "once per horse, from its first hit";
    EXPECT_TRUE(horse->transform()->localRotation() == engine::Quaternion::identity) << "never turned itself";
    // Its life of 120 frames, then 2 s of "end" while it keeps running with its trigger off.
    ASSERT_TRUE(StepUntil([&] { return !horse->detectCollider.Get()->enabled(); }, 60));
    const Vector3 ending = horse->transform()->position();
    // 60 frames at 0.1 a frame are 6 units, measured along the aim. The horse keeps its full speed
    // while it ends.
    Steps(60);
    EXPECT_NEAR(Vector3::Dot(horse->transform()->position() - ending, direction), 6.0f, 0.2f);
    // The 2 s of ending are 120 frames and 60 of them have passed, so about 60 remain.
    const int gone = FramesUntilGone(*horse, 120);
    EXPECT_GE(gone, 55);
    EXPECT_LE(gone, 62);
}

TEST_F(ChargingHorseTest, WallsDoNotStopItAndASecondHorseTauntsTheSameEnemyAgain) {
    JoinRoom(100000);
    const float angle = OpenAngle(20.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    MakeWall(Center() + direction * 3.0f);
    EnemyObject* enemy = AddEnemy(Center() + direction * 5.0f);
    TapSkillChargingHorse* horse = CastHorse(angle);
    ASSERT_NE(horse, nullptr);
    // 80 frames carry it about 8 units, past the wall at 3 and the enemy at 5.
    Steps(80);
    EXPECT_FALSE(horse->IsReleased());
    EXPECT_GT(Vector3::Dot(horse->transform()->position() - Center(), direction), 7.0f) << "through the wall";
    EXPECT_EQ(TauntsOf(*enemy), 1);
    // Waits the first horse out, because the next cast helper accepts only one horse in play. The
    // enemy then goes back close to the caster, in the second horse's way.
    ASSERT_GT(FramesUntilGone(*horse, 300), 0);
    MoveEnemy(*enemy, Center() + direction * 1.5f);
    ASSERT_NE(CastHorse(angle), nullptr);
    ASSERT_TRUE(StepUntil([&] { return TauntsOf(*enemy) == 2; }, 30)) << "each horse has its own set";
}

TEST_F(ChargingHorseTest, TheTauntAddsTheCastersHateTimeBuffInWholeSeconds) {
    ReplaceBuffs(Caster(), {BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), 1099, 2, 0, 0, 0)});
    // The buff's value of 2 is read as whole seconds, so the taunt lasts (3 + 2) x 60 = 300
    // frames.
    ASSERT_EQ(Caster().GetBuffParams()->CalculatedTapSkillHateTimeSecondValue(), 2);
    TapSkillChargingHorse* horse = CastHorse(OpenAngle(8.0f));
    ASSERT_NE(horse, nullptr);
    EXPECT_FLOAT_EQ(horse->ForceHateEffectFrame(), 300.0f) << "3 s of the row and 2 s of the buff";
}

TEST_F(ChargingHorseTest, TheDrawingFacesAwayFromTheWallBehindTheAim) {
    struct Case {
        float castX;
        bool isLeft;
    };
    // Along 0 degrees with a wall 10 units ahead: isLeft when x - 10 lies right of x = 0. Far below
    // the map, where that wall is the only one.
    for (const Case& lane : {Case{3.0f, false}, Case{13.0f, true}}) {
        SCOPED_TRACE(lane.castX);
        // With the wall 10 units ahead, a cast at x = 3 gives 3 - 10 = -7, left of zero, and one
        // at x = 13 gives 3, right of it.
        const Vector3 cast(lane.castX, -60.0f, 0.0f);
        // The centre lies half a unit behind the near face, which makes the distance to the wall
        // 10.
        engine::GameObject* wall = MakeWall(cast + Vector3(10.5f, 0.0f, 0.0f));
        Step();
        ASSERT_NEAR(TapSkillSignObject::CalcDistanceToWall(cast, 0.0f), 10.0f, 0.05f);
        // Made by hand instead of by a press, because the cast position lies far from the caster.
        auto* process =
            engine::GameObject::Create("TapSkillCast")->AddComponent<TapSkillChargingHorseProcess>();
        process->Setup(1, SkillKind::TapSkillChargingHorse, 10.0f, 1.0f, cast, 0.0f,
                       TapSkillAttackObject::ServerTimeStamp());
        Steps(2);
        const std::vector<TapSkillChargingHorse*> horses = Active<TapSkillChargingHorse>();
        ASSERT_EQ(horses.size(), 1u);
        EXPECT_EQ(horses.front()->IsLeft(), lane.isLeft);
        // Turns the unit x vector by the drawing's own rotation: x comes out as -1 when the
        // drawing is turned over and as 1 when it is not.
        const Vector3 facing =
            horses.front()->offsetTransform.Get()->localRotation() * Vector3(1.0f, 0.0f, 0.0f);
        EXPECT_NEAR(facing.x, lane.isLeft ? -1.0f : 1.0f, 1e-4f);
        // The horse and the wall both go before the next lane, which expects a single horse and
        // measures to its own wall.
        horses.front()->Disappear();
        engine::Destroy(wall);
        Steps(2);
    }
}

TEST_F(ChargingHorseTest, ACopyThirtyFramesLateLivesThirtyFramesLessButStartsAtTheCastPosition) {
    JoinRoom(100000);
    const Skill::LevelParams& params = Params(SkillKind::TapSkillChargingHorse, 1);
    const Vector3 cast = Center() + Vector3(0.0f, 2.0f, 0.0f);
    auto* horse = Lend<TapSkillChargingHorse>(Kind::TapSkillChargingHorse, cast);
    ASSERT_NE(horse, nullptr);
    // A time stamp 500 ms in the past is half a second, or 30 frames, of delay.
    horse->Setup(1, &params, 0.0f, 0.0f, 90.0f, 0, 0.0f, false,
                 TapSkillAttackObject::ServerTimeStamp() - 500);
    EXPECT_NEAR(horse->DelayedFrame(), 30.0f, 0.5f);
    Step();
    // The delay shortens the life only. Had the horse caught up on its path, it would already be 3
    // units away.
    EXPECT_NEAR((horse->transform()->position() - cast).magnitude(), 0.0f, 0.11f);
    int off = 0;
    for (; off < 200 && horse->detectCollider.Get()->enabled(); ++off)
        Step();
    // One step ran before the count began, and the tolerance of 2 covers it.
    EXPECT_NEAR(off, 90, 2) << "120 frames less 30";
}

TEST_F(ChargingHorseTest, APeersReplayedHorseRunsButDamagesAndTauntsNothingHere) {
    JoinRoom(100000);
    Player& peer = *PlayerOf(2);
    peer.PhotonActorId = players->DeviceActorId() + 1;  // the actor of another device
    ASSERT_FALSE(peer.IsLocalPlayer());
    const Vector3 cast = Center() + Vector3(0.0f, 2.0f, 0.0f);
    EnemyObject* enemy = AddEnemy(cast + Vector3(1.5f, 0.0f, 0.0f));
    auto* horse = Lend<TapSkillChargingHorse>(Kind::TapSkillChargingHorse, cast);
    ASSERT_NE(horse, nullptr);
    // Set up with player 2 as the owner, as a replay of that peer's cast would be.
    horse->Setup(2, &Params(SkillKind::TapSkillChargingHorse, 1, 2), 0.0f, 0.0f, 0.0f, 0, 180.0f, false,
                 TapSkillAttackObject::ServerTimeStamp());
    // 40 frames are about 4 units, so the horse has crossed the enemy at 1.5. The untouched HP is
    // therefore not a miss.
    Steps(40);
    EXPECT_GT(horse->transform()->position().x - cast.x, 3.0f) << "it ran past the enemy";
    EXPECT_EQ(enemy->GetHp(), kEnemyHp);
    EXPECT_EQ(enemy->ForceHatePlayerId(), 0);
    EXPECT_EQ(TauntsOf(*enemy), 0);
}

TEST_F(ChargingHorseTest, TheLaneRunsTheHorsesWholeRunAlongTheAimAcrossWalls) {
    const float angle = OpenAngle(4.0f);
    const Vector3 direction = MathMisc::AngleToDirection(angle);
    // The wall stands before the sign is made, so a lane that stopped at walls would be 3 units
    // long.
    MakeWall(Center() + direction * 3.0f);
    SlideableButtonObject* button = HoldSign(angle);
    ASSERT_NE(button, nullptr);
    const std::vector<TapSkillChargingHorseSign*> signs =
        engine::FindObjectsByType<TapSkillChargingHorseSign>();
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_FLOAT_EQ(signs.front()->TotalMoveDistance(), 12.0f) << "6 a second for 120 frames";
    std::vector<AttackingSignRect*> lanes;
    // Inactive rects are not drawn, so only those active in the scene count as lanes.
    for (AttackingSignRect* rect : engine::FindObjectsByType<AttackingSignRect>())
        if (rect->gameObject()->activeInHierarchy()) lanes.push_back(rect);
    ASSERT_EQ(lanes.size(), 1u);
    EXPECT_FLOAT_EQ(lanes.front()->RectShapeWidth(), 12.0f) << "not shortened at the wall 3 units ahead";
    EXPECT_FLOAT_EQ(lanes.front()->RectShapeHeight(), 1.5f);
    EXPECT_NEAR((lanes.front()->transform()->position() - Center()).magnitude(), 0.0f, 1e-3f);
    // The lane's own x axis in world space must match the aim.
    const Vector3 along = lanes.front()->transform()->rotation() * Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR((along - direction).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(Caster().tapSkillSignPosition, Vector3::zero) << "the lane writes no point";
    // Lets go of the button that was held for the sign.
    button->OnPointerUp();
}

}  // namespace
