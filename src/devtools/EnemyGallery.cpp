#include "devtools/EnemyGallery.h"

#include "devtools/DevBattleStage.h"

#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/utility/EnumExtensions.h"
#include "devtools/DevSprites.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EnemyTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using namespace engine;

namespace {

constexpr int kQuest = 10002;
constexpr int kMapId = 1;
constexpr const char* kTag = "[EnemyGallery] ";
const int kEnemyIds[] = {101, 102, 103, 104};
constexpr int kTurnSteps = 90;

class EnemyGalleryIngameManager final : public IngameManagerBase {};

class EnemyGalleryFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;

  private:
    Task<void> RunAsync();
    Task<void> LoadPiecesAsync();
    void Place(int index, int enemyId, Vector3 start, MapObject& map);

    std::vector<ObjectRef<EnemyObject>> enemies_;
    std::vector<float> directions_;
    int steps_ = 0;
};

// The map's fog and the enemies' shadows.
Task<void> EnemyGalleryFlow::LoadPiecesAsync() {
    auto* manager = gameObject()->GetComponent<EnemyGalleryIngameManager>();
    using Kind = IngameManagerDefs::LoadedObjects;
    for (Kind kind : {Kind::EffectPoisonFog, Kind::CharacterShadow}) {
        const auto& entry = IngameManagerBase::IngameCommonResources()[kind];
        auto loaded = co_await AssetCrateManager::Instance()->LoadAssetAsync<ObjectTemplate>(
            std::string(kIngameAssetRoot) + "/" + std::string(entry.address), AssetCrateReleaseLabel::Ingame,
            GetCancellationTokenOnDestroy());
        manager->RegisterActualLoadedObject(loaded);
    }
}

void EnemyGalleryFlow::Place(int index, int enemyId, Vector3 start, MapObject& map) {
    EnemyManager* manager = EnemyManager::Instance();
    const KorvoMasterData::MasterEnemy& row = manager->GetEnemyData(enemyId);
    const auto* registry = Installed<const ComponentRegistry>::Get();
    GameObject* made = manager->GetLoadedEnemyObject(row.EnemyKind())->Instantiate(*registry, nullptr);
    const float direction = index == 0 ? -1.0f : 1.0f;
    made->transform()->SetPosition(start +
                                   Vector3(-0.5f * direction, 3.0f - 2.0f * static_cast<float>(index), 0.0f));
    made->SetActive(true);
    auto* enemy = made->GetComponent<EnemyObject>();
    enemy->Reset();
    EnemyObject::SetupParam param;
    param.masterdataEnemyId = enemyId;
    param.mapObj = &map;
    param.spawnerId = index + 1;
    param.newEnemyId = 1;
    param.enemyLevel = 1;
    if (!enemy->Setup(param)) return;
    // Stand-in pictures: a disc for the body and a flat dark disc for the shadow.
    if (auto* body = made->GetComponentInChildren<SpriteRenderer>())
        body->SetSprite(MakeDevSprite(DevSpriteShape::FacingDisc));
    if (CharacterShadow* shadow = enemy->Shadow()) {
        if (SpriteRenderer* picture = shadow->spriteRenderer.Get()) {
            picture->SetSprite(MakeDevSprite(DevSpriteShape::Disc));
            picture->SetColor(Color(0.0f, 0.0f, 0.0f, 0.45f));
        }
        shadow->Setup(Vector3(0.0f, -0.45f, 0.0f));
        shadow->SetShadowScale(Vector3(0.9f, 0.3f, 1.0f));
    }
    if (index == 2) enemy->BaseColor = Color(1.0f, 0.35f, 0.35f, 1.0f);
    enemy->SetSpriteAnimTrigger(SpriteAnimator::StringToHash("ToWalk"), 1.0f, true);
    Debug::Log(std::string(kTag) + "Enemy " + std::to_string(enemyId) + " " + NameOf(row.EnemyKind()) +
               " lv 1: HP " + std::to_string(enemy->GetMaxHp()) + ", attack " +
               std::to_string(enemy->AttackPower()));
    enemies_.emplace_back(enemy);
    directions_.push_back(direction);
}

Task<void> EnemyGalleryFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        ProjectDefinition::LoadProjectConfig();
        MasterDataManager::Instance()->LoadDatabaseFile(KORVO_SAMPLE_MASTER_DATABASE,
                                                        ProjectDefinition::ProjectConfig->Password);
        co_await LoadPiecesAsync();
        MapManager* maps = MapManager::Instance();
        EnemyManager* enemies = EnemyManager::Instance();
        co_await WaitUntil(
            [maps, enemies] { return maps->GetStatus() == MapManager::Phase::Empty && enemies->IsStable(); },
            PlayerLoopTiming::Update, token);
        maps->SetRandomSeed(1);
        maps->SetupQuestAreaResourceList(kQuest);
        maps->SetMapObjectByQuestId(false);
        co_await WaitUntil([maps] { return maps->IsInstantiatedMapObject() || maps->GetLoadError(); },
                           PlayerLoopTiming::Update, token);
        if (maps->GetLoadError()) co_return;
        maps->SetMapProgressInfoByHost(kMapId, KorvoPhotonManager::Instance()->GetPhotonServerTimeStamp(), 0,
                                       MapManager::MapSyncPhase::ChangeMap);
        co_await WaitUntil([maps] { return maps->StabledMapId() == kMapId; }, PlayerLoopTiming::Update,
                           token);
        MapObject* map = maps->GetMapObject(kMapId);
        map->Startup(KorvoPhotonManager::Instance()->GetPhotonServerTimeStamp(), 0);
        std::vector<EnemyDefs::Kind> kinds;
        for (int id : kEnemyIds)
            kinds.push_back(enemies->GetEnemyData(id).EnemyKind());
        co_await enemies->LoadEnemyKindsAsync(kinds);
        enemies->CollectEnemyObjectInfomations();
        const Vector3 start = maps->GetMapStartPosition(kMapId);
        if (Camera* camera = Camera::main()) {
            camera->transform()->SetPosition(Vector3(start.x, start.y, -10.0f));
            camera->SetOrthographicSize(4.5f);
        }
        for (int i = 0; i < 4; ++i)
            Place(i, kEnemyIds[i], start, *map);
        enemies->StartIngame();
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kTag) + error.what());
    }
}

// They walk to and fro, turning every 90 steps.
void EnemyGalleryFlow::FixedUpdate() {
    if (enemies_.empty()) return;
    const float turn = (steps_++ / kTurnSteps) % 2 == 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < enemies_.size(); ++i)
        if (EnemyObject* enemy = enemies_[i].Get()) {
            enemy->Move(enemy->MoveSpeed, Vector3(directions_[i] * turn, 0.0f, 0.0f), true);
            enemy->ApplyAdjustedAnimSpeed();
        }
}

}  // namespace

void BuildEnemyGallery(Scene&) {
    BuildDevBattleStage();
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    AddDevMapManager();
    GameObject* flow = GameObject::Create("IngameManager");
    flow->AddComponent<EnemyGalleryIngameManager>();
    flow->AddComponent<EnemyGalleryFlow>();
}
