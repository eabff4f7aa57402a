// The scratches on their sample rows (13101: 1 scratch at 6 units a second, 1.5 inside a boss or an
// elite, ForwardPositionOffset 0.5, LifeTime 36 frames; the evolved 13201: a boss cat at 3 units a
// second, its small cats 13250 in volleys of 3 over 90 degrees, 2 units around it, 0.1 s apart, living
// 30 frames).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/kinds/Scratch/AttackSkillScratch.h"
#include "ingame/skills/kinds/Scratch/PlayerSkillProcessScratch.h"

namespace skillprocesstest {
namespace {

constexpr int kBossRow = 105;

class ScratchTest : public SkillProcessTest {
  protected:
    void Start(SkillKind kind) {
        Skills().SetAttackSkillLevel(kind, 1);
        Host()->BeginProcessorsSync();
    }
    // The first object of T in play, waited for up to `frames` steps.
    template <class T>
    T* WaitFirst(int frames) {
        T* found = nullptr;
        StepUntil(
            [&] {
                for (T* object : engine::FindObjectsByType<T>())
                    if (!object->IsReleased()) found = object;
                return found != nullptr;
            },
            frames);
        return found;
    }
};

// The small cats' start points lie on an arc above the boss cat from 90 - step degrees, step =
// SpreadAngle / ShotCount in whole degrees.
struct ArcCase {
    int shotCount;
    int spreadAngle;
    std::vector<float> degrees;
};
class ScratchArcTest : public testing::TestWithParam<ArcCase> {};

TEST_P(ScratchArcTest, StartPointsStandAtTheirDegrees) {
    const ArcCase c = GetParam();
    const Vector3 base(3.0f, -1.0f, 0.0f);
    std::vector<Vector3> points;
    AttackSkillEvolvedScratch::CountlessCatsStartPositions(base, 2.0f, {c.shotCount, c.spreadAngle, 0.1f},
                                                           points);
    ASSERT_EQ(points.size(), c.degrees.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(MathMisc::CalcAngle(base, points[i]), c.degrees[i], 1e-3f) << i;
        EXPECT_NEAR((points[i] - base).magnitude(), 2.0f, 1e-5f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Volleys, ScratchArcTest,
                         testing::Values(ArcCase{3, 90, {60.0f, 90.0f, 120.0f}},
                                         ArcCase{4, 90, {68.0f, 90.0f, 112.0f, 134.0f}}, ArcCase{0, 90, {}}));

// A scratch moves 0.1 a step; inside a boss or an elite 0.025 (its slow-down speed); an ordinary
// enemy in its way never slows it.
struct SlowCase {
    const char* name;
    int row;
    bool slows;
};
class ScratchSlowTest : public ScratchTest, public testing::WithParamInterface<SlowCase> {
  protected:
    // Row 102 an elite.
    std::string Patch() const override { return "UPDATE master_enemies SET category = 4 WHERE id = 102;"; }
};

TEST_P(ScratchSlowTest, AScratchSlowsOnlyInsideABossOrAnElite) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f), GetParam().row);
    MoveEnemy(*enemy, Center() + Vector3(2.0f, 0.0f, 0.0f) -
                          (enemy->GetCenterPosition() - enemy->transform()->position()));
    Start(SkillKind::Scratch);
    AttackSkillScratch* scratch = WaitFirst<AttackSkillScratch>(60);
    ASSERT_NE(scratch, nullptr);
    const engine::ObjectRef<AttackSkillScratch> ref(scratch);
    Step();  // it shows
    std::vector<float> moves;
    Vector3 last = scratch->transform()->position();
    bool slowed = false;
    for (int frame = 0; frame < 30 && ref.Get() && !ref.Get()->IsReleased(); ++frame) {
        Step();
        if (!ref.Get() || ref.Get()->IsReleased()) break;
        const float move = (ref.Get()->transform()->position() - last).magnitude();
        last = ref.Get()->transform()->position();
        EXPECT_TRUE(std::abs(move - 0.1f) < 1e-4f || std::abs(move - 0.025f) < 1e-4f) << move;
        if (std::abs(move - 0.025f) < 1e-4f) {
            slowed = true;
            EXPECT_TRUE(ref.Get()->IsTouchingSlowDownEnemy());
        }
    }
    EXPECT_EQ(slowed, GetParam().slows);
}

INSTANTIATE_TEST_SUITE_P(Enemies, ScratchSlowTest,
                         testing::Values(SlowCase{"Ordinary", 101, false}, SlowCase{"Boss", kBossRow, true},
                                         SlowCase{"Elite", 102, true}),
                         [](const testing::TestParamInfo<SlowCase>& info) { return info.param.name; });

// A breakable object nearer than the enemy takes the shot; aimed straight up, a scratch starts
// ForwardPositionOffset above the owner's centre.
TEST_F(ScratchTest, AScratchGoesAtANearerBreakableAndStartsItsOffsetTowardItsTarget) {
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    AddBreakable(Center() + Vector3(0.0f, 2.0f, 0.0f));
    Start(SkillKind::Scratch);
    AttackSkillScratch* scratch = WaitFirst<AttackSkillScratch>(60);
    ASSERT_NE(scratch, nullptr);
    EXPECT_NEAR(scratch->damageHitAngle, 90.0f, 1e-4f);

    auto* process = static_cast<PlayerSkillProcessScratch*>(Process(SkillKind::Scratch));
    const int idle = Idle(Kind::AttackSkillScratch);
    const Vector3 center = Center();
    process->GenrateNormalScratchAttackObject(center + Vector3(0.0f, 3.0f, 0.0f), 0.0f);
    ASSERT_EQ(Idle(Kind::AttackSkillScratch), idle - 1);
    for (AttackSkillScratch* lent : engine::FindObjectsByType<AttackSkillScratch>())
        if (!lent->IsReleased() && lent != scratch) {
            EXPECT_NEAR(lent->transform()->position().x, center.x, 1e-4f);
            EXPECT_NEAR(lent->transform()->position().y, center.y + 0.5f, 1e-4f);
        }
}

// The boss cat flies at its target and shows its picture mirrored only when it flies left; one of
// its three variants is active.
struct FlipCase {
    const char* name;
    float x;
    bool mirrored;
};
class ScratchBossCatTest : public ScratchTest, public testing::WithParamInterface<FlipCase> {};

TEST_P(ScratchBossCatTest, TheBossCatIsMirroredOnlyFlyingLeft) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(GetParam().x, 0.0f, 0.0f));
    Start(SkillKind::EvolvedScratch);
    AttackSkillEvolvedScratch* cat = WaitFirst<AttackSkillEvolvedScratch>(60);
    ASSERT_NE(cat, nullptr);
    const Vector3 from = cat->transform()->position();
    Steps(3);
    EXPECT_LT((cat->transform()->position() - enemy->GetCenterPosition()).magnitude(),
              (from - enemy->GetCenterPosition()).magnitude());
    const engine::Quaternion mirrored = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    const engine::Quaternion turn = cat->offsetTransform.Get()->localRotation();
    EXPECT_EQ(std::abs(turn.y - mirrored.y) < 1e-4f, GetParam().mirrored);
    int active = 0;
    for (std::size_t i = 0; i < cat->bossCatObjectList.size(); ++i)
        if (cat->bossCatObjectList[i].Get()->activeSelf()) {
            ++active;
            EXPECT_EQ(static_cast<int>(i), cat->BossCatObjectIndex());
        }
    EXPECT_EQ(active, 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, ScratchBossCatTest,
                         testing::Values(FlipCase{"Left", -3.0f, true}, FlipCase{"Right", 3.0f, false}),
                         [](const testing::TestParamInfo<FlipCase>& info) { return info.param.name; });

// A volley's small cats start about 2 units from the boss cat and fly at where it was; their
// pictures are catOrder mod 4 plus 0 or 1 in lending order.
TEST_F(ScratchTest, AVolleysSmallCatsFlyAtTheBossCatWithPicturesByTheirOrder) {
    AddEnemyCentredAt(Vector3(4.0f, 0.0f, 0.0f));
    Start(SkillKind::EvolvedScratch);
    AttackSkillEvolvedScratch* bossCat = WaitFirst<AttackSkillEvolvedScratch>(60);
    ASSERT_NE(bossCat, nullptr);
    std::vector<engine::ObjectRef<AttackSkillEvolvedScratchCountlessCats>> seen;
    for (int frame = 0; frame < 60 && seen.size() < 3; ++frame) {
        Step();
        for (AttackSkillEvolvedScratchCountlessCats* cat :
             engine::FindObjectsByType<AttackSkillEvolvedScratchCountlessCats>()) {
            if (cat->IsReleased() ||
                std::any_of(seen.begin(), seen.end(), [cat](const auto& ref) { return ref.Get() == cat; }))
                continue;
            const int order = static_cast<int>(seen.size());
            seen.emplace_back(cat);
            SCOPED_TRACE(order);
            // Found once it shows: the boss cat has moved up to three steps (3 units a second)
            // since the lend, so the line of flight passes that near it.
            const Vector3 aim = MathMisc::AngleToDirection(cat->damageHitAngle);
            const Vector3 toBossCat = bossCat->transform()->position() - cat->transform()->position();
            EXPECT_GT(toBossCat.x * aim.x + toBossCat.y * aim.y, 1.5f);
            EXPECT_LT(std::abs(toBossCat.x * aim.y - toBossCat.y * aim.x), 0.16f);
            const engine::Vector2 velocity = cat->rig.Get()->velocity();
            EXPECT_NEAR(velocity.x, aim.x * 8.0f, 1e-3f);
            EXPECT_NEAR(velocity.y, aim.y * 8.0f, 1e-3f);
            EXPECT_EQ(cat->IsLeft(), aim.x > 0.0f);
            EXPECT_TRUE(cat->CatObjectIndex() == order || cat->CatObjectIndex() == order + 1)
                << cat->CatObjectIndex();
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

// With SkillNum 3 and no small cats' sub-effect, a cycle sends three boss cats, one a RepeatTime
// (30 frames), each with its appear sound, the clawing sound 7 times over 2 s from the first only,
// and no boss cat calls a volley.
class ScratchThreeBossCatsTest : public ScratchTest {
  protected:
    void SetUp() override {
        ScratchTest::SetUp();
        if (HasFatalFailure()) return;
        audio.emplace();
        audio->Register(Sound::SubSkill_EvolvedScratch_AppearBossCat, 0.1);
        audio->Register(Sound::SubSkill_EvolvedScratch_Scratch, 0.1);
    }
    void TearDown() override {
        ScratchTest::TearDown();
        audio.reset();
    }
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    std::optional<SkillTestAudio> audio;
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET skill_num = 3, sub_effect_ids = '' WHERE id = 13201;";
    }
};

TEST_F(ScratchThreeBossCatsTest, ACycleSendsThreeBossCatsOneARepeatTimeClawingOnceWithoutVolleys) {
    AddEnemyCentredAt(Vector3(4.0f, 0.0f, 0.0f));
    const int bossCats = Idle(Kind::AttackSkillEvolvedScratch);
    const int cats = Idle(Kind::AttackSkillEvolvedScratchCountlessCats);
    Start(SkillKind::EvolvedScratch);
    std::vector<int> lentAt;
    // Plays counted as starts of the 0.1 s clips.
    int appears = 0;
    std::vector<int> clawsAt;
    int appearing = 0;
    int clawing = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        while (static_cast<int>(lentAt.size()) < bossCats - Idle(Kind::AttackSkillEvolvedScratch))
            lentAt.push_back(frame);
        EXPECT_EQ(Idle(Kind::AttackSkillEvolvedScratchCountlessCats), cats);
        const int appearingNow = audio->PlayingSounds(Sound::SubSkill_EvolvedScratch_AppearBossCat);
        const int clawingNow = audio->PlayingSounds(Sound::SubSkill_EvolvedScratch_Scratch);
        appears += std::max(0, appearingNow - appearing);
        if (clawingNow > clawing) clawsAt.push_back(frame);
        appearing = appearingNow;
        clawing = clawingNow;
    }
    ASSERT_EQ(lentAt.size(), 3u);
    EXPECT_EQ(lentAt[1] - lentAt[0], 30);
    EXPECT_EQ(lentAt[2] - lentAt[1], 30);
    EXPECT_EQ(appears, 3);
    ASSERT_EQ(clawsAt.size(), 7u) << "once a cycle, 0.3 s apart over 2 s";
    EXPECT_EQ(clawsAt.back() - clawsAt.front(), 6 * 18);
}

// A boss cat whose target is gone (a breakable object taken off the map) keeps flying in its last
// direction.
TEST_F(ScratchTest, ABossCatThatLosesItsTargetFliesOnInItsLastDirection) {
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    AddBreakable(Center() + Vector3(3.0f, 3.0f, 0.0f));
    Start(SkillKind::EvolvedScratch);
    AttackSkillEvolvedScratch* bossCat = WaitFirst<AttackSkillEvolvedScratch>(60);
    ASSERT_NE(bossCat, nullptr);
    Steps(2);
    ASSERT_TRUE(bossCat->CurrentTargetInfo().has_value());
    const float angle = bossCat->damageHitAngle;
    EXPECT_NEAR(angle, 45.0f, 1e-3f);
    breakables.clear();
    Step();
    EXPECT_FALSE(bossCat->CurrentTargetInfo().has_value());
    const Vector3 from = bossCat->transform()->position();
    Steps(10);
    const Vector3 moved = bossCat->transform()->position() - from;
    EXPECT_NEAR(MathMisc::CalcAngle(moved), angle, 1e-3f);
    EXPECT_NEAR(moved.magnitude(), 10 * 0.05f, 1e-3f);
}

}  // namespace
}  // namespace skillprocesstest
