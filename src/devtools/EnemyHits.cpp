/*
 * Hits four monsters beside a sample player with a repeated test attack and logs what each death
 * leaves on the field. A coroutine begun in Start waits for the managers, loads the prefabs,
 * starts the deck, derives the attack's parameters and places the monsters; until then FixedUpdate
 * does nothing. From there the fixed steps drive everything: a volley at set intervals, then a
 * look at each target that reports a death and moves the body along until its fall ends. The
 * target list carries hit counts and drop text from volley to report.
 */
#include "devtools/EnemyHits.h"

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"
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
#include "ingame/field/ExpObject.h"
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

constexpr const char* kEnemyHitsTag = "[EnemyHits] ";
constexpr int kSpawnerRow = 12;
constexpr int kEffectRow = 3201;
constexpr int kRawDamage = 15;
constexpr int kVolleyFrames = 30;
// The spawner's generator seed: the three that die all draw the tap item.
constexpr std::uint32_t kSeed = 3;
// The order matters: the position in this list sets a monster's height on the map and its enemy
// id, and the placements share one random generator in this order. RunAsync places four, so its
// loop bound has to change with the length of this list.
const int kEnemyIds[] = {101, 102, 103, 104};
using Loaded = IngameManagerDefs::LoadedObjects;

class EnemyHitsIngameManager final : public IngameManagerBase {};

class EnemyHitsFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;

  private:
    struct Target {
        ObjectRef<EnemyObject> enemy;
        int hits = 0;
        // What its death left on the field, for its line.
        std::string drops;
        bool reported = false;
        // True from the report until the fall action finishes. Together with reported it gives
        // three stages: alive (false, false), falling (true, true) and gone (true, false).
        bool falling = false;
    };
    Task<void> RunAsync();
    void Place(int index, int enemyId, Vector3 start, MapObject& map, MyRandom& random);
    void Volley();
    void Follow(Target& target);
    // A piece or box on the field, not yet taken or gone.
    static bool IsLying(const ExpObject& piece);
    static bool IsLying(const TapItemMapObject& box);
    // The experience pieces and tap-item boxes lying on the field, by object id.
    static std::set<int> LyingDrops();
    // The drops lying now that are not in `before`, named: the pieces by kind, then the boxes.
    static std::string NameDrops(const std::set<int>& before);

    std::vector<Target> targets_;
    std::unique_ptr<Skill::LevelParams> spear_;
    DevSkillResources resources_;
    // Counts only the fixed steps that pass FixedUpdate's guard, so loading time does not shift
    // the first volley.
    int steps_ = 0;
};

void EnemyHitsFlow::Place(int index, int enemyId, Vector3 start, MapObject& map, MyRandom& random) {
    EnemyManager* manager = EnemyManager::Instance();
    const auto* registry = Installed<const ComponentRegistry>::Get();
    GameObject* made = manager->GetLoadedEnemyObject(manager->GetEnemyData(enemyId).EnemyKind())
                           ->Instantiate(*registry, nullptr);
    // Stacks the monsters in a column 1.5 units right of the start: indexes 0 to 3 give heights 3,
    // 1, -1 and -3.
    made->transform()->SetPosition(start + Vector3(1.5f, 3.0f - 2.0f * static_cast<float>(index), 0.0f));
    made->SetActive(true);
    auto* enemy = made->GetComponent<EnemyObject>();
    enemy->Reset();
    EnemyObject::SetupParam param;
    param.masterdataEnemyId = enemyId;
    param.mapObj = &map;
    param.spawnerId = kSpawnerRow;
    param.newEnemyId = static_cast<std::uint16_t>(index + 1);
    // Hands over the address of the table's own row, not a copy, so the master data has to stay
    // loaded while the monster uses it. With no row of that id, spawnerMaster keeps its default.
    for (const auto& row : *MasterDataManager::Instance()->GetEnemySpawners())
        if (row.id == kSpawnerRow) param.spawnerMaster = &row;
    param.myRandom = &random;
    if (!enemy->Setup(param)) return;
    Target target;
    target.enemy = enemy;
    targets_.push_back(std::move(target));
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
        // With no deck running there is no player to take the attack from; leaving here keeps
        // targets_ empty and FixedUpdate idle.
        if (!started) co_return;
        PlayerManager* players = PlayerManager::Instance();
        players->SetPlayerSate(false, Player::StateEventId::Control);
        Player* source = players->CurrentPlayer();
        const KorvoMasterData::MasterSkillEffect& row = skills->GetSkillEffectMaster(kEffectRow);
        spear_ = SkillManager::GetLevelParams(source, row, static_cast<Skill::Kind>(row.skill_id), row.level);
        MapObject* map = MapManager::Instance()->GetMapObject(kPlayerMapId);
        const Vector3 start = MapManager::Instance()->GetMapStartPosition(kPlayerMapId);
        // One generator serves all four placements, so a change in the order or number of draws
        // for one monster shifts the results of those after it.
        MyRandom random(kSeed);
        for (int i = 0; i < 4; ++i)
            Place(i, kEnemyIds[i], start, *map, random);
        enemies->StartIngame();
    } catch (const OperationCanceledException&) {
        // Cancellation on destroy is passed on as such, ahead of the general handler, so that
        // closing the scene early is not logged as an error.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kEnemyHitsTag) + error.what());
    }
}

bool EnemyHitsFlow::IsLying(const ExpObject& piece) {
    return piece.gameObject()->activeInHierarchy() && piece.phase != ExpObject::Phase::None;
}

bool EnemyHitsFlow::IsLying(const TapItemMapObject& box) {
    return box.gameObject()->activeInHierarchy() && !box.IsDestroyed();
}

// Pieces and boxes share one set, as instance ids differ between objects. Taking it before a hit
// and comparing afterwards is what ties a drop to one death.
std::set<int> EnemyHitsFlow::LyingDrops() {
    std::set<int> lying;
    for (const ExpObject* piece : FindObjectsByType<ExpObject>())
        if (IsLying(*piece)) lying.insert(piece->gameObject()->GetInstanceID());
    for (const TapItemMapObject* box : FindObjectsByType<TapItemMapObject>())
        if (IsLying(*box)) lying.insert(box->gameObject()->GetInstanceID());
    return lying;
}

std::string EnemyHitsFlow::NameDrops(const std::set<int>& before) {
    static constexpr const char* kPieceNames[] = {"None",      "Blue", "BigBlue", "Purple",
                                                  "BigPurple", "Red",  "BigRed"};
    const EnemyManager* enemies = EnemyManager::Instance();
    std::vector<std::string> names;
    for (const ExpObject* piece : FindObjectsByType<ExpObject>()) {
        if (!IsLying(*piece) || before.contains(piece->gameObject()->GetInstanceID())) continue;
        // The kind of the piece's pool whose points it carries; a piece with stocked points folded
        // in names its pool and points.
        std::string name = NameOf(piece->myLoadedObjectsKind) + " of " + std::to_string(piece->Exp) + " exp";
        // kPieceNames is indexed by ExpPieceKind, so its order has to follow that enum; the loop
        // starts at 1 to pass over None. Pool and points must both match, and a piece whose points
        // fit no kind of its pool keeps the longer name built above.
        for (int kind = 1; kind < static_cast<int>(std::size(kPieceNames)); ++kind) {
            const auto pieceKind = static_cast<EnemyManagerDefs::ExpPieceKind>(kind);
            if (EnemyManager::GetExpPieceInfo(pieceKind).loadedObjectsKind == piece->myLoadedObjectsKind &&
                enemies->GetExpPointByKind(pieceKind) == piece->Exp)
                name = kPieceNames[kind];
        }
        names.push_back(name);
    }
    for (const TapItemMapObject* box : FindObjectsByType<TapItemMapObject>())
        if (IsLying(*box) && !before.contains(box->gameObject()->GetInstanceID()))
            names.push_back("tap item box");
    if (names.empty()) return "nothing";
    std::string text = names.front();
    for (std::size_t i = 1; i < names.size(); ++i)
        text += ", " + names[i];
    return text;
}

// The test source: one spear hit on every living monster each volley, with a fresh attack uid. The
// drops a hit's death creates are read off the field around that hit.
void EnemyHitsFlow::Volley() {
    SkillManager* skills = SkillManager::Instance();
    const std::uint8_t uid = skills->GetAttackUid();
    for (Target& target : targets_) {
        EnemyObject* enemy = target.enemy.Get();
        if (!enemy || !enemy->IsPossibleDamage(uid)) continue;
        // Taken anew for each monster, not once per volley: if two die in one volley, the second
        // snapshot already holds the first one's drops, so they are not credited twice.
        const std::set<int> before = LyingDrops();
        enemy->Damage(*spear_, kRawDamage, 0, 0.0f, 0, uid, true, std::nullopt, DamageDefs::Enemy::None);
        ++target.hits;
        if (enemy->isDead) target.drops = NameDrops(before);
    }
}

// A dead monster is reported once and falls away from the hit until its fall ends.
void EnemyHitsFlow::Follow(Target& target) {
    EnemyObject* enemy = target.enemy.Get();
    if (!enemy || !enemy->isDead) return;
    // Death is noticed in the same fixed step as the hit that caused it, because FixedUpdate runs
    // the volley first. The fall starts here, once, and advances from this step on.
    if (!target.reported) {
        target.reported = true;
        const std::string drops = target.drops.empty() ? "nothing" : target.drops;
        Debug::Log(std::string(kEnemyHitsTag) + "Enemy " + std::to_string(enemy->EnemyData()->id) + " #" +
                   std::to_string(enemy->GetEnemyId()) + " died at frame " +
                   std::to_string(Time::frameCount()) + " after " + std::to_string(target.hits) +
                   " hits: drops " + drops);
        enemy->StartDeadDropAction();
        target.falling = true;
    }
    if (!target.falling) return;
    enemy->DeadDropActionProgress();
    // The object is switched off, not destroyed, and with falling false later steps return at the
    // check above.
    if (enemy->IsFinishedDeadDropAction()) {
        target.falling = false;
        enemy->gameObject()->SetActive(false);
    }
}

void EnemyHitsFlow::FixedUpdate() {
    if (targets_.empty() || !spear_) return;
    // With 30 frames per volley the first falls on the 30th counted step, when steps_ was 29, and
    // the next on the 60th.
    if (steps_++ % kVolleyFrames == kVolleyFrames - 1) Volley();
    for (Target& target : targets_)
        Follow(target);
}

}  // namespace

// The managers must exist by the time the flow's Start runs, since RunAsync takes their instances
// right after loading the master data. The stick that BuildPlayerMapScene hands back is not used
// here.
void BuildEnemyHits(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
    flow->AddComponent<EnemyHitsIngameManager>();
    flow->AddComponent<EnemyHitsFlow>();
}
