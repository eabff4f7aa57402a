/*
 * Plays a quest's maps in sequence without enemies and keeps the camera on the whole of the
 * current one. RunAsync loads the master data and the fog template, prepares the quest's map
 * objects and then follows the chain of next-map ids, handing each area to PlayAreaAsync. That
 * method announces the map change, waits for it to settle and runs the waves, and its result
 * decides whether the chain goes on. LateUpdate works beside this, reading the current map from
 * MapManager each frame.
 */
#include "devtools/QuestMaps.h"

#include <memory>
#include <string>

#include "assets/AssetCrateManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "devtools/DevIngameTemplates.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataFile.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using namespace engine;

namespace {

// The frames every device waits after the map start before the area starts.
constexpr int kOpeningFrames = 30;
// An area's fog line starts this far below its map object.
constexpr float kFogBelowMap = 8.0f;

class QuestMapsIngameManager final : public IngameManagerBase {};

class QuestMapsFlow final : public Behaviour {
  public:
    QuestMapsFlow(const ComponentRegistry& registry, int questId) : registry_(registry), questId_(questId) {}

  protected:
    void Start() override { RunAsync().Forget(); }
    void LateUpdate() override;

  private:
    Task<void> RunAsync();
    // One area from its map change to the end of its last wave; false when the quest ends there.
    Task<bool> PlayAreaAsync(MapManager& maps, int mapId);

    const ComponentRegistry& registry_;
    int questId_;
    // Owned here but lent to the map manager as a raw pointer, so the tables must stay alive for
    // as long as that manager reads them.
    std::unique_ptr<KorvoMasterData::MasterDataFileTables> tables_;
};

Task<void> QuestMapsFlow::RunAsync() {
    MapManager* maps = MapManager::Instance();
    try {
        ProjectDefinition::LoadProjectConfig();
        // The configuration has to be loaded by now, because its password opens the database.
        tables_ = std::make_unique<KorvoMasterData::MasterDataFileTables>(
            KORVO_SAMPLE_MASTER_DATABASE, ProjectDefinition::ProjectConfig->Password);
        maps->UseMasterData(tables_.get());
        constexpr IngameManagerDefs::LoadedObjects fog[] = {
            IngameManagerDefs::LoadedObjects::EffectPoisonFog};
        co_await LoadCommonTemplatesAsync(*gameObject()->GetComponent<QuestMapsIngameManager>(), fog);
        // The map manager must be idle before it is given a seed and a quest.
        co_await WaitUntil([maps] { return maps->GetStatus() == MapManager::Phase::Empty; },
                           PlayerLoopTiming::Update, GetCancellationTokenOnDestroy());
        maps->SetRandomSeed(1);
        maps->SetupQuestAreaResourceList(questId_);
        maps->SetMapObjectByQuestId(false);
        int mapId = 1;
        // Id 0 ends the chain. If map 1 names 2 as its next map and map 2 names 0, the areas
        // played are 1 and 2.
        while (mapId != 0) {
            const bool goOn = co_await PlayAreaAsync(*maps, mapId);
            // False covers a failed load, a game over and the quest's last wave alike; none of
            // them asks for a next map.
            if (!goOn) co_return;
            mapId = maps->GetMapObject(mapId)->GetNextMapId();
        }
    } catch (const OperationCanceledException&) {
        // Cancellation is passed on, so closing the scene during a wait does not show up as an
        // error in the log.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[QuestMaps] ") + error.what());
    }
}

Task<bool> QuestMapsFlow::PlayAreaAsync(MapManager& maps, int mapId) {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    // Waiting on the error as well keeps a failed load from holding the run here until the scene
    // ends.
    co_await WaitUntil([&maps] { return maps.IsInstantiatedMapObject() || maps.GetLoadError(); },
                       PlayerLoopTiming::Update, token);
    if (maps.GetLoadError()) co_return false;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    maps.SetMapProgressInfoByHost(mapId, photon->GetPhotonServerTimeStamp(), 0,
                                  MapManager::MapSyncPhase::ChangeMap);
    // The change just announced takes effect later; the map object is fetched and started after
    // its id has become the stable one.
    co_await WaitUntil([&maps, mapId] { return maps.StabledMapId() == mapId; }, PlayerLoopTiming::Update,
                       token);
    co_await DelayFrame(kOpeningFrames, PlayerLoopTiming::FixedUpdate, token);
    MapObject* map = maps.GetMapObject(mapId);
    // Waves count from 1. The first wave and its time are set before Startup, which begins the
    // area.
    map->SetStartWave(1);
    map->SetStartWaveTime(0);
    // The start time is read back from the manager's progress info instead of taken from the
    // clock, so the map starts on the time held there.
    const MapManager::MapProgressInfo progress = maps.GetMapProgressInfo();
    map->Startup(progress.StartTimeStamp, progress.AdditionalSecond);
    while (true) {
        map->StartWaveBattle();
        // A wave ends in one of two ways, by meeting its condition or by game over, and both are
        // polled on the fixed step.
        co_await WaitUntil([map] { return map->IsCompleteConditionCurrentWave() || map->IsGameOver(); },
                           PlayerLoopTiming::FixedUpdate, token);
        // Tested first, so a game over in the same step as a completed wave still ends the run.
        if (map->IsGameOver()) co_return false;
        map->FinishToCurrentWave();
        // Comes before the area test: a wave that is last in both the quest and its area must end
        // the run, whereas true would send RunAsync on to another map.
        if (map->IsLastWaveOfQuest()) co_return false;
        if (map->IsLastWave()) co_return true;
        map->SetNextWave();
    }
}

void QuestMapsFlow::LateUpdate() {
    // The overview camera: the whole width of the current map and the fog's start 8 below it (the
    // battle camera, which follows a player, is not in this scene); then the objects that follow
    // the camera, so the fog follows the view of this frame.
    const MapManager* maps = MapManager::Instance();
    Camera* camera = Camera::main();
    if (!maps || !camera) return;
    const MapObject* map = maps->GetCurrentMapObject();
    if (map && map->GetMapAnalyzer()) {
        const BoundsInt cells = map->GetMapAnalyzer()->GetMapCellBounds();
        // One spare unit on each side: cells from x -10 to 10 give a width of 22.
        const float width = static_cast<float>(cells.xMax() - cells.xMin()) + 2.0f;
        // Two more units are left below the fog's start: with yMin at -20 the view's lower edge is
        // aimed at -30.
        const float bottom = static_cast<float>(cells.yMin()) - kFogBelowMap - 2.0f;
        // The orthographic size is half the view's height, so the width is divided by the aspect
        // and then halved: width 22 at aspect 0.5 gives 22.
        camera->SetOrthographicSize(width / camera->aspect() / 2.0f);
        // Centres the view between the map's sides and between bottom and top: -30 and a yMax of
        // 20 give y -5. The offset of -10 in z keeps the camera in front of the map plane.
        camera->transform()->SetPosition(map->GetPosition() +
                                         Vector3((cells.xMin() + cells.xMax()) / 2.0f,
                                                 (bottom + static_cast<float>(cells.yMax())) / 2.0f, -10.0f));
    }
    if (CameraAfterUpdateManager* afterCamera = CameraAfterUpdateManager::Instance())
        afterCamera->UpdateChilden();
}

}  // namespace

void BuildQuestMaps(Scene&, const ComponentRegistry& registry, int questId) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Camera::main() finds the camera by this tag; without it LateUpdate would return early and
    // the view would stay as set here.
    cameraObject->SetTag(Camera::kMainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color(0.12f, 0.14f, 0.12f, 1.0f));
    camera->SetOrthographicSize(8.0f);
    GameObject::Create("CameraAfterUpdateManager")->AddComponent<CameraAfterUpdateManager>();
    GameObject* game = GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    game->AddComponent<FirstProcessManager>();
    GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    PlayerManager* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    // A single bare player, registered under id 1 and made current, takes the place of a deck; no
    // player templates are loaded.
    Player* player = GameObject::Create("Player")->AddComponent<Player>();
    player->PlayerId = 1;
    players->AddPlayer(player);
    players->CurrentPlayerId = 1;
    MapManager* maps = GameObject::Create("MapManager")->AddComponent<MapManager>();
    maps->SetLights(GameObject::Create("Global Light")->AddComponent<Light2D>(),
                    GameObject::Create("Spot Light")->AddComponent<Light2D>());
    GameObject* flow = GameObject::Create("IngameManager");
    // Must sit on the flow's object, where RunAsync looks it up and dereferences it.
    flow->AddComponent<QuestMapsIngameManager>();
    flow->AddComponent<QuestMapsFlow>(registry, questId);
}
