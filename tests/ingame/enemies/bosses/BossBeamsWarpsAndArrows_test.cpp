// The beams, warps and arrows of the boss drill's beam soldier (312), archer (314) and lich (302)
// on the real pools and physics: the straight beam's walls, the mowing-down beam's growth, sweep,
// cut and end, the warps' corners, the fan of the multi arrows, and the rows these kinds refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/InGameTimeLimitObject.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamSoldierBeam.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/straight/EnemyAttackMArcherArrow.h"
#include "ingame/enemies/bosses/attacks/MowingDownBeam/EnemyAttackProcessMowingDownBeam.h"
#include "ingame/enemies/bosses/attacks/MultiArrows/EnemyAttackProcessMultiArrows.h"
#include "ingame/enemies/bosses/attacks/StraightBeam/EnemyAttackProcessStraightBeam.h"
#include "ingame/enemies/bosses/attacks/WarpAndBeam/EnemyAttackProcessWarpAndBeam.h"
#include "ingame/enemies/bosses/attacks/WarpToMapCorner/EnemyAttackProcessWarpToMapCorner.h"
#include "ingame/map/MapAnalyzer.h"

namespace bosstest {
namespace {

using Kind = EnemyDefs::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;
using WarpPoint = IWarpAttackable::WarpPoint;
using Attack = KorvoMasterData::MasterEnemyAttack;
constexpr int kBeamSoldier = 312;
constexpr int kArcher = 314;
// Far outside the map: no wall within a ray's 50 units but the tests' own.
const engine::Vector3 kFarAway(1000.0f, 1000.0f, 0.0f);
// Upward from the open ground (Ground) the map's walls stand 12 units or more away.
constexpr float kOpenAngle = 90.0f;

class BossBeamsTest : public BossTest {
  protected:
    std::vector<Kind> MoreBossKinds() const override {
        return {Kind::BossWoodBeamSoldier, Kind::BossWoodArcher, Kind::BossFireLich};
    }

    // A static box tagged "Wall" on the wall layer.
    static engine::GameObject* MakeWall(engine::Vector3 centre, engine::Vector2 size) {
        engine::GameObject* wall = engine::GameObject::Create("TestWall");
        wall->SetTag("Wall");
        wall->SetLayer(static_cast<int>(InGameLayer::Value::Wall));
        wall->transform()->SetPosition(centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }

    // A boss of the row standing idle at `at` (its centre), its cool time long.
    EnemySpineMiddleBossObject* StillBoss(int row, engine::Vector3 at) {
        EnemySpineMiddleBossObject* boss = BossInAIMove(at, row);
        if (!boss) return nullptr;
        boss->coolTime = 100000.0f;
        boss->ChangeToIdleState();
        Step();
        auto* body = boss->gameObject()->GetComponent<engine::Rigidbody2D>();
        body->SetVelocity(engine::Vector2(0.0f, 0.0f));
        boss->SetPositionAsCenter(at);
        body->SetPosition(engine::Vector2(boss->transform()->position().x, boss->transform()->position().y));
        Step();
        return boss;
    }

    // Open ground of the map: its walls 7.5 units or more from it.
    engine::Vector3 Ground() const { return start() + engine::Vector3(4.0f, 5.0f, 0.0f); }

    const Attack& Row(Kind kind, int actionId) const { return enemies->GetEnemyAttack(kind, actionId); }

    void Pause(bool pause) {
        GameManager::Instance()->RequestPauseStatus(pause);
        Step();
    }

    template <class T>
    std::shared_ptr<T> Process(EnemySpineMiddleBossObject& boss) {
        return std::dynamic_pointer_cast<T>(boss.ActionProcesser());
    }
};

// The arrows in flight.
std::vector<EnemyAttackMArcherArrow*> LiveArrows() {
    std::vector<EnemyAttackMArcherArrow*> live;
    for (EnemyAttackMArcherArrow* arrow : engine::FindObjectsByType<EnemyAttackMArcherArrow>())
        if (!arrow->IsReleased()) live.push_back(arrow);
    return live;
}

// The arrows' launch effects on the field.
std::vector<engine::GameObject*> LaunchEffects() {
    std::vector<engine::GameObject*> effects;
    for (InGameTimeLimitObject* effect : engine::FindObjectsByType<InGameTimeLimitObject>())
        if (effect->gameObject()->name().rfind("EnemyAttackMArcherArrowEffect", 0) == 0)
            effects.push_back(effect->gameObject());
    return effects;
}

float Wrapped(float angle) {
    return std::remainder(angle, 360.0f);
}

// A beam from a point 3 units left of a wall reaches it at a ratio of 3 / 15 = 0.2; a ray that
// meets nothing keeps its 50 units, 50 / 15.
TEST_F(BossBeamsTest, TheStraightBeamRatioEndsAtTheWallOrKeepsFiftyUnits) {
    MakeWall(kFarAway + engine::Vector3(3.5f, 0.0f, 0.0f), engine::Vector2(1.0f, 4.0f));
    Step();
    EXPECT_NEAR(EnemyAttackProcessStraightBeam::CalcBeamLengthRatio(kFarAway, 0.0f), 0.2f, 1e-3f);
    EXPECT_NEAR(EnemyAttackProcessStraightBeam::CalcBeamLengthRatio(kFarAway, 180.0f), 50.0f / 15.0f, 1e-3f);
    EXPECT_NEAR(EnemyAttackProcessStraightBeam::CalcBeamLengthRatio(kFarAway, 90.0f), 50.0f / 15.0f, 1e-3f);
}

// The beam soldier on open ground, 3 units from walls on its right and above: whichever axis it
// draws, its first beam's ratio is 0.2 and its dash line (length factor 1) 3 long; the opposite
// one ends at the map's wall. After the sign and the flash the two segments, 1 unit out, reach
// the walls (the first 2 / 15), go back with the attack, and the boss returns to AIMove.
TEST_F(BossBeamsTest, TheStraightBeamWarnsToTheWallAndFiresTwoSegments) {
    EnemySpineMiddleBossObject* boss = StillBoss(kBeamSoldier, Ground());
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 centre = boss->GetCenterPosition();
    MakeWall(centre + engine::Vector3(3.5f, 0.0f, 0.0f), engine::Vector2(1.0f, 4.0f));
    MakeWall(centre + engine::Vector3(0.0f, 3.5f, 0.0f), engine::Vector2(4.0f, 1.0f));
    Step();
    testsupport::LogCapture log;
    boss->ChangeAttackState(2);
    Step();
    auto process = Process<EnemyAttackProcessStraightBeam>(*boss);
    ASSERT_NE(process, nullptr);
    ASSERT_NE(process->BeamDirection(), -1);
    const float second = process->BeamDirection() == 0 ? 180.0f : -90.0f;
    EXPECT_NEAR(process->BeamLengthRatio().x, 0.2f, 5e-3f);
    EXPECT_NEAR(process->BeamLengthRatio().y,
                EnemyAttackProcessStraightBeam::CalcBeamLengthRatio(centre, second), 5e-3f);
    const std::vector<AttackingSignRect*> signs = engine::FindObjectsByType<AttackingSignRect>();
    ASSERT_EQ(signs.size(), 2u);
    std::vector<float> widths = {signs[0]->RectShapeWidth(), signs[1]->RectShapeWidth()};
    std::sort(widths.begin(), widths.end());
    EXPECT_NEAR(widths[0], 3.0f, 0.05f);
    // The sign (1 s), then the flash's 30 frames.
    Steps(60 + 32);
    EXPECT_EQ(engine::FindObjectsByType<AttackingSignRect>().size(), 0u);
    const std::vector<EnemyAttackBeamBullet*> beams = process->CurrentBeamBullets();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackRedCrystalStraightBeam), 2);
    std::vector<float> lengths;
    for (EnemyAttackBeamBullet* beam : beams) {
        const float angle = beam->transform()->eulerAngles().z;
        EXPECT_NEAR(beam->transform()->localScale().x,
                    EnemyAttackProcessStraightBeam::CalcBeamLengthRatio(beam->transform()->position(), angle),
                    1e-2f);
        lengths.push_back(beam->transform()->localScale().x);
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_NEAR(lengths[0], 2.0f / 15.0f, 5e-3f);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 200));
    Steps(2);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackRedCrystalStraightBeam), 0);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

class MowingBeamTest : public BossBeamsTest {
  protected:
    // The beam of row 114 (scale 1, length 6, held 60 frames, 2 degrees a frame) lent for the boss
    // at kOpenAngle.
    EnemyAttackBeamSoldierBeam* LendBeam(EnemySpineMiddleBossObject& boss) {
        const Attack& row = Row(Kind::BossWoodBeamSoldier, 1);
        auto* beam = catalogue->LendOrInstantiate<EnemyAttackBeamSoldierBeam>(
            Loaded::EnemyAttackBeamSoldierBeam, engine::Vector3(), engine::Quaternion::identity, nullptr);
        if (!beam) return nullptr;
        beam->Setup(kOpenAngle, &boss, row, row.VersatileRate3(), row.VersatileRate1() * 60.0f, true);
        return beam;
    }
    static float Length(const EnemyAttackBeamSoldierBeam& beam) {
        return beam.animationTarget->localScale().y;
    }
    static float AngleOf(const EnemyAttackBeamSoldierBeam& beam) {
        return Wrapped(beam.transform()->eulerAngles().z);
    }
};

// Grown over 30 frames to 6 x 0.3 = 1.8 and held at its angle until frame 60; then 2 degrees a
// frame, standing still in the action pause; at its root, 1.5 units out from the boss's centre.
TEST_F(MowingBeamTest, TheBeamGrowsHoldsAndSweepsTwoDegreesAFrame) {
    EnemySpineMiddleBossObject* boss = StillBoss(kBeamSoldier, Ground());
    ASSERT_NE(boss, nullptr);
    EnemyAttackBeamSoldierBeam* beam = LendBeam(*boss);
    ASSERT_NE(beam, nullptr);
    Steps(15);
    EXPECT_NEAR(Length(*beam), 0.9f, 1e-3f);
    Steps(15);
    EXPECT_NEAR(Length(*beam), 1.8f, 1e-3f);
    EXPECT_NEAR(
        (beam->transform()->position() - (boss->GetCenterPosition() + engine::Vector3(0.0f, 1.5f, 0.0f)))
            .magnitude(),
        0.0f, 0.05f);
    Steps(29);
    EXPECT_NEAR(AngleOf(*beam), kOpenAngle, 1e-3f) << "still for its 60 frames";
    Steps(10);
    const float sweeping = AngleOf(*beam);
    EXPECT_GT(sweeping, kOpenAngle);
    Step();
    EXPECT_NEAR(AngleOf(*beam) - sweeping, 2.0f, 1e-3f);
    Pause(true);
    const float paused = AngleOf(*beam);
    Steps(20);
    EXPECT_NEAR(AngleOf(*beam), paused, 1e-3f) << "no turn in the pause";
    Pause(false);
    EXPECT_NEAR(AngleOf(*beam) - paused, 2.0f, 1e-3f) << "the step of the pause's end turns it";
    EXPECT_NEAR(Length(*beam), 1.8f, 1e-3f);
}

// A wall 2 units from the root cuts the beam to 2 x 0.3 = 0.6; swept past it, the beam is whole.
TEST_F(MowingBeamTest, AWallTwoUnitsAwayCutsTheBeamUntilItHasSweptPast) {
    EnemySpineMiddleBossObject* boss = StillBoss(kBeamSoldier, Ground());
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 root = boss->GetCenterPosition() + engine::Vector3(0.0f, 1.5f, 0.0f);
    MakeWall(root + engine::Vector3(0.0f, 2.25f, 0.0f), engine::Vector2(0.5f, 0.5f));
    Step();
    EnemyAttackBeamSoldierBeam* beam = LendBeam(*boss);
    ASSERT_NE(beam, nullptr);
    Steps(40);
    EXPECT_NEAR(Length(*beam), 0.6f, 1e-2f);
    EXPECT_NEAR(beam->AnimationScale().y, 1.8f, 1e-3f) << "the full length is kept";
    Steps(20 + 30);
    EXPECT_GT(AngleOf(*beam), kOpenAngle + 40.0f);
    EXPECT_NEAR(Length(*beam), 1.8f, 1e-3f);
}

// The owner's death ends the beam at the next step; its life (3 s) ends it too.
TEST_F(MowingBeamTest, TheOwnersDeathOrTheLifeEndsTheBeam) {
    EnemySpineMiddleBossObject* boss = StillBoss(kBeamSoldier, Ground());
    ASSERT_NE(boss, nullptr);
    EnemyAttackBeamSoldierBeam* beam = LendBeam(*boss);
    ASSERT_NE(beam, nullptr);
    Steps(100);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBeamSoldierBeam), 1);
    boss->isDead = true;
    Step();
    EXPECT_TRUE(beam->IsReleased());
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBeamSoldierBeam), 0);
    boss->isDead = false;
    EnemyAttackBeamSoldierBeam* second = LendBeam(*boss);
    ASSERT_NE(second, nullptr);
    Steps(170);
    EXPECT_FALSE(second->IsReleased());
    Steps(20);
    EXPECT_TRUE(second->IsReleased());
}

// The attack: a rectangle of the beam's length from the root, then the beam; once the beam has
// ended the boss is back in AIMove with the aim as its last attack angle.
TEST_F(MowingBeamTest, TheAttackWarnsFiresAndReturnsAfterTheBeam) {
    EnemySpineMiddleBossObject* boss = StillBoss(kBeamSoldier, Above(7.0f));
    ASSERT_NE(boss, nullptr);
    testsupport::LogCapture log;
    boss->ChangeAttackState(1);
    Step();
    auto process = Process<EnemyAttackProcessMowingDownBeam>(*boss);
    ASSERT_NE(process, nullptr);
    EXPECT_NEAR(process->Length(), 6.0f, 1e-3f);
    EXPECT_EQ(process->Signs().RectCount(), 1);
    Steps(61);
    EXPECT_EQ(process->Signs().RectCount(), 0);
    EXPECT_NE(process->Beam(), nullptr);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 300));
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBeamSoldierBeam), 0);
    EXPECT_NEAR(Wrapped(boss->LastAttackAngle() - process->Angle()), 0.0f, 1e-3f);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// The sub-attack's run completes when its caller cancels it: the beam goes, and whoever awaits the
// run goes on.
TEST_F(MowingBeamTest, ACancelledSubAttackRunCompletes) {
    EnemySpineMiddleBossObject* boss = StillBoss(kBeamSoldier, Above(7.0f));
    ASSERT_NE(boss, nullptr);
    auto beam = std::make_shared<EnemyAttackProcessMowingDownBeam>(*boss, 90.0f, true);
    engine::CancellationTokenSource caller;
    engine::Task<void> run = beam->RunAsSubProcessAsync(Row(Kind::BossWoodBeamSoldier, 1), caller.Token());
    Steps(70);
    ASSERT_NE(beam->Beam(), nullptr);
    EXPECT_NEAR(beam->Angle(), 90.0f, 1e-3f);
    EXPECT_FALSE(run.IsCompleted());
    caller.Cancel();
    Steps(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(beam->IsExited());
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBeamSoldierBeam), 0);
}

// The beam warp's first corner is either of its two, drawn; every later one the other.
TEST_F(BossBeamsTest, TheBeamWarpAlternatesItsTwoCorners) {
    EnemySpineMiddleBossObject* boss = StillBoss(kBeamSoldier, Above(7.0f));
    ASSERT_NE(boss, nullptr);
    auto warp = std::make_shared<EnemyAttackProcessWarpAndBeam>();
    warp->Associaate(*boss);
    const auto positions = warp->GenerateWarpPointPositions(0.0f);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_TRUE(positions.contains(WarpPoint::TopRight));
    EXPECT_TRUE(positions.contains(WarpPoint::BottomLeft));
    const engine::Bounds bounds = map->GetMapAnalyzer()->GetWalkableGlobalBounds();
    EXPECT_NEAR(positions.at(WarpPoint::TopRight).x, bounds.center.x + bounds.extents.x, 1e-3f);
    EXPECT_NEAR(positions.at(WarpPoint::TopRight).y, bounds.center.y + bounds.extents.y, 1e-3f);
    EXPECT_FALSE(boss->LatestUsedWarpPoint().has_value());
    WarpPoint last = warp->LotWarpPoint(positions);
    EXPECT_TRUE(last == WarpPoint::TopRight || last == WarpPoint::BottomLeft);
    for (int i = 0; i < 6; ++i) {
        const WarpPoint next = warp->LotWarpPoint(positions);
        EXPECT_NE(next, last);
        last = next;
        EXPECT_EQ(boss->LatestUsedWarpPoint(), last);
    }
}

// After a warp to TopRight the corner warp takes one of the three others.
TEST_F(BossBeamsTest, TheCornerWarpAfterTopRightTakesAnotherCorner) {
    EnemySpineMiddleBossObject* boss = StillBoss(kLich, Above(7.0f));
    ASSERT_NE(boss, nullptr);
    auto warp = std::make_shared<EnemyAttackProcessWarpToMapCorner>();
    warp->Associaate(*boss);
    const auto positions = warp->GenerateWarpPointPositions(2.0f);
    ASSERT_EQ(positions.size(), 4u);
    for (int i = 0; i < 12; ++i) {
        boss->SetLatestUsedWarpPoint(WarpPoint::TopRight);
        const WarpPoint picked = warp->LotWarpPoint(positions);
        EXPECT_NE(picked, WarpPoint::TopRight);
    }
}

// The lich's corner warp (row 123): swirls where it leaves and arrives, hidden 1 s, then its centre
// (within a step's push) 2 units in from a corner of the walkable bounds toward their centre, its colliders
// on, back in AIMove; the swirls go back with the attack.
TEST_F(BossBeamsTest, TheCornerWarpMovesTheBossToACorner) {
    EnemySpineMiddleBossObject* boss = StillBoss(kLich, Above(7.0f));
    ASSERT_NE(boss, nullptr);
    testsupport::LogCapture log;
    boss->ChangeAttackState(4);
    Step();
    ASSERT_NE(Process<EnemyAttackProcessWarpToMapCorner>(*boss), nullptr);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackWarpEffect), 1);
    int hidden = 0;
    while (hidden < 200 && !boss->LatestUsedWarpPoint().has_value()) {
        Step();
        ++hidden;
    }
    ASSERT_TRUE(boss->LatestUsedWarpPoint().has_value());
    EXPECT_NEAR(hidden, 60, 1) << "hidden 1 s";
    const engine::Bounds bounds = map->GetMapAnalyzer()->GetWalkableGlobalBounds();
    const engine::Vector3 c(bounds.center.x, bounds.center.y, 0.0f);
    const WarpPoint point = *boss->LatestUsedWarpPoint();
    const bool left = point == WarpPoint::TopLeft || point == WarpPoint::BottomLeft;
    const bool top = point == WarpPoint::TopLeft || point == WarpPoint::TopRight;
    const engine::Vector3 corner(left ? c.x - bounds.extents.x : c.x + bounds.extents.x,
                                 top ? c.y + bounds.extents.y : c.y - bounds.extents.y, 0.0f);
    const engine::Vector3 expected = corner + (c - corner).normalized() * 2.0f;
    const engine::Vector3 centre = boss->GetCenterPosition();
    // Placed there, then one physics step of its body.
    EXPECT_NEAR((engine::Vector3(centre.x, centre.y, 0.0f) - expected).magnitude(), 0.0f, 0.25f);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackWarpEffect), 2);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 300));
    EXPECT_TRUE(boss->GetColliderStatus());
    Steps(2);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackWarpEffect), 0);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// Num 3 over 40 degrees aimed at 0: lines and arrows at -20, 0 and 20 degrees, each 2 units from
// the boss's centre; three volleys, then AIMove.
TEST_F(BossBeamsTest, MultiArrowsFanOutOverTheirRange) {
    EnemySpineMiddleBossObject* boss = StillBoss(kArcher, Above(7.0f));
    ASSERT_NE(boss, nullptr);
    PlacePlayer(player, boss->GetCenterPosition() + engine::Vector3(5.0f, 0.0f, 0.0f));
    Step();
    boss->ChangeAttackState(1);
    Step();
    auto process = Process<EnemyAttackProcessMultiArrows>(*boss);
    ASSERT_NE(process, nullptr);
    EXPECT_NEAR(process->AttackAngle(), 0.0f, 1e-2f);
    EXPECT_EQ(process->Signs().RectCount(), 3);
    int steps = 0;
    while (steps < 120 && LiveArrows().empty()) {
        Step();
        ++steps;
    }
    const std::vector<EnemyAttackMArcherArrow*> arrows = LiveArrows();
    ASSERT_EQ(arrows.size(), 3u);
    std::vector<float> angles;
    for (EnemyAttackMArcherArrow* arrow : arrows) {
        angles.push_back(Wrapped(arrow->Angle()));
        EXPECT_NEAR((arrow->transform()->position() - boss->GetCenterPosition()).magnitude(), 2.0f, 0.2f);
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], -20.0f, 1e-2f);
    EXPECT_NEAR(angles[1], 0.0f, 1e-2f);
    EXPECT_NEAR(angles[2], 20.0f, 1e-2f);
    // Each arrow left its launch effect where it set out, turned as the arrow (its flight + 180).
    const std::vector<engine::GameObject*> effects = LaunchEffects();
    ASSERT_EQ(effects.size(), 3u);
    for (EnemyAttackMArcherArrow* arrow : arrows) {
        SCOPED_TRACE(arrow->Angle());
        const auto near = std::count_if(effects.begin(), effects.end(), [&](engine::GameObject* effect) {
            return (effect->transform()->position() - arrow->transform()->position()).magnitude() < 0.5f &&
                   engine::Quaternion::Angle(effect->transform()->rotation(),
                                             engine::Quaternion::Euler(0.0f, 0.0f, arrow->Angle() + 180.0f)) <
                       0.1f;
        });
        EXPECT_EQ(near, 1);
    }
    // 0.3 s on, before the next volley, the effects have ended by their time limit.
    Steps(19);
    EXPECT_TRUE(LaunchEffects().empty());
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 300));
    EXPECT_EQ(process->CurrentCount(), 3);
}

// What the kinds of these attacks refuse, naming row, kind, class and field.
TEST_F(BossBeamsTest, TheBeamWarpAndArrowRowsRefuseWhatTheyLack) {
    struct Case {
        const char* name;
        Kind kind;
        int actionId;
        std::function<void(Attack&)> spoil;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"a mowing beam without a length",
         Kind::BossWoodBeamSoldier,
         1,
         [](Attack& row) { row.versatile_value3 = 0; },
         {"row 114 (MowingDownBeam, EnemyAttackProcessMowingDownBeam)", "versatile_value3 0"}},
        {"a beam warp whose sub-attack is no mowing beam",
         Kind::BossWoodBeamSoldier,
         3,
         [](Attack& row) { row.sub_attack_ids = "115"; },
         {"row 116 (WarpAndBeam, EnemyAttackProcessWarpAndBeam)",
          "names row 115 of StraightBeam, not MowingDownBeam"}},
        {"a beam warp without a sub-attack",
         Kind::BossWoodBeamSoldier,
         3,
         [](Attack& row) { row.sub_attack_ids = ""; },
         {"row 116 (WarpAndBeam, EnemyAttackProcessWarpAndBeam)", "sub_attack_ids entry 0 names no row"}},
        {"multi arrows without the range",
         Kind::BossWoodArcher,
         1,
         [](Attack& row) { row.versatile_string_value = "3"; },
         {"row 120 (MultiArrows, EnemyAttackProcessMultiArrows)",
          "versatile_string_value entry 1 (attackRange) is missing"}},
        {"rapid arrows of no arrow",
         Kind::BossWoodArcher,
         2,
         [](Attack& row) { row.attack_asset_id = "EnemyAttackBall"; },
         {"row 121 (RapidArrows, EnemyAttackProcessRapidArrows)",
          "attack_asset_id 'EnemyAttackBall' names no EnemyAttackMArcherArrow kind"}},
    };
    KorvoMasterData::MasterDictionary<int, Attack> byId;
    for (const int id : {114, 115, 116, 117, 120, 121})
        for (const auto& row : *Sample().GetEnemyAttacks())
            if (row.id == id) byId.emplace(id, &row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Attack& sample = Row(c.kind, c.actionId);
        EXPECT_EQ(EnemyAttack::Check(sample, nullptr), std::nullopt);
        Attack row = sample;
        c.spoil(row);
        row.Initialize(byId);
        const std::optional<std::string> unmet = EnemyAttack::Check(row, nullptr);
        ASSERT_TRUE(unmet.has_value());
        for (const std::string& text : c.texts)
            EXPECT_NE(unmet->find(text), std::string::npos) << *unmet;
    }
}

}  // namespace
}  // namespace bosstest
