// The skill processes of 4 players in the arena of bench_battle_step: 1 000 enemies of row 101 on
// quest 10002's first map, found by the players' process hosts each step, hit by the objects lent
// from their real pools.
// - WandRock (each player the fire wand at level 5: three fireballs a cycle, each exploding where it
//   ends, and Rock at level 5: three rocks a cycle) and SpearThunder (each the spear and Thunder at
//   level 5: a thrust, four fire balls and five strikes a cycle): ms per fixed step with the
//   processes running (`ms_process_step`) beside the same arena's step with them removed and their
//   objects back in the pools (`ms_arena_step`), in the same run, and their ratio `x_of_arena`;
//   `objects_lent` counts the objects lent per step.
// - CommonSkills1 (the common skills of the shots, rings, stones, hammers, whips, breath and force
//   fields, each player four of them at their top level): ms per fixed step of the battle
//   (`ms_battle_step`) beside the physics-only step of the same bodies in the same run
//   (`ms_physics_step`: after the battle each body in play stands aside for a bare twin, as in
//   bench_battle_step), their ratio `x_of_physics`, and beside the arena's step before the
//   processes start (`ms_arena_step`, `x_of_arena`); `objects_lent` per step and the heap
//   allocations per battle step after the first cycle (`allocations_per_step`) and per arena step.
// - FriendlyFire (each player MitigationShield, FireArrow and Landmine at level 5, its hurt box on,
//   the monsters touching it, the players kept at full HP, and 500 heal bullets of the diffusion
//   heal crossing the players back and forth, 125 through each, turning every 2 s): the same
//   figures as CommonSkills1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchAllocationCounter.h"
#include "BenchBattleScene.h"
#include "BenchCatalogue.h"
#include "BenchColliderTwins.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "assets/AssetCrateManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/Clock.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/TilemapComponents.h"
#include "engine/timeline/TimelineComponents.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/catalogue/pools/StandInAttackObject.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/FieldComponents.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillComponents.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/HealBullet/PlayerHealBullet.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"
#include "masterdata/tables/SkillTables.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using Kind = IngameManagerDefs::LoadedObjects;
constexpr int kEnemies = 1000;
constexpr int kPlayers = 4;
constexpr int kSide = 80;
constexpr int kSteps = 120;
// The steps before the timed ones of CommonSkills1: past every skill's first cycle.
constexpr int kFirstCycleSteps = 300;
// The skills a player runs; a kind joins a bench with one line.
struct BenchSkill {
    SkillDefs::Kind kind;
    int level;
};
using SkillLine = std::vector<BenchSkill>;
const SkillLine kWandRockSkills = {
    {SkillDefs::Kind::FireWand, 5},
    {SkillDefs::Kind::Rock, 5},
};
const SkillLine kSpearThunderSkills = {
    {SkillDefs::Kind::ExSpear, 5},
    {SkillDefs::Kind::Thunder, 5},
};
// Each player's four of the common skills I: the normal kinds at level 5, the evolved at 1.
const std::vector<SkillLine> kCommonSkills1 = {
    {{SkillDefs::Kind::Shotgun, 5},
     {SkillDefs::Kind::ForceField, 5},
     {SkillDefs::Kind::Stone, 5},
     {SkillDefs::Kind::Whip, 5}},
    {{SkillDefs::Kind::SpreadAim, 5},
     {SkillDefs::Kind::ThunderHammer, 5},
     {SkillDefs::Kind::Hadou, 5},
     {SkillDefs::Kind::ZenhouiKakusan, 5}},
    {{SkillDefs::Kind::WaterBreath, 5},
     {SkillDefs::Kind::Stun, 5},
     {SkillDefs::Kind::EvolvedGatlinggun, 1},
     {SkillDefs::Kind::EvolvedDField, 1}},
    {{SkillDefs::Kind::WindWhip, 1},
     {SkillDefs::Kind::EvolvedSpreadAim, 1},
     {SkillDefs::Kind::EvolvedZenhouiKakusan, 1},
     {SkillDefs::Kind::EvolvedThunderHammer, 1}},
};
const SkillLine kFriendlyFireSkills = {
    {SkillDefs::Kind::MitigationShield, 5},
    {SkillDefs::Kind::FireArrow, 5},
    {SkillDefs::Kind::Landmine, 5},
};
// The heal bullets of FriendlyFire and the steps between their turns (2 s).
constexpr int kHealBullets = 500;
constexpr int kHealTurnSteps = 120;

// What a bench of the physics-only step runs: the players' skills and, for the friendly fire, the
// players' hurt boxes (the monsters touch them; the players are kept at full HP) and heal bullets
// crossing the players.
struct PhysicsBench {
    std::vector<SkillLine> skillsByPlayer;
    bool hurtBoxes = false;
    int healBullets = 0;
};
const PhysicsBench kCommonSkills1Bench{kCommonSkills1};
const PhysicsBench kFriendlyFireBench{{kFriendlyFireSkills}, true, kHealBullets};

Vector3 Spot(int i, int perRow, float spacing) {
    return Vector3(1.0f + static_cast<float>(i % perRow) * spacing,
                   1.0f + static_cast<float>(i / perRow) * spacing, 0.0f);
}

template <class Done>
bool RunUntil(ManualClock* clock, Done done, int frames) {
    for (int i = 0; i < frames && !done(); ++i)
        benchbattle::RunFrame(clock);
    return done();
}

// The arena of the skill benches: the managers on the sample master data, quest 10002's first map,
// the pools of the skills' classes (the objects of the attack-object table, as their classes
// reserve them, four players' worth), 1 000 enemies of row 101 and the 4 players, player i holding
// exactly the skills of line i of its lists (the last line for the players beyond them), their process hosts
// following them once StartGaming has set the Gaming state. With hurt boxes the players get theirs
// and their shields' copy manager, and BattleStep heals them too; `healBullets` heal bullets get a
// pool. Ready when error() is empty.
class SkillBenchScene {
  public:
    SkillBenchScene(ManualClock* clock, const std::vector<SkillLine>& skillsByPlayer, bool hurtBoxes = false,
                    int healBullets = 0)
        : clock_(clock),
          hurtBoxes_(hurtBoxes),
          registryInstall_(RegisteredComponents(registry_)),
          resourcesInstall_(resources_) {
        AssetSystem::AddBuiltInCatalogue();
        // The battle's layer matrix, as the quest start applies it (the monsters pass through the
        // players' bodies and stay round them).
        InGameLayerCollision::Apply();
        GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        benchbattle::CreateGameAndMasterData();
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        auto* skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        auto* enemyManager = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemyManager->StartIngame();
        ingame = GameObject::Create("IngameManager")->AddComponent<benchcatalogue::BenchIngameManager>();
        auto* maps = GameObject::Create("MapManager")->AddComponent<MapManager>();
        benchbattle::RunFrame(clock);
        benchbattle::RunFrame(clock);
        maps->SetRandomSeed(7);
        maps->SetupQuestAreaResourceList(10002);
        maps->SetMapObjectByQuestId(false);
        if (!RunUntil(
                clock, [&] { return maps->GetStatus() == MapManager::Phase::Stable; }, 600)) {
            error_ = "the map did not load";
            return;
        }
        maps->SetMapProgressInfoByHost(1, 0, 0, MapManager::MapSyncPhase::ChangeMap);
        if (!RunUntil(
                clock, [&] { return maps->StabledMapId() == 1; }, 600) ||
            !skills->IsStable()) {
            error_ = "the map or the skills are not stable";
            return;
        }
        MapObject* map = maps->GetCurrentMapObject();

        for (Kind kind : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                          Kind::EnemyDisappearEffect_GeneralPurpose})
            benchcatalogue::RegisterTemplate(*ingame, kind, "");
        for (Kind kind : {Kind::PlayerBurstAttack, Kind::PlayerBurstAttackIndirect})
            benchcatalogue::RegisterTemplate(*ingame, kind, R"({"type": "StandInAttackObject"})");
        if (hurtBoxes) benchcatalogue::RegisterContentTemplate(*ingame, Kind::PlayerDamageCollision);
        IngameManagerBase::PoolDemand demand;
        if (healBullets > 0) {
            benchcatalogue::RegisterContentTemplate(*ingame, Kind::TapSkillDiffusionHealBullet);
            demand.mainSkills.emplace_back(Kind::TapSkillDiffusionHealBullet, healBullets);
        }
        for (const SkillLine& line : skillsByPlayer)
            for (const BenchSkill& skill : line)
                for (const LoadingTarget::Pair& pair :
                     SkillProcessTable::Default().Find(skill.kind)->ReservedAttack()) {
                    // The objects of the attack-object table (the wand's shockwave ring is not lent).
                    const bool known =
                        std::any_of(pools.begin(), pools.end(),
                                    [&](const LoadingTarget::Pair& p) { return p.kind == pair.kind; });
                    if (known || !AttackObjectTable::Default().Find(pair.kind)) continue;
                    benchcatalogue::RegisterContentTemplate(*ingame, pair.kind);
                    demand.mainSkills.emplace_back(pair.kind, pair.count * kPlayers);
                    pools.push_back(pair);
                }
        ingame->InitializePools(demand, 10);

        arena_ = std::make_unique<enemyarena::OpenArena>(kSide);
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        for (int i = 0; i < kEnemies; ++i) {
            auto id = static_cast<std::uint16_t>(i + 1);
            EnemyObject* enemy =
                enemyarena::SetUpSampleEnemy(shape, registry_, *arena_, 101, Spot(i, 40, 1.95f), 0, id);
            map->GetEnemyDictionary().GetOrAdd(1).Set(id, enemy);
            enemies.push_back(enemy);
        }

        PlayerSkillProcesser::InstallAsHostFactory();
        players->SetMultiPlayFlag(false, false, 0);
        for (int id = 1; id <= kPlayers; ++id) {
            Player* player = benchplayers::MakeSamplePlayer(registry_, id, 1 + (id - 1) % 3);
            players->AddPlayer(player);
            player->StartupAtNewMap(1);
            player->SetStateEvent(Player::StateEventId::Control);
            // One player in each quarter of the crowd.
            spots_.emplace_back(id % 2 == 1 ? 20.0f : 58.0f, id <= 2 ? 12.0f : 37.0f, 0.0f);
            player->transform()->SetPosition(spots_.back());
            const SkillLine& line =
                skillsByPlayer[std::min(static_cast<std::size_t>(id - 1), skillsByPlayer.size() - 1)];
            // Exactly the line's skills (the weapon's of the player's set-up goes).
            player->playerSkills->DebugResetAttackSkills();
            for (const BenchSkill& skill : line) {
                player->playerSkills->SetAttackSkillLevel(skill.kind, skill.level);
                tallied_.emplace_back(player->gameObject()->GetComponent<PlayerSkillProcesser>(), skill.kind);
            }
            party.push_back(player);
        }
        // The frame caches and the shields' copy manager, no further player.
        if (hurtBoxes) players->InstancePlayers({}, 0, kPlayers);
        players->SwitchCurrentPlayerObject(1);
        game = GameManager::Instance();
        // The hosts subscribe to the quest flow when they start, at the next frame.
        benchbattle::RunFrame(clock);
    }

    // The quest flow enters Gaming: the hosts start their processes.
    void StartGaming() {
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        benchbattle::RunFrame(clock_);
    }

    const std::string& error() const { return error_; }
    // One fixed step with the enemies healed first (so that the crowd stays), and the players when
    // the monsters touch them. The players stay on their spots: the crowd stands outside the map's
    // walkable cells, whence a player's own watch would bring it back to the map's start.
    void BattleStep() {
        for (EnemyObject* enemy : enemies)
            if (!enemy->isDead) enemy->SetHpWithRate(1.0f);
        for (std::size_t i = 0; i < party.size(); ++i) {
            party[i]->transform()->SetPosition(spots_[i]);
            if (hurtBoxes_) party[i]->statuses.SetCurrentHp(party[i]->statuses.MaxHp);
        }
        benchbattle::RunFrame(clock_);
    }
    // The objects the processes have lent so far.
    int Lent() const {
        int count = 0;
        for (const auto& [host, kind] : tallied_)
            count += host->GetTally(kind).lent;
        return count;
    }
    // The pools' idle objects over their capacity.
    double IdleShare() const {
        int idle = 0, capacity = 0;
        for (const LoadingTarget::Pair& pair : pools) {
            idle += ingame->Pool()->attackSkillPools().CountInactive(pair.kind);
            capacity += pair.count * kPlayers;
        }
        return static_cast<double>(idle) / capacity;
    }

    benchcatalogue::BenchIngameManager* ingame = nullptr;
    GameManager* game = nullptr;
    std::vector<EnemyObject*> enemies;
    std::vector<Player*> party;
    std::vector<LoadingTarget::Pair> pools;

  private:
    static ComponentRegistry& RegisteredComponents(ComponentRegistry& registry) {
        RegisterEngineComponents(registry);
        RegisterAnimComponents(registry);
        RegisterTimelineComponents(registry);
        RegisterTilemapComponents(registry);
        RegisterInGameCoreComponents(registry);
        RegisterInGameCatalogueComponents(registry);
        RegisterCatalogueStandIns(registry);
        RegisterFieldComponents(registry);
        RegisterPlayerComponents(registry);
        RegisterEnemyComponents(registry);
        RegisterAttackSkillComponents(registry);
        return registry;
    }

    ManualClock* clock_;
    bool hurtBoxes_;
    ComponentRegistry registry_;
    const Installed<const ComponentRegistry>::Scope registryInstall_;
    benchcatalogue::CommonResources resources_;
    const Installed<ISkillCommonResources>::Scope resourcesInstall_;
    const Installed<IMitigationShieldGenerator>::Scope shieldGenerator_{
        PlayerSkillProcessMitigationShield::ShieldGenerator()};
    std::unique_ptr<enemyarena::OpenArena> arena_;
    std::vector<std::pair<PlayerSkillProcesser*, SkillDefs::Kind>> tallied_;
    std::vector<Vector3> spots_;
    std::string error_;
};

}  // namespace

void BM_SkillProcessesBesideTheArenaStep(benchmark::State& state, const SkillLine& benchSkills) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        SkillBenchScene scene(clock, std::vector<SkillLine>{benchSkills});
        if (!scene.error().empty()) {
            state.SkipWithError(scene.error().c_str());
            return;
        }
        scene.StartGaming();
        BenchClock::duration processTime{}, arenaTime{};
        int lentInTimedSteps = 0;
        for (auto _ : state) {
            const int before = scene.Lent();
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                scene.BattleStep();
            processTime += BenchClock::now() - start;
            lentInTimedSteps += scene.Lent() - before;

            state.PauseTiming();
            scene.game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
            benchbattle::RunFrame(clock);
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                scene.BattleStep();
            arenaTime += BenchClock::now() - start;
            state.PauseTiming();
            scene.game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
            state.ResumeTiming();
        }

        const double steps = static_cast<double>(state.iterations()) * kSteps;
        const double processMs = benchtiming::Nanoseconds(processTime) / steps / 1e6;
        const double arenaMs = benchtiming::Nanoseconds(arenaTime) / steps / 1e6;
        state.counters["ms_process_step"] = processMs;
        state.counters["ms_arena_step"] = arenaMs;
        state.counters["x_of_arena"] = processMs / arenaMs;
        state.counters["objects_lent"] = static_cast<double>(lentInTimedSteps) / steps;
        state.counters["idle_after_clear"] = scene.IdleShare();
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK_CAPTURE(BM_SkillProcessesBesideTheArenaStep, WandRock, kWandRockSkills)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideTheArenaStep, SpearThunder, kSpearThunderSkills)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Steps timed (with their heap allocations counted).
struct TimedSteps {
    BenchClock::duration time{};
    long allocations = 0;
    long steps = 0;

    template <class Step>
    void Run(int count, Step step) {
        const long allocatedBefore = benchalloc::allocations.load();
        benchalloc::counting = true;
        const BenchClock::time_point start = BenchClock::now();
        for (int s = 0; s < count; ++s)
            step();
        time += BenchClock::now() - start;
        benchalloc::counting = false;
        allocations += benchalloc::allocations.load() - allocatedBefore;
        steps += count;
    }
    double Ms() const { return benchtiming::Nanoseconds(time) / static_cast<double>(steps) / 1e6; }
    double AllocationsPerStep() const {
        return static_cast<double>(allocations) / static_cast<double>(steps);
    }
};

namespace {

// Heal bullets of the diffusion heal's row living through the bench and healing a member once a
// second, a share of them on lines through each player of the scene, starting near it and flying
// across it; Step turns them all round every kHealTurnSteps steps.
class CrossingHealBullets {
  public:
    CrossingHealBullets(SkillBenchScene& scene, int count) {
        if (count == 0) return;
        row_ = SkillManager::Instance()->GetSkillEffectMaster(8701);
        row_.life_time = 100000000;
        row_.speed_rate = 30000;
        row_.penetration_count = 0;
        for (Player* owner : scene.party)
            params_.push_back(std::make_unique<Skill::LevelParams>(
                owner, &row_, SkillDefs::Kind::TapSkillDiffusionHeal, 1));
        const int players = static_cast<int>(scene.party.size());
        for (int i = 0; i < count; ++i) {
            const int owner = i % players;
            const Player* player = scene.party[static_cast<std::size_t>(owner)];
            const float angle = static_cast<float>((i * 47) % 360);
            const float radians = angle * Mathf::Deg2Rad;
            const float distance = 0.5f + static_cast<float>(i % 7) * 0.4f;
            const Vector3 start = player->GetCenterPosition() +
                                  Vector3(std::cos(radians) * distance, std::sin(radians) * distance, 0.0f);
            auto* bullet = scene.ingame->LendOrInstantiate<PlayerHealBullet>(
                Kind::TapSkillDiffusionHealBullet, start, Quaternion::identity, nullptr);
            // Towards the player and past it.
            bullet->Setup(owner + 1, 10.0f, 0.0f, start, angle + 180.0f,
                          params_[static_cast<std::size_t>(owner)].get(), true);
            bullets_.push_back(bullet);
        }
    }
    void Step() {
        if (++steps_ % kHealTurnSteps != 0) return;
        for (PlayerHealBullet* bullet : bullets_)
            bullet->initialAngle += 180.0f;
    }

  private:
    KorvoMasterData::MasterSkillEffect row_;
    std::vector<std::unique_ptr<Skill::LevelParams>> params_;
    std::vector<PlayerHealBullet*> bullets_;
    long steps_ = 0;
};

}  // namespace

// Before the quest is Gaming the arena steps without processes; then the battle runs on through
// the iterations, past its first cycle; its physics-only twin after them, as many steps.
void BM_SkillProcessesBesideThePhysicsStep(benchmark::State& state, const PhysicsBench& bench) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        SkillBenchScene scene(clock, bench.skillsByPlayer, bench.hurtBoxes, bench.healBullets);
        if (!scene.error().empty()) {
            state.SkipWithError(scene.error().c_str());
            return;
        }
        TimedSteps arena, battle, physics;
        arena.Run(kSteps, [&] { scene.BattleStep(); });
        scene.StartGaming();
        CrossingHealBullets heals(scene, bench.healBullets);
        const auto battleStep = [&] {
            heals.Step();
            scene.BattleStep();
        };
        for (int s = 0; s < kFirstCycleSteps; ++s)
            battleStep();
        int lentInTimedSteps = 0;
        for (auto _ : state) {
            const int before = scene.Lent();
            battle.Run(kSteps, battleStep);
            lentInTimedSteps += scene.Lent() - before;
        }
        // The same bodies, bare: the first step (the colliders joining the simulation) is not timed.
        benchtwins::ColliderTwins twins;
        twins.Capture();
        twins.StandIn();
        benchbattle::RunFrame(clock);
        physics.Run(static_cast<int>(battle.steps), [&] { benchbattle::RunFrame(clock); });

        state.counters["ms_battle_step"] = battle.Ms();
        state.counters["ms_physics_step"] = physics.Ms();
        state.counters["x_of_physics"] = battle.Ms() / physics.Ms();
        state.counters["ms_arena_step"] = arena.Ms();
        state.counters["x_of_arena"] = battle.Ms() / arena.Ms();
        state.counters["objects_lent"] =
            static_cast<double>(lentInTimedSteps) / static_cast<double>(battle.steps);
        state.counters["allocations_per_step"] = battle.AllocationsPerStep();
        state.counters["allocations_per_arena_step"] = arena.AllocationsPerStep();
        state.counters["bodies"] = twins.Count();
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK_CAPTURE(BM_SkillProcessesBesideThePhysicsStep, CommonSkills1, kCommonSkills1Bench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideThePhysicsStep, FriendlyFire, kFriendlyFireBench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
