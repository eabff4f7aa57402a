// The kettles on their sample rows (3801 to 3805: SkillNum 1, 1, 2, 2, 3, ForwardPositionOffset 1,
// BetweenDistance 0.8, AttackRadius 8; their rapid fire 3 shots 6 frames apart with a CoolTime of
// 120 frames) and the shots they lend (3851: SpeedRate 6; 3853: a beam of LifeTime 60).
#include <algorithm>
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettle.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettleShots.h"
#include "ingame/skills/kinds/Kettle/PlayerSkillProcessKettle.h"

namespace skillprocesstest {
namespace {

class KettleTest : public SkillProcessTest {
  protected:
    PlayerSkillProcessKettle* Kettles() const {
        return static_cast<PlayerSkillProcessKettle*>(Process(SkillKind::Kettle));
    }
    // The kettles of the row that are still out.
    std::vector<AttackSkillKettle*> Row() const {
        std::vector<AttackSkillKettle*> row;
        if (const PlayerSkillProcessKettle* process = Kettles())
            for (const auto& ref : process->GeneratedKettles())
                if (AttackSkillKettle* kettle = ref.Get(); kettle && !kettle->IsReleased())
                    row.push_back(kettle);
        return row;
    }
    void StartAtLevel(int level) {
        Skills().SetAttackSkillLevel(SkillKind::Kettle, level);
        Host()->BeginProcessorsSync();
        ASSERT_TRUE(StepUntil([&] { return !Row().empty(); }, 10));
    }
};

// SkillNum 3 sets three kettles once, in order, at the first pass the owner can attack; passes at
// the same level add none.
TEST_F(KettleTest, SkillNumThreeSetsThreeKettlesOnce) {
    AddEnemy(Center() + Vector3(20.0f, 0.0f, 0.0f));
    StartAtLevel(5);
    ASSERT_EQ(Row().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Row()[static_cast<std::size_t>(i)]->KettleOrder(), i + 1);
    Steps(180);
    EXPECT_EQ(Row().size(), 3u);
    EXPECT_EQ(Host()->GetTally(SkillKind::Kettle).lent, 3);
    EXPECT_EQ(Kettles()->AttackPatternWeights().size(), 3u) << "the pond carries no weight";
}

// Within its gap of the owner a kettle gets zero velocity; farther off it heads for the owner at
// the owner's move speed (units a second).
TEST_F(KettleTest, AKettleWithinItsGapStandsAndOneFartherHeadsForTheOwner) {
    AddEnemy(Center() + Vector3(20.0f, 0.0f, 0.0f));
    StartAtLevel(1);
    AttackSkillKettle* kettle = Row().front();
    auto* body = kettle->rigidbody2d.Get();
    ASSERT_NE(body, nullptr);
    const auto put = [&](Vector3 at) {
        kettle->transform()->SetPosition(at);
        body->SetPosition(engine::Vector2(at.x, at.y));
    };
    put(Center() + Vector3(0.6f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_EQ(body->velocity().y, 0.0f);
    put(Center() + Vector3(3.0f, 0.0f, 0.0f));
    Step();
    const float speed = PlayerOf()->GetMoveSpeed() * 60.0f;
    ASSERT_GT(speed, 0.0f);
    EXPECT_NEAR(body->velocity().x, -speed, speed * 0.05f);
    EXPECT_NEAR(body->velocity().y, 0.0f, speed * 0.05f);
}

// A level-up replaces the process: the old row goes back to its pool and a new one is set.
TEST_F(KettleTest, ALevelUpSendsTheOldRowBackAndSetsANewOne) {
    AddEnemy(Center() + Vector3(20.0f, 0.0f, 0.0f));
    StartAtLevel(3);
    const std::vector<AttackSkillKettle*> old = Row();
    ASSERT_EQ(old.size(), 2u);
    std::vector<engine::ObjectRef<AttackSkillKettle>> refs(old.begin(), old.end());
    Skills().SetAttackSkillLevel(SkillKind::Kettle, 4);
    Steps(2);
    for (const auto& ref : refs)
        EXPECT_TRUE(!ref.Get() || ref->IsReleased());
    ASSERT_TRUE(StepUntil([&] { return Row().size() == 2u; }, 10));
    EXPECT_EQ(Kettles()->Level(), 4);
    EXPECT_EQ(Idle(Kind::AttackSkillKettle), 3);
}

// Only the rapid fire is drawn. With no enemy within AttackRadius the first kettle finds no target
// and the next volley follows at once: an enemy stepping in is shot within a few frames. After a
// volley that shot, the next waits its CoolTime.
class KettleRapidFireOnlyTest : public KettleTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET versatile_string_value = '10000' WHERE id = 3850;"
               "UPDATE master_skill_effects SET versatile_string_value = '0' WHERE id = 3851;"
               "UPDATE master_skill_effects SET versatile_string_value = '0:60000' WHERE id = 3853;";
    }
};

TEST_F(KettleRapidFireOnlyTest, NoTargetForTheFirstKettleSkipsTheCoolTime) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(12.0f, 0.0f, 0.0f));
    StartAtLevel(1);
    const int idle = Idle(Kind::AttackSkillKettleRapidFireBullet);
    Steps(200);
    EXPECT_EQ(Idle(Kind::AttackSkillKettleRapidFireBullet), idle) << "no target within 8";
    MoveEnemy(*enemy, Center() + Vector3(3.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillKettleRapidFireBullet) < idle; }, 4));
    // This volley shot: the next begins after its three shots 6 frames apart and 120 frames of
    // cool time.
    AttackSkillKettle* kettle = Row().front();
    const auto attacking = [&] { return kettle->CurrentAttackKind() != AttackSkillKettle::AttackKind::None; };
    ASSERT_TRUE(attacking());
    int frames = 0;
    while (attacking() && frames < 60) {
        Step();
        ++frames;
    }
    const int volley = frames;
    EXPECT_GE(volley, 12);
    while (!attacking() && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames - volley, 120) << "the cool time after a volley that shot";
    EXPECT_LT(frames - volley, 130);
}

// An arcing shot of 3 units at SpeedRate 6 flies 30 frames and peaks 0.5 units high at its middle.
TEST_F(KettleTest, AnArcingShotOfThreeUnitsAtSpeedSixFliesThirtyFramesHalfAUnitHigh) {
    const Skill::LevelParams& kettle = Params(SkillKind::Kettle, 1);
    const Skill::LevelParams* arc = PlayerSkillProcessBase::SubEffect(kettle, 1);
    ASSERT_NE(arc, nullptr);
    ASSERT_FLOAT_EQ(arc->SpeedRate(), 6.0f);
    auto* bullet = Lend<AttackSkillKettleParabolaBullet>(Kind::AttackSkillKettleParabolaBullet, Center());
    ASSERT_NE(bullet, nullptr);
    bullet->Setup(1, arc, 10.0f, 1.0f, 90.0f, 3.0f, nullptr);
    Steps(2);
    EXPECT_FLOAT_EQ(bullet->TotalTimer(), 30.0f);
    EXPECT_FLOAT_EQ(bullet->JumpingHeight(), 0.5f);
    float peak = 0.0f;
    int flown = 0;
    while (!bullet->IsReleased() && flown < 40) {
        peak = std::max(peak, bullet->imageObject->localPosition().y);
        Step();
        ++flown;
    }
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    EXPECT_GE(flown, 28);
    EXPECT_LE(flown, 30);
}

// A beam under a wall 1.5 units above its start is drawn at y scale 0.5; with no wall near it
// takes its maximum length 6 (scale 2).
TEST_F(KettleTest, ABeamIsCutByTheWallAboveIt) {
    const Skill::LevelParams* beamRow = PlayerSkillProcessBase::SubEffect(Params(SkillKind::Kettle, 1), 3);
    ASSERT_NE(beamRow, nullptr);
    struct Case {
        float wallAbove;
        float scale;
    };
    for (const Case& c : {Case{1.5f, 0.5f}, Case{0.0f, 2.0f}}) {
        SCOPED_TRACE(c.wallAbove);
        const Vector3 from = Center() + Vector3(0.0f, -2.0f, 0.0f);
        engine::GameObject* wall =
            c.wallAbove > 0.0f ? MakeWall(from + Vector3(0.0f, c.wallAbove + 0.5f, 0.0f)) : nullptr;
        Step();
        auto* beam = Lend<AttackSkillKettleInjection>(Kind::AttackSkillKettleInjection, from);
        ASSERT_NE(beam, nullptr);
        beam->Setup(1, beamRow, 10.0f, 1.0f, nullptr, 6.0f);
        Steps(2);
        EXPECT_NEAR(beam->transform()->localScale().y, c.scale, 1e-3f);
        EXPECT_TRUE(beam->IsHitting());
        beam->Disappear();
        if (wall) engine::Destroy(wall);
        Step();
    }
}

// The soup pot's shrimp ring (3953: BulletCount 8, ForwardPositionOffset 0.5) sends its bullets at
// 0, 45, ..., 315 degrees from points 0.5 away from the pot along their angles.
TEST_F(KettleTest, AShrimpRingOfEightSendsItsBulletsFortyFiveDegreesApart) {
    const Skill::LevelParams& pot = Params(SkillKind::EvolvedKettle, 1);
    const Skill::LevelParams* ring = PlayerSkillProcessBase::SubEffect(pot, 3);
    ASSERT_NE(ring, nullptr);
    auto* kettle = Lend<AttackSkillKettle>(Kind::AttackSkillEvolvedKettle, Center());
    ASSERT_NE(kettle, nullptr);
    kettle->Setup(1, &pot, 10.0f, 1.0f, 1);
    Steps(2);
    ASSERT_TRUE(kettle->IsInitialized());
    engine::Task<void> attack = kettle->ActivateAttackAsync(AttackSkillKettle::AttackKind::Attack2, ring, {});
    Step();
    std::multiset<int> angles;
    for (AttackSkillEvolvedKettleShrimpBullet* bullet :
         engine::FindObjectsByType<AttackSkillEvolvedKettleShrimpBullet>()) {
        if (bullet->IsReleased()) continue;
        angles.insert(static_cast<int>(std::lround(bullet->damageHitAngle)));
        // Set 0.5 out along its angle, it has flown on along it since.
        const Vector3 out = bullet->transform()->position() - kettle->transform()->position();
        EXPECT_GE(out.magnitude(), 0.5f);
        EXPECT_NEAR(std::remainder(MathMisc::CalcAngle(out) - bullet->damageHitAngle, 360.0f), 0.0f, 0.5f);
    }
    EXPECT_EQ(angles, (std::multiset<int>{0, 45, 90, 135, 180, 225, 270, 315}));
    ASSERT_TRUE(StepUntil([&] { return attack.IsCompleted(); }, 60));
    EXPECT_EQ(kettle->CurrentAttackResult(), AttackSkillKettle::AttackResult::Success) << "no target asked";
    kettle->Disappear();
}

// An arcing shot leaves its pond where it lands while the quest is in Gaming, none once it has left.
TEST_F(KettleTest, AnArcingShotLeavesItsPondOnlyWhileTheQuestIsGaming) {
    AddEnemyCentredAt(Vector3(3.0f, 0.0f, 0.0f));
    const Skill::LevelParams& row = Params(SkillKind::Kettle, 1);
    const Skill::LevelParams* arc = PlayerSkillProcessBase::SubEffect(row, 1);
    ASSERT_NE(arc, nullptr);
    for (const bool gaming : {true, false}) {
        SCOPED_TRACE(gaming);
        auto* kettle = Lend<AttackSkillKettle>(Kind::AttackSkillKettle, Center());
        ASSERT_NE(kettle, nullptr);
        kettle->Setup(1, &row, 10.0f, 1.0f, 1);
        Steps(2);
        const int ponds = Idle(Kind::AttackSkillKettlePond);
        engine::Task<void> attack =
            kettle->ActivateAttackAsync(AttackSkillKettle::AttackKind::Attack2, arc, {});
        ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillKettleParabolaBullet) < 5; }, 3));
        if (!gaming) game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
        ASSERT_TRUE(StepUntil([&] { return attack.IsCompleted(); }, 120));
        ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillKettleParabolaBullet) == 5; }, 60));
        EXPECT_EQ(Idle(Kind::AttackSkillKettlePond), gaming ? ponds - 2 : ponds);
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        kettle->Disappear();
        ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillKettlePond) == 5; }, 200));
    }
}

}  // namespace
}  // namespace skillprocesstest
