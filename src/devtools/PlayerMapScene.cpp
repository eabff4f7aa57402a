/*
 * Sets up what the player scenes have in common: the camera, canvases and managers, the sample
 * data, and a sample deck brought onto a map. BuildPlayerMapScene has to run first, because the
 * later steps fetch MapManager and PlayerManager through Instance(). A scene then loads the master
 * data and the templates, awaits StartSampleDeckOnMapAsync, and goes on to BringPlayersInAsync if
 * that gave true. The steps pass no results to each other; what they share lives in the manager
 * singletons.
 */
#include "devtools/PlayerMapScene.h"

#include <string>
#include <vector>

#include "core/configuration/ProjectDefinition.h"
#include "devtools/DevBattleStage.h"
#include "devtools/DevIngameTemplates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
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

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// A canvas in camera space is laid out and drawn through its world camera, so the camera has to
// exist before the canvas is made.
Canvas* AddCameraCanvas(const char* name, Camera* camera) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    return canvas;
}

}  // namespace

GameObject* BuildPlayerMapScene(GameObject*& stickObject, bool makeStick) {
    Camera* camera = BuildDevBattleStage();
    camera->gameObject()->AddComponent<PlayerCamera>();

    // The players' gauges and arrows below the controls.
    Canvas* mapObjects = AddCameraCanvas("MapObjectUI", camera);
    Canvas* canvas = AddCameraCanvas("GameControll", camera);
    // Written before the branch, so a caller's old pointer does not survive a call without the
    // stick.
    stickObject = nullptr;
    if (makeStick) {
        stickObject = GameObject::Create("VirtualStick");
        stickObject->AddComponent<RectTransform>();
        stickObject->transform()->SetParent(canvas->transform(), false);
    }
    auto* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    canvases->RegisterCanvas(CanvasManager::Kind::MapObjectUI, mapObjects);
    canvases->RegisterCanvas(CanvasManager::Kind::GameControll, canvas);

    GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    AddDevMapManager();
    return GameObject::Create("IngameManager");
}

Task<void> LoadPlayerPiecesAsync(IngameManagerBase& manager,
                                 std::span<const IngameManagerDefs::LoadedObjects> kinds) {
    co_await manager.LoadInGameColorsAsync(std::string(IngameManagerBase::InGameColorsPath));
    co_await manager.LoadSpriteAtlasesAsync();
    // The span is first read here, after two suspensions, so the caller's array must still be
    // alive by then. A caller that awaits this task with the array in its own coroutine frame
    // keeps that rule.
    std::vector<Loaded> pieces(kinds.begin(), kinds.end());
    pieces.push_back(Loaded::PlayerHpGauge);
    pieces.push_back(Loaded::OtherPlayerDirectionArrowUI);
    co_await LoadCommonTemplatesAsync(manager, pieces);
}

void LoadSampleMasterData() {
    // The configuration goes first because the database password is read from it on the next
    // statement.
    ProjectDefinition::LoadProjectConfig();
    MasterDataManager::Instance()->LoadDatabaseFile(KORVO_SAMPLE_MASTER_DATABASE,
                                                    ProjectDefinition::ProjectConfig->Password);
}

// May be called again at any time: the child named kBodyName marks a player as done, so a repeat
// call adds bodies just for players that lack one. References whose player is gone are skipped.
void DrawPlayerStandIns() {
    static constexpr const char* kBodyName = "DevPlayerBody";
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return;
    for (const auto& [id, ref] : players->Players()) {
        Player* player = ref.Get();
        if (!player || player->transform()->Find(kBodyName)) continue;
        GameObject* body = GameObject::Create(kBodyName, player->transform());
        // The body is already a child of the player, so once placed on the centre it moves along
        // with the player.
        body->transform()->SetPosition(player->GetCenterPosition());
        body->transform()->SetLocalScale(Vector3(0.9f, 0.9f, 1.0f));
        auto* renderer = body->AddComponent<SpriteRenderer>();
        renderer->SetSprite(engine::MakeShapeSprite(engine::SpriteShape::Disc));
        renderer->SetColor(Color(1.0f, 0.85f, 0.2f, 1.0f));
        // Above the monsters that crowd it (their layer exists once an enemy manager has woken).
        if (SortingLayer::Exists("InGameEnemy")) renderer->SetSortingLayerName("InGameEnemy");
        // Set whether or not the enemy layer exists; without that layer the disc keeps its default
        // one and this order alone lifts it.
        renderer->SetSortingOrder(1000);
    }
}

Task<bool> StartSampleDeckOnMapAsync(int maxPlayer, CancellationToken token, int questId, bool enableEnemy,
                                     int firstWeaponId) {
    MapManager* maps = MapManager::Instance();
    PlayerManager* players = PlayerManager::Instance();
    // Both managers must have settled before the deck and the quest are set up; the token ends the
    // wait if the caller goes away.
    co_await WaitUntil(
        [maps, players] { return maps->GetStatus() == MapManager::Phase::Empty && players->IsStable(); },
        PlayerLoopTiming::Update, token);
    players->SetMultiPlayFlag(false, false, 0);
    std::vector<InitialPlayerParamNetworkObject> decks = SampleDeck();
    // Zero keeps the deck's own weapon, and the empty test guards front(), which is undefined on
    // an empty vector.
    if (firstWeaponId != 0 && !decks.empty()) decks.front().WeaponId = firstWeaponId;
    // The whole deck is prepared here, while maxPlayer limits the instancing that follows.
    co_await players->PrepareObjectsAsync(decks);
    players->InstancePlayers(decks, 0, maxPlayer);
    // A fixed seed, given before the map objects are made, so that runs of the scene can be
    // compared.
    maps->SetRandomSeed(1);
    maps->SetupQuestAreaResourceList(questId);
    maps->SetMapObjectByQuestId(enableEnemy);
    // The load error is part of the condition because a failed load would otherwise leave this
    // wait pending until cancellation.
    co_await WaitUntil([maps] { return maps->IsInstantiatedMapObject() || maps->GetLoadError(); },
                       PlayerLoopTiming::Update, token);
    if (maps->GetLoadError()) co_return false;
    maps->SetMapProgressInfoByHost(kPlayerMapId, KorvoPhotonManager::Instance()->GetPhotonServerTimeStamp(),
                                   0, MapManager::MapSyncPhase::ChangeMap);
    co_await WaitUntil([maps] { return maps->StabledMapId() == kPlayerMapId; }, PlayerLoopTiming::Update,
                       token);
    // The map is started once it is the stable one, and the time stamp is read afresh because
    // frames have passed since the change was announced.
    maps->GetMapObject(kPlayerMapId)->Startup(KorvoPhotonManager::Instance()->GetPhotonServerTimeStamp(), 0);
    co_return true;
}

// The wait counts fixed updates, so the appearance gets the same simulated time at any drawing
// rate.
Task<void> BringPlayersInAsync(CancellationToken token, int appearFrames) {
    PlayerManager* players = PlayerManager::Instance();
    players->SetPlayerSate(false, Player::StateEventId::Appear);
    co_await DelayFrame(appearFrames, PlayerLoopTiming::FixedUpdate, token);
    players->SetPlayerSate(false, Player::StateEventId::Control);
}

// Does nothing without a main camera or a PlayerCamera on it; BuildPlayerMapScene provides both.
void SetMapViewWidth(float width) {
    if (Camera* camera = Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
            follower->SetMapCameraSize(width);
}
