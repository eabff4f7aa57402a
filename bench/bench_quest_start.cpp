// The whole start sequence of quest 10002 (from the Ingame scene's objects to RunningIngame) on the
// built-in content and the build's sample master database, against the preloading alone
// (PreInitializeAsync: palette, stamps, atlases, the quest's templates) in the same run; each in
// frames of a 60 Hz manual clock and in ms of wall time. Reported: `start_frames`, `start_ms`,
// `preload_frames`, `preload_ms` and `x_of_preload` (start time / preload time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "assets/AssetCrateManager.h"
#include "audio/AudioClipLoader.h"
#include "audio/AudioManager.h"
#include "audio/MainAudioMixer.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/SceneTemplate.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/quest/IngameManager.h"
#include "ingame/quest/IngameSceneComponents.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/SampleDeck.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kQuest = 10002;
constexpr int kMaxFrames = 3000;

class ChildCameraMarker final : public Behaviour {};

class PreloadOnly final : public IngameManagerBase {};

struct Measure {
    int frames = 0;
    double ms = 0.0;
};

// A fresh loop with the root services of the developer start.
struct QuestBench {
    QuestBench() : clock(&PlayerLoop::ResetForTests()) {
        SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
        SceneManager::LoadScene("Bench");
        RegisterAllIngameSceneComponents(registry);
        registry.Register<ChildCameraMarker>("SceneLoaderChildCamera");
        Installed<const ComponentRegistry>::Set(registry);
        AssetSystem::AddBuiltInCatalogue();
        GameObject* root = GameObject::Create("Services");
        root->AddComponent<LocalSaveManager>();
        root->AddComponent<AssetCrateManager>();
        auto* master = root->AddComponent<MasterDataManager>();
        master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        auto* audio = root->AddComponent<KorvoAudioDefinition::AudioManager>();
        audio->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        audio->Initialize();
        photon = root->AddComponent<KorvoPhotonManager>();
        Frame();
        photon->UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                     KorvoPhotonManager::QuestKind::Solo, 1, 3, 0, kQuest, 1, 1, 7);
        std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            deck[i].PlayerId = static_cast<int>(i) + 1;
            photon->GetHostPlayerDeck().SetParams(deck[i]);
        }
    }
    ~QuestBench() {
        Installed<const ComponentRegistry>::Remove(&registry);
        PlayerLoop::ResetForTests();
    }
    void Frame() {
        clock->Advance(1.0 / 60);
        PlayerLoop::RunFrame();
    }
    Measure Until(const std::function<bool()>& done) {
        Measure measure;
        const auto start = BenchClock::now();
        while (!done() && measure.frames < kMaxFrames) {
            Frame();
            ++measure.frames;
        }
        measure.ms = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
        return measure;
    }

    ManualClock* clock;
    ComponentRegistry registry;
    KorvoPhotonManager* photon = nullptr;
};

void BM_QuestStartAgainstPreload(benchmark::State& state) {
    Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "bench_quest_start");
    AudioServer::Install(std::make_unique<NullAudioDevice>());
    RenderServer::Install(std::make_unique<NullRenderDevice>());
    KorvoAudioDefinition::InstallAudioClipLoader();
    RegisterInGameDataAssets();
    ProjectDefinition::LoadProjectConfig();
    Measure start;
    Measure preload;
    for (auto _ : state) {
        {
            QuestBench bench;
            auto* manager = GameObject::Create("Preload")->AddComponent<PreloadOnly>();
            manager->startQuestId = kQuest;
            manager->decks = SampleDeck();
            Task<void> task = manager->PreInitializeAsync();
            preload = bench.Until([&] { return task.IsCompleted(); });
            if (!task.IsCompleted()) state.SkipWithError("the preloading did not end");
        }
        {
            QuestBench bench;
            const auto scene =
                AssetSystem::LoadBuiltIn<SceneTemplate>("Assets/ProjectAssets/Scenes/Ingame.ostrel");
            const auto startTime = BenchClock::now();
            scene->Instantiate(bench.registry);
            start = bench.Until([] {
                const IngameManager* manager = IngameManager::Instance();
                return manager && (manager->IsRunning() || manager->IsStartFailed());
            });
            start.ms = std::chrono::duration<double, std::milli>(BenchClock::now() - startTime).count();
            if (!IngameManager::Instance() || !IngameManager::Instance()->IsRunning())
                state.SkipWithError("the quest did not start");
        }
    }
    state.counters["start_frames"] = start.frames;
    state.counters["start_ms"] = start.ms;
    state.counters["preload_frames"] = preload.frames;
    state.counters["preload_ms"] = preload.ms;
    state.counters["x_of_preload"] = start.ms / preload.ms;
    RenderServer::Uninstall();
    AudioServer::Uninstall();
}
BENCHMARK(BM_QuestStartAgainstPreload)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
