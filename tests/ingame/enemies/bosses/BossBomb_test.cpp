// The thrown bomb (kind 6) of the sample boss 301 on rows 135, 137 and 138 (8 units a second, its
// explosion row 136 of 2 across) standing 5 above the player: the bomb leaves the boss's centre (the
// stand-in has no emitter bone) after the row's delay for where the player stands at the throw, its
// warning circle there, and its landing lends the explosion at that point; the boss is handed back
// when its 0.6 s "attack" motion ends, whatever the bomb does. A delay beyond the motion throws
// nothing. The water bomber 346's poison bombs (row 232: three, 1 s apart, each flying 1 s, pools
// of row 233): the first on the step after the wind-up passes 50 frames, then 60 frames apart, each
// pool where the player stood at its throw, AIMove 11 steps after the third. Its jump and bombs (row
// 234: landing 1.5 s in, four rolling bombs of 235 ending in 236's explosions): the leap at frame 34
// under a circle at the player, the landing at frame 90 on the player with the shock wave and the
// bombs around the full circle, AIMove 60 frames later. Its homing balls (row 237: three, 0.5 s
// apart) after half its 0.6 s motion, all at the one living player. The preload refuses a row
// without its explosion row or naming objects of other classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBossSpecialShockWave.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBomb.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackRollingBomb.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/bosses/attacks/Bomb/EnemyAttackProcessBomb.h"
#include "ingame/enemies/bosses/attacks/HomingBullet/EnemyAttackProcessHomingBullet.h"
#include "ingame/enemies/bosses/attacks/JumpAndBomb/EnemyAttackProcessJumpAndBomb.h"
#include "ingame/enemies/bosses/attacks/PoisonBomb/EnemyAttackProcessPoisonBomb.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/player/Player.h"

namespace bosstest {
namespace {

using BombProcess = EnemyAttackProcessBomb;
using Loaded = IngameManagerDefs::LoadedObjects;
constexpr std::int16_t kAtOnce = 15;
constexpr std::int16_t kAfterTheMotion = 16;
constexpr std::int16_t kAfterASecondsTenths = 17;
// The stand-in's "attack" motion: 0.6 s.
constexpr int kMotionFrames = 36;

int LiveBombs() {
    int live = 0;
    for (EnemyAttackBomb* bomb : engine::FindObjectsByType<EnemyAttackBomb>())
        live += !bomb->IsReleased();
    return live;
}

std::vector<engine::Vector3> LiveExplosions() {
    std::vector<engine::Vector3> at;
    for (EnemyAttackBombExplosion* blast : engine::FindObjectsByType<EnemyAttackBombExplosion>())
        if (!blast->IsReleased()) at.push_back(blast->transform()->position());
    return at;
}

class BossBombTest : public BossTest {
  protected:
    // The boss standing 5 above the player, the attack of the action entered.
    std::shared_ptr<BombProcess> StartBomb(std::int16_t action) {
        player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
        boss = BossInAIMove(Above(5.0f));
        if (!boss) return nullptr;
        boss->coolTime = 100000.0f;
        Step();
        boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
        boss->ChangeAttackState(action);
        Step();
        return std::dynamic_pointer_cast<BombProcess>(boss->ActionProcesser());
    }

    EnemySpineMiddleBossObject* boss = nullptr;
};

// Delay 0: the bomb is out at the attack's first step, from the boss's centre toward the player,
// its circle of 1 at the player's centre; the boss is back in AIMove after its motion while the bomb
// still flies; the landing lends one explosion at the player's centre.
TEST_F(BossBombTest, ADelayOfNoneThrowsAtOnceAndTheExplosionLandsAtThePlayer) {
    testsupport::LogCapture log;
    const engine::Vector3 goal = player->GetCenterPosition();
    std::shared_ptr<BombProcess> process = StartBomb(kAtOnce);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->ThrownBombs(), 1);
    EnemyAttackBomb* bomb = process->Bomb();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->LoadedObjects(), Loaded::EnemyAttackBomberBomb) << "the default bomb";
    const float length = (goal - boss->GetCenterPosition()).magnitude();
    EXPECT_NEAR(bomb->TotalTimer(), length / (8.0f / 60.0f), 1.5f);
    ASSERT_NE(bomb->AreaCircle(), nullptr);
    EXPECT_NEAR((bomb->AreaCircle()->transform()->position() - goal).magnitude(), 0.0f, 0.2f);
    EXPECT_EQ(boss->GetCurrentMotionName(), "attack") << "the default motion";
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, kMotionFrames + 5));
    EXPECT_EQ(LiveBombs(), 1) << "handed back before the landing";
    std::vector<engine::Vector3> explosions;
    for (int i = 0; i < 100 && explosions.empty(); ++i) {
        Step();
        explosions = LiveExplosions();
    }
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR((explosions.front() - goal).magnitude(), 0.0f, 0.2f);
    EXPECT_EQ(LiveBombs(), 0);
    EXPECT_EQ(process->ThrownBombs(), 1);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// A delay of 2 s outlasts the 0.6 s motion: the boss goes back to AIMove and no bomb ever leaves.
TEST_F(BossBombTest, ADelayBeyondTheMotionNeverThrows) {
    std::shared_ptr<BombProcess> process = StartBomb(kAfterTheMotion);
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, kMotionFrames + 5));
    Steps(150);
    EXPECT_EQ(process->ThrownBombs(), 0);
    EXPECT_EQ(LiveBombs(), 0);
    EXPECT_TRUE(LiveExplosions().empty());
}

// A delay of 0.3 s: the bomb leaves 18 steps after the attack's first; it flies to where the player stands
// then, not where it stood at the start.
TEST_F(BossBombTest, TheBombFliesToWhereThePlayerStandsAtTheThrow) {
    std::shared_ptr<BombProcess> process = StartBomb(kAfterASecondsTenths);
    ASSERT_NE(process, nullptr);
    const engine::Vector3 moved = start() + engine::Vector3(3.0f, 0.0f, 0.0f);
    PlacePlayer(player, moved);
    int frames = 0;
    while (frames < 60 && process->ThrownBombs() == 0) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 18);
    EnemyAttackBomb* bomb = process->Bomb();
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->AreaCircle(), nullptr);
    EXPECT_NEAR((bomb->AreaCircle()->transform()->position() - player->GetCenterPosition()).magnitude(), 0.0f,
                0.2f);
}

// Each refusal names table, row, kind, class and field; the sample row passes.
TEST_F(BossTest, EachUnfitBombRowIsNamedWithItsTableRowKindAndField) {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    const Attack& sample = BossAttack(kAtOnce);
    ASSERT_EQ(sample.id, 135);
    ASSERT_NE(sample.GetSubAttackMaster(0), nullptr);
    struct Case {
        const char* name;
        std::function<void(Attack& row, Attack& explosion)> spoil;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"the sample row", [](Attack&, Attack&) {}, {}},
        {"no explosion row",
         [](Attack& row, Attack&) { row.sub_attack_ids = ""; },
         {"master_enemy_attacks row 135 (Bomb, EnemyAttackProcessBomb)",
          "sub_attack_ids entry 0 names no row"}},
        {"no speed", [](Attack& row, Attack&) { row.speed = 0; }, {"row 135 (Bomb", "speed"}},
        {"a negative delay",
         [](Attack& row, Attack&) { row.versatile_value1 = -1; },
         {"row 135 (Bomb", "versatile_value1"}},
        {"a bomb of another class",
         [](Attack& row, Attack&) { row.attack_asset_id = "EnemyAttackBomberBombExplosion"; },
         {"row 135 (Bomb", "attack_asset_id 'EnemyAttackBomberBombExplosion' names no EnemyAttackBomb kind"}},
        {"an explosion of another class",
         [](Attack&, Attack& explosion) { explosion.attack_asset_id = "EnemyAttackBomberBomb"; },
         {"row 135 (Bomb", "sub-attack row 136 attack_asset_id 'EnemyAttackBomberBomb'",
          "names no EnemyAttackBombExplosion kind"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attack row = sample;
        Attack explosion = *sample.GetSubAttackMaster(0);
        c.spoil(row, explosion);
        explosion.Initialize({});
        KorvoMasterData::MasterDictionary<int, Attack> byId;
        byId.emplace(explosion.id, &explosion);
        row.Initialize(byId);
        const std::optional<std::string> unmet =
            BossEnemyTable::CheckAttackRow(row, "EnemySpineMiddleBossObject");
        if (c.texts.empty()) {
            EXPECT_EQ(unmet, std::nullopt);
            continue;
        }
        ASSERT_TRUE(unmet.has_value()) << "accepted";
        for (const std::string& text : c.texts)
            EXPECT_NE(unmet->find(text), std::string::npos) << "'" << text << "' in: " << *unmet;
    }
    EXPECT_TRUE(EnemyAttack::IsExistProcesser(EnemyAttackDefs::Kind::Bomb));
}

// The row lends its bomb and its explosion row's explosion, the defaults when they name none.
TEST_F(BossTest, ABombRowLendsItsBombAndItsExplosion) {
    const std::vector<EnemyZakoLentKind> lent = EnemyAttack::LentKinds(BossAttack(kAtOnce));
    std::vector<Loaded> kinds;
    for (const EnemyZakoLentKind& kind : lent)
        kinds.push_back(kind.kind);
    EXPECT_EQ(kinds,
              (std::vector<Loaded>{Loaded::EnemyAttackBomberBomb, Loaded::EnemyAttackBomberBombExplosion}));
}

class BossPoisonBombTest : public BossTest {
  protected:
    static constexpr int kBomber = 346;
    static constexpr std::int16_t kPoisonBombs = 2;
    static constexpr std::int16_t kJumpAndBombs = 3;
    static constexpr std::int16_t kHomingBalls = 4;
    std::vector<EnemyDefs::Kind> MoreBossKinds() const override { return {EnemyDefs::Kind::BossWaterBomber}; }
};

TEST_F(BossPoisonBombTest, ThreeBombsAfterTheWindUpSixtyFramesApartEachPoolWhereThePlayerStoodAtItsThrow) {
    testsupport::LogCapture log;
    player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(5.0f), kBomber);
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 100000.0f;
    Step();
    boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
    boss->ChangeAttackState(kPoisonBombs);
    Step();
    auto process = std::dynamic_pointer_cast<EnemyAttackProcessPoisonBomb>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(boss->GetCurrentMotionName(), "attack");
    // Each throw's step, the player moved after it; the pools' places.
    std::vector<int> throws;
    std::vector<engine::Vector3> aims;
    int moved = -1;
    for (int step = 1; step <= 400 && moved < 0; ++step) {
        Step();
        player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
        if (process->BombCount() > static_cast<int>(throws.size())) {
            throws.push_back(step);
            aims.push_back(player->GetCenterPosition());
            PlacePlayer(player, start() + engine::Vector3(static_cast<float>(throws.size()), 0.0f, 0.0f));
        }
        if (boss->IsMoving()) moved = step;
    }
    ASSERT_EQ(throws.size(), 3u);
    // The wind-up counts from the step after the entry: it passes 50 frames at step 51.
    EXPECT_EQ(throws[0], 52) << "the step after the one at which the wind-up passes 50 frames";
    EXPECT_EQ(throws[1] - throws[0], 60);
    EXPECT_EQ(throws[2] - throws[1], 60);
    EXPECT_EQ(moved - throws[2], 11);
    std::vector<engine::Vector3> pools;
    for (int step = 0; step < 120 && pools.size() < 3; ++step) {
        Step();
        pools.clear();
        for (EnemyPoison* pool : engine::FindObjectsByType<EnemyPoison>())
            if (!pool->IsReleased()) pools.push_back(pool->transform()->position());
    }
    ASSERT_EQ(pools.size(), 3u);
    for (const engine::Vector3& aim : aims) {
        SCOPED_TRACE(testing::Message() << aim.x << ", " << aim.y);
        float nearest = 1e9f;
        for (const engine::Vector3& pool : pools)
            nearest = std::min(nearest, (pool - aim).magnitude());
        EXPECT_LT(nearest, 0.2f) << "a pool where the player stood at the throw";
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(BossPoisonBombTest, APoisonBombRowWithoutItsExplosionOrFlightIsRefused) {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    const Attack& sample = enemies->GetEnemyAttack(EnemyDefs::Kind::BossWaterBomber, kPoisonBombs);
    ASSERT_EQ(sample.id, 232);
    EXPECT_EQ(BossEnemyTable::CheckAttackRow(sample, "EnemySpineMiddleBossBomber"), std::nullopt);
    Attack alone = sample;
    alone.sub_attack_ids = "";
    alone.Initialize({});
    const auto noExplosion = BossEnemyTable::CheckAttackRow(alone, "EnemySpineMiddleBossBomber");
    ASSERT_TRUE(noExplosion.has_value());
    EXPECT_NE(noExplosion->find("row 232 (PoisonBomb, EnemyAttackProcessPoisonBomb): sub_attack_ids entry 0 "
                                "names no row"),
              std::string::npos)
        << *noExplosion;
    Attack still = sample;
    still.life_time = 0;
    const auto noFlight = BossEnemyTable::CheckAttackRow(still, "EnemySpineMiddleBossBomber");
    ASSERT_TRUE(noFlight.has_value());
    EXPECT_NE(noFlight->find("life_time"), std::string::npos) << *noFlight;
}

// One bomb flies at the centre angle; more are spread evenly around the full circle.
TEST(JumpAndBombAngles, TheBombsAreEvenlySpacedAroundTheFullCircle) {
    struct Case {
        int num;
        std::vector<float> angles;
    };
    const Case cases[] = {{1, {30.0f}},
                          {2, {30.0f - 90.0f, 30.0f + 90.0f}},
                          {4, {30.0f - 135.0f, 30.0f - 45.0f, 30.0f + 45.0f, 30.0f + 135.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        for (int i = 0; i < c.num; ++i)
            EXPECT_NEAR(EnemyAttackProcessJumpAndBomb::BombAngle(30.0f, i, c.num),
                        c.angles[static_cast<std::size_t>(i)], 1e-3f);
    }
}

TEST_F(BossPoisonBombTest, TheJumpLandsOnThePlayerWithItsShockWaveAndRollsFourBombsAroundIt) {
    testsupport::LogCapture log;
    player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(5.0f), kBomber);
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 100000.0f;
    Step();
    boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
    boss->ChangeAttackState(kJumpAndBombs);
    Step();
    auto process = std::dynamic_pointer_cast<EnemyAttackProcessJumpAndBomb>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    EXPECT_FLOAT_EQ(process->JumpTime(), 90.0f - 34.0f);
    const engine::Vector3 target = player->GetCenterPosition();
    int leapt = -1;
    int landed = -1;
    int moved = -1;
    float highest = 0.0f;
    for (int step = 1; step <= 300 && moved < 0; ++step) {
        Step();
        player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
        if (leapt < 0 && process->Phase() >= 2) {
            leapt = step;
            EXPECT_EQ(process->Signs().CircleCount(), 1) << "the landing circle";
        }
        if (process->Phase() == 2) highest = std::max(highest, boss->transform()->position().y - target.y);
        if (landed < 0 && process->Phase() >= 3) {
            landed = step;
            EXPECT_EQ(process->Signs().CircleCount(), 0);
            EXPECT_LT((boss->transform()->position() - process->AttackPosition()).magnitude(), 1e-3f);
            int bombs = 0;
            for (EnemyAttackRollingBomb* bomb : engine::FindObjectsByType<EnemyAttackRollingBomb>())
                bombs += !bomb->IsReleased();
            EXPECT_EQ(bombs, 4);
            int waves = 0;
            for (EnemyAttackBossSpecialShockWave* wave :
                 engine::FindObjectsByType<EnemyAttackBossSpecialShockWave>())
                waves += wave->gameObject()->activeSelf();
            EXPECT_EQ(waves, 1) << "the landing's shock wave";
        }
        if (boss->IsMoving()) moved = step;
    }
    EXPECT_EQ(leapt, 34);
    EXPECT_EQ(landed - leapt, 56) << "landing 1.5 s after the start";
    EXPECT_EQ(moved - landed, 61) << "60 frames after the landing, then the hand-back";
    EXPECT_GT(highest, 15.0f) << "an arc 20 high";
    EXPECT_LT((process->AttackPosition() - target).magnitude(), 0.5f) << "onto the player's centre";
    for (int step = 0; step < 120 && process->ExplosionCount() < 4; ++step)
        Step();
    EXPECT_EQ(process->ExplosionCount(), 4);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// The first ball a fixed step after half the motion (18 frames), the next two 30 frames and a step
// apart, each at the one living player; AIMove after the last ball's wait.
TEST_F(BossPoisonBombTest, HomingBallsAfterHalfTheMotionAllAtTheOneLivingPlayer) {
    testsupport::LogCapture log;
    player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(5.0f), kBomber);
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 100000.0f;
    Step();
    boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
    boss->ChangeAttackState(kHomingBalls);
    Step();
    auto process = std::dynamic_pointer_cast<EnemyAttackProcessHomingBullet>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    std::vector<int> fired;
    int moved = -1;
    for (int step = 1; step <= 300 && moved < 0; ++step) {
        Step();
        player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
        if (process->TargetIds().size() > fired.size()) fired.push_back(step);
        if (boss->IsMoving()) moved = step;
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], 19);
    EXPECT_EQ(fired[1] - fired[0], 31);
    EXPECT_EQ(fired[2] - fired[1], 31);
    EXPECT_EQ(moved - fired[2], 30);
    EXPECT_EQ(process->TargetIds(), (std::vector<int>{player->PlayerId, player->PlayerId, player->PlayerId}));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// As a sub-attack without the motion: the first ball at the next step, the run done and the
// process exited after the last ball's wait; a run its caller cancels completes and exits too.
TEST_F(BossPoisonBombTest, HomingBallsAsASubAttackStartAtOnceAndExitOnceDoneOrCancelled) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(5.0f), kBomber);
    ASSERT_NE(boss, nullptr);
    const KorvoMasterData::MasterEnemyAttack& row =
        enemies->GetEnemyAttack(EnemyDefs::Kind::BossWaterBomber, kHomingBalls);
    {
        auto homing = std::make_shared<EnemyAttackProcessHomingBullet>(*boss, false);
        engine::CancellationTokenSource caller;
        engine::Task<void> run = homing->RunAsSubProcessAsync(row, caller.Token());
        Step();
        EXPECT_EQ(homing->TargetIds().size(), 1u) << "no motion first";
        Steps(62);
        EXPECT_EQ(homing->TargetIds().size(), 3u);
        EXPECT_FALSE(run.IsCompleted()) << "the last ball's wait";
        Steps(31);
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_TRUE(homing->IsExited());
    }
    auto homing = std::make_shared<EnemyAttackProcessHomingBullet>(*boss, false);
    engine::CancellationTokenSource caller;
    engine::Task<void> run = homing->RunAsSubProcessAsync(row, caller.Token());
    Steps(5);
    caller.Cancel();
    Steps(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(homing->IsExited());
    EXPECT_EQ(homing->TargetIds().size(), 1u);
}

class BossBomberTwoPlayersTest : public BossPoisonBombTest {
  protected:
    int PlayerCount() const override { return 2; }
};

// With two living players the balls' targets alternate between them.
TEST_F(BossBomberTwoPlayersTest, HomingBallsAlternateBetweenTwoLivingPlayers) {
    Player* partner = players->GetPlayerById(2);
    ASSERT_NE(partner, nullptr);
    auto keepAlive = [&] {
        for (Player* each : {player, partner})
            each->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2);
    };
    keepAlive();
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(5.0f), kBomber);
    ASSERT_NE(boss, nullptr);
    boss->coolTime = 100000.0f;
    Step();
    boss->ChangeAttackState(kHomingBalls);
    Step();
    auto process = std::dynamic_pointer_cast<EnemyAttackProcessHomingBullet>(boss->ActionProcesser());
    ASSERT_NE(process, nullptr);
    for (int step = 0; step < 200 && process->TargetIds().size() < 3; ++step) {
        Step();
        keepAlive();
    }
    const std::vector<int>& targets = process->TargetIds();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_NE(targets[0], targets[1]);
    EXPECT_NE(targets[1], targets[2]);
    for (int id : targets)
        EXPECT_TRUE(id == player->PlayerId || id == partner->PlayerId) << id;
}

}  // namespace
}  // namespace bosstest
