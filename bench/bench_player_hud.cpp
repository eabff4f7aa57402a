// The frame's placement of 4 players' HP gauges and 4 direction arrows (world -> viewport ->
// canvas, fill and palette colours; two teammates off screen, two in view) on the content
// templates, beside 4 plain rect-transform writes in the same run; reported as ms per frame of
// each and their ratio `x_of_bare`.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchCatalogue.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "assets/AssetCrateManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"
#include "ingame/player/hud/PlayerHPGauge.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using Loaded = IngameManagerDefs::LoadedObjects;
// Sizes the positions table, the set-up loop and both timed loops. Ids run from 1 to this value
// and index as id - 1, so raising it also needs new rows in the table.
constexpr int kPlayers = 4;

// Makes an object carrying a canvas and registers it with the manager under the given kind. The
// caller gets a plain pointer and does not delete it.
Canvas* AddCanvas(CanvasManager& canvases, CanvasManager::Kind kind, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvases.RegisterCanvas(kind, canvas);
    return canvas;
}

}  // namespace

// Builds a small battle scene, then times two spans by hand in each iteration, since the library's
// own timer would cover both together. The scene lives in an inner block, so its locals are gone
// before the player loop is reset and the render server uninstalled.
void BM_PlayerHudBesidePlainRectWrites(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    RenderServer::Install(std::make_unique<NullRenderDevice>());
    {
        benchplayers::PlayerBenchScene scene;
        RegisterInGameDataAssets();
        AssetSystem::AddBuiltInCatalogue();
        GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>();
        // Ten units back from the plane z = 0 on which all four players stand.
        cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        auto* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        Canvas* mapObjects = AddCanvas(*canvases, CanvasManager::Kind::MapObjectUI, "MapObjectUI");
        AddCanvas(*canvases, CanvasManager::Kind::GameControll, "GameControll");
        auto* catalogue =
            GameObject::Create("IngameManager")->AddComponent<benchcatalogue::BenchIngameManager>();
        // Both templates are registered before the first player is added, because the gauge and
        // the arrow are expected to exist once its set-up is done.
        benchcatalogue::RegisterContentTemplate(*catalogue, Loaded::PlayerHpGauge);
        benchcatalogue::RegisterContentTemplate(*catalogue, Loaded::OtherPlayerDirectionArrowUI);
        Task<void> colours =
            catalogue->LoadInGameColorsAsync(std::string(IngameManagerBase::InGameColorsPath));
        // The load needs frames to advance. The cap of 120 keeps a stalled load from spinning here
        // for ever.
        for (int i = 0; i < 120 && !colours.IsCompleted(); ++i)
            benchbattle::RunFrame(clock);
        colours.GetResult();
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        benchbattle::RunFrame(clock);
        // Indexed by id - 1. The first two are at or next to the camera's centre, the last two are
        // the off-screen pair.
        const Vector3 positions[kPlayers] = {{0, 0, 0}, {1, 1, 0}, {6, 0, 0}, {-3, 8, 0}};
        std::vector<PlayerHPGauge*> gauges;
        std::vector<OtherPlayerDirectionArrow*> arrows;
        std::vector<RectTransform*> plain;
        for (int id = 1; id <= kPlayers; ++id) {
            // The last argument cycles through 1, 2, 3: id 4 gives 3 % 3 + 1 = 1 again.
            Player* player = benchplayers::MakeSamplePlayer(scene.registry, id, (id - 1) % 3 + 1);
            players->AddPlayer(player);
            player->transform()->SetPosition(positions[id - 1]);
            // Leaving early makes the vectors shorter than kPlayers. That is harmless to the timed
            // loops, as a benchmark skipped before its loop runs no iterations.
            if (!player->HpGauge || !player->otherPlayerDirectionArrow) {
                state.SkipWithError("the player's set-up made no gauge or arrow");
                break;
            }
            gauges.push_back(player->HpGauge.Get());
            arrows.push_back(player->otherPlayerDirectionArrow.Get());
            GameObject* rect = GameObject::Create("Plain");
            plain.push_back(rect->AddComponent<RectTransform>());
            rect->transform()->SetParent(mapObjects->transform(), false);
        }
        benchbattle::RunFrame(clock);

        // The empty braces start both sums at zero; a duration declared without them would hold an
        // indeterminate value.
        BenchClock::duration hudTime{}, bareTime{};
        float sink = 0.0f;
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (int i = 0; i < kPlayers; ++i) {
                gauges[i]->UpdateGauge();
                arrows[i]->UpdateArrow();
            }
            hudTime += BenchClock::now() - start;
            // The clock is read afresh so that adding up the first span is not charged to the
            // plain writes.
            start = BenchClock::now();
            for (int i = 0; i < kPlayers; ++i)
                plain[i]->SetAnchoredPosition(Vector2(sink, static_cast<float>(i)));
            bareTime += BenchClock::now() - start;
            // plain[0] was written with y = 0, so sink grows by 1 when player 3's arrow reports in
            // screen and by 0.5 otherwise. The next iteration writes it as x, so the rects get
            // changing positions.
            sink += plain[0]->anchoredPosition().y + (arrows[2]->IsInScreenOtherPlayer() ? 1.0f : 0.5f);
        }
        // Keeps the sum observable, so the compiler cannot discard the reads that feed it.
        benchmark::DoNotOptimize(sink);
        benchtiming::ReportStepsBesideBare(state, "ms_hud_frame", hudTime, bareTime, 1);
    }
    PlayerLoop::ResetForTests();
    RenderServer::Uninstall();
}
// The unit applies to the library's own time column, which spans both halves of an iteration, not
// to the counters reported above.
BENCHMARK(BM_PlayerHudBesidePlainRectWrites)->Unit(benchmark::kMicrosecond);
