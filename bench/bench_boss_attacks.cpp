// The middle bosses of quest 90011 "Middle Boss Drill" (the steel titan 311, the beam soldier 312,
// the monk 313, the archer 314 and the lich 302) under load, on the sample master data, their
// content templates and the real templates and pools of what their attacks lend:
// - the five bosses around each of the 4 players among bench_battle_step's 1 000 enemies and 5 000
//   bullets, drawing and playing their attacks (cuts, dash, heal, surround area, beams, warps,
//   arrows): ms per fixed step beside the physics-only step of the same bodies (the bosses' bare
//   twins among them), their ratio `x_of_physics`, the step against the 2 ms goal `of_goal` and as a
//   share of a 60 Hz frame;
// - the snow mountain boss 321 by each of the 4 players in the same battle at the peak of its
//   snowfall (row 172: falling, then rolling balls) and its ice guns (row 173, firing until their
//   exit): ms per fixed step beside the physics-only step (`x_of_physics`), with the balls and
//   bullets out when the timing starts;
// - 64 mowing-down beams sweeping at 2 degrees a frame from owners near the arena's wall, each cut
//   at the wall every step: ms per step of the beams (the step with them less the same step
//   without them) beside the same 64 raycasts a step in a plain loop (`x_of_plain`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "BenchBattleArena.h"
#include "BenchBosses.h"
#include "BenchCatalogue.h"
#include "BenchTiming.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/core/Coordinate.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamSoldierBeam.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

using namespace engine;

namespace {

using benchbattlearena::BattleArena;
using benchbosses::QuarterMiddle;
using benchbosses::StepUntilMoving;
using benchtiming::BenchClock;
using Loaded = IngameManagerDefs::LoadedObjects;
const std::string kAssets = std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/";
// The drill's bosses: rows and kinds.
const std::vector<std::pair<int, EnemyDefs::Kind>> kDrillBosses = {
    {311, EnemyDefs::Kind::BossFireSteeltitan},
    {312, EnemyDefs::Kind::BossWoodBeamSoldier},
    {313, EnemyDefs::Kind::BossFireMonk},
    {314, EnemyDefs::Kind::BossWoodArcher},
    {302, EnemyDefs::Kind::BossFireLich}};
// The drill's boss kinds.
std::vector<EnemyDefs::Kind> DrillKinds() {
    std::vector<EnemyDefs::Kind> kinds;
    for (const auto& [row, kind] : kDrillBosses)
        kinds.push_back(kind);
    return kinds;
}
// The effects the attacks make and destroy (no pool of their own).
const std::vector<Loaded> kMadeEffects = {
    Loaded::EnemySteeltitanDashEffect, Loaded::EnemyMiddleBossMonkHealMagicEffect,
    Loaded::EnemyMiddleBossMonkMagicCastEffect, Loaded::EnemyRedCrystalAttackFlash,
    Loaded::EnemyAttackMArcherArrowEffect};

// The snow mountain boss: its row, its snowfall's and its ice guns' actions, and the break effect
// of its balls.
constexpr int kSnowBossRow = 321;
constexpr std::int16_t kSnowfallAction = 5;
constexpr std::int16_t kIceGunsAction = 6;
const std::vector<Loaded> kSnowMadeEffects = {Loaded::EnemySnowBallBreakeEffect};

// The five bosses 5 units around each player.
Vector3 AroundThePlayers(int i) {
    const float angle = static_cast<float>(i % 5) * 1.2566f + 0.3f;
    return QuarterMiddle(i / 5) + Vector3(5.0f * std::cos(angle), 5.0f * std::sin(angle), 0.0f);
}

std::vector<EnemySpineMiddleBossObject*> MakeDrillBosses(BattleArena& battle) {
    std::vector<ObjectTemplate> shapes;
    for (const auto& [row, kind] : kDrillBosses)
        shapes.push_back(ObjectTemplate::LoadFile(kAssets + "InGame/Enemy/" +
                                                  BossEnemyTable::Find(kind)->templateAddress + ".prefab"));
    std::vector<EnemySpineMiddleBossObject*> bosses;
    const int count = static_cast<int>(kDrillBosses.size()) * BattleArena::kPlayers;
    for (int i = 0; i < count; ++i) {
        const std::size_t which = static_cast<std::size_t>(i) % kDrillBosses.size();
        EnemyObject* made = enemyarena::SetUpSampleEnemy(shapes[which], battle.scene.registry, battle.arena,
                                                         kDrillBosses[which].first, AroundThePlayers(i), 1,
                                                         static_cast<std::uint16_t>(i + 1));
        if (auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(made)) bosses.push_back(boss);
    }
    return bosses;
}

}  // namespace

void BM_DrillBossesInTheBattleStep(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        const benchbosses::LentKinds lent = benchbosses::BossLentKinds(*battle.enemyManager, DrillKinds());
        benchbosses::RegisterAttackTemplates(battle, lent, kMadeEffects);
        battle.Populate();
        benchbosses::RegisterAttackPools(battle, lent);
        for (int i = 0; i < BattleArena::kPlayers; ++i)
            battle.owners[static_cast<std::size_t>(i)]->transform()->SetPosition(QuarterMiddle(i));
        const std::vector<EnemySpineMiddleBossObject*> bosses = MakeDrillBosses(battle);
        if (bosses.size() != kDrillBosses.size() * BattleArena::kPlayers ||
            !StepUntilMoving(battle, bosses)) {
            state.SkipWithError("the bosses did not come to AIMove");
        } else {
            for (EnemySpineMiddleBossObject* boss : bosses)
                battle.twins.emplace_back(*boss->gameObject());
            BenchClock::duration battleTime{}, physicsTime{};
            battle.TimeAgainstPhysics(state, battleTime, physicsTime);
            // Untimed: five more seconds in which the attacks are counted by kind.
            std::set<EnemyAttackDefs::Kind> kinds;
            int attacks = 0, mostLent = 0;
            for (int s = 0; s < 5 * BattleArena::kSteps; ++s) {
                battle.BattleStep();
                for (EnemySpineMiddleBossObject* boss : bosses) {
                    if (!boss->ActionProcesser()) continue;
                    ++attacks;
                    if (const auto* row = boss->GetEnemyAttackDataByActionId(boss->GetActionId()))
                        kinds.insert(row->AttackKind());
                }
                mostLent = std::max(mostLent, benchbosses::LentNow(battle, lent));
            }
            BattleArena::Report(state, battleTime, physicsTime);
            state.counters["attack_kinds_seen"] = static_cast<double>(kinds.size());
            state.counters["boss_steps_attacking"] = attacks;
            state.counters["most_lent"] = mostLent;
            if (kinds.empty()) state.SkipWithError("no boss attacked");
        }
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_DrillBossesInTheBattleStep)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SnowMountainBossSnowfallAndIceGunsInTheBattleStep(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        const KorvoMasterData::MasterEnemyAttack& snowfall =
            battle.enemyManager->GetEnemyAttack(EnemyDefs::Kind::BossSnowMountainBoss, kSnowfallAction);
        const KorvoMasterData::MasterEnemyAttack& iceGuns =
            battle.enemyManager->GetEnemyAttack(EnemyDefs::Kind::BossSnowMountainBoss, kIceGunsAction);
        benchbosses::LentKinds lent;
        benchbosses::AddLentKinds(lent, snowfall);
        benchbosses::AddLentKinds(lent, iceGuns);
        benchbosses::RegisterAttackTemplates(battle, lent, kSnowMadeEffects);
        battle.Populate();
        benchbosses::RegisterAttackPools(battle, lent);
        for (int i = 0; i < BattleArena::kPlayers; ++i)
            battle.owners[static_cast<std::size_t>(i)]->transform()->SetPosition(QuarterMiddle(i));
        // The bosses on a spawner map of the arena's ground, whose walkable cells the snowfall reads.
        benchbosses::SpawnerMapArena map(BattleArena::kPlayers);
        const ObjectTemplate shape = ObjectTemplate::LoadFile(
            kAssets + "InGame/Enemy/" +
            BossEnemyTable::Find(EnemyDefs::Kind::BossSnowMountainBoss)->templateAddress + ".prefab");
        std::vector<EnemySpineMiddleBossObject*> bosses;
        for (int i = 0; i < BattleArena::kPlayers; ++i) {
            EnemyObject* made = enemyarena::SetUpSampleEnemy(shape, battle.scene.registry, map, kSnowBossRow,
                                                             QuarterMiddle(i) + Vector3(0.0f, 5.0f, 0.0f), 1,
                                                             static_cast<std::uint16_t>(i + 1));
            if (auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(made)) {
                map.Add(*boss);
                bosses.push_back(boss);
            }
        }
        if (bosses.size() != BattleArena::kPlayers || !StepUntilMoving(battle, bosses)) {
            state.SkipWithError("the bosses did not come to AIMove");
        } else {
            // The snowfall, which goes on after its motion; then the guns, until their first shots.
            for (EnemySpineMiddleBossObject* boss : bosses) {
                boss->coolTime = 100000.0f;
                boss->ChangeAttackState(kSnowfallAction);
            }
            battle.BattleStep();
            const bool handedBack = StepUntilMoving(battle, bosses);
            for (EnemySpineMiddleBossObject* boss : bosses)
                boss->ChangeAttackState(kIceGunsAction);
            const Loaded ball = snowfall.AttackAssetId();
            const Loaded bullet = iceGuns.AttackAssetId();
            for (int s = 0; s < 600 && benchbosses::LentOf(battle, bullet, lent.at(bullet)) == 0; ++s)
                battle.BattleStep();
            const int balls = benchbosses::LentOf(battle, ball, lent.at(ball));
            const int bullets = benchbosses::LentOf(battle, bullet, lent.at(bullet));
            const auto firing = std::count_if(
                bosses.begin(), bosses.end(),
                [](EnemySpineMiddleBossObject* boss) { return boss->ActionProcesser() != nullptr; });
            for (EnemySpineMiddleBossObject* boss : bosses)
                battle.twins.emplace_back(*boss->gameObject());
            BenchClock::duration battleTime{}, physicsTime{};
            battle.TimeAgainstPhysics(state, battleTime, physicsTime);
            BattleArena::Report(state, battleTime, physicsTime);
            state.counters["snowballs_at_start"] = balls;
            state.counters["ice_bullets_at_start"] = bullets;
            state.counters["ice_bullets_at_the_end"] = benchbosses::LentOf(battle, bullet, lent.at(bullet));
            state.counters["bosses_firing_at_start"] = static_cast<double>(firing);
            if (!handedBack || balls == 0 || bullets == 0 || firing != BattleArena::kPlayers)
                state.SkipWithError("the snowfall and the guns were not both at work");
        }
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_SnowMountainBossSnowfallAndIceGunsInTheBattleStep)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SweepingBeamWallCutsAgainstPlainRaycasts(benchmark::State& state) {
    constexpr int kBeams = 64;
    constexpr int kSteps = BattleArena::kSteps;
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        benchcatalogue::RegisterContentTemplate(*battle.ingame, Loaded::EnemyAttackBeamSoldierBeam);
        battle.ingame->InitializePools(IngameManagerBase::PoolDemand{}, 10);
        battle.ingame->Pool()->RegisterAttackPool(Loaded::EnemyAttackBeamSoldierBeam, kBeams);
        // The beams' owners: a row of monsters 2 units above the arena's lower wall, held still.
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        std::vector<EnemyObject*> owners;
        for (int i = 0; i < kBeams; ++i) {
            EnemyObject* owner =
                enemyarena::SetUpSampleEnemy(shape, battle.scene.registry, battle.arena, 101,
                                             Vector3(4.0f + static_cast<float>(i) * 1.1f, 2.0f, 0.0f), 0,
                                             static_cast<std::uint16_t>(i + 1));
            if (owner) owners.push_back(owner);
        }
        for (Player* player : battle.owners)
            player->transform()->SetPosition(
                Vector3(BattleArena::kSide / 2.0f, BattleArena::kSide - 4.0f, 0.0f));
        const KorvoMasterData::MasterEnemyAttack& row =
            battle.enemyManager->GetEnemyAttack(EnemyDefs::Kind::BossWoodBeamSoldier, 1);
        const auto steps = [&battle, &owners](int n) {
            const BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < n; ++s) {
                for (EnemyObject* owner : owners)
                    owner->transform()->SetPosition(owner->transform()->position());
                battle.RunStep();
            }
            return BenchClock::now() - start;
        };
        BenchClock::duration withBeams{}, withoutBeams{}, plain{};
        int cut = 0;
        for (auto _ : state) {
            state.PauseTiming();
            std::vector<EnemyAttackBeamSoldierBeam*> beams;
            for (int i = 0; i < static_cast<int>(owners.size()); ++i) {
                auto* beam = battle.ingame->LendOrInstantiate<EnemyAttackBeamSoldierBeam>(
                    Loaded::EnemyAttackBeamSoldierBeam,
                    owners[static_cast<std::size_t>(i)]->GetCenterPosition(), Quaternion::identity, nullptr);
                if (!beam) continue;
                beam->Setup(static_cast<float>(i * 37 % 360), owners[static_cast<std::size_t>(i)], row, 6.0f,
                            0.0f, true);
                beams.push_back(beam);
            }
            battle.RunStep();
            state.ResumeTiming();
            withBeams += steps(kSteps);
            state.PauseTiming();
            for (EnemyAttackBeamSoldierBeam* beam : beams)
                if (!beam->IsReleased() &&
                    beam->AnimationScale().y < 6.0f / EnemyAttackBeamSoldierBeam::UnitLength)
                    ++cut;
            for (EnemyAttackBeamSoldierBeam* beam : beams)
                if (!beam->IsReleased()) beam->EraseBullet();
            battle.RunStep();
            state.ResumeTiming();
            withoutBeams += steps(kSteps);
            // The same raycasts in a plain loop: one per owner a step at the beams' angles.
            const BenchClock::time_point start = BenchClock::now();
            float sink = 0.0f;
            for (int s = 0; s < kSteps; ++s)
                for (int i = 0; i < static_cast<int>(owners.size()); ++i) {
                    const Vector3 from = owners[static_cast<std::size_t>(i)]->GetCenterPosition();
                    const float angle = static_cast<float>(i * 37 % 360 + 2 * s);
                    sink += IngameUtility::Coordinate::CalcRaycastHitPosition(
                                from, angle, EnemyAttackBeamSoldierBeam::kBeamStopMask)
                                .x;
                }
            benchmark::DoNotOptimize(sink);
            plain += BenchClock::now() - start;
        }
        const double iterations = static_cast<double>(state.iterations());
        const double beamsMs =
            (benchtiming::Nanoseconds(withBeams) - benchtiming::Nanoseconds(withoutBeams)) /
            (iterations * kSteps) / 1e6;
        const double plainMs = benchtiming::Nanoseconds(plain) / (iterations * kSteps) / 1e6;
        state.counters["ms_beams_step"] = beamsMs;
        state.counters["ms_plain_raycasts_step"] = plainMs;
        state.counters["x_of_plain"] = beamsMs / plainMs;
        state.counters["beams_cut_at_the_end"] = static_cast<double>(cut) / iterations;
        if (owners.size() != kBeams) state.SkipWithError("the owners were not all made");
        if (cut == 0) state.SkipWithError("no beam met the wall");
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_SweepingBeamWallCutsAgainstPlainRaycasts)->Unit(benchmark::kMillisecond);
