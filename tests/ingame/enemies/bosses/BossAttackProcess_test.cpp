// The attack process base and the straight bullet on the sample boss 301: the sign's wait on the
// boss's clock from the catch-up, the boss's destruction in the middle of an attack, the spaced
// random positions of the grid's cells, and the straight bullet's sign, shot and flight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "core/singletons/Installed.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/bosses/attacks/StraightBullet/EnemyAttackProcessStraightBullet.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/player/support/DamageRankingEventFake.h"

namespace bosstest {
namespace {

using Base = EnemyAttackProcessSpineBossBase;
using Straight = EnemyAttackProcessStraightBullet;
using Loaded = IngameManagerDefs::LoadedObjects;
constexpr Loaded kShot = Loaded::EnemyAttackCoelacanthEnergyBullet;

// The steps from the step the attack started until its sign went back.
int StepsUntilTheSignGoesBack(const Base& process, const std::function<void()>& step) {
    int steps = 0;
    while (steps < 200 && process.Signs().RectCount() > 0) {
        step();
        ++steps;
    }
    return steps;
}

int ActiveSigns() {
    return static_cast<int>(engine::FindObjectsByType<AttackingSignRect>().size());
}

// The host waits the row's whole sign (1 s of row 101); the rectangle runs from the muzzle along
// the aim over the bullet's flight (8 units/s for 1.5 s) at the row's scale; the shot leaves the
// muzzle 20 frames later, flies at 8/60 units a frame along the aim, and once it is gone the boss
// is back in AIMove with the aim as its last attack angle.
TEST_F(BossTest, TheStraightBulletSignsShootsAndReturns) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 100000.0f;
    Step();
    boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
    testsupport::LogCapture log;
    boss->ChangeAttackState(1);
    Step();
    auto process = std::dynamic_pointer_cast<Straight>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    const float aim = -90.0f;
    const std::vector<AttackingSignRect*> signs = engine::FindObjectsByType<AttackingSignRect>();
    ASSERT_EQ(signs.size(), 1u);
    const engine::Vector3 muzzle = boss->GetCenterPosition() + engine::Vector3(0.0f, -0.8f, 0.0f);
    EXPECT_NEAR((signs.front()->transform()->position() - muzzle).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(std::remainder(signs.front()->transform()->eulerAngles().z - aim, 360.0f), 0.0f, 1e-2f);
    EXPECT_NEAR(signs.front()->RectShapeWidth(), 12.0f, 1e-3f);
    EXPECT_NEAR(signs.front()->RectShapeHeight(), 0.5f, 1e-3f);
    EXPECT_EQ(StepsUntilTheSignGoesBack(*process, [&] { Step(); }), 60);
    EXPECT_EQ(ActiveSigns(), 0);
    int delay = 0;
    while (delay < 100 && !process->Bullet()) {
        Step();
        ++delay;
    }
    EXPECT_EQ(delay, 20);
    EnemyAttackStraightBullet* shot = process->Bullet();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(LentAttacks(kShot), 1);
    // From the boss's centre of the moment (its body coasts on from the chase) plus the aim's muzzle
    // offset, one step of flight on.
    const engine::Vector3 fired = shot->transform()->position();
    const engine::Vector3 muzzleNow = boss->GetCenterPosition() + engine::Vector3(0.0f, -0.8f, 0.0f);
    EXPECT_NEAR(fired.x, muzzleNow.x, 1e-3f);
    EXPECT_NEAR(fired.y, muzzleNow.y - 8.0f / 60.0f, 1e-3f);
    Step();
    const engine::Vector3 flown = shot->transform()->position() - fired;
    EXPECT_NEAR(flown.x, 0.0f, 1e-3f);
    EXPECT_NEAR(flown.y, -8.0f / 60.0f, 1e-3f);
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 200)) << "back to AIMove once the shot is gone";
    EXPECT_EQ(LentAttacks(kShot), 0);
    EXPECT_FLOAT_EQ(boss->LastAttackAngle(), aim);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// A boss destroyed in the middle of the sign's wait: its process is exited, gives its sign back,
// lends nothing more, and a second Exit is harmless.
TEST_F(BossTest, ABossDestroyedMidAttackLendsNothingMoreAndLeavesNoSign) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    boss->ChangeAttackState(1);
    Step();
    const std::shared_ptr<Base> process = boss->ActionProcesser();
    ASSERT_NE(process, nullptr);
    Steps(20);
    ASSERT_EQ(ActiveSigns(), 1);
    engine::Destroy(boss->gameObject());
    Step();
    EXPECT_TRUE(process->IsExited());
    EXPECT_EQ(process->Signs().RectCount(), 0);
    EXPECT_EQ(ActiveSigns(), 0);
    Steps(120);
    EXPECT_EQ(LentAttacks(kShot), 0) << "nothing lent after the destruction";
    process->Exit();
    EXPECT_TRUE(process->IsExited());
    EXPECT_EQ(process->Context(), nullptr);
}

// A guest 334 ms (20 frames) behind the host waits 40 of the sign's 60 frames and fires at the next
// step;
// it eases toward the host's position meanwhile, and its shot leaves its centre of the moment plus
// the muzzle offset of the aim.
TEST_F(BossGuestTest, AGuestBehindTheHostWaitsWhatIsLeftOfTheSignAndShootsFromWhereItIs) {
    room->SetServerTime(100334);
    RPCBossEnemyStateNetworkObject attack = Record(Event::Attack, 1, 100000);
    attack.ActionId = 1;
    const engine::Vector3 from = boss->GetCenterPosition();
    attack.Position2D =
        engine::Vector2(boss->transform()->position().x + 6.0f, boss->transform()->position().y);
    ASSERT_TRUE(boss->ReflectRPCBossState(attack));
    Step();
    ASSERT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::AttackState");
    EXPECT_NEAR(boss->StateAdjustTime, 20.04f, 1e-3f);
    auto process = std::dynamic_pointer_cast<Straight>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(StepsUntilTheSignGoesBack(*process, [&] { Step(); }), 40);
    Step();
    EnemyAttackStraightBullet* shot = process->Bullet();
    ASSERT_NE(shot, nullptr) << "the shot delay is within the catch-up: the shot comes at the next step";
    EXPECT_GT(boss->GetCenterPosition().x - from.x, 5.0f) << "eased toward the host";
    // No hate player: the aim is 0 degrees, the muzzle 0.8 to the right.
    const engine::Vector3 muzzle = boss->GetCenterPosition() + engine::Vector3(0.8f, 0.0f, 0.0f);
    EXPECT_LT((shot->transform()->position() - muzzle).magnitude(), 0.2f);
}

// The attacks a process registers for a flush: the freeze destroys those of its kind (each pair
// once, however often registered) and forgets the ones already gone; a flush of all takes the rest.
TEST_F(BossTest, AFreezeFlushesTheAttacksOfItsKindAndAFlushOfAllTheRest) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    using Flush = EnemySpineMiddleBossObject::FlushTimingKind;
    engine::GameObject* frozen = engine::GameObject::Create("Frozen");
    engine::GameObject* both = engine::GameObject::Create("Both");
    engine::GameObject* jump = engine::GameObject::Create("Jump");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    boss->RegisterFlushableAttack(Flush::Frozen, frozen);
    boss->RegisterFlushableAttack(Flush::Frozen, frozen);
    boss->RegisterFlushableAttack(Flush::Frozen, both);
    boss->RegisterFlushableAttack(Flush::BossJumpAttack, both);
    boss->RegisterFlushableAttack(Flush::BossJumpAttack, jump);
    boss->RegisterFlushableAttack(Flush::Frozen, gone);
    EXPECT_EQ(boss->FlushableAttackCount(), 5) << "a pair registered twice is kept once";
    const engine::ObjectRef<engine::GameObject> frozenRef(frozen), bothRef(both), jumpRef(jump);
    engine::Destroy(gone);
    Step();
    boss->Frozen();
    Step();
    EXPECT_EQ(frozenRef.Get(), nullptr);
    EXPECT_EQ(bothRef.Get(), nullptr);
    EXPECT_NE(jumpRef.Get(), nullptr);
    EXPECT_EQ(boss->FlushableAttackCount(), 2) << "the jump's two pairs stay";
    boss->FlushRegisteredAttacksAll();
    Step();
    EXPECT_EQ(jumpRef.Get(), nullptr);
    EXPECT_EQ(boss->FlushableAttackCount(), 0);
}

// In a damage-ranking quest a map boss listens to the event's boss changes from its set-up to its
// release, and flushes the jump attacks and the change's attacks of the boss it is given; a middle
// boss does not listen, nor does a map boss outside such a quest.
TEST_F(BossTest, AMapBossOfADamageRankingQuestFlushesTheChangedBossesAttacks) {
    using Flush = EnemySpineMiddleBossObject::FlushTimingKind;
    EnemySpineMiddleBossObject* outside = SpawnBoss(Above(3.0f));
    ASSERT_NE(outside, nullptr);
    EXPECT_FALSE(outside->ListensToDamageRankingBossChange());
    engine::GameObject::Create("InGameBridgeManager")
        ->AddComponent<InGameBridgeManager>()
        ->IsDamageRankingEvent = true;
    playertest::DamageRankingEventFake event;
    const Installed<IInGameEventDamageRankingManager>::Scope eventScope(event);
    EnemySpineMiddleBossObject* listener = SpawnBoss(Above(9.0f));
    EnemySpineMiddleBossObject* middle = SpawnBoss(Above(12.0f), 392);
    ASSERT_NE(listener, nullptr);
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(listener->ListensToDamageRankingBossChange());
    EXPECT_FALSE(middle->ListensToDamageRankingBossChange());
    const auto registerOn = [](EnemySpineMiddleBossObject& boss, Flush kind) {
        engine::GameObject* object = engine::GameObject::Create("Registered");
        boss.RegisterFlushableAttack(kind, object);
        return engine::ObjectRef<engine::GameObject>(object);
    };
    const auto jump = registerOn(*middle, Flush::BossJumpAttack);
    const auto change = registerOn(*middle, Flush::ChangeBossEnemyByDamageRanking);
    const auto frozen = registerOn(*middle, Flush::Frozen);
    event.bossChanged.OnNext(middle);
    Step();
    EXPECT_EQ(jump.Get(), nullptr);
    EXPECT_EQ(change.Get(), nullptr);
    EXPECT_NE(frozen.Get(), nullptr) << "the freeze's attacks stay";
    listener->Release();
    EXPECT_FALSE(listener->ListensToDamageRankingBossChange());
    const auto afterRelease = registerOn(*middle, Flush::BossJumpAttack);
    event.bossChanged.OnNext(middle);
    Step();
    EXPECT_NE(afterRelease.Get(), nullptr) << "no boss listens any more";
    EXPECT_FALSE(event.bossChanged.HasObservers());
}

// --- The spaced random positions.

TEST(BossAttackPositions, CellsWithoutAFixedPositionAreFilledFirstThenSpaced) {
    const engine::Vector3 map(10.0f, 100.0f, 0.0f);
    const std::vector<engine::Vector3> fixed = {{11.0f, 101.0f, 0.0f}};
    // The cell of a position relative to the map in the 2 x 2 grid of [0, 4] x [0, 4].
    const auto cellOf = [](engine::Vector3 p) { return (p.x < 2.0f ? 0 : 1) + (p.y < 2.0f ? 0 : 2); };
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        MyRandom random(seed);
        const std::vector<engine::Vector3> drawn = Base::GetRandomPolerCoordinatesInCell(
            random, 5, map, {}, 0.0f, {0.0f, 4.0f}, {0.0f, 4.0f}, 2, 2, 0.25f, 1.0f, fixed);
        ASSERT_EQ(drawn.size(), 5u);
        std::set<int> firstCells;
        for (int i = 0; i < 3; ++i) {
            firstCells.insert(cellOf(drawn[static_cast<std::size_t>(i)]));
            EXPECT_GE(drawn[static_cast<std::size_t>(i)].x, 0.25f);
            EXPECT_LE(drawn[static_cast<std::size_t>(i)].y, 3.75f);
        }
        EXPECT_EQ(firstCells, (std::set<int>{1, 2, 3})) << "the three cells without the fixed position";
        // Once every cell is used the later ones keep 1 unit from what is drawn and fixed.
        std::vector<engine::Vector3> before = fixed;
        for (int i = 0; i < 3; ++i)
            before.push_back(map + drawn[static_cast<std::size_t>(i)]);
        EXPECT_GE(Base::GetMostNearFixedPosition(map, drawn[3], before).second, 1.0f - 1e-4f);
    }
    MyRandom random(1);
    EXPECT_TRUE(Base::GetRandomPolerCoordinatesInCell(random, 0, map, {}, 0.0f, {0.0f, 4.0f}, {0.0f, 4.0f}, 2,
                                                      2, 0.25f, 1.0f, fixed)
                    .empty());
}

TEST(BossAttackPositions, ADivisionBelowOneAnswersNoPositionsWithOneError) {
    testsupport::LogCapture log({"needs division counts of at least 1, not 0 x 2; no positions"});
    MyRandom random(1);
    EXPECT_TRUE(Base::GetRandomPolerCoordinatesInCell(random, 3, {}, {}, 0.0f, {0.0f, 4.0f}, {0.0f, 4.0f}, 0,
                                                      2, 0.25f, 1.0f, {})
                    .empty());
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

TEST(BossAttackPositions, TheNearestFixedPositionWithinAHundred) {
    const engine::Vector3 map(10.0f, 100.0f, 0.0f);
    struct Case {
        const char* name;
        std::vector<engine::Vector3> fixed;
        engine::Vector3 nearest;
        float sqr;
    };
    const Case cases[] = {
        {"none", {}, {0.0f, 0.0f, 0.0f}, 10000.0f},
        {"the nearer of two", {{20.0f, 100.0f, 0.0f}, {13.0f, 104.0f, 0.0f}}, {13.0f, 104.0f, 0.0f}, 25.0f},
        {"none nearer than 100", {{10.0f, 300.0f, 0.0f}}, {0.0f, 0.0f, 0.0f}, 10000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [nearest, sqr] = Base::GetMostNearFixedPosition(map, {0.0f, 0.0f, 0.0f}, c.fixed);
        EXPECT_EQ(nearest, c.nearest);
        EXPECT_FLOAT_EQ(sqr, c.sqr);
    }
}

// --- The straight bullet.

class StraightBulletTest : public BossTest {
  protected:
    // A row like 101 at the given speed (x 10000).
    static const KorvoMasterData::MasterEnemyAttack& RowAt(int speed) {
        static std::map<int, KorvoMasterData::MasterEnemyAttack> rows;
        auto [found, made] = rows.try_emplace(speed);
        if (made) {
            for (const auto& row : *Sample().GetEnemyAttacks())
                if (row.id == 101) found->second = row;
            found->second.speed = speed;
        }
        return found->second;
    }
    EnemyAttackStraightBullet* Shoot(EnemyAttackStraightBullet::Progress progress, int speed, float spin,
                                     engine::Vector3 at) {
        auto* shot = catalogue->LendOrInstantiate<EnemyAttackStraightBullet>(
            kShot, at, engine::Quaternion::identity, nullptr);
        if (shot) shot->Setup(progress, 0.0f, boss_, RowAt(speed), {}, spin);
        return shot;
    }
    void SetUp() override {
        BossTest::SetUp();
        if (HasFatalFailure()) return;
        boss_ = BossInAIMove(Above(9.0f));
        ASSERT_NE(boss_, nullptr);
    }
    EnemySpineMiddleBossObject* boss_ = nullptr;
};

// Per frame at 0.1 (FrameBase 1000) or per second at 6 (UnitPerSec 60000): the same 0.1 a frame;
// a spin of 5 turns the picture 5 degrees a frame, a spin of 0 leaves it as it was.
TEST_F(StraightBulletTest, BothSpeedKindsFlyAlongTheAngleAndOnlyASpinTurnsThePicture) {
    using Progress = EnemyAttackStraightBullet::Progress;
    struct Case {
        const char* name;
        Progress progress;
        int speed;
        float spin;
        float turned;
    };
    const Case cases[] = {
        {"per frame", Progress::FrameBase, 1000, 0.0f, 0.0f},
        {"per second", Progress::UnitPerSec, 60000, 5.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyAttackStraightBullet* shot = Shoot(c.progress, c.speed, c.spin, {3.5f, 114.5f, 0.0f});
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(shot->offsetTransform, nullptr);
        shot->offsetTransform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
        Step();
        const engine::Vector3 from = shot->transform()->position();
        Steps(10);
        EXPECT_NEAR(shot->transform()->position().x - from.x, 1.0f, 1e-3f);
        EXPECT_NEAR(shot->transform()->position().y - from.y, 0.0f, 1e-4f);
        EXPECT_NEAR(
            std::remainder(shot->offsetTransform->localEulerAngles().z - 30.0f - c.turned - c.spin, 360.0f),
            0.0f, 1e-2f);
        shot->Release();
        Step();
    }
}

}  // namespace
}  // namespace bosstest
