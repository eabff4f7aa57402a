/*
 * Shows the two panels that can close a quest, one after the other, on two overlay canvases.
 * BuildQuestEndPanels makes and registers the canvases and hands them to QuestEndPanelsFlow, whose
 * coroutine shows the clear panel, waits for it to finish, removes it, fills the player cache and
 * then offers the continue popup. Dark backs go on the lower canvas and panels on the upper one,
 * so each panel stays in front of its back.
 */
#include "devtools/QuestEndPanels.h"

#include <memory>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/GameClearPanel.h"
#include "ingame/hud/InGameContinuePanelUI.h"

using namespace engine;

namespace {

const Vector2 kEndPanelsReferenceResolution(1080.0f, 2160.0f);
constexpr const char* kUiRoot = "Assets/ProjectAssets/InGame/Common/UI/";

// Overlay canvases are stacked by order: the back gets 0 and the notice 1, so the notice is drawn
// on top.
Canvas* MakeCanvas(const char* name, int order) {
    GameObject* top = GameObject::Create(name);
    top->AddComponent<RectTransform>();
    Canvas* canvas = top->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(order);
    top->AddComponent<CanvasScaler>()->SetReferenceResolution(kEndPanelsReferenceResolution);
    top->AddComponent<GraphicRaycaster>();
    return canvas;
}

// The name completes an asset path: "GameClearPanel" loads kUiRoot + "GameClearPanel.prefab". A
// ComponentRegistry must be installed beforehand, since it is dereferenced here to build the
// template's components.
GameObject* Make(const char* name, Canvas& canvas) {
    const auto made = AssetSystem::LoadBuiltIn<ObjectTemplate>(std::string(kUiRoot) + name + ".prefab");
    return made->Instantiate(*Installed<const ComponentRegistry>::Get(), canvas.transform());
}

class QuestEndPanelsFlow : public Behaviour {
  public:
    // Both references are filled by BuildQuestEndPanels after AddComponent and must be set before
    // Start, which uses them at once.
    ObjectRef<Canvas> notice;
    ObjectRef<Canvas> back;

  protected:
    void Start() override { RunAsync().Forget(); }

  private:
    Task<void> RunAsync() {
        GameObject* backPanel = Make("GameClearBlackBack", *back);
        auto* panel = Make("GameClearPanel", *notice)->GetComponent<GameClearPanel>();
        const ObjectRef<GameClearPanel> shown = panel;
        co_await WaitUntil([shown] { return !shown.Get() || shown->IsFinished(); }, PlayerLoopTiming::Update,
                           GetCancellationTokenOnDestroy());
        Debug::Log("[QuestEndPanels] Clear finished");
        Destroy(panel->gameObject());
        Destroy(backPanel);
        PlayerDataManager& cache = *PlayerDataManager::Instance();
        // The holdings are put in the cache before the popup is made and set up: two of item
        // 161000 and 60 unpaid stones.
        KorvoFunctionApp::ItemInfo feather;
        feather.itemId = 161000;
        feather.num = 2;
        cache.SetupItemListData({feather});
        auto wallet = std::make_shared<KorvoFunctionApp::VirtualCurrencyInfo>();
        wallet->stoneUnpaid = 60;
        cache.SetupCurrency(wallet);
        GameObject* popup = Make("InGameContinuePopup", *notice);
        // Moves the popup 200 canvas units below its anchor; the cast guards against a template
        // root with a plain Transform.
        if (auto* rect = dynamic_cast<RectTransform*>(popup->transform()))
            rect->SetAnchoredPosition(Vector2(0.0f, -200.0f));
        popup->GetComponent<InGameContinuePanelUI>()->Setup(90001);
        // The fader goes on the back canvas so that it darkens what lies behind without covering
        // the popup. Alpha 227 of 255 is about 89 percent opaque.
        if (auto* fader = Make("BlackBackGround", *back)->GetComponent<FadeController>())
            fader->SetFaderColor(Color32(77, 77, 77, 227));
        Debug::Log("[QuestEndPanels] Continue offered");
    }
};

}  // namespace

void BuildQuestEndPanels(Scene&) {
    // The event system and the raycaster on each canvas together let the popup's controls receive
    // input.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    Canvas* back = MakeCanvas("BlackBackGround", 0);
    Canvas* notice = MakeCanvas("GameNotice", 1);
    canvases->RegisterCanvas(CanvasManager::Kind::BlackBackGround, back);
    canvases->RegisterCanvas(CanvasManager::Kind::GameNotice, notice);
    auto* flow = GameObject::Create("QuestEndPanels")->AddComponent<QuestEndPanelsFlow>();
    flow->notice = notice;
    flow->back = back;
}
