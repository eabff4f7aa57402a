// The screen change of the out-game screen manager: the frames from a request to reopen Home
// (isNotChangeSameMenu false) until the switch has settled (IsReady, and the screen's, header's,
// footer's and background's fades all at their end), on the real Outgame scene with a Home screen
// whose setup takes no frame, beside the switch's own fixed waits measured in the same run: the
// close's 0.2 s fade, the one frame between close and open, and the open's fade beside the
// background's cross-fade. Counters: `frames` per switch, `fixed_frames`, `overhead_frames` (the
// goal is at most 2 at 60 Hz) and `ms_per_switch` of wall time; BM_..._Offscreen draws through
// the SDL software renderer, BM_..._Null through the null device.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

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
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/core/background/BackGroundManager.h"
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

class OutGameBenchScene {
  public:
    explicit OutGameBenchScene(std::unique_ptr<RenderDevice> device) {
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
        auto provider = std::make_shared<InMemoryAssetProvider>();
        provider->SetFile(kHomeAddress, home);
        AssetSystem::AddCatalogue(
            AssetCatalogue({testsupport::AssetEntryOf(kHomeAddress, AssetType::ObjectTemplate, home)}),
            provider);
        RegisterEngineComponents(registry_);
        RegisterAnimComponents(registry_);
        RegisterTimelineComponents(registry_);
        RegisterCoreComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterOutGameCoreComponents(registry_);
        registry_.Register<ChildCamera>("SceneLoaderChildCamera");
        screens_.Register<BenchHome>(MenuCategory::Home, "BenchHome",
                                     ComponentFields<BenchHome>().Include(OutGameControllerBaseFields()));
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
        return manager_->IsReady() && screen && Alpha(screen) == 1.0f &&
               Alpha(manager_->headerController.Get()) == 1.0f &&
               Alpha(manager_->FooterController()) == 1.0f && Alpha(slot) == 1.0f &&
               FadePanel::Instance()->IsStable();
    }

    ComponentRegistry registry_;
    OutGameScreenTable screens_{registry_};
    PopupTable popups_{registry_};
    ManualClock* clock_ = nullptr;
    OutGameManager* manager_ = nullptr;
    CanvasGroupFader* probe_ = nullptr;
};

void ScreenChange(benchmark::State& state, std::unique_ptr<RenderDevice> device) {
    OutGameBenchScene scene(std::move(device));
    const int fade = scene.FadeFrames();
    const int crossFade = scene.CrossFadeFrames();
    const int fixed = fade + 1 + std::max(fade, crossFade);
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
