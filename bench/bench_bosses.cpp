// The sample boss 301 (BossFireGunner) under load, on the sample master data and the boss's content
// template (its stand-in skeleton) with the straight shots of its attacks from their real template
// and pool:
// - 16 bosses among bench_battle_step's 1 000 enemies and 5 000 bullets of 4 players, four around
//   each player, drawing and playing their straight-bullet attacks at the players: ms per fixed step beside
//   the physics-only step of the same bodies (the bosses' bare twins among them), their ratio `x_of_physics`,
//   the step against the 2 ms goal `of_goal` and as a share of a 60 Hz frame;
// - 256 bosses in AIMove (their cool time held, so that they only draw, choose their target and
//   chase) toward a player walking a circle, beside their 256 bare twins pushed toward it by
//   AcceleratorLight at the boss's speed: ms per step of each, `x_of_bare`, `x_of_frame`;
// - 200 elite monsters (row 101 as EliteZako, 1 000 000 HP) with their stacked HP gauges shown on the
//   MapObjectUI canvas, taking 5 000 spear hits a step (a re-hit window of one frame): ms per step
//   of the hits and the frame, beside the same hits and frames once the gauges are gone, in the
//   same run (`x_of_ungauged`).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchBattleArena.h"
#include "BenchBosses.h"
#include "BenchCatalogue.h"
#include "BenchTiming.h"
#include "assets/AssetCrateManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/core/AcceleratorLight.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/marks/EnemyHPGauge.h"
#include "masterdata/MasterDataFile.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SkillTables.h"

using namespace engine;

namespace {

using benchbattlearena::BareTwin;
using benchbattlearena::BattleArena;
using benchbosses::QuarterMiddle;
using benchbosses::StepUntilMoving;
using benchtiming::BenchClock;
using Kind = IngameManagerDefs::LoadedObjects;
constexpr Kind kShot = Kind::EnemyAttackCoelacanthEnergyBullet;
// Lent subtracts the inactive shots from this number, so the pool must be registered with the same
// constant for its count to hold.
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

// Places boss i at spot(i) and gives it the id i + 1, so the ids start at 1. An enemy that was not
// made, or is of another class, fails the cast and is left out; the callers therefore compare the
// list's size with the count they asked for.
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

// The shots now out of the pool, found as its size less the inactive ones: with 50 of the 64
// inactive, 14 are lent.
int Lent(const BattleArena& battle) {
    return kShotPool - battle.ingame->Pool()->attackSkillPools().CountInactive(kShot);
}

// Four bosses 5 units around each player, within the reach of their attacks.
Vector3 AroundThePlayers(int i) {
    // i / 4 picks the player and i % 4 the quarter turn around them, with 0.4 rad added to turn
    // the four off the axes. Boss 6 goes to player 1 at 2 * 1.5708 + 0.4 = 3.54 rad, about (-4.6,
    // -1.9) from the player.
    const float angle = static_cast<float>(i % 4) * 1.5708f + 0.4f;
    return QuarterMiddle(i / 4) + Vector3(5.0f * std::cos(angle), 5.0f * std::sin(angle), 0.0f);
}

// A 16 x 16 grid around the arena's middle.
Vector3 OnTheGrid(int i) {
    // i % 16 is the column and i / 16 the row, 3.8 units apart: 17 lands on (13.8, 13.8) and 255
    // on (67, 67). The 200 elites use the same grid and end at row 12, column 7.
    return Vector3(10.0f + static_cast<float>(i % 16) * 3.8f, 10.0f + static_cast<float>(i / 16) * 3.8f,
                   0.0f);
}

// The walked circle's point at a step: radius 25 around the arena's middle, 0.01 rad a step, which
// is 0.25 units a step and a full turn in about 628 steps. It depends on the step number alone, so
// whoever asks at the same step gets the same point.
Vector3 Walk(long step) {
    const float angle = static_cast<float>(step) * 0.01f;
    return Vector3(BattleArena::kSide / 2.0f + 25.0f * std::cos(angle),
                   BattleArena::kSide / 2.0f + 25.0f * std::sin(angle), 0.0f);
}

constexpr int kElites = 200;
constexpr int kEliteRow = 9101;
// Shared out evenly, this is 25 hits a step on each of the 200 elites.
constexpr int kEliteHitsPerStep = 5000;
constexpr int kEliteSteps = 30;

// The sample's enemy tables with row 101 copied as the elite row: EliteZako, 1 000 000 HP.
void AddEliteRow(KorvoMasterData::MasterDataWrittenTables& tables) {
    // The elite row has to stand in the same set of tables as the rest of the enemy data, so the
    // sample's lists are copied over first and the row is added to the copy. Without a row 101
    // nothing is added.
    const MasterDataManager& sample = *MasterDataManager::Instance();
    tables.lists.masterDataEnemies = *sample.GetEnemies();
    tables.lists.masterEnemyAttacks = *sample.GetEnemyAttacks();
    tables.lists.masterEnemyDamageTypes = *sample.GetMasterEnemyDamageTypes();
    tables.lists.masterDataExpPieces = *sample.GetExpPieces();
    tables.lists.masterDataAdjustBattleBalances = *sample.GetAdjustBattleBalances();
    tables.lists.masterEnemyShieldLevels = *sample.GetEnemyShieldLevels();
    tables.lists.masterEnemyShieldDamageRates = *sample.GetEnemyShieldDamageRates();
    tables.lists.masterEnemyBlowupParams = *sample.GetMasterEnemyBlowupParams();
    for (const KorvoMasterData::MasterEnemy& row : *tables.lists.masterDataEnemies)
        if (row.id == 101) {
            // Copied before the push_back below, which can move the list's storage and leave row
            // dangling.
            KorvoMasterData::MasterEnemy elite = row;
            elite.id = kEliteRow;
            elite.category = static_cast<int>(EnemyDefs::Category::EliteZako);
            elite.hp = 1'000'000;
            tables.lists.masterDataEnemies->push_back(elite);
            // The loop must end here: the push_back may have invalidated the iterators it runs on.
            break;
        }
}

void AddCanvas(CanvasManager& canvases, CanvasManager::Kind kind, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    canvases.RegisterCanvas(kind, object->AddComponent<Canvas>());
}

}  // namespace

// Builds the full battle, adds the bosses and waits until they move before timing, so that their
// entrance is not measured. The attacks are counted in separate steps afterwards, which keeps the
// counting out of the reported times.
void BM_BossesInTheBattleStep(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        // The arena lives in a block of its own so that it is destroyed before ResetForTests runs
        // at the end.
        BattleArena battle(clock);
        RegisterShotTemplate(battle);
        battle.Populate();
        const ObjectTemplate shape = PrepareBosses(battle);
        // The players go to the middles of their quarters first, since AroundThePlayers places the
        // bosses about those same points and not about the players' actual positions.
        for (int i = 0; i < BattleArena::kPlayers; ++i)
            battle.owners[static_cast<std::size_t>(i)]->transform()->SetPosition(QuarterMiddle(i));
        const std::vector<EnemySpineMiddleBossObject*> bosses =
            MakeBosses(battle, shape, 16, AroundThePlayers);
        // 16 is four bosses for each of the 4 players; a shorter list means that one could not be
        // made.
        if (bosses.size() != 16 || !StepUntilMoving(battle, bosses)) {
            state.SkipWithError("the bosses did not come to AIMove");
        } else {
            // The bosses' twins join the arena's own before the timing, so that the physics-only
            // steps carry the bosses' bodies too.
            for (EnemySpineMiddleBossObject* boss : bosses)
                battle.twins.emplace_back(*boss->gameObject());
            int attacks = 0;
            // The event each boss showed at the previous step. An attack is counted only when the
            // event changes to Attack, so one that lasts 40 steps counts once; two in a row with
            // no other event seen between them also count once.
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
            // Attacks of all the bosses together over the three counted seconds: 24 attacks give 8
            // per second.
            state.counters["boss_attacks_per_s"] = attacks / 3.0;
            // The shots out after the last counted step, not the peak over the run.
            state.counters["boss_shots_lent"] = Lent(battle);
            if (attacks == 0) state.SkipWithError("no boss attacked");
        }
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BossesInTheBattleStep)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every iteration runs kSteps with the real bosses and then kSteps with their twins standing in.
// The two durations keep the halves apart, while the benchmark's own time covers both; the swaps
// and checks are done with its timer paused.
void BM_BossesInAIMoveAgainstBareBodies(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        BattleArena battle(clock);
        RegisterShotTemplate(battle);
        // Populate is not called here, as the crowd and its bullets are not wanted, so the pools
        // are made directly; the shots' template must already be registered and their own pool
        // comes after.
        battle.ingame->InitializePools(IngameManagerBase::PoolDemand{}, 10);
        const ObjectTemplate shape = PrepareBosses(battle);
        // All the players stand on one point and later walk together, so the chase is the same
        // whichever of them a boss picks as its target.
        for (Player* player : battle.owners)
            player->transform()->SetPosition(Walk(0));
        const std::vector<EnemySpineMiddleBossObject*> bosses = MakeBosses(battle, shape, 256, OnTheGrid);
        if (bosses.size() != 256 || !StepUntilMoving(battle, bosses)) {
            state.SkipWithError("the bosses did not come to AIMove");
        } else {
            std::vector<BareTwin> twins;
            // Kept apart from battle.twins because the loop below does the swapping itself with
            // StandIn and StandOut.
            for (EnemySpineMiddleBossObject* boss : bosses)
                twins.emplace_back(*boss->gameObject());
            // One speed serves every twin, since all the bosses are made from the same row.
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
                // An attack would take a boss out of AIMove, so the cool time is put far beyond
                // the length of the run at the start of each iteration.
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
                // Looked at once, after the timed steps: a boss found out of AIMove means the boss
                // time may hold more than the chase, and the run is failed at the end.
                for (const EnemySpineMiddleBossObject* boss : bosses)
                    attacks += boss->IsMoving() ? 0 : 1;
                handlerCalls = 0;
                for (BareTwin& twin : twins)
                    twin.StandIn(&handlerCalls);
                // Made once the twins stand in, one pusher for the body of the twin with the same
                // index.
                std::vector<IngameUtility::AcceleratorLight> pushers;
                pushers.reserve(twins.size());
                for (BareTwin& twin : twins)
                    pushers.emplace_back(*twin.Body());
                // The swapped colliders join the simulation in this step, which is therefore kept
                // out of the timing.
                battle.RunStep();
                state.ResumeTiming();
                start = BenchClock::now();
                for (int s = 0; s < BattleArena::kSteps; ++s) {
                    walk();
                    // The step number has not moved since walk(), so this is exactly where the
                    // players were just put.
                    const Vector3 target = Walk(battle.step);
                    for (std::size_t i = 0; i < twins.size(); ++i) {
                        const Vector2 p = twins[i].Body()->position();
                        // The unit direction to the target times the boss's speed: a twin 3 units
                        // left of the target and 4 below it is pushed along (0.6, 0.8), at speed 2
                        // with (1.2, 1.6).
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
                    // Contact handlers running during the bare steps would make them more than
                    // physics, so their time could not serve as the yardstick. SkipWithError does
                    // not leave the loop by itself, hence the break.
                    state.SkipWithError("a boss heard contacts while its twin stood in");
                    break;
                }
                // The bosses' colliders come back in this untimed step, so the next iteration
                // starts with them already in the simulation.
                battle.RunStep();
                state.ResumeTiming();
            }
            benchtiming::ReportStepsBesideBare(state, "ms_boss_step", bossTime, bareTime,
                                               BattleArena::kSteps);
            // Bosses that are moving and have a player as target after the last iteration. It is
            // only reported: a number below 256 does not fail the run.
            int chasing = 0;
            for (const EnemySpineMiddleBossObject* boss : bosses)
                chasing += boss->IsMoving() && boss->HatePlayerId() > 0 ? 1 : 0;
            state.counters["chasing"] = chasing;
            if (attacks > 0) state.SkipWithError("a boss left AIMove");
        }
    }
    PlayerLoop::ResetForTests();
}
// With no fixed iteration count the library chooses one and may call the function several times;
// each call builds its scene anew.
BENCHMARK(BM_BossesInAIMoveAgainstBareBodies)->Unit(benchmark::kMillisecond);

// The gauged steps run in the benchmark loop; then the gauges are destroyed and as many steps run
// again on the same elites. Both parts go through hitSteps, so that the gauges are the difference
// between them.
void BM_GaugedEliteMonstersTakingHits(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    RenderServer::Install(std::make_unique<NullRenderDevice>());
    {
        BattleArena battle(clock);
        battle.ingame->InitializePools(IngameManagerBase::PoolDemand{}, 10);
        KorvoMasterData::MasterDataWrittenTables tables;
        AddEliteRow(tables);
        // Must come before the elites are made, because their row is the one added to these
        // tables.
        battle.enemyManager->SetupMasterTables(tables);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(10.0f);
        cameraObject->transform()->SetPosition(
            Vector3(BattleArena::kSide / 2.0f, BattleArena::kSide / 2.0f, -10.0f));
        auto* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        AddCanvas(*canvases, CanvasManager::Kind::MapObjectUI, "MapObjectUI");
        AddCanvas(*canvases, CanvasManager::Kind::GameControll, "GameControll");
        benchcatalogue::RegisterContentTemplate(*battle.ingame,
                                                IngameManagerDefs::LoadedObjects::EnemyHpGauge);
        RegisterInGameDataAssets();
        AssetSystem::AddBuiltInCatalogue();
        GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        Task<void> colours =
            battle.ingame->LoadInGameColorsAsync(std::string(IngameManagerBase::InGameColorsPath));
        // The load completes in the course of the steps, so the loop drives them until it has. The
        // bound of 120 steps keeps a load that does not finish from holding the bench here
        // forever.
        for (int i = 0; i < 120 && !colours.IsCompleted(); ++i)
            battle.RunStep();
        colours.GetResult();

        benchbosses::SpawnerMapArena arena(kElites);
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        std::vector<EnemyObject*> elites;
        // References rather than plain pointers, because a gauge can be destroyed while the list
        // is still in use; every reader tests Get() first.
        std::vector<ObjectRef<EnemyHPGauge>> gauges;
        for (int i = 0; i < kElites; ++i) {
            EnemyObject* elite =
                enemyarena::SetUpSampleEnemy(shape, battle.scene.registry, arena, kEliteRow, OnTheGrid(i), 1,
                                             static_cast<std::uint16_t>(i + 1));
            // The first failure ends the loop; the short list is then reported by the check below,
            // as is an elite that came without a gauge.
            if (!elite) break;
            arena.Add(*elite);
            elites.push_back(elite);
            if (EnemyHPGauge* gauge = elite->GaugeObject()) gauges.emplace_back(gauge);
        }
        // The gauges start hidden; shown as a monster's entrance end shows them.
        battle.RunStep();
        for (const ObjectRef<EnemyHPGauge>& gauge : gauges)
            if (gauge.Get()) gauge.Get()->SetDisplayFlag(true);
        battle.RunStep();
        const auto shown = [&gauges] {
            int n = 0;
            for (const ObjectRef<EnemyHPGauge>& gauge : gauges)
                n += gauge.Get() && gauge.Get()->IsDisplayed() ? 1 : 0;
            return n;
        };
        if (elites.size() != kElites || shown() != kElites) {
            state.SkipWithError("the elites' gauges are not all shown");
        } else {
            // The spear's row with a re-hit window of one frame: every hit of a step lands.
            KorvoMasterData::MasterSkillEffect spear = battle.skills->GetSkillEffectMaster(3201);
            // spear is a copy, so the shorter window stays in this bench. It must be set before
            // GetLevelParams, which works the hit parameters out from this row.
            spear.hit_repeat_sec = 167;
            const auto params = SkillManager::GetLevelParams(
                battle.owners.front(), spear, static_cast<Skill::Kind>(spear.skill_id), spear.level);
            long hits = 0, accepted = 0;
            // Runs on from one hitSteps call to the next, so that the attack uids go on instead of
            // starting again at 1.
            int step = 0;
            // Steps of the hits and their frame, timed together.
            const auto hitSteps = [&](int steps) {
                BenchClock::duration time{};
                for (int s = 0; s < steps; ++s, ++step) {
                    const BenchClock::time_point start = BenchClock::now();
                    for (int h = 0; h < kEliteHitsPerStep; ++h) {
                        // The hits go round the elites: h % 200 is the elite and h / 200, from 0
                        // to 24, the round.
                        EnemyObject* elite = elites[static_cast<std::size_t>(h % kElites)];
                        // Each round has its own uid, so one elite's 25 hits in a step do not
                        // refuse each other. Step 0 uses 1 to 25 and step 1 uses 26 to 50; step 10
                        // uses 251 to 255 and then 1 to 20. The uid is never 0, and one comes back
                        // only after about ten steps, well past the one-frame window.
                        const auto uid = static_cast<std::uint8_t>((step * 25 + h / kElites) % 255 + 1);
                        // A refused hit still counts in hits, which is what accepted_share
                        // measures.
                        if (!elite->IsPossibleDamage(uid)) continue;
                        elite->Damage(*params, 1, 0, 0.0f, 0, uid, false, std::nullopt,
                                      DamageDefs::Enemy::None);
                        ++accepted;
                    }
                    battle.RunStep();
                    time += BenchClock::now() - start;
                    hits += kEliteHitsPerStep;
                }
                // Healed after the timed steps, so that the next call does not start from the
                // damage of this one: 30 steps bring each elite up to 750 hits.
                for (EnemyObject* elite : elites)
                    elite->HealHpRate(1.0f, false);
                return time;
            };
            BenchClock::duration gaugedTime{}, ungaugedTime{};
            for (auto _ : state)
                gaugedTime += hitSteps(kEliteSteps);
            // The highest bar index any gauge has reached, read while the gauges still exist.
            int colourIndex = 0;
            for (const ObjectRef<EnemyHPGauge>& gauge : gauges)
                colourIndex =
                    std::max(colourIndex, gauge.Get() ? gauge.Get()->GetCurrentGaugeColorIndex() : 0);
            // Taken before the gauges are destroyed, after which the count would be 0.
            const bool allShown = shown() == kElites;
            for (const ObjectRef<EnemyHPGauge>& gauge : gauges)
                if (gauge.Get()) Destroy(gauge.Get()->gameObject());
            // Lets the destruction take effect outside the timing.
            battle.RunStep();
            // As many steps as all the iterations together, in one call: 10 iterations are matched
            // by 300 steps. It runs after the benchmark loop, so the library's own time does not
            // include it.
            ungaugedTime = hitSteps(static_cast<int>(state.iterations()) * kEliteSteps);
            benchtiming::ReportStepsBesideBare(state, "ms_gauged_step", gaugedTime, ungaugedTime,
                                               kEliteSteps);
            // The bare step here is the same hits without gauges.
            state.counters["ms_ungauged_step"] = state.counters["ms_bare_step"];
            state.counters["x_of_ungauged"] = state.counters["x_of_bare"];
            // Erased once copied, so that the same figures are not reported under two names.
            state.counters.erase("ms_bare_step");
            state.counters.erase("x_of_bare");
            // Covers the gauged and the ungauged steps together.
            state.counters["accepted_share"] = static_cast<double>(accepted) / static_cast<double>(hits);
            state.counters["top_bar_index"] = colourIndex;
            if (!allShown) state.SkipWithError("a gauge went during the hits");
            // With under half of the hits landing, the step would mostly measure refusals: 2400
            // accepted of 5000 fails, 2500 passes.
            if (accepted * 2 < hits) state.SkipWithError("most hits were refused");
        }
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GaugedEliteMonstersTakingHits)->Unit(benchmark::kMillisecond);
