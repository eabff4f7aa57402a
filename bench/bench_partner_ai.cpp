// Three full partners of Meadow Party (10004, script group 3) deciding among 300 fire slimes set
// up on the quest's first map around them: each fixed step calls the three controllers'
// UpdateActorAI (movement, focus, and every 30 frame units the reflex and script layers and the
// sequences; every 60 the situation refresh that scans the map's enemies, items and players),
// beside the plain physics step of the same run (the Box2D world of the scene, its 300 slimes and
// the players, stepped alone). Reported as ms per fixed step of each (`ms_partner_ai_step`,
// `ms_physics_step`), their ratio `x_of_physics`, and `partners_with_a_target` at the end (the
// partners focused one of the slimes).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "BenchQuest.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "ai/NPCPlayerProcesser.h"
#include "engine/assets/AssetSystem.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/templates/SceneTemplate.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/IngameManager.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kQuest = 10004;
constexpr int kEnemies = 300;
constexpr int kSteps = 120;
constexpr int kMaxFrames = 6000;

std::vector<Player*> Partners() {
    std::vector<Player*> partners;
    for (const auto& [id, ref] : PlayerManager::Instance()->Players())
        if (Player* p = ref.Get(); p && p->IsFixedNpc() && p->NpcProcesser()) partners.push_back(p);
    return partners;
}

bool PartnersInControl() {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return false;
    const std::vector<Player*> partners = Partners();
    return partners.size() == 3 && std::all_of(partners.begin(), partners.end(), [](Player* p) {
               return p->GetCurrentStateEventId() == Player::StateEventId::Control;
           });
}

// The slimes on walkable cells of a ring 2 to 12 units around the user, 15 spawners of 20.
int SetUpEnemies(benchquest::QuestBench& bench, MapObject& map) {
    const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
    const Vector3 centre = PlayerManager::Instance()->CurrentPlayer()->GetCenterPosition();
    const MapAnalyzer* analyzer = map.GetMapAnalyzer();
    int made = 0;
    for (int i = 0; made < kEnemies && i < kEnemies * 20; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;
        const float radius = 2.0f + static_cast<float>(i % 41) * 0.25f;
        const Vector3 spot = centre + Vector3(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
        if (!analyzer->IsWalkablePosition(spot, MapAnalyzer::WallKind::WallAndDitch)) continue;
        const int spawnerId = 100 + made / 20;
        const auto enemyId = static_cast<std::uint16_t>(1 + made % 20);
        EnemyObject* enemy =
            enemyarena::SetUpSampleEnemy(shape, bench.registry, map, 101, spot, spawnerId, enemyId);
        if (!enemy) continue;
        map.GetEnemyDictionary().GetOrAdd(spawnerId).Set(enemyId, enemy);
        ++made;
    }
    return made;
}

}  // namespace

void BM_PartnerAiAgainstPhysics(benchmark::State& state) {
    benchquest::InstallQuestBenchServers("bench_partner_ai");
    InstallPartnerAI();
    {
        benchquest::QuestBench bench(kQuest, 3);
        // The sample deck's empty fourth slot takes its second character, as the third partner.
        InitialPlayerParamNetworkObject third = SampleDeck()[1];
        third.PlayerId = 4;
        bench.photon->GetHostPlayerDeck().SetParams(third);
        AssetSystem::LoadBuiltIn<SceneTemplate>("Assets/ProjectAssets/Scenes/Ingame.ostrel")
            ->Instantiate(bench.registry);
        for (int i = 0; i < kMaxFrames && !PartnersInControl(); ++i)
            bench.Frame();
        MapObject* map = MapManager::Instance() ? MapManager::Instance()->GetCurrentMapObject() : nullptr;
        if (!PartnersInControl() || !map) {
            state.SkipWithError("the partners did not take control");
            INPCPlayerProcesser::SetFactory(nullptr);
            benchquest::UninstallQuestBenchServers();
            return;
        }
        const int enemies = SetUpEnemies(bench, *map);
        bench.Frame();
        const std::vector<Player*> partners = Partners();
        b2World& world = PhysicsWorld2D::Get().world();
        BenchClock::duration aiTime{}, physicsTime{};
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                for (Player* partner : partners)
                    partner->NpcProcesser()->UpdateActorAI();
            aiTime += BenchClock::now() - start;
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                world.Step(1.0f / 60.0f, 8, 3);
            physicsTime += BenchClock::now() - start;
        }
        const double steps = static_cast<double>(state.iterations()) * kSteps;
        const double aiMs = benchtiming::Nanoseconds(aiTime) / steps / 1e6;
        const double physicsMs = benchtiming::Nanoseconds(physicsTime) / steps / 1e6;
        int focused = 0;
        for (Player* partner : partners)
            if (auto* normal = dynamic_cast<NPCPlayerProcesser_Normal*>(partner->NpcProcesser()))
                focused += normal->GetCurrentFocus().IsLost() ? 0 : 1;
        state.counters["enemies"] = enemies;
        state.counters["partners_with_a_target"] = focused;
        state.counters["ms_partner_ai_step"] = aiMs;
        state.counters["ms_physics_step"] = physicsMs;
        state.counters["x_of_physics"] = physicsMs > 0.0 ? aiMs / physicsMs : 0.0;
    }
    INPCPlayerProcesser::SetFactory(nullptr);
    benchquest::UninstallQuestBenchServers();
}
BENCHMARK(BM_PartnerAiAgainstPhysics)->Unit(benchmark::kMillisecond)->Iterations(5);
