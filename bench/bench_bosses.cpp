// The sample boss 301 (BossFireGunner) under load, on the sample master data and the boss's content
// template (its stand-in skeleton) with the straight shots of its attacks from their real template
// and pool:
// - 16 bosses among bench_battle_step's 1 000 enemies and 5 000 bullets of 4 players, four around
//   each player, drawing and playing their straight-bullet attacks at the players: ms per fixed step beside
//   the physics-only step of the same bodies (the bosses' bare twins among them), their ratio `x_of_physics`,
//   the step against the 2 ms goal `of_goal` and as a share of a 60 Hz frame;
// - 256 bosses in AIMove (their cool time held, so that they only draw, choose their target and
//   chase) toward a player walking a circle, beside their 256 bare twins pushed toward it by
//   AcceleratorLight at the boss's speed: ms per step of each, `x_of_bare`, `x_of_frame`.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchBattleArena.h"
#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/core/AcceleratorLight.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

using namespace engine;

namespace {

using benchbattlearena::BareTwin;
using benchbattlearena::BattleArena;
using benchtiming::BenchClock;
using Kind = IngameManagerDefs::LoadedObjects;
constexpr Kind kShot = Kind::EnemyAttackCoelacanthEnergyBullet;
constexpr int kShotPool = 64;
constexpr int kBossRow = 301;
const std::string kAssets = std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/";

// The straight shots' template, registered before the pools are made.
void RegisterShotTemplate(BattleArena& battle) {
    battle.ingame->RegisterActualLoadedObject(std::make_shared<const ObjectTemplate>(ObjectTemplate::LoadFile(
        kAssets + "InGame/Common/Enemy/Attack/EnemyAttackCoelacanthEnergyBullet.prefab")));
}

// The straight shots' pool (once the pools are made), and the boss's template.
ObjectTemplate PrepareBosses(BattleArena& battle) {
    battle.ingame->Pool()->RegisterAttackPool(kShot, kShotPool);
    return ObjectTemplate::LoadFile(kAssets + "InGame/Enemy/Spine/EnemyBossFireGunner.prefab");
}

std::vector<EnemySpineMiddleBossObject*> MakeBosses(BattleArena& battle, const ObjectTemplate& shape,
                                                    int count, Vector3 (*spot)(int)) {
    std::vector<EnemySpineMiddleBossObject*> bosses;
    for (int i = 0; i < count; ++i) {
        EnemyObject* made = enemyarena::SetUpSampleEnemy(shape, battle.scene.registry, battle.arena, kBossRow,
                                                         spot(i), 1, static_cast<std::uint16_t>(i + 1));
        if (auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(made)) bosses.push_back(boss);
    }
    return bosses;
}

int Lent(const BattleArena& battle) {
    return kShotPool - battle.ingame->Pool()->attackSkillPools().CountInactive(kShot);
}

// Steps until every boss is in AIMove (their entrance over); false after 600.
bool StepUntilMoving(BattleArena& battle, const std::vector<EnemySpineMiddleBossObject*>& bosses) {
    for (int i = 0; i < 600; ++i) {
        bool moving = true;
        for (const EnemySpineMiddleBossObject* boss : bosses)
            moving = moving && boss->IsMoving();
        if (moving) return true;
        battle.RunStep();
    }
    return false;
}

// Where player i of 4 stands: the middles of the arena's quarters, among the enemies.
Vector3 QuarterMiddle(int i) {
    const float quarter = BattleArena::kSide / 4.0f;
    return Vector3(quarter * static_cast<float>(1 + 2 * (i % 2)),
                   quarter * static_cast<float>(1 + 2 * (i / 2)), 0.0f);
}

// Four bosses 5 units around each player, within the reach of their attacks.
Vector3 AroundThePlayers(int i) {
    const float angle = static_cast<float>(i % 4) * 1.5708f + 0.4f;
    return QuarterMiddle(i / 4) + Vector3(5.0f * std::cos(angle), 5.0f * std::sin(angle), 0.0f);
}

// A 16 x 16 grid around the arena's middle.
Vector3 OnTheGrid(int i) {
    return Vector3(10.0f + static_cast<float>(i % 16) * 3.8f, 10.0f + static_cast<float>(i / 16) * 3.8f,
                   0.0f);
}

Vector3 Walk(long step) {
    const float angle = static_cast<float>(step) * 0.01f;
    return Vector3(BattleArena::kSide / 2.0f + 25.0f * std::cos(angle),
                   BattleArena::kSide / 2.0f + 25.0f * std::sin(angle), 0.0f);
}

}  // namespace

void BM_BossesInTheBattleStep(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        RegisterShotTemplate(battle);
        battle.Populate();
        const ObjectTemplate shape = PrepareBosses(battle);
        for (int i = 0; i < BattleArena::kPlayers; ++i)
            battle.owners[static_cast<std::size_t>(i)]->transform()->SetPosition(QuarterMiddle(i));
        const std::vector<EnemySpineMiddleBossObject*> bosses =
            MakeBosses(battle, shape, 16, AroundThePlayers);
        if (bosses.size() != 16 || !StepUntilMoving(battle, bosses)) {
            state.SkipWithError("the bosses did not come to AIMove");
        } else {
            for (EnemySpineMiddleBossObject* boss : bosses)
                battle.twins.emplace_back(*boss->gameObject());
            int attacks = 0;
            std::vector<std::int16_t> lastEvent(bosses.size(), 0);
            BenchClock::duration battleTime{}, physicsTime{};
            battle.TimeAgainstPhysics(state, battleTime, physicsTime);
            // Untimed: three more seconds in which the attacks are counted.
            for (int s = 0; s < 3 * BattleArena::kSteps; ++s) {
                battle.BattleStep();
                for (std::size_t i = 0; i < bosses.size(); ++i) {
                    const std::int16_t event = bosses[i]->LastEventId();
                    if (event != lastEvent[i] &&
                        event == BossEnemyObject::Id(BossEnemyObject::CommenStateEventId::Attack))
                        ++attacks;
                    lastEvent[i] = event;
                }
            }
            BattleArena::Report(state, battleTime, physicsTime);
            state.counters["boss_attacks_per_s"] = attacks / 3.0;
            state.counters["boss_shots_lent"] = Lent(battle);
            if (attacks == 0) state.SkipWithError("no boss attacked");
        }
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BossesInTheBattleStep)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BossesInAIMoveAgainstBareBodies(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        RegisterShotTemplate(battle);
        battle.ingame->InitializePools(IngameManagerBase::PoolDemand{}, 10);
        const ObjectTemplate shape = PrepareBosses(battle);
        for (Player* player : battle.owners)
            player->transform()->SetPosition(Walk(0));
        const std::vector<EnemySpineMiddleBossObject*> bosses = MakeBosses(battle, shape, 256, OnTheGrid);
        if (bosses.size() != 256 || !StepUntilMoving(battle, bosses)) {
            state.SkipWithError("the bosses did not come to AIMove");
        } else {
            std::vector<BareTwin> twins;
            for (EnemySpineMiddleBossObject* boss : bosses)
                twins.emplace_back(*boss->gameObject());
            const float speed = bosses.front()->GetBossMoveSpeed();
            const auto walk = [&battle] {
                for (Player* player : battle.owners)
                    player->transform()->SetPosition(Walk(battle.step));
            };
            BenchClock::duration bossTime{}, bareTime{};
            long handlerCalls = 0;
            int attacks = 0;
            for (auto _ : state) {
                state.PauseTiming();
                for (EnemySpineMiddleBossObject* boss : bosses)
                    boss->coolTime = 1.0e9f;
                state.ResumeTiming();
                BenchClock::time_point start = BenchClock::now();
                for (int s = 0; s < BattleArena::kSteps; ++s) {
                    walk();
                    battle.RunStep();
                }
                bossTime += BenchClock::now() - start;

                state.PauseTiming();
                for (const EnemySpineMiddleBossObject* boss : bosses)
                    attacks += boss->IsMoving() ? 0 : 1;
                handlerCalls = 0;
                for (BareTwin& twin : twins)
                    twin.StandIn(&handlerCalls);
                std::vector<IngameUtility::AcceleratorLight> pushers;
                pushers.reserve(twins.size());
                for (BareTwin& twin : twins)
                    pushers.emplace_back(*twin.Body());
                battle.RunStep();
                state.ResumeTiming();
                start = BenchClock::now();
                for (int s = 0; s < BattleArena::kSteps; ++s) {
                    walk();
                    const Vector3 target = Walk(battle.step);
                    for (std::size_t i = 0; i < twins.size(); ++i) {
                        const Vector2 p = twins[i].Body()->position();
                        pushers[i].AccelerateByEachFrame(
                            (target - Vector3(p.x, p.y, 0.0f)).normalized() * speed, false);
                    }
                    battle.RunStep();
                }
                bareTime += BenchClock::now() - start;
                state.PauseTiming();
                for (BareTwin& twin : twins)
                    twin.StandOut();
                // The counters, gone at the end of the next step, hear that step too.
                if (handlerCalls > 0) {
                    state.SkipWithError("a boss heard contacts while its twin stood in");
                    break;
                }
                battle.RunStep();
                state.ResumeTiming();
            }
            benchtiming::ReportStepsBesideBare(state, "ms_boss_step", bossTime, bareTime,
                                               BattleArena::kSteps);
            int chasing = 0;
            for (const EnemySpineMiddleBossObject* boss : bosses)
                chasing += boss->IsMoving() && boss->HatePlayerId() > 0 ? 1 : 0;
            state.counters["chasing"] = chasing;
            if (attacks > 0) state.SkipWithError("a boss left AIMove");
        }
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BossesInAIMoveAgainstBareBodies)->Unit(benchmark::kMillisecond);
