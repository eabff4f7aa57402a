// The skill processes of 4 players, each with the fire wand (FireWand at level 5: three fireballs
// a cycle, each exploding where it ends) and Rock at level 5 (three rocks a cycle), or each with
// the spear and Thunder at level 5 (a thrust, four fire balls and five strikes a cycle), in the
// arena of bench_battle_step: 1 000 enemies of row 101 on quest 10002's first map, found by the
// players' process hosts each step, hit by the objects lent from their real pools. Reported as ms
// per fixed step with the processes running (`ms_process_step`) beside the same arena's step with
// them removed and their objects back in the pools (`ms_arena_step`), in the same run, and their
// ratio `x_of_arena`; `objects_lent` counts the objects lent per step.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchCatalogue.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "assets/AssetCrateManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/TilemapComponents.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/catalogue/pools/StandInAttackObject.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/FieldComponents.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillComponents.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/framework/SkillProcessTable.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using Kind = IngameManagerDefs::LoadedObjects;
constexpr int kEnemies = 1000;
constexpr int kPlayers = 4;
constexpr int kSide = 80;
constexpr int kSteps = 120;
// The skills each player runs; a kind joins a bench with one line.
struct BenchSkill {
    SkillDefs::Kind kind;
    int level;
};
constexpr BenchSkill kWandRockSkills[] = {
    {SkillDefs::Kind::FireWand, 5},
    {SkillDefs::Kind::Rock, 5},
};
constexpr BenchSkill kSpearThunderSkills[] = {
    {SkillDefs::Kind::ExSpear, 5},
    {SkillDefs::Kind::Thunder, 5},
};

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

}  // namespace

void BM_SkillProcessesBesideTheArenaStep(benchmark::State& state, std::span<const BenchSkill> benchSkills) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ComponentRegistry registry;
        RegisterEngineComponents(registry);
        RegisterAnimComponents(registry);
        RegisterTilemapComponents(registry);
        RegisterInGameCoreComponents(registry);
        RegisterInGameCatalogueComponents(registry);
        RegisterCatalogueStandIns(registry);
        RegisterFieldComponents(registry);
        RegisterPlayerComponents(registry);
        RegisterEnemyComponents(registry);
        RegisterAttackSkillComponents(registry);
        const Installed<const ComponentRegistry>::Scope registryInstall(registry);
        benchcatalogue::CommonResources resources;
        const Installed<ISkillCommonResources>::Scope resourcesInstall(resources);
        AssetSystem::AddBuiltInCatalogue();
        GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        benchbattle::CreateGameAndMasterData();
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        auto* skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        auto* enemyManager = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemyManager->StartIngame();
        auto* ingame =
            GameObject::Create("IngameManager")->AddComponent<benchcatalogue::BenchIngameManager>();
        auto* maps = GameObject::Create("MapManager")->AddComponent<MapManager>();
        benchbattle::RunFrame(clock);
        benchbattle::RunFrame(clock);
        maps->SetRandomSeed(7);
        maps->SetupQuestAreaResourceList(10002);
        maps->SetMapObjectByQuestId(false);
        if (!RunUntil(
                clock, [&] { return maps->GetStatus() == MapManager::Phase::Stable; }, 600)) {
            state.SkipWithError("the map did not load");
            return;
        }
        maps->SetMapProgressInfoByHost(1, 0, 0, MapManager::MapSyncPhase::ChangeMap);
        if (!RunUntil(
                clock, [&] { return maps->StabledMapId() == 1; }, 600) ||
            !skills->IsStable()) {
            state.SkipWithError("the map or the skills are not stable");
            return;
        }
        MapObject* map = maps->GetCurrentMapObject();

        for (Kind kind : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                          Kind::EnemyDisappearEffect_GeneralPurpose})
            benchcatalogue::RegisterTemplate(*ingame, kind, "");
        for (Kind kind : {Kind::PlayerBurstAttack, Kind::PlayerBurstAttackIndirect})
            benchcatalogue::RegisterTemplate(*ingame, kind, R"({"type": "StandInAttackObject"})");
        IngameManagerBase::PoolDemand demand;
        std::vector<LoadingTarget::Pair> pools;
        for (const BenchSkill& skill : benchSkills)
            for (const LoadingTarget::Pair& pair :
                 SkillProcessTable::Default().Find(skill.kind)->ReservedAttack()) {
                // The objects of the attack-object table (the wand's shockwave ring is not lent).
                if (!AttackObjectTable::Default().Find(pair.kind)) continue;
                benchcatalogue::RegisterContentTemplate(*ingame, pair.kind);
                demand.mainSkills.emplace_back(pair.kind, pair.count * kPlayers);
                pools.push_back(pair);
            }
        ingame->InitializePools(demand, 10);

        enemyarena::OpenArena arena(kSide);
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        std::vector<EnemyObject*> enemies;
        for (int i = 0; i < kEnemies; ++i) {
            auto id = static_cast<std::uint16_t>(i + 1);
            EnemyObject* enemy =
                enemyarena::SetUpSampleEnemy(shape, registry, arena, 101, Spot(i, 40, 1.95f), 0, id);
            map->GetEnemyDictionary().GetOrAdd(1).Set(id, enemy);
            enemies.push_back(enemy);
        }

        PlayerSkillProcesser::InstallAsHostFactory();
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<PlayerSkillProcesser*> hosts;
        for (int id = 1; id <= kPlayers; ++id) {
            Player* player = benchplayers::MakeSamplePlayer(registry, id, 1 + (id - 1) % 3);
            players->AddPlayer(player);
            player->StartupAtNewMap(1);
            player->SetStateEvent(Player::StateEventId::Control);
            // One player in each quarter of the crowd.
            player->transform()->SetPosition(
                Vector3(id % 2 == 1 ? 20.0f : 58.0f, id <= 2 ? 12.0f : 37.0f, 0.0f));
            for (const BenchSkill& skill : benchSkills)
                player->playerSkills->SetAttackSkillLevel(skill.kind, skill.level);
            hosts.push_back(player->gameObject()->GetComponent<PlayerSkillProcesser>());
        }
        players->SwitchCurrentPlayerObject(1);
        GameManager* game = GameManager::Instance();
        const auto heal = [&enemies] {
            for (EnemyObject* enemy : enemies)
                if (!enemy->isDead) enemy->SetHpWithRate(1.0f);
        };
        const auto lent = [&] {
            int count = 0;
            for (PlayerSkillProcesser* host : hosts)
                for (const BenchSkill& skill : benchSkills)
                    count += host->GetTally(skill.kind).lent;
            return count;
        };
        // The hosts subscribe to the quest flow when they start, at the next frame.
        benchbattle::RunFrame(clock);
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        benchbattle::RunFrame(clock);

        BenchClock::duration processTime{}, arenaTime{};
        int lentInTimedSteps = 0;
        for (auto _ : state) {
            const int before = lent();
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s) {
                heal();
                benchbattle::RunFrame(clock);
            }
            processTime += BenchClock::now() - start;
            lentInTimedSteps += lent() - before;

            state.PauseTiming();
            game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
            benchbattle::RunFrame(clock);
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s) {
                heal();
                benchbattle::RunFrame(clock);
            }
            arenaTime += BenchClock::now() - start;
            state.PauseTiming();
            game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
            state.ResumeTiming();
        }
        int idle = 0, capacity = 0;
        for (const LoadingTarget::Pair& pair : pools) {
            idle += ingame->Pool()->attackSkillPools().CountInactive(pair.kind);
            capacity += pair.count * kPlayers;
        }

        const double steps = static_cast<double>(state.iterations()) * kSteps;
        const double processMs = benchtiming::Nanoseconds(processTime) / steps / 1e6;
        const double arenaMs = benchtiming::Nanoseconds(arenaTime) / steps / 1e6;
        state.counters["ms_process_step"] = processMs;
        state.counters["ms_arena_step"] = arenaMs;
        state.counters["x_of_arena"] = processMs / arenaMs;
        state.counters["objects_lent"] = static_cast<double>(lentInTimedSteps) / steps;
        state.counters["idle_after_clear"] = static_cast<double>(idle) / capacity;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK_CAPTURE(BM_SkillProcessesBesideTheArenaStep, WandRock, std::span<const BenchSkill>(kWandRockSkills))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SkillProcessesBesideTheArenaStep, SpearThunder,
                  std::span<const BenchSkill>(kSpearThunderSkills))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
