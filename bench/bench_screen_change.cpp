// The screen change of the out-game screen manager: the frames from a request to reopen Home
// (isNotChangeSameMenu false) until the switch has settled (IsReady, and the screen's, header's,
// footer's and background's fades all at their end), on the real Outgame scene, beside the
// switch's own fixed waits measured in the same run: the close's 0.2 s fade, the one frame between
// close and open, and the open's fade beside the background's cross-fade. Two homes: one whose
// setup takes no frame, and the real HomeController from its template in the standing mode on the
// sample master data (its stand built, 100 owned characters, 1 000 items; settled also needs the
// stand shown), whose setup adds its own fixed 0.5 s wait for the loading overlay. Counters:
// `frames` per switch, `fixed_frames`, `overhead_frames` (the goal is at most 2 at 60 Hz) and
// `ms_per_switch` of wall time; BM_..._Offscreen draws through the SDL software renderer,
// BM_..._Null through the null device.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetEntries.h"
#include "BenchTiming.h"
#include "assets/AssetCrateManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/CoreComponents.h"
#include "core/save/LocalSaveManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/InMemoryAssetProvider.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "ingame/core/InGameBridgeManager.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/myroom/MyRoomSaveData.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/popups/PopupTable.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using MenuCategory = OutGameManagerDefs::MenuCategory;

constexpr const char* kHomeAddress = "Assets/ProjectAssets/OutGame/UI/Home.prefab";

// A home screen whose setup is done at once.
class BenchHome final : public OutGameControllerBase {
  public:
    Task<void> Setup(OutGameMenuParam) override { return CompletedTask(); }
};

// The scene loader's camera hand-over that the Outgame scene's camera carries: nothing here.
class ChildCamera final : public Behaviour {};

// A wait of the given seconds of game time.
Task<void> WaitSeconds(float seconds) {
    co_await Delay(seconds, {});
}

// The player of the real home: 100 owned characters (character 1 at home), 1 000 items, the
// standing mode saved.
void SetRealHomePlayer() {
    PlayerDataManager& cache = *PlayerDataManager::Instance();
    cache.PlayerData->userInfo->homeCharacterId = 1;
    auto characters = std::make_shared<KorvoFunctionApp::CharacterListData>();
    characters->characters.emplace();
    for (int id = 1; id <= 100; ++id) {
        KorvoFunctionApp::CharacterData character;
        character.characterId = id;
        character.level = 1;
        character.isOpen = true;
        characters->characters->push_back(character);
    }
    cache.SetupCharacterListData(characters);
    std::vector<KorvoFunctionApp::ItemInfo> items;
    for (int id = 0; id < 1000; ++id)
        items.push_back({std::nullopt, 500000 + id, 1 + id % 50});
    cache.SetupItemListData(std::move(items));
    MyRoomSaveData record = MyRoomSaveData::Load();
    record.lastShowMode = static_cast<std::int32_t>(HomeController::ShowMode::HOME);
    record.Save();
}

class OutGameBenchScene {
  public:
    OutGameBenchScene(std::unique_ptr<RenderDevice> device, bool realHome) : realHome_(realHome) {
        clock_ = &PlayerLoop::ResetForTests();
        SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
        SceneManager::LoadScene("Bench");
        Screen::SetResolution(540, 1100, FullScreenMode::Windowed, 60, 1);
        RenderServer::Install(std::move(device));
        AssetSystem::ResetForTests();
        AssetSystem::AddBuiltInCatalogue();
        const std::string home = R"({"root": {"name": "Home", "layer": 5, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "CanvasGroup"}, {"type": "CanvasGroupFader", "fields": {"canvasGroup": {"ref": "", "component": "CanvasGroup"}}},
            {"type": "BenchHome", "fields": {"fader": {"ref": "", "component": "CanvasGroupFader"}}}]}})";
        if (!realHome_) {
            auto provider = std::make_shared<InMemoryAssetProvider>();
            provider->SetFile(kHomeAddress, home);
            AssetSystem::AddCatalogue(
                AssetCatalogue({testsupport::AssetEntryOf(kHomeAddress, AssetType::ObjectTemplate, home)}),
                provider);
        }
        RegisterEngineComponents(registry_);
        RegisterAnimComponents(registry_);
        RegisterTimelineComponents(registry_);
        RegisterCoreComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterOutGameCoreComponents(registry_);
        registry_.Register<ChildCamera>("SceneLoaderChildCamera");
        if (realHome_) {
            RegisterHomeComponents(registry_);
            RegisterHomeScreens(screens_);
        } else {
            screens_.Register<BenchHome>(MenuCategory::Home, "BenchHome",
                                         ComponentFields<BenchHome>().Include(OutGameControllerBaseFields()));
        }
        Installed<const ComponentRegistry>::Set(registry_);
        Installed<const OutGameScreenTable>::Set(screens_);
        Installed<const PopupTable>::Set(popups_);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        ObjectTemplate::Load("Managers").Instantiate(registry_);
        ObjectTemplate::Load("FadePanel").Instantiate(registry_);
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<AssetCrateManager>();
        services->AddComponent<LocalSaveManager>();
        services->AddComponent<InGameBridgeManager>();
        auto player = std::make_shared<KorvoFunctionApp::PlayerData>();
        player->userInfo = std::make_shared<KorvoFunctionApp::PlayerInfo>();
        PlayerDataManager::Instance()->PlayerData = player;
        if (realHome_) {
            std::string folder =
                (std::filesystem::temp_directory_path() / "korvo-bench-home-XXXXXX").string();
            if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder for the save data");
            saveFolder_ = folder;
            Application::SetPersistentDataPath(saveFolder_);
            services->AddComponent<MasterDataManager>()->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE,
                                                                          KORVO_MASTERDATA_PASSWORD);
            SetRealHomePlayer();
        }
        OutGameManager::IsCalledHomeApi = true;
        SceneManager::RegisterSceneBuilder(
            "Outgame", [this](Scene&) { SceneTemplate::Load("Outgame").Instantiate(registry_); });
        SceneManager::SetActiveScene(SceneManager::LoadScene("Outgame"));
        manager_ = OutGameManager::Instance();
        UntilSettled();
    }
    ~OutGameBenchScene() {
        SceneManager::ResetForTests();
        PlayerLoop::ResetForTests();
        OutGameManager::IsCalledHomeApi = false;
        PlayerDataManager::Destroy();
        Installed<const PopupTable>::Reset();
        Installed<const OutGameScreenTable>::Reset();
        Installed<const ComponentRegistry>::Reset();
        AssetSystem::ResetForTests();
        RenderServer::Uninstall();
        if (!saveFolder_.empty()) {
            Application::SetPersistentDataPath("");
            std::error_code ignored;
            std::filesystem::remove_all(saveFolder_, ignored);
        }
    }

    void Frame() {
        clock_->Advance(1.0 / 60);
        PlayerLoop::RunFrame();
    }
    // Frames until every fade of the frame is at its end and the switch is over.
    int UntilSettled() {
        int frames = 0;
        while (!Settled() && frames < 600) {
            Frame();
            ++frames;
        }
        return frames;
    }
    int Reopen() {
        manager_->ChangeMenu(MenuCategory::Home, nullptr, false, false);
        return UntilSettled();
    }
    // Frames of one 0.2 s fade of a probe fader.
    int FadeFrames() {
        if (!probe_) {
            GameObject* object = GameObject::Create("Probe");
            auto* group = object->AddComponent<CanvasGroup>();
            probe_ = object->AddComponent<CanvasGroupFader>();
            probe_->canvasGroup = group;
        }
        return FramesOf(probe_->FadeIn({}, true));
    }
    int CrossFadeFrames() { return FramesOf(BackGroundManager::Instance()->FadeInCurrentImage()); }
    // Frames of the real home's own wait in its setup; none for the bench home.
    int HomeWaitFrames() {
        if (!realHome_) return 0;
        return FramesOf(
            WaitSeconds(static_cast<float>(HomeController::kOverlayCloseDelayMilliseconds) / 1000.0f));
    }

  private:
    int FramesOf(Task<void> wait) {
        int frames = 0;
        while (!wait.IsCompleted() && frames < 600) {
            Frame();
            ++frames;
        }
        return frames;
    }
    static float Alpha(const Component* part) {
        const CanvasGroup* group = part ? part->GetComponent<CanvasGroup>() : nullptr;
        return group ? group->alpha() : 1.0f;
    }
    bool Settled() const {
        const OutGameControllerBase* screen = manager_->activeMenuController();
        const BackGroundManager* background = BackGroundManager::Instance();
        const CanvasGroupFader* slot = background ? background->CurrentFader() : nullptr;
        if (realHome_) {
            const auto* home = dynamic_cast<const HomeController*>(screen);
            if (!home || !home->spineObject || !home->spineObject->activeInHierarchy()) return false;
        }
        return manager_->IsReady() && screen && Alpha(screen) == 1.0f &&
               Alpha(manager_->headerController.Get()) == 1.0f &&
               Alpha(manager_->FooterController()) == 1.0f && Alpha(slot) == 1.0f &&
               FadePanel::Instance()->IsStable();
    }

    bool realHome_ = false;
    std::string saveFolder_;
    ComponentRegistry registry_;
    OutGameScreenTable screens_{registry_};
    PopupTable popups_{registry_};
    ManualClock* clock_ = nullptr;
    OutGameManager* manager_ = nullptr;
    CanvasGroupFader* probe_ = nullptr;
};

void ScreenChange(benchmark::State& state, std::unique_ptr<RenderDevice> device, bool realHome = false) {
    OutGameBenchScene scene(std::move(device), realHome);
    const int fade = scene.FadeFrames();
    const int crossFade = scene.CrossFadeFrames();
    const int fixed = fade + 1 + scene.HomeWaitFrames() + std::max(fade, crossFade);
    long frames = 0;
    BenchClock::duration time{};
    for (auto _ : state) {
        const BenchClock::time_point start = BenchClock::now();
        frames += scene.Reopen();
        time += BenchClock::now() - start;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["fixed_frames"] = fixed;
    state.counters["overhead_frames"] = static_cast<double>(frames) / n - fixed;
    state.counters["ms_per_switch"] = benchtiming::Nanoseconds(time) / n / 1e6;
}

}  // namespace

void BM_ReopenHomeToSettled_Offscreen(benchmark::State& state) {
    SdlRenderDeviceParams params;
    params.headless = true;
    ScreenChange(state, SdlRenderDevice::Create(params));
}
BENCHMARK(BM_ReopenHomeToSettled_Offscreen)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ReopenHomeToSettled_Null(benchmark::State& state) {
    ScreenChange(state, std::make_unique<NullRenderDevice>(Vector2Int(540, 1100)));
}
BENCHMARK(BM_ReopenHomeToSettled_Null)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ReopenRealHomeToSettled_Offscreen(benchmark::State& state) {
    SdlRenderDeviceParams params;
    params.headless = true;
    ScreenChange(state, SdlRenderDevice::Create(params), true);
}
BENCHMARK(BM_ReopenRealHomeToSettled_Offscreen)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ReopenRealHomeToSettled_Null(benchmark::State& state) {
    ScreenChange(state, std::make_unique<NullRenderDevice>(Vector2Int(540, 1100)), true);
}
BENCHMARK(BM_ReopenRealHomeToSettled_Null)->Unit(benchmark::kMillisecond)->Iterations(20);
