#include "devtools/TapItems.h"

#include <memory>
#include <string>

#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapeSprites.h"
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
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/tap/framework/ItemSkillProcesser.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"
#include "ingame/tap/ui/TapItemIcons.h"

using namespace engine;

namespace {

constexpr const char* kTapItemsTag = "[TapItems] ";
// The HUD's reference resolution.
const Vector2 kTapItemsReferenceResolution(1080.0f, 2200.0f);
constexpr const char* kButtonsTemplate = "UI/TapItemButtons";
using Kind = IngameManagerDefs::LoadedObjects;

class TapItemsIngameManager final : public IngameManagerBase {};

class TapItemsFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void Update() override;

  private:
    Task<void> RunAsync();
    void BuildHud();
    void DropBox(const Player& player);
};

void TapItemsFlow::BuildHud() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* top = GameObject::Create("TapItemHud");
    top->AddComponent<RectTransform>();
    Canvas* canvas = top->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    top->AddComponent<CanvasScaler>()->SetReferenceResolution(kTapItemsReferenceResolution);
    top->AddComponent<GraphicRaycaster>();
    if (CanvasManager* canvases = CanvasManager::Instance())
        canvases->RegisterCanvas(CanvasManager::Kind::GameNotice, canvas);
    const auto* registry = Installed<const ComponentRegistry>::Get();
    ObjectTemplate::Load(kButtonsTemplate).Instantiate(*registry, top->transform());
    auto* icons = GameObject::Create("TapItemIcons")->AddComponent<TapItemIcons>();
    for (auto& sprite : icons->sprites)
        sprite = engine::MakeShapeSprite(engine::SpriteShape::Disc);
}

// As a killed monster of spawner 4 beside the player leaves it.
void TapItemsFlow::DropBox(const Player& player) {
    auto* ingame = gameObject()->GetComponent<TapItemsIngameManager>();
    auto* box = ingame->InstantiateLoadedObject<TapItemMapObject>(
        Kind::TapItemMapObject, player.GetCenterPosition() + Vector3(3.0f, 2.5f, 0.0f), Quaternion::identity,
        nullptr);
    if (!box) {
        Debug::LogError(std::string(kTapItemsTag) + "no tap-item box template");
        return;
    }
    box->SetupByEnemy(player.CurrentMapId, 4, 1, 0);
    Debug::Log(std::string(kTapItemsTag) + "A box dropped beside player " + std::to_string(player.PlayerId));
}

Task<void> TapItemsFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        BuildHud();
        constexpr Kind kinds[] = {Kind::EffectPoisonFog, Kind::CharacterShadow,  Kind::WeaponHandFollower,
                                  Kind::EffecPlayerWarp, Kind::TapItemMapObject, Kind::TapItemLongPushPopUp};
        co_await LoadPlayerPiecesAsync(*gameObject()->GetComponent<TapItemsIngameManager>(), kinds);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token);
        if (!started) co_return;
        DrawPlayerStandIns();
        PlayerManager* players = PlayerManager::Instance();
        co_await BringPlayersInAsync(token);
        Player* player = players->CurrentPlayer();
        ItemSkillProcesser::AddTo(*player);
        DropBox(*player);
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kTapItemsTag) + error.what());
    }
}

void TapItemsFlow::Update() {}

}  // namespace

void BuildTapItems(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
    GameObject::Create("TapManager")->AddComponent<TapItemManager>();
    flow->AddComponent<TapItemsIngameManager>();
    flow->AddComponent<TapItemsFlow>();
}
