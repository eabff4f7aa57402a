/*
 * Runs one scripted scene in which a player with floor-laying treasure buffs walks among slimes,
 * and checks that the floors lent come back. RunAsync prepares buffs, pools, player and enemies in
 * order and sets started_ last; until then FixedUpdate does nothing. From then on FixedUpdate
 * watches the first heal and drives the area clear, the pool count and the return to battle.
 * Floors are lent through LoggingBuffFloors, whose tallies and first heal floor feed the log
 * lines. One buff list decides both the floor kinds loaded and their pool capacities, and those
 * capacities are the base for the final balance.
 */
#include "devtools/BuffFloors.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/Installed.h"
#include "core/utility/EnumExtensions.h"
#include "devtools/DevVirtualStick.h"
#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/kinds/BuffFloors/BuffFloorObjects.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using namespace engine;

// A named namespace: the developer scenes share unity batches, and their file-local names repeat.
namespace bufffloors {
namespace {

constexpr const char* kBuffFloorsTag = "[BuffFloors] ";
using Loaded = IngameManagerDefs::LoadedObjects;
using FloorKind = SkillDefs::Kind;
constexpr int kEnemyRow = 101;
constexpr int kSpawnerId = 1;
// Leaves room above the six slimes that kSlimeOffsets places.
constexpr int kEnemyPoolCapacity = 8;
// The width of the view in map units.
constexpr float kViewWidth = 14.0f;
// The frame at which the area clears, and the fixed steps after it before the pools are counted.
constexpr int kClearFrame = 1050;
constexpr int kClearSteps = 3;

// The owner's treasure buffs: 1021 to 1043 with their values (x 10000 for rates), conditions in the
// last place.
BuffInfo Treasure(int id, int value1, int value2 = 0, int value3 = 0, int condition = 0) {
    return BuffInfo(static_cast<int>(BuffKind::TreasureBuff), id, value1, value2, value3, condition);
}
// RunAsync passes this one list to the player's buffs, to the pool sizing and to the row check. A
// buff added here therefore reaches all three without further edits.
std::vector<BuffInfo> SceneBuffs() {
    return {Treasure(1021, 300, 0, 0, 10),
            Treasure(1022, 300, 0, 0, 3),
            Treasure(1023, 200, 0, 0, 5),
            Treasure(1024, 3, 2000),
            Treasure(1025, 1000),
            Treasure(1026, 3),
            Treasure(1027, 5, 1000, 20),
            Treasure(1028, 0, 2000, 0, 5000),
            Treasure(1029, 10, 200),
            Treasure(1030, 1),
            Treasure(1031, 1),
            Treasure(1032, 1),
            Treasure(1033, 0, 5),
            Treasure(1034, 1),
            Treasure(1035, 1500),
            Treasure(1036, 0, 3000, 0, 5000),
            Treasure(1038, 100),
            Treasure(1039, 100),
            Treasure(1040, 1),
            Treasure(1041, 1),
            Treasure(1042, 1),
            Treasure(1043, 1)};
}

// Where the slimes start, as offsets from player 1 at the map's start.
const Vector3 kSlimeOffsets[] = {{1.5f, -0.5f, 0.0f}, {4.0f, 1.0f, 0.0f}, {-3.0f, 4.0f, 0.0f},
                                 {2.0f, 6.0f, 0.0f},  {6.0f, 4.0f, 0.0f}, {-2.0f, -2.0f, 0.0f}};

// Shortens an enum name for the log: BuffSkillObjectHealHpFloor becomes HealHpFloor. A name
// without the prefix is returned whole.
std::string FloorName(FloorKind kind) {
    const std::string name = NameOf(kind);
    const std::string prefix = "BuffSkillObject";
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// The lender of the floors that logs each kind's first placement and counts them.
class LoggingBuffFloors final : public IBuffFloorObjects {
  public:
    // The real lending is left to floors_; this layer only records the result. A lend that yields
    // no floor is passed back uncounted, so the tally holds successful placements only.
    ObjectRef<Behaviour> Lend(Player& player, const Skill::LevelParams& params,
                              const Switches& switches) override {
        ObjectRef<Behaviour> floor = floors_.Lend(player, params, switches);
        if (!floor.Get()) return floor;
        const FloorKind kind = params.SkillKind();
        // The map creates a missing kind at zero, so the old value is 0 exactly once per kind.
        // That first placement is logged and later ones are only counted.
        if (lent_[kind]++ == 0)
            Debug::Log(std::string(kBuffFloorsTag) + "Player " + std::to_string(player.PlayerId) +
                       " placed " + FloorName(kind) + " (level " + std::to_string(params.Level()) +
                       ") at frame " + std::to_string(Time::frameCount()));
        // Kept so that WatchFirstHealFloor can recognise this floor among the player's heal
        // floors. Later heal floors do not replace it while the reference still resolves.
        if (kind == FloorKind::BuffSkillObjectHealHpFloor && !firstHealFloor_.Get()) firstHealFloor_ = floor;
        return floor;
    }
    void BeginEnding(Behaviour& floor) override { floors_.BeginEnding(floor); }
    void Disappear(Behaviour& floor) override { floors_.Disappear(floor); }

    const std::map<FloorKind, int>& LentByKind() const { return lent_; }
    const ObjectRef<Behaviour>& FirstHealFloor() const { return firstHealFloor_; }

  private:
    BuffFloorObjects floors_;
    std::map<FloorKind, int> lent_;
    ObjectRef<Behaviour> firstHealFloor_;
};

// Reports the common skill resources as loaded at once; nothing is loaded behind it.
struct LoadedSkillResources final : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

class BuffFloorsIngameManager final : public IngameManagerBase {};

class BuffFloorsFlow final : public Behaviour {
  protected:
    // Nothing awaits the task, so RunAsync has to log its own failures.
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;

  private:
    Task<void> RunAsync();
    void PlaceSlime(const Vector3& at, std::uint16_t id, MapObject& map);
    void WatchFirstHealFloor(Player& player);
    void CheckPools();

    // Members are destroyed in reverse order, so each installation goes before the object it
    // installs. Keep resources_ and floors_ declared ahead of their installations.
    LoadedSkillResources resources_;
    Installed<ISkillCommonResources>::Installation resourcesInstallation_;
    LoggingBuffFloors floors_;
    Installed<IBuffFloorObjects>::Installation floorsInstallation_;
    // Capacity per floor kind, filled once from the buffs. It registers the pools and later serves
    // CheckPools as the number that should be inactive.
    IngameManagerBase::CapacityTable floorPools_;
    ObjectRef<Player> player_;
    // Set only when the whole setup succeeded. After an early return or an error it stays false
    // and FixedUpdate remains idle.
    bool started_ = false;
    bool healLogged_ = false;
    // Player 1's HP at the last fixed step.
    int lastHp_ = 0;
    // -1 before the area clear, 0 on the step that clears it, then counted up to kClearSteps,
    // where it stays so that the check runs once.
    int clearStep_ = -1;
    std::shared_ptr<const Sprite> body_ = MakeShapeSprite(SpriteShape::FacingDisc);
};

// The id serves as both enemy id and spawn sequence id, so the caller must give a different one
// for each slime.
void BuffFloorsFlow::PlaceSlime(const Vector3& at, std::uint16_t id, MapObject& map) {
    EnemyObject::SetupParam param;
    param.masterdataEnemyId = kEnemyRow;
    param.mapObj = &map;
    param.spawnerId = kSpawnerId;
    param.newEnemyId = id;
    param.spawnSequenceId = id;
    param.enemyLevel = 1;
    EnemyObject* enemy = map.InstanceMapEnemy(param);
    // The map may give no enemy; the scene then goes on with one slime fewer.
    if (!enemy) return;
    // Position and sprite are set before Play, so the slime starts acting from its own place with
    // its body drawn.
    enemy->transform()->SetPosition(at);
    if (auto* body = enemy->AnimationRoot()->gameObject()->GetComponent<SpriteRenderer>())
        body->SetSprite(body_);
    enemy->Play();
}

Task<void> BuffFloorsFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        // Both installations come before any loading or player setup, so code that looks up these
        // interfaces later finds the scene's versions.
        resourcesInstallation_.Install(resources_);
        floorsInstallation_.Install(floors_);
        LoadSampleMasterData();
        const std::vector<BuffInfo> buffs = SceneBuffs();
        KorvoPhotonManager::Instance()->ApplyBuffInfo(buffs, std::vector<BuffInfo>{}, std::nullopt, 0, 0);
        floorPools_ = PlayerBuffParams::CalcWillUseEquipmentBuffLoadedObject(buffs);
        std::vector<Loaded> pieces = {Loaded::PlayerDamageCollision, Loaded::EffectHeal,
                                      Loaded::EffectHealParticle,    Loaded::DamageNumbers,
                                      Loaded::DamageNumberSprite,    Loaded::DamageCriticalMarkSprite,
                                      Loaded::DamageEffect};
        // The floor kinds join the pieces to load, because their pools are registered from this
        // same table after the load.
        for (const auto& [kind, count] : floorPools_)
            pieces.push_back(kind);
        auto* catalogue = gameObject()->GetComponent<BuffFloorsIngameManager>();
        const EnemyDefs::Kind kinds[] = {EnemyDefs::Kind::FireSlime};
        co_await LoadEnemyFieldAsync(*catalogue, kinds, kEnemyPoolCapacity, token, pieces);
        // Needs the catalogue's pools, so it follows the awaited load. Each kind gets exactly the
        // count computed from the buffs.
        for (const auto& [kind, count] : floorPools_)
            catalogue->Pool()->RegisterAttackPool(kind, count);
        SkillManager* skills = SkillManager::Instance();
        // The floor rows are checked through the skill manager, so the check waits until the
        // manager reports itself stable.
        co_await WaitUntil([skills] { return skills->IsStable(); }, PlayerLoopTiming::Update, token);
        PlayerBuffParams::CheckFloorRows(buffs, *skills);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token);
        if (!started) co_return;
        PlayerManager* players = PlayerManager::Instance();
        co_await BringPlayersInAsync(token);
        SetMapViewWidth(kViewWidth);
        EnemyManager::Instance()->StartIngame();
        Player* player = players->GetPlayerById(1);
        player_ = player;
        // The walk starts at half HP, so that the heals show.
        player->statuses.SetHp(player->statuses.MaxHp / 2, PlayerStatuses::HpChangingReason::Damage);
        // Read after the HP is halved, so that the halving does not show up as a change in the
        // first watched step.
        lastHp_ = player->statuses.CurrentHp();
        MapObject* map = MapManager::Instance()->GetMapObject(kPlayerMapId);
        // Incremented before use, so the slimes get ids 1 to 6.
        std::uint16_t id = 0;
        for (const Vector3& offset : kSlimeOffsets)
            PlaceSlime(player->transform()->position() + offset, ++id, *map);
        DrawPlayerStandIns();
        if (auto* game = GameManager::Instance())
            game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        // Last on purpose: FixedUpdate may now rely on the player, the pools and the battle state.
        started_ = true;
    } catch (const OperationCanceledException&) {
        // Cancellation, as when the object is destroyed, is passed on and not logged as an error.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kBuffFloorsTag) + error.what());
    }
}

// The first heal floor's first heal: player 1's HP change over the step in which the floor's first
// tick came (the floor heals only players inside its radius).
void BuffFloorsFlow::WatchFirstHealFloor(Player& player) {
    const int hp = player.statuses.CurrentHp();
    // Updated before the early returns, so the difference always spans a single step. With 500
    // stored and 530 now, lastHp is 500 and the logged heal is +30.
    const int lastHp = std::exchange(lastHp_, hp);
    if (healLogged_ || !player.GetBuffParams()) return;
    const Behaviour* first = floors_.FirstHealFloor().Get();
    if (!first) return;
    for (const auto& floor : player.GetBuffParams()->HealHpFloorBuffList()) {
        // Matches by object identity and waits for at least one heal tick, so ticks of other
        // floors are passed over.
        if (floor->EffectObject().Get() != first || floor->HealCount() < 1) continue;
        healLogged_ = true;
        Debug::Log(std::string(kBuffFloorsTag) + "Heal floor 1 healed player " +
                   std::to_string(player.PlayerId) + " +" + std::to_string(hp - lastHp) + " at frame " +
                   std::to_string(Time::frameCount()));
    }
}

void BuffFloorsFlow::FixedUpdate() {
    if (!started_) return;
    DrawPlayerStandIns();
    if (Player* player = player_.Get()) WatchFirstHealFloor(*player);
    GameManager* game = GameManager::Instance();
    // Tests for at least the clear frame, so a fixed step that does not fall exactly on it still
    // triggers the clear. The return leaves counting to the next step.
    if (clearStep_ < 0 && Time::frameCount() >= kClearFrame) {
        if (game) game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
        clearStep_ = 0;
        return;
    }
    if (clearStep_ < 0 || clearStep_ >= kClearSteps) return;
    // After the clearing step sets 0, the next two steps give 1 and 2 and return; the third gives
    // 3 and goes on to the check. This leaves the floors time to get back to their pools.
    if (++clearStep_ < kClearSteps) return;
    CheckPools();
    // The next area's battle: the field comes with its player again, the walk lays new floors.
    if (game) game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    // Comes after CheckPools, so the field shown again is not counted as a floor still out.
    if (Player* player = player_.Get()) player->AppearSlowdownField();
}

// Sums capacity minus inactive objects over the floor kinds. A pool of 8 with 6 inactive adds 2; a
// total of 0 is logged as balanced, anything else as an error.
void BuffFloorsFlow::CheckPools() {
    ObjectPools* pool = gameObject()->GetComponent<BuffFloorsIngameManager>()->Pool();
    std::string tally;
    int lent = 0;
    for (const auto& [kind, count] : floors_.LentByKind())
        tally += (tally.empty() ? "" : ", ") + FloorName(kind) + " " + std::to_string(count);
    for (const auto& [kind, capacity] : floorPools_)
        lent += capacity - pool->attackSkillPools().CountInactive(kind);
    Debug::Log(std::string(kBuffFloorsTag) + "Area clear at frame " + std::to_string(kClearFrame) +
               ": floors lent " + tally);
    if (lent == 0)
        Debug::Log(std::string(kBuffFloorsTag) + "Pools balanced");
    else
        Debug::LogError(std::string(kBuffFloorsTag) + "Pools unbalanced: " + std::to_string(lent) +
                        " floors out");
}

}  // namespace
}  // namespace bufffloors

using bufffloors::BuffFloorsFlow;
using bufffloors::BuffFloorsIngameManager;

// BuildPlayerMapScene fills in the stick and returns the object that carries the flow. The in-game
// manager must sit on that same object, because the flow finds it with GetComponent.
void BuildBuffFloors(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    stick->AddComponent<DevVirtualStick>();
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    flow->AddComponent<BuffFloorsIngameManager>();
    flow->AddComponent<BuffFloorsFlow>();
}
