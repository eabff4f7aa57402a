#include "devtools/EnemyHits.h"

#include <memory>
#include <string>
#include <vector>

#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SkillTables.h"
#include "masterdata/tables/SpawnerTables.h"

using namespace engine;

namespace {

constexpr const char* kTag = "[EnemyHits] ";
constexpr int kSpawnerRow = 12;
constexpr int kEffectRow = 3201;
constexpr int kRawDamage = 15;
constexpr int kVolleyFrames = 30;
// The spawner's generator seed: the three that die all draw the tap item.
constexpr std::uint32_t kSeed = 3;
const int kEnemyIds[] = {101, 102, 103, 104};
using Loaded = IngameManagerDefs::LoadedObjects;

class EnemyHitsIngameManager final : public IngameManagerBase {};

struct LoadedSkillResources final : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

class EnemyHitsFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;

  private:
    struct Target {
        ObjectRef<EnemyObject> enemy;
        int hits = 0;
        bool reported = false;
        bool falling = false;
    };
    Task<void> RunAsync();
    void Place(int index, int enemyId, Vector3 start, MapObject& map, MyRandom& random);
    void Volley();
    void Follow(Target& target);

    std::vector<Target> targets_;
    std::unique_ptr<Skill::LevelParams> spear_;
    LoadedSkillResources resources_;
    EnemyManagerDefs::ExpPieceKind pieceKind_ = EnemyManagerDefs::ExpPieceKind::None;
    int steps_ = 0;
};

void EnemyHitsFlow::Place(int index, int enemyId, Vector3 start, MapObject& map, MyRandom& random) {
    EnemyManager* manager = EnemyManager::Instance();
    const auto* registry = Installed<const ComponentRegistry>::Get();
    GameObject* made = manager->GetLoadedEnemyObject(manager->GetEnemyData(enemyId).EnemyKind())
                           ->Instantiate(*registry, nullptr);
    made->transform()->SetPosition(start + Vector3(1.5f, 3.0f - 2.0f * static_cast<float>(index), 0.0f));
    made->SetActive(true);
    auto* enemy = made->GetComponent<EnemyObject>();
    enemy->Reset();
    EnemyObject::SetupParam param;
    param.masterdataEnemyId = enemyId;
    param.mapObj = &map;
    param.spawnerId = kSpawnerRow;
    param.newEnemyId = static_cast<std::uint16_t>(index + 1);
    for (const auto& row : *MasterDataManager::Instance()->GetEnemySpawners())
        if (row.id == kSpawnerRow) {
            param.spawnerMaster = &row;
            pieceKind_ = row.ExpPieceKind();
        }
    param.myRandom = &random;
    if (!enemy->Setup(param)) return;
    targets_.push_back({enemy});
}

Task<void> EnemyHitsFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        Installed<ISkillCommonResources>::Set(resources_);
        LoadSampleMasterData();
        auto* catalogue = gameObject()->GetComponent<EnemyHitsIngameManager>();
        constexpr Loaded pieces[] = {Loaded::DamageNumbers, Loaded::DamageNumberSprite,
                                     Loaded::DamageCriticalMarkSprite, Loaded::ExpBlue,
                                     Loaded::TapItemMapObject};
        EnemyManager* enemies = EnemyManager::Instance();
        SkillManager* skills = SkillManager::Instance();
        co_await WaitUntil([enemies, skills] { return enemies->IsStable() && skills->IsStable(); },
                           PlayerLoopTiming::Update, token);
        std::vector<EnemyDefs::Kind> kinds;
        for (int id : kEnemyIds)
            kinds.push_back(enemies->GetEnemyData(id).EnemyKind());
        co_await LoadEnemyFieldAsync(*catalogue, kinds, 0, token, pieces);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token);
        if (!started) co_return;
        PlayerManager* players = PlayerManager::Instance();
        players->SetPlayerSate(false, Player::StateEventId::Control);
        Player* source = players->CurrentPlayer();
        const KorvoMasterData::MasterSkillEffect& row = skills->GetSkillEffectMaster(kEffectRow);
        spear_ = SkillManager::GetLevelParams(source, row, static_cast<Skill::Kind>(row.skill_id), row.level);
        MapObject* map = MapManager::Instance()->GetMapObject(kPlayerMapId);
        const Vector3 start = MapManager::Instance()->GetMapStartPosition(kPlayerMapId);
        MyRandom random(kSeed);
        for (int i = 0; i < 4; ++i)
            Place(i, kEnemyIds[i], start, *map, random);
        enemies->StartIngame();
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kTag) + error.what());
    }
}

// The test source: one spear hit on every living monster each volley, with a fresh attack uid.
void EnemyHitsFlow::Volley() {
    SkillManager* skills = SkillManager::Instance();
    const std::uint8_t uid = skills->GetAttackUid();
    for (Target& target : targets_) {
        EnemyObject* enemy = target.enemy.Get();
        if (!enemy || !enemy->IsPossibleDamage(uid)) continue;
        enemy->Damage(*spear_, kRawDamage, 0, 0.0f, 0, uid, true, std::nullopt, DamageDefs::Enemy::None);
        ++target.hits;
    }
}

// A dead monster is reported once and falls away from the hit until its fall ends.
void EnemyHitsFlow::Follow(Target& target) {
    EnemyObject* enemy = target.enemy.Get();
    if (!enemy || !enemy->isDead) return;
    if (!target.reported) {
        target.reported = true;
        static constexpr const char* kPieceNames[] = {"None",      "Blue", "BigBlue", "Purple",
                                                      "BigPurple", "Red",  "BigRed"};
        std::string drops = kPieceNames[static_cast<int>(pieceKind_)];
        if (enemy->GetIsDropTapItem()) drops += ", tap item box";
        Debug::Log(std::string(kTag) + "Enemy " + std::to_string(enemy->EnemyData()->id) + " #" +
                   std::to_string(enemy->GetEnemyId()) + " died at frame " +
                   std::to_string(Time::frameCount()) + " after " + std::to_string(target.hits) +
                   " hits: drops " + drops);
        enemy->StartDeadDropAction();
        target.falling = true;
    }
    if (!target.falling) return;
    enemy->DeadDropActionProgress();
    if (enemy->IsFinishedDeadDropAction()) {
        target.falling = false;
        enemy->gameObject()->SetActive(false);
    }
}

void EnemyHitsFlow::FixedUpdate() {
    if (targets_.empty() || !spear_) return;
    if (steps_++ % kVolleyFrames == kVolleyFrames - 1) Volley();
    for (Target& target : targets_)
        Follow(target);
}

}  // namespace

void BuildEnemyHits(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
    flow->AddComponent<EnemyHitsIngameManager>();
    flow->AddComponent<EnemyHitsFlow>();
}
