// The battle HUD's steady refresh (the header with its five skill slots, the three charge
// buttons, the three tap-item slots and the stick, on the content templates, with a sample player
// pressing the stick), one timed frame an iteration with the HUD active throughout, beside as many
// frames of the same canvases with the HUD switched off once after them, in the same run: us per
// frame of each, their ratio `x_of_bare`, the heap allocations per frame of each (the HUD's frame
// includes drawing its graphics) and those of the root's and skill slots' refresh calls alone.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "BenchAllocationCounter.h"
#include "BenchBattleScene.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "engine/object/GameObject.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/InGameHeaderController.h"
#include "ingame/hud/IngameUIObject.h"
#include "ingame/hud/VirtualStick.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/tap/TapComponents.h"
#include "outgame/ui/OutGameUiComponents.h"

using namespace engine;

using benchalloc::allocations;
using benchalloc::counting;

namespace {

using benchtiming::BenchClock;

GameObject* Instantiate(const ComponentRegistry& registry, const std::string& relative, Transform* parent) {
    GameObject* object =
        ObjectTemplate::LoadFile(std::string(KORVO_SOURCE_DIR) + relative).Instantiate(registry);
    object->transform()->SetParent(parent, false);
    return object;
}

// One frame, timed and its allocations counted.
void TimedFrame(ManualClock* clock, BenchClock::duration& time, long& allocs) {
    const long before = allocations.load();
    counting = true;
    const BenchClock::time_point start = BenchClock::now();
    benchbattle::RunFrame(clock);
    time += BenchClock::now() - start;
    counting = false;
    allocs += allocations.load() - before;
}

}  // namespace

void BM_BattleHudBesideBareCanvases(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    RenderServer::Install(std::make_unique<NullRenderDevice>(Vector2Int(1080, 2160)));
    Input::ResetForTests();
    {
        benchplayers::PlayerBenchScene scene;
        const ComponentRegistry& registry = scene.registry;
        RegisterOutGameUiComponents(scene.registry);
        RegisterHudComponents(scene.registry);
        RegisterTapComponents(scene.registry);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* control = GameObject::Create("GameControll");
        control->AddComponent<RectTransform>();
        Canvas* canvas = control->AddComponent<Canvas>();
        control->AddComponent<GraphicRaycaster>();
        auto* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        canvases->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        benchbattle::RunFrame(clock);
        GameObject* stick =
            Instantiate(registry, "/content/templates/UI/VirtualStick.json", canvas->transform());
        Player* player = benchplayers::MakeSamplePlayer(registry, 1, 1);
        players->AddPlayer(player);
        players->SwitchCurrentPlayerObject(1);
        player->virtualStick = stick->GetComponent<VirtualStick>();
        GameObject* hud =
            Instantiate(registry, "/content/assets/Assets/ProjectAssets/InGame/Common/UI/IngameUI.prefab",
                        canvas->transform());
        // A finger holds the stick 200 px right of where it went down.
        Input::BeginTouch(1, Vector2(540, 400));
        benchbattle::RunFrame(clock);
        Input::MoveTouch(1, Vector2(740, 400));
        for (int i = 0; i < 3; ++i)
            benchbattle::RunFrame(clock);
        if (!hud->GetComponent<IngameUIObject>()->CurrentPlayer() || !player->virtualStick->IsPushed())
            state.SkipWithError("the HUD has no player or the stick is not held");

        IngameUIObject* root = hud->GetComponent<IngameUIObject>();
        InGameHeaderUI* header = root->GetHeaderController()->Header();
        BenchClock::duration hudTime{}, bareTime{};
        long hudAllocs = 0, bareAllocs = 0, refreshAllocs = 0;
        for (auto _ : state)
            TimedFrame(clock, hudTime, hudAllocs);
        const long frameCount = static_cast<long>(state.iterations());
        // The root's and the skill slots' refresh alone, outside the timed frames.
        for (long i = 0; i < frameCount; ++i) {
            const long before = allocations.load();
            counting = true;
            root->Refresh(1.0f);
            header->UpdateAttackSkillFrames();
            counting = false;
            refreshAllocs += allocations.load() - before;
        }
        hud->SetActive(false);
        stick->SetActive(false);
        // The frame that lays the canvases out without the HUD is not timed.
        benchbattle::RunFrame(clock);
        for (long i = 0; i < frameCount; ++i)
            TimedFrame(clock, bareTime, bareAllocs);
        const double frames = static_cast<double>(state.iterations());
        const double hudUs = benchtiming::Nanoseconds(hudTime) / frames / 1e3;
        const double bareUs = benchtiming::Nanoseconds(bareTime) / frames / 1e3;
        state.counters["us_hud_frame"] = hudUs;
        state.counters["us_bare_frame"] = bareUs;
        state.counters["x_of_bare"] = hudUs / bareUs;
        state.counters["allocations_per_hud_frame"] = static_cast<double>(hudAllocs) / frames;
        state.counters["allocations_per_bare_frame"] = static_cast<double>(bareAllocs) / frames;
        state.counters["allocations_per_refresh"] = static_cast<double>(refreshAllocs) / frames;
    }
    Input::ResetForTests();
    PlayerLoop::ResetForTests();
    RenderServer::Uninstall();
}
BENCHMARK(BM_BattleHudBesideBareCanvases)->Unit(benchmark::kMicrosecond);
