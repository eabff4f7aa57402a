// The water gods chakram's process and objects for player 1 on the sample rows (123: SkillNum
// chakrams on an arc of versatile 0; 124: three chakrams, rings of 4 small chakrams hovering 1.5 s,
// the water road every 3 units under the rarity buff 1391) against sample enemies and standing
// breakable objects on quest 10002's first map.
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "FireWandBuffs.h"
#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "engine/object/ObjectFind.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillEvolvedExWaterGodsChakramSmallBullet.h"
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillExWaterGodsChakramBullet.h"
#include "ingame/skills/weapons/WaterGodsChakram/PlayerSkillProcessExWaterGodsChakram.h"

namespace skillprocesstest {
namespace {

using ChakramProcess = PlayerSkillProcessExWaterGodsChakram;
using Chakram = EquipmentSkillExWaterGodsChakramBullet;
using SmallChakram = EquipmentSkillEvolvedExWaterGodsChakramSmallBullet;
using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// The sample buff skill of the chakram's water-road mode (81).
constexpr int kChakramRoadBuff = 1391;

class WaterGodsChakramTest : public SkillProcessTest {
  protected:
    ChakramProcess* Follow(SkillKind kind, int level, const std::vector<int>& buffs = {}) {
        firewandtest::OwnBuffs(*PlayerOf(), buffs, players->PartyBuffParams());
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
        return dynamic_cast<ChakramProcess*>(Process(kind));
    }
    // A chakram lent at the owner's centre, flying at a breakable object `distance` to the right.
    Chakram* Throw(float distance, float arcHeight, bool invert, ChakramProcess* process = nullptr,
                   const Skill::LevelParams* road = nullptr) {
        const StandingBreakable& target = AddBreakable(Center() + Vector3(distance, 0.0f, 0.0f));
        auto* chakram = Lend<Chakram>(Kind::ESExWaterGodsChakramBullet, Center());
        if (!chakram) return nullptr;
        chakram->Setup(1, &Params(SkillKind::ExWaterGodsChakram, 1), 10.0f, 1.0f, process,
                       Chakram::TargetInfo(ManagerHolder(), target), arcHeight, invert, road, 0.0f);
        return chakram;
    }
    // The objects of the type lent since the last call, in the order they showed (a pooled object
    // counts again with each fresh use).
    template <class T>
    std::vector<T*> NewlyShown(std::set<std::pair<T*, int>>& seen) {
        std::vector<T*> shown;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased() && seen.emplace(object, object->attackInstanceUid).second)
                shown.push_back(object);
        return shown;
    }
    int Lent(SkillKind kind) const { return Host()->GetTally(kind).lent; }
};

// Flights of 36 frames each way (LifeTime 72) to a target 10 to the right.
class WaterGodsChakramArcTest : public WaterGodsChakramTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WaterGodsChakramArcTest, AnArcTwoHighPassesTwoUnitsLeftMidLegInvertedRightAndReturnsOnTheOtherSide) {
    const bool invert = GetParam();
    const float side = invert ? -1.0f : 1.0f;
    ASSERT_FLOAT_EQ(Params(SkillKind::ExWaterGodsChakram, 1).LifeTime(), 72.0f);
    const Vector3 origin = Center();
    Chakram* chakram = Throw(10.0f, 2.0f, invert);
    ASSERT_NE(chakram, nullptr);
    std::vector<Vector3> path;
    for (int frame = 0; frame < 120 && !chakram->IsReleased(); ++frame) {
        Step();
        path.push_back(chakram->transform()->position() - origin);
    }
    ASSERT_TRUE(chakram->IsReleased()) << "gone at the end of its return";
    // The turn: the point farthest right.
    std::size_t turn = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i].x > path[turn].x) turn = i;
    EXPECT_NEAR(path[turn].x, 10.0f, 1e-3f);
    EXPECT_NEAR(path[turn].y, 0.0f, 1e-3f);
    float outward = 0.0f;
    float back = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i <= turn) outward = side * path[i].y > side * outward ? path[i].y : outward;
        if (i > turn) back = side * path[i].y < side * back ? path[i].y : back;
    }
    EXPECT_NEAR(outward, 2.0f * side, 0.02f) << "left of a flight to the right, unless inverted";
    EXPECT_NEAR(back, -2.0f * side, 0.02f) << "the return bends to its own left: the other side";
    // Mid-leg of the outward flight: halfway along, the full height aside.
    EXPECT_NEAR(path[turn / 2].x, 5.0f, 0.2f);
    EXPECT_NEAR(path[turn / 2].y, 2.0f * side, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(ArcSides, WaterGodsChakramArcTest, ::testing::Values(false, true));

TEST_F(WaterGodsChakramTest, ATargetAtTheStartGivesAStraightLegAndALostTargetLeavesItsLastPosition) {
    // At the start: no side vector, the chakram stays on the line.
    Chakram* still = Throw(0.0f, 2.0f, false);
    ASSERT_NE(still, nullptr);
    const Vector3 origin = Center();
    for (int frame = 0; frame < 36; ++frame) {
        Step();
        EXPECT_NEAR((still->transform()->position() - origin).magnitude(), 0.0f, 1e-4f) << frame;
    }
    // An enemy target that dies mid-flight: the leg ends where it stood, the target record dropped.
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(0.0f, 8.0f, 0.0f));
    auto* chakram = Lend<Chakram>(Kind::ESExWaterGodsChakramBullet, Center());
    ASSERT_NE(chakram, nullptr);
    chakram->Setup(1, &Params(SkillKind::ExWaterGodsChakram, 1), 0.0f, 1.0f, nullptr,
                   Chakram::TargetInfo(ManagerHolder(), *enemy), 0.0f, false, nullptr, 0.0f);
    const Vector3 last = enemy->GetCenterPosition();
    Steps(10);
    ASSERT_TRUE(chakram->CurrentTargetInfo().has_value());
    enemy->isDead = true;
    Steps(2);
    EXPECT_FALSE(chakram->CurrentTargetInfo().has_value()) << "a dead enemy is lost";
    ASSERT_TRUE(StepUntil([&] { return (chakram->transform()->position() - last).magnitude() < 1e-3f; }, 40));
}

TEST_F(WaterGodsChakramTest, ConsecutiveChakramsOfACycleAlternateSidesAndEveryCycleStartsOnTheLeft) {
    const Skill::LevelParams& level3 = Params(SkillKind::ExWaterGodsChakram, 3);
    ASSERT_EQ(level3.SkillNum(), 2);
    AddEnemyCentredAt(Vector3(8.0f, 0.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::ExWaterGodsChakram, 3), nullptr);
    std::set<std::pair<Chakram*, int>> seen;
    std::vector<bool> sides;
    for (int frame = 0; frame < 600 && sides.size() < 4; ++frame) {
        Step();
        for (Chakram* chakram : NewlyShown(seen)) {
            sides.push_back(chakram->InvertArcDirection());
            EXPECT_FLOAT_EQ(chakram->ArcHeight(), 2.5f);
        }
    }
    EXPECT_EQ(sides, (std::vector<bool>{false, true, false, true}));
}

TEST_F(WaterGodsChakramTest, ARingOfFourFliesAtZeroNinetyOneEightyTwoSeventyAndItsFirstPlaysTheSound) {
    struct Case {
        int index;
        int shotNum;
        float angle;
    };
    for (const Case& c : {Case{0, 4, 0.0f}, Case{1, 4, 90.0f}, Case{2, 4, 180.0f}, Case{3, 4, 270.0f},
                          Case{0, 1, -270.0f}, Case{2, 3, 210.0f}}) {
        SCOPED_TRACE(c.index * 10 + c.shotNum);
        EXPECT_FLOAT_EQ(ChakramProcess::SmallBulletAngle(c.index, c.shotNum), c.angle);
    }
    const Skill::LevelParams& evolved = Params(SkillKind::EvolvedExWaterGodsChakram, 1);
    const Skill::LevelParams& ringRow = *ChakramProcess::SubEffect(evolved, 0);
    const ChakramProcess::SmallBulletExtraParam extra = ChakramProcess::CreateSmallBulletExtraParam(ringRow);
    ASSERT_EQ(extra.ShotNum, 4);
    ASSERT_FLOAT_EQ(extra.StopSeconds, 1.5f);
    SkillTestAudio audio;
    audio.Register(Sound::EquipmentSkill_EvolvedWaterGodsChakram_ShootMiniChakram);
    // An object takes the audio manager when it is made: the warmed pool is held out, so that the
    // ring's chakrams are made now.
    for (int held = Idle(Kind::ESEExWaterGodsChakramSmallBullet); held > 0; --held)
        ASSERT_NE(Lend<SmallChakram>(Kind::ESEExWaterGodsChakramSmallBullet), nullptr);
    // Far away, so that the chakrams' volleys leave the ring alone.
    AddEnemyCentredAt(Vector3(30.0f, 0.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::EvolvedExWaterGodsChakram, 1), nullptr);
    std::set<std::pair<SmallChakram*, int>> seen;
    std::vector<SmallChakram*> ring;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (SmallChakram* small : NewlyShown(seen))
                ring.push_back(small);
            return ring.size() >= 4;
        },
        60));
    ASSERT_EQ(ring.size(), 4u);
    std::vector<float> angles;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ring[static_cast<std::size_t>(i)]->BulletIndex(), i);
        angles.push_back(ring[static_cast<std::size_t>(i)]->damageHitAngle);
    }
    EXPECT_EQ(angles, (std::vector<float>{0.0f, 90.0f, 180.0f, 270.0f}));
    // They hover by the owner for 90 frames, then fly out; the one at 0 plays the launch sound once.
    Steps(80);
    EXPECT_TRUE(ring[1]->IsEnableFollowPlayer());
    EXPECT_NEAR((ring[1]->transform()->position() - (Center() + Vector3(0.0f, 1.5f, 0.0f))).magnitude(), 0.0f,
                1e-3f);
    EXPECT_EQ(audio.PlayingSounds(Sound::EquipmentSkill_EvolvedWaterGodsChakram_ShootMiniChakram), 0);
    ASSERT_TRUE(StepUntil([&] { return !ring[0]->IsEnableFollowPlayer(); }, 20));
    Step();
    EXPECT_EQ(audio.PlayingSounds(Sound::EquipmentSkill_EvolvedWaterGodsChakram_ShootMiniChakram), 1);
    const Vector3 before = ring[1]->transform()->position();
    Steps(10);
    EXPECT_GT(ring[1]->transform()->position().y, before.y + 0.5f) << "the one at 90 flies up";
}

TEST_F(WaterGodsChakramTest, ATenUnitFlightWithRoadIntervalThreeLaysThreePiecesOnItsWayOut) {
    const Skill::LevelParams& road =
        *ChakramProcess::SubEffect(Params(SkillKind::EvolvedExWaterGodsChakram, 1), 1);
    ASSERT_FLOAT_EQ(ChakramProcess::CreateWaterRoadExtraParam(road), 3.0f);
    // No enemy: the process throws nothing of its own and lays the chakram's roads.
    ChakramProcess* process = Follow(SkillKind::EvolvedExWaterGodsChakram, 1);
    ASSERT_NE(process, nullptr);
    Chakram* chakram = Throw(10.0f, 0.0f, false, process, &road);
    ASSERT_NE(chakram, nullptr);
    const int idle = Idle(Kind::ESEExWaterGodsChakramWaterRoad);
    std::vector<float> roadsAt;
    std::set<std::pair<AttackSkillCommonStational*, int>> seen;
    float farthest = 0.0f;
    const Vector3 origin = Center();
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        farthest = std::max(farthest, chakram->transform()->position().x - origin.x);
        for (AttackSkillCommonStational* piece : NewlyShown(seen))
            if (piece->LoadedObjects() == Kind::ESEExWaterGodsChakramWaterRoad)
                roadsAt.push_back(piece->transform()->position().x - origin.x);
    }
    ASSERT_NEAR(farthest, 10.0f, 1e-3f) << "at the turn";
    EXPECT_EQ(Idle(Kind::ESEExWaterGodsChakramWaterRoad), idle - 3);
    ASSERT_EQ(roadsAt.size(), 3u);
    for (std::size_t i = 0; i < roadsAt.size(); ++i)
        EXPECT_NEAR(roadsAt[i], 3.0f * static_cast<float>(i + 1), 0.6f) << i;
}

TEST_F(WaterGodsChakramTest, ASmallChakramsWallColliderIsOnOnlyWhenItBouncesAndItEndsAfterItsLifeTime) {
    const Skill::LevelParams& ringRow =
        *ChakramProcess::SubEffect(Params(SkillKind::EvolvedExWaterGodsChakram, 1), 0);
    for (const bool bounce : {true, false}) {
        SCOPED_TRACE(bounce);
        auto* small = Lend<SmallChakram>(Kind::ESEExWaterGodsChakramSmallBullet, Center());
        ASSERT_NE(small, nullptr);
        small->Setup(1, &ringRow, 10.0f, 1.0f, 0.0f, 1, 0.5f, bounce);
        ASSERT_NE(small->wallHitColliderObject.Get(), nullptr);
        EXPECT_EQ(small->wallHitColliderObject.Get()->activeSelf(), bounce);
        EXPECT_FALSE(small->accelerateOnStart) << "its flight waits for the hover";
        const int life = static_cast<int>(ringRow.LifeTime());
        Steps(life - 5);
        EXPECT_FALSE(small->IsReleased());
        EXPECT_TRUE(StepUntil([&] { return small->IsReleased(); }, 10));
    }
}

// The kind and buffs of a case, and whether its chakrams lay roads.
struct RoadCase {
    SkillKind kind;
    std::vector<int> buffs;
    bool roads;
};

class WaterGodsChakramRoadTest : public WaterGodsChakramTest,
                                 public ::testing::WithParamInterface<RoadCase> {};

TEST_P(WaterGodsChakramRoadTest, OnlyTheEvolvedChakramUnderTheRarityBuffLaysRoads) {
    const RoadCase& c = GetParam();
    const int idle = Idle(Kind::ESEExWaterGodsChakramWaterRoad);
    AddEnemyCentredAt(Vector3(9.0f, 0.0f, 0.0f));
    ChakramProcess* process = Follow(c.kind, 1, c.buffs);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->IsEffectiveMaxRarityBuff(), !c.buffs.empty());
    ASSERT_TRUE(StepUntil([&] { return Lent(c.kind) > 0; }, 60));
    Steps(40);
    EXPECT_EQ(Idle(Kind::ESEExWaterGodsChakramWaterRoad) < idle, c.roads);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndBuffs, WaterGodsChakramRoadTest,
    ::testing::Values(RoadCase{SkillKind::EvolvedExWaterGodsChakram, {kChakramRoadBuff}, true},
                      RoadCase{SkillKind::EvolvedExWaterGodsChakram, {}, false},
                      RoadCase{SkillKind::ExWaterGodsChakram, {kChakramRoadBuff}, false}));

}  // namespace
}  // namespace skillprocesstest
