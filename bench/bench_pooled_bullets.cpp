// The pooled boss bullets:
// - their update chain (life, position, rotation, transforms) over 4 096 and 16 384 bullets: ms per
//   step of the chain on the workers in batches of 20 beside the same four jobs over the same arrays
//   in one thread's loop, and their ratio `x_of_loop` (below 1 the workers win); both copies start
//   from the same arrays and move their own transforms;
// - the city bosses of quest 90035 beside each of the 4 players among bench_battle_step's 1 000
//   enemies and 5 000 bullets, on the sample master data and their content templates: the water
//   city boss 331 in its special (rings, barrage with the volley, converging stars), the wood 332
//   and the rare water 333 in their attacks, all started together; the 60 fixed steps around the
//   step with the most pooled bullets out (found in an untimed run before) beside the
//   physics-only step of the same bodies (`x_of_physics`, `of_goal`, `x_of_frame`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BenchBattleArena.h"
#include "BenchBattleScene.h"
#include "BenchBosses.h"
#include "BenchCatalogue.h"
#include "BenchTiming.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletUpdateJob.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/core/EnemyBulletManager.h"

namespace {

using Job = EnemyAttackPoolableBulletUpdateJob;
using benchbattlearena::BattleArena;
using benchtiming::BenchClock;
using Loaded = IngameManagerDefs::LoadedObjects;
const std::string kAssets = std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/";
// The city bosses' rows and kinds, and the action each plays (331's special).
struct CityBoss {
    int row;
    EnemyDefs::Kind kind;
    std::int16_t action;
};
const std::vector<CityBoss> kCityBosses = {{331, EnemyDefs::Kind::BossWaterCityBoss, 7},
                                           {332, EnemyDefs::Kind::BossWoodCityBoss, 1},
                                           {333, EnemyDefs::Kind::BossWaterRareCityBoss, 1}};
constexpr int kMostSteps = 1800;

// Bullets spread over a 20 x 20 field flying every way, some frozen, some without ageing, some
// stopping at a goal near them; none runs out during the run.
void Fill(Job::BulletUpdateJobParam& p) {
    unsigned seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < p.Length(); ++i) {
        p.bulletTransforms[i] = engine::GameObject::Create("PooledBullet")->transform();
        p.bulletPositionArray[i] = engine::Vector3(next() * 20.0f, next() * 20.0f, 0.0f);
        p.bulletRotationArray[i] = engine::Quaternion::Euler(0.0f, 0.0f, next() * 360.0f);
        p.bulletActiveStateArray[i] = true;
        p.bulletMoveSpeedArray[i] = 1.0f + next() * 5.0f;
        p.bulletRotationSpeedArray[i] = next() * 10.0f - 5.0f;
        p.stopWhenGoalReachedArray[i] = i % 3 == 0;
        p.bulletGoalPositionArray[i] = p.bulletPositionArray[i] + engine::Vector3(next(), next(), 0.0f);
        p.bulletCanMoveStateArray[i] = i % 11 != 0;
        p.bulletShotAngleArray[i] = next() * 360.0f;
        p.bulletRemainLifeTimeArray[i] = 1.0e6f;
        p.requireLifeTimeUpdateArray[i] = i % 4 != 0;
    }
}

// Every attack object's template (the pools lend their bullets and break effects).
std::vector<Loaded> AttackObjectKinds() {
    std::vector<Loaded> kinds;
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
        kinds.push_back(entry.kind);
    return kinds;
}

// The three bosses 5 units around each player.
std::vector<EnemySpineMiddleBossObject*> MakeCityBosses(BattleArena& battle) {
    std::vector<engine::ObjectTemplate> shapes;
    for (const CityBoss& boss : kCityBosses)
        shapes.push_back(engine::ObjectTemplate::LoadFile(
            kAssets + "InGame/Enemy/" + BossEnemyTable::Find(boss.kind)->templateAddress + ".prefab"));
    std::vector<EnemySpineMiddleBossObject*> bosses;
    const int count = static_cast<int>(kCityBosses.size()) * BattleArena::kPlayers;
    for (int i = 0; i < count; ++i) {
        const std::size_t which = static_cast<std::size_t>(i) % kCityBosses.size();
        const float angle = static_cast<float>(which) * 2.0944f + 0.5f;
        const engine::Vector3 at = benchbosses::QuarterMiddle(i / static_cast<int>(kCityBosses.size())) +
                                   engine::Vector3(5.0f * std::cos(angle), 5.0f * std::sin(angle), 0.0f);
        EnemyObject* made =
            enemyarena::SetUpSampleEnemy(shapes[which], battle.scene.registry, battle.arena,
                                         kCityBosses[which].row, at, 1, static_cast<std::uint16_t>(i + 1));
        if (auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(made)) bosses.push_back(boss);
    }
    return bosses;
}

void StartTheirAttacks(const std::vector<EnemySpineMiddleBossObject*>& bosses) {
    for (std::size_t i = 0; i < bosses.size(); ++i)
        bosses[i]->ChangeAttackState(kCityBosses[i % kCityBosses.size()].action);
}

// Steps from the attacks' start until every boss is back in AIMove with its bullets home (at most
// kMostSteps; the bosses' own attacks count too): the step with the most pooled bullets out, and
// that number.
std::pair<int, int> PeakOfOneRun(BattleArena& battle, const std::vector<EnemySpineMiddleBossObject*>& bosses,
                                 const EnemyBulletManager& pooled) {
    StartTheirAttacks(bosses);
    int peakStep = 0, peak = 0;
    for (int s = 1; s <= kMostSteps; ++s) {
        battle.BattleStep();
        const int out = pooled.GetActiveBulletCount();
        if (out > peak) {
            peak = out;
            peakStep = s;
        }
        const bool home =
            std::all_of(bosses.begin(), bosses.end(),
                        [](const EnemySpineMiddleBossObject* boss) { return boss->IsMoving(); });
        if (s > 60 && home && out == 0) break;
    }
    return {peakStep, peak};
}

}  // namespace

void BM_PooledBulletChainBesideOneLoop(benchmark::State& state) {
    benchbattle::StartEmptyScene();
    const int count = static_cast<int>(state.range(0));
    constexpr float kStep = 1.0f / 60.0f;
    Job::BulletUpdateJobParam parallel(count);
    Job::BulletUpdateJobParam single(count);
    Fill(parallel);
    Fill(single);
    BenchClock::duration chainTime{}, loopTime{};
    for (auto _ : state) {
        const BenchClock::time_point start = BenchClock::now();
        Job::ScheduleChain(parallel, kStep);
        const BenchClock::time_point chained = BenchClock::now();
        Job::RunChainInline(single, kStep);
        const BenchClock::time_point looped = BenchClock::now();
        chainTime += chained - start;
        loopTime += looped - chained;
        benchmark::DoNotOptimize(parallel.bulletPositionArray[count - 1]);
        benchmark::DoNotOptimize(single.bulletPositionArray[count - 1]);
    }
    benchtiming::ReportBesideBaseline(state, "ms_chain", chainTime, "ms_loop", loopTime, "x_of_loop");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PooledBulletChainBesideOneLoop)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);

void BM_CityBossSpecialsAtPeakInTheBattleStep(benchmark::State& state) {
    engine::ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        auto* pooled = benchbattle::CreateStableManager<EnemyBulletManager>("EnemyBulletManager", clock);
        std::vector<EnemyDefs::Kind> kinds;
        for (const CityBoss& boss : kCityBosses)
            kinds.push_back(boss.kind);
        const benchbosses::LentKinds lent = benchbosses::BossLentKinds(*battle.enemyManager, kinds);
        benchbosses::RegisterAttackTemplates(battle, lent, AttackObjectKinds());
        battle.Populate();
        benchbosses::RegisterAttackPools(battle, lent);
        battle.enemyManager->InitializeEnemyBulletPoolOfKinds(kinds);
        for (int i = 0; i < BattleArena::kPlayers; ++i)
            battle.owners[static_cast<std::size_t>(i)]->transform()->SetPosition(
                benchbosses::QuarterMiddle(i));
        const std::vector<EnemySpineMiddleBossObject*> bosses = MakeCityBosses(battle);
        if (bosses.size() != kCityBosses.size() * BattleArena::kPlayers ||
            !benchbosses::StepUntilMoving(battle, bosses)) {
            state.SkipWithError("the bosses did not come to AIMove");
        } else {
            const auto [peakStep, peak] = PeakOfOneRun(battle, bosses, *pooled);
            // Called off until every bullet is home, then the same start again.
            for (EnemySpineMiddleBossObject* boss : bosses)
                boss->ChangeToIdleState();
            for (int s = 0; s < kMostSteps && pooled->GetActiveBulletCount() > 0; ++s)
                battle.BattleStep();
            if (pooled->GetActiveBulletCount() != 0) {
                state.SkipWithError("the first run did not end with every bullet home");
            } else {
                StartTheirAttacks(bosses);
                for (int s = 0; s < peakStep - BattleArena::kSteps / 2; ++s)
                    battle.BattleStep();
                const int outAtStart = pooled->GetActiveBulletCount();
                for (EnemySpineMiddleBossObject* boss : bosses)
                    battle.twins.emplace_back(*boss->gameObject());
                BenchClock::duration battleTime{}, physicsTime{};
                battle.TimeAgainstPhysics(state, battleTime, physicsTime);
                BattleArena::Report(state, battleTime, physicsTime);
                state.counters["peak_pooled_bullets"] = peak;
                state.counters["peak_step"] = peakStep;
                state.counters["pooled_bullets_at_start"] = outAtStart;
                if (peak == 0) state.SkipWithError("no pooled bullet was fired");
            }
        }
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_CityBossSpecialsAtPeakInTheBattleStep)->Unit(benchmark::kMillisecond)->Iterations(1);
