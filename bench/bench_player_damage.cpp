// 10 000 Player::Damage calls per fixed step on a player in Control (the game-end, owner and HP
// checks, the invincibility chain, the re-hit history, defence and rates, the record of each
// attack id), beside as many plain HP subtractions, in the same run; reported as ns per damage
// call, ns per subtraction and their ratio `x_of_subtraction`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "BenchBattleScene.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "audio/AudioManager.h"
#include "audio/MainAudioMixer.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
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
// A player is brought into Control in an empty scene with a silent audio device, then hit in
// batches of ten thousand calls. Each iteration restores HP and clears the hit history untimed,
// times the batch, and then times an equally long loop of clamped subtractions. The sum of the
// calls' return values serves as proof that every hit was taken, since a rejected call would be
// cheaper and distort the ratio.
constexpr int kCallsPerStep = 10000;
// This is 1 073 741 824, which fits a 32-bit int and dwarfs the nominal 400 000 points of one
// batch (10 000 calls of 40).
constexpr int kPlentyOfHp = 1 << 30;

}  // namespace

void BM_PlayerDamageAgainstPlainSubtraction(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    // The device is installed before the audio manager is created and uninstalled only after the
    // scene scope has closed and the loop is reset.
    AudioServer::Install(std::make_unique<NullAudioDevice>());
    {
        benchplayers::PlayerBenchScene scene;
        // The quest's audio manager: a hit plays its sound (on the null device).
        auto* audio = GameObject::Create("AudioManager")->AddComponent<KorvoAudioDefinition::AudioManager>();
        audio->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        audio->Initialize();
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        benchbattle::RunFrame(clock);
        Player* player = benchplayers::MakeSamplePlayer(scene.registry, 1, 1);
        players->AddPlayer(player);
        player->StartupAtNewMap(1);
        player->SetStateEvent(Player::StateEventId::Control);
        benchbattle::RunFrame(clock);

        BenchClock::duration damageTime{}, plainTime{};
        int attackId = 0;
        long long taken = 0;
        int hp = kPlentyOfHp;
        for (auto _ : state) {
            player->statuses.MaxHp = kPlentyOfHp;
            // HP is refilled every iteration so that damage does not build up over a long run.
            player->statuses.SetCurrentHp(kPlentyOfHp);
            player->damageHistory.Reset();
            BenchClock::time_point start = BenchClock::now();
            // Every call gets a new attack id, and the numbering continues across iterations: the
            // second batch starts at 10001. Repeating an id would bring the re-hit history into
            // play.
            for (int i = 0; i < kCallsPerStep; ++i)
                taken += player->Damage(nullptr, 40, 1.0f, 1.0f, DamageDefs::Player::Direct,
                                        ElementDefs::Type::None, ++attackId, InGameBuffDefs::Kind{},
                                        std::nullopt, std::nullopt, false);
            // The history's advance falls inside the timer, so its cost is spread over the batch's
            // calls.
            player->damageHistory.HistoryProgress(1.0f);
            damageTime += BenchClock::now() - start;
            start = BenchClock::now();
            for (int i = 0; i < kCallsPerStep; ++i) {
                // The amounts cycle through 0 to 7, or 28 per eight rounds, so a batch removes 35
                // 000 and the clamp at zero is evaluated but never reached.
                hp = std::max(0, hp - (i & 7));
                // Forces each intermediate value to exist, so the compiler cannot fold the loop
                // into one subtraction.
                benchmark::DoNotOptimize(hp);
            }
            plainTime += BenchClock::now() - start;
            hp = kPlentyOfHp;
        }
        benchmark::DoNotOptimize(taken);
        const double calls = static_cast<double>(state.iterations()) * kCallsPerStep;
        // Each call must add exactly 1 to the sum for the totals to match.
        if (static_cast<double>(taken) != calls) state.SkipWithError("a damage call was not taken");
        const double damageNs = benchtiming::NanosecondsPerItem(damageTime, calls);
        const double plainNs = benchtiming::NanosecondsPerItem(plainTime, calls);
        state.counters["ns_damage_call"] = damageNs;
        state.counters["ns_subtraction"] = plainNs;
        state.counters["x_of_subtraction"] = damageNs / plainNs;
    }
    PlayerLoop::ResetForTests();
    AudioServer::Uninstall();
}
BENCHMARK(BM_PlayerDamageAgainstPlainSubtraction);
