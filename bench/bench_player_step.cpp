// The fixed step of 4 players in Control (state machine, per-step process with the stick pushed,
// the status publication) after the frame's cache of targetable players and 1 000 nearest-player
// lookups on it (the enemies' targets), beside as many fixed steps of an empty ActionObject, in the
// same run; reported as ns per player step, ns per empty step and their ratio `x_of_empty`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "engine/anim/AnimComponents.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kPlayers = 4;
constexpr int kTargets = 1000;

struct PushedStick final : IVirtualStick {
    bool IsPushed() const override { return true; }
    Vector2 Offset() const override { return {0.7f, 0.7f}; }
};

// An actor whose fixed step does what an empty one does: reads its pause and its action delta.
class EmptyActor final : public ActionObject {
  public:
    float Step() { return IsPause() ? 0.0f : GetActionDT(); }
};

}  // namespace

void BM_PlayerStepAgainstEmptyActionObject(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        benchplayers::PlayerBenchScene scene;
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        auto* stick = GameObject::Create("Stick")->AddComponent<PushedStick>();
        benchbattle::RunFrame(clock);
        std::vector<Player*> party;
        std::vector<EmptyActor*> empties;
        for (int id = 1; id <= kPlayers; ++id) {
            Player* player = benchplayers::MakeSamplePlayer(scene.registry, id, (id - 1) % 3 + 1);
            player->virtualStick = stick;
            players->AddPlayer(player);
            player->SetStateEvent(Player::StateEventId::Control);
            party.push_back(player);
            empties.push_back(GameObject::Create("Empty")->AddComponent<EmptyActor>());
        }
        players->InstancePlayers({}, 0, kPlayers);  // the frame caches, no further player
        benchbattle::RunFrame(clock);

        BenchClock::duration playerTime{}, emptyTime{};
        float sink = 0.0f;
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            players->CachePlayerList();
            for (int i = 0; i < kTargets; ++i)
                if (Player* near = players->GetNearPlayer(Vector3(static_cast<float>(i % 40), 0, 0), 0.0f, 0))
                    sink += static_cast<float>(near->PlayerId);
            for (Player* player : party) {
                player->GetStateMachine()->Update();
                player->SetCutomProperties();
            }
            playerTime += BenchClock::now() - start;
            start = BenchClock::now();
            for (EmptyActor* empty : empties)
                sink += empty->Step();
            emptyTime += BenchClock::now() - start;
        }
        benchmark::DoNotOptimize(sink);
        const double steps = static_cast<double>(state.iterations()) * kPlayers;
        const double playerNs = std::chrono::duration<double, std::nano>(playerTime).count() / steps;
        const double emptyNs = std::chrono::duration<double, std::nano>(emptyTime).count() / steps;
        state.counters["ns_player_step"] = playerNs;
        state.counters["ns_empty_step"] = emptyNs;
        state.counters["x_of_empty"] = playerNs / emptyNs;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_PlayerStepAgainstEmptyActionObject);
