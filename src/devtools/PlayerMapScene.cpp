#include "devtools/PlayerMapScene.h"

#include <vector>

#include "core/configuration/ProjectDefinition.h"
#include "devtools/DevBattleStage.h"
#include "devtools/DevIngameTemplates.h"
#include "devtools/DevSprites.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/SampleDeck.h"

using namespace engine;

GameObject* BuildPlayerMapScene(GameObject*& stickObject) {
    Camera* camera = BuildDevBattleStage();
    camera->gameObject()->AddComponent<PlayerCamera>();

    GameObject* canvasObject = GameObject::Create("GameControll");
    canvasObject->AddComponent<RectTransform>();
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    stickObject = GameObject::Create("VirtualStick");
    stickObject->AddComponent<RectTransform>();
    stickObject->transform()->SetParent(canvasObject->transform(), false);
    GameObject::Create("CanvasManager")
        ->AddComponent<CanvasManager>()
        ->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);

    GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    AddDevMapManager();
    return GameObject::Create("IngameManager");
}

Task<void> LoadPlayerPiecesAsync(IngameManagerBase& manager,
                                 std::span<const IngameManagerDefs::LoadedObjects> kinds) {
    co_await manager.LoadSpriteAtlasesAsync();
    co_await LoadCommonTemplatesAsync(manager, kinds);
}

void LoadSampleMasterData() {
    ProjectDefinition::LoadProjectConfig();
    MasterDataManager::Instance()->LoadDatabaseFile(KORVO_SAMPLE_MASTER_DATABASE,
                                                    ProjectDefinition::ProjectConfig->Password);
}

void DrawPlayerStandIns() {
    static constexpr const char* kBodyName = "DevPlayerBody";
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return;
    for (const auto& [id, ref] : players->Players()) {
        Player* player = ref.Get();
        if (!player || player->transform()->Find(kBodyName)) continue;
        GameObject* body = GameObject::Create(kBodyName, player->transform());
        body->transform()->SetPosition(player->GetCenterPosition());
        body->transform()->SetLocalScale(Vector3(0.9f, 0.9f, 1.0f));
        auto* renderer = body->AddComponent<SpriteRenderer>();
        renderer->SetSprite(MakeDevSprite(DevSpriteShape::Disc));
        renderer->SetColor(Color(1.0f, 0.85f, 0.2f, 1.0f));
        // Above the monsters that crowd it (their layer exists once an enemy manager has woken).
        if (SortingLayer::Exists("InGameEnemy")) renderer->SetSortingLayerName("InGameEnemy");
        renderer->SetSortingOrder(1000);
    }
}

Task<bool> StartSampleDeckOnMapAsync(int maxPlayer, CancellationToken token, int questId, bool enableEnemy,
                                     int firstWeaponId) {
    MapManager* maps = MapManager::Instance();
    PlayerManager* players = PlayerManager::Instance();
    co_await WaitUntil(
        [maps, players] { return maps->GetStatus() == MapManager::Phase::Empty && players->IsStable(); },
        PlayerLoopTiming::Update, token);
    players->SetMultiPlayFlag(false, false, 0);
    std::vector<InitialPlayerParamNetworkObject> decks = SampleDeck();
    if (firstWeaponId != 0 && !decks.empty()) decks.front().WeaponId = firstWeaponId;
    co_await players->PrepareObjectsAsync(decks);
    players->InstancePlayers(decks, 0, maxPlayer);
    maps->SetRandomSeed(1);
    maps->SetupQuestAreaResourceList(questId);
    maps->SetMapObjectByQuestId(enableEnemy);
    co_await WaitUntil([maps] { return maps->IsInstantiatedMapObject() || maps->GetLoadError(); },
                       PlayerLoopTiming::Update, token);
    if (maps->GetLoadError()) co_return false;
    maps->SetMapProgressInfoByHost(kPlayerMapId, KorvoPhotonManager::Instance()->GetPhotonServerTimeStamp(),
                                   0, MapManager::MapSyncPhase::ChangeMap);
    co_await WaitUntil([maps] { return maps->StabledMapId() == kPlayerMapId; }, PlayerLoopTiming::Update,
                       token);
    maps->GetMapObject(kPlayerMapId)->Startup(KorvoPhotonManager::Instance()->GetPhotonServerTimeStamp(), 0);
    co_return true;
}
