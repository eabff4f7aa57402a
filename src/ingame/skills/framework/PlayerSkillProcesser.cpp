/*
 * Keeps a player's running skill processes in step with the owned attack skills and serves them
 * shared combat data. Host events start and stop the following: starting creates processes for the
 * skills already owned and subscribes to the skill map, whose callbacks then create, replace,
 * level up or remove them. In parallel, the fixed step caches the nearest enemy, the nearest
 * breakable and the player's numbers. The target queries choose between those cached candidates
 * instead of searching the map again, so their answers are as fresh as the last completed step.
 * Setup has to bind the player before any of this does something.
 */
#include "ingame/skills/framework/PlayerSkillProcesser.h"

#include <string>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/ResonanceSkillProcesser.h"

namespace {

constexpr const char* kTag = "[PlayerSkillProcesser] ";

// Squared distance in the x-y plane; z is ignored. Callers compare it with a squared limit, which
// saves the root.
float SqrPlanar(engine::Vector3 a, engine::Vector3 b) {
    const float x = a.x - b.x, y = a.y - b.y;
    return x * x + y * y;
}

}  // namespace

PlayerSkillProcesser::PlayerSkillProcesser() = default;
PlayerSkillProcesser::~PlayerSkillProcesser() = default;

// Built at the first call and kept for the program's life. An entry with several forms is
// reachable from each form's kind, and if two entries name the same kind, emplace keeps the
// earlier one. The map holds pointers to the entries, so the default table must stay in place.
const PlayerSkillProcesser::ProcessTypes& PlayerSkillProcesser::ProcessTypesByKind() {
    static const ProcessTypes table = [] {
        ProcessTypes types;
        for (const SkillProcessTable::Entry& entry : SkillProcessTable::Default().Entries())
            for (const SkillProcessTable::Form& form : entry.forms)
                types.emplace(form.kind, &entry);
        return types;
    }();
    return table;
}

void PlayerSkillProcesser::AddTo(Player& player) {
    PlayerSkillProcesser* host = player.gameObject()->AddComponent<PlayerSkillProcesser>();
    if (!host) return;
    // The host is bound to the player before it is handed to the resonance host.
    host->Setup(player);
    ResonanceSkillProcesser::AddTo(player, *host);
}

void PlayerSkillProcesser::InstallAsHostFactory() {
    PlayerSkillProcessHostSlot::Register(&PlayerSkillProcesser::AddTo);
}

void PlayerSkillProcesser::Awake() {
    ActionObject::Awake();
    nearEnemyObject = {};
    cachedPlayerShieldDamageRate = 1.0f;
    activatedProcessedByKind.clear();
}

// Caches raw pointers into the player's skills, which the player owns; code that uses them checks
// myPlayer first. Without skills attackSkills stays null and BeginProcessorsSync does nothing.
void PlayerSkillProcesser::Setup(Player& player) {
    myPlayer = engine::ObjectRef<Player>(&player);
    playerId = player.PlayerId;
    playerSkills = player.playerSkills.get();
    attackSkills = playerSkills ? &playerSkills->AttackSkills() : nullptr;
}

void PlayerSkillProcesser::Start() {
    ActionObject::Start();
    // The first callback starts the following, the second ends it and removes the processes.
    if (Player* player = myPlayer.Get())
        hostEvents_.Subscribe(
            *this, GetManagerHolder(), *player,
            {[this] { BeginProcessorsSync(); }, [this] { RemoveAllSkillProcesserWithEndEndSync(); }});
}

void PlayerSkillProcesser::FixedUpdate() {
    const Player* player = myPlayer.Get();
    if (!player || IsPause() || !player->IsControlState()) return;
    SkillProgress();
}

void PlayerSkillProcesser::OnDisable() {
    RemoveAllSkillProcesserWithEndEndSync();
}

void PlayerSkillProcesser::OnDestroy() {
    // The skill map's callbacks capture this, so they must be taken off before the host goes.
    EndProcessorsSync();
    hostEvents_.Dispose();
    ActionObject::OnDestroy();
}

// Safe to repeat: collectionChangedId_ marks that the following is on, and a second call then just
// refreshes the attack power instead of subscribing twice.
void PlayerSkillProcesser::BeginProcessorsSync() {
    Player* player = myPlayer.Get();
    if (!player || !attackSkills) return;
    // Cached before the processes are made, since the first fixed step may not have filled it yet.
    cachedPlayerAttackPower = player->CalculatedAttackPower;
    if (collectionChangedId_) return;
    // Skills owned already raise no change event, so they are activated by hand before the
    // callbacks take over.
    for (const auto& [kind, level] : *attackSkills)
        ActivateProcesser(kind, level);
    collectionChangedId_ = attackSkills->OnCollectionChanged.Add(
        [this](const SkillMap::OptionalPair& added, const SkillMap::OptionalPair& removed) {
            ActivateOrRemoveProcesser(added, removed);
        });
    valueChangedId_ = attackSkills->OnValueChanged.Add(
        [this](const std::pair<Kind, SkillMap::ValueChange>& change) { ActivateOrLevelUp(change); });
    collectionClearedId_ = attackSkills->OnCollectionCleared.Add([this] { RemoveAllSkillProcesser(); });
}

void PlayerSkillProcesser::EndProcessorsSync() {
    // The owned skills die with the player; once it is gone there is nothing to leave.
    if (attackSkills && myPlayer.Get()) {
        if (collectionChangedId_) attackSkills->OnCollectionChanged.Remove(*collectionChangedId_);
        if (valueChangedId_) attackSkills->OnValueChanged.Remove(*valueChangedId_);
        if (collectionClearedId_) attackSkills->OnCollectionCleared.Remove(*collectionClearedId_);
    }
    // The ids are reset even when the player is gone, so IsSyncing turns false and a later begin
    // can subscribe again.
    collectionChangedId_.reset();
    valueChangedId_.reset();
    collectionClearedId_.reset();
}

// Looks up the kind's table entry, lets its factory build the process on this game object and sets
// it up with the level. A kind missing from the table is logged and gets no process.
void PlayerSkillProcesser::ActivateProcesser(Kind kind, int level) {
    Player* player = myPlayer.Get();
    if (!player) return;
    const auto found = ProcessTypesByKind().find(kind);
    if (found == ProcessTypesByKind().end()) {
        engine::Debug::LogError(std::string(kTag) + "skill kind " + NameOf(kind) + " of player " +
                                std::to_string(playerId) + " has no process class; it does not run");
        return;
    }
    // One process per kind: an earlier one is asked to end before its successor is built.
    if (activatedProcessedByKind.contains(kind)) RemoveSkillProcesser(kind);
    PlayerSkillProcessBase* process = found->second->factory(*gameObject());
    if (!process) return;
    // The process is stored after its Setup, so GetProcess does not find it while Setup runs.
    process->Setup(*player, kind, level);
    activatedProcessedByKind[kind] = engine::ObjectRef<PlayerSkillProcessBase>(process);
}

void PlayerSkillProcesser::RemoveSkillProcesser(Kind kind) {
    const auto found = activatedProcessedByKind.find(kind);
    if (found == activatedProcessedByKind.end()) return;
    // The process may already be destroyed; its map entry is erased either way.
    if (PlayerSkillProcessBase* process = found->second.Get()) process->RequestDestroy();
    activatedProcessedByKind.erase(found);
}

void PlayerSkillProcesser::RemoveAllSkillProcesser() {
    if (activatedProcessedByKind.empty()) return;
    for (auto& [kind, ref] : activatedProcessedByKind)
        if (PlayerSkillProcessBase* process = ref.Get()) process->RequestDestroy();
    activatedProcessedByKind.clear();
}

void PlayerSkillProcesser::RemoveAllSkillProcesserWithEndEndSync() {
    // The callbacks go first, so that a skill change during the removal cannot start a new
    // process.
    EndProcessorsSync();
    RemoveAllSkillProcesser();
}

void PlayerSkillProcesser::ActivateOrRemoveProcesser(const SkillMap::OptionalPair& added,
                                                     const SkillMap::OptionalPair& removed) {
    // Removal comes before activation: when a change replaces a skill with the same kind, the old
    // process ends and the new one stays.
    if (removed && activatedProcessedByKind.contains(removed->first)) RemoveSkillProcesser(removed->first);
    if (added) ActivateProcesser(added->first, added->second);
}

// Handles a new level for an owned kind. The process itself decides through CanDestroyByLevelUp
// whether it is rebuilt at the new level or told of it and kept running. An unchanged level, or a
// kind without a live process, changes nothing.
void PlayerSkillProcesser::ActivateOrLevelUp(const std::pair<Kind, SkillMap::ValueChange>& change) {
    const auto& [kind, levels] = change;
    if (levels.NewValue == levels.OldValue) return;
    PlayerSkillProcessBase* process = GetProcess(kind);
    if (!process) return;
    if (process->CanDestroyByLevelUp()) {
        RemoveSkillProcesser(kind);
        ActivateProcesser(kind, levels.NewValue);
    } else {
        process->OnUpdateSkillLevel(kind, levels.NewValue);
    }
}

// An entry can outlive its process, in which case the reference yields null; ProcessCount still
// counts such an entry.
PlayerSkillProcessBase* PlayerSkillProcesser::GetProcess(Kind kind) const {
    const auto found = activatedProcessedByKind.find(kind);
    return found == activatedProcessedByKind.end() ? nullptr : found->second.Get();
}

EnemyObject* PlayerSkillProcesser::GetNearEnemyObject() const {
    return nearEnemyObject.Get();
}

IBreakableObject* PlayerSkillProcesser::GetNearBreakableObject() const {
    // 0 stands for no breakable. The id is resolved again at each call because the object may have
    // gone since the step that cached it.
    if (nearBreakableObjectUUID == 0) return nullptr;
    const BreakableObjectManager* breakables = BreakableObjectManager::Instance();
    return breakables ? breakables->GetBreakableObject(nearBreakableObjectUUID) : nullptr;
}

PlayerSkillProcesser::TargetObject PlayerSkillProcesser::GetSkillTargetObject(float limitRadius) const {
    const Player* player = myPlayer.Get();
    return player ? GetSkillTargetObject(player->GetCenterPosition(), limitRadius) : TargetObject{};
}

// Picks the nearer of the two cached candidates as seen from centerPosition. They were chosen by
// distance to the host, so another centre may have closer objects that are not considered. Without
// a cached enemy there is no target, even if a breakable is near.
PlayerSkillProcesser::TargetObject PlayerSkillProcesser::GetSkillTargetObject(engine::Vector3 centerPosition,
                                                                              float limitRadius) const {
    EnemyObject* enemy = nearEnemyObject.Get();
    if (!enemy) return {};
    const bool limited = limitRadius > 0.0f;
    const float limit = limitRadius * limitRadius;
    const float dE = SqrPlanar(centerPosition, enemy->GetCenterPosition());
    IBreakableObject* breakable = GetNearBreakableObject();
    if (!breakable) {
        if (limited && dE > limit) return {};
        return {true, enemy, nullptr};
    }
    const float dB = SqrPlanar(centerPosition, breakable->GetWorldPosition());
    // Testing the smaller distance is enough, as the nearer candidate is the one returned. With
    // limit 5 (squared 25), an enemy at distance 6 (36) and a breakable at 3 (9), 9 passes and the
    // breakable is chosen. A tie goes to the enemy.
    if (limited && std::min(dB, dE) > limit) return {};
    if (dB < dE) return {true, nullptr, breakable};
    return {true, enemy, nullptr};
}

PlayerSkillProcesser::TargetPosition PlayerSkillProcesser::GetSkillTargetPosition(float limitRadius) const {
    const Player* player = myPlayer.Get();
    return player ? GetSkillTargetPosition(player->GetCenterPosition(), limitRadius) : TargetPosition{};
}

PlayerSkillProcesser::TargetPosition PlayerSkillProcesser::GetSkillTargetPosition(
    engine::Vector3 centerPosition, float limitRadius) const {
    const TargetObject target = GetSkillTargetObject(centerPosition, limitRadius);
    if (!target.found) return {};
    // A found target has exactly one of the two pointers set, so the enemy is non-null once the
    // breakable is ruled out.
    if (target.breakable) return {true, target.breakable->GetWorldPosition(), false};
    return {true, target.enemy->GetCenterPosition(), true};
}

engine::Task<PlayerSkillProcesser::TargetObject> PlayerSkillProcesser::GetSkillTargetObjectAsync(
    float limitRadius, engine::CancellationToken cancel) {
    const Player* player = myPlayer.Get();
    // The centre is read once, before the wait; it does not follow the player while waiting.
    const engine::Vector3 center = player ? player->GetCenterPosition() : engine::Vector3::zero;
    co_return co_await GetSkillTargetObjectAsync(center, limitRadius, std::move(cancel));
}

// A target query waited for frame by frame: the wait's test holds only its address, so that it
// fits the test's inline room and the wait takes no memory.
struct PlayerSkillProcesser::TargetQuery {
    const PlayerSkillProcesser& host;
    engine::Vector3 centerPosition;
    float limitRadius;
    TargetObject object;
    TargetPosition position;
};

engine::Task<PlayerSkillProcesser::TargetObject> PlayerSkillProcesser::GetSkillTargetObjectAsync(
    engine::Vector3 centerPosition, float limitRadius, engine::CancellationToken cancel) {
    // Lives in the coroutine's frame, so the reference held by the test stays valid for the whole
    // wait. The test stores its last result here, which saves a second search after the wait.
    TargetQuery query{*this, centerPosition, limitRadius, {}, {}};
    co_await engine::WaitUntil(
        [&query] {
            query.object = query.host.GetSkillTargetObject(query.centerPosition, query.limitRadius);
            return query.object.found;
        },
        engine::PlayerLoopTiming::Update, cancel);
    co_return query.object;
}

engine::Task<engine::Vector3> PlayerSkillProcesser::GetSkillTargetPositionAsync(
    engine::CancellationToken cancel) {
    const Player* player = myPlayer.Get();
    const engine::Vector3 center = player ? player->GetCenterPosition() : engine::Vector3::zero;
    // A radius of 0 means no distance limit.
    co_return co_await GetSkillTargetPositionAsync(center, 0.0f, std::move(cancel));
}

engine::Task<engine::Vector3> PlayerSkillProcesser::GetSkillTargetPositionAsync(
    engine::Vector3 centerPosition, float limitRadius, engine::CancellationToken cancel) {
    TargetQuery query{*this, centerPosition, limitRadius, {}, {}};
    co_await engine::WaitUntil(
        [&query] {
            query.position = query.host.GetSkillTargetPosition(query.centerPosition, query.limitRadius);
            return query.position.found;
        },
        engine::PlayerLoopTiming::Update, cancel);
    co_return query.position.position;
}

bool PlayerSkillProcesser::IsPossibleSkillAttack() const {
    const Player* player = myPlayer.Get();
    return player && player->CanUserControl() && nearEnemyObject.Get() != nullptr;
}

// Gathers candidate positions and draws one with equal chance. The radius goes to the enemy search
// alone; breakables are added without a distance test here. The list is a reused member, so its
// contents last until the next call.
engine::Vector3 PlayerSkillProcesser::GetRandomSkillTargetPosition(engine::Vector3 centerPosition,
                                                                   float radius) const {
    std::vector<engine::Vector3>& candidates = randomTargetCandidates_;
    candidates.clear();
    if (const MapManager* maps = MapManager::Instance())
        if (const MapObject* map = maps->GetCurrentMapObject())
            map->AppendAliveEnemyCenters(centerPosition, radius, nullptr, candidates);
    if (const BreakableObjectManager* breakables = BreakableObjectManager::Instance())
        for (std::uint16_t id : breakables->GetBreakableObjectUUIDs(true))
            if (const IBreakableObject* object = breakables->GetBreakableObject(id))
                candidates.push_back(object->GetWorldPosition());
    if (candidates.empty()) return engine::Vector3(1.0f, 0.0f, 0.0f);
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Refreshes the cached targets and player numbers, or shuts the processes down when the player has
// no HP left.
void PlayerSkillProcesser::SkillProgress() {
    Player* player = myPlayer.Get();
    if (!player) return;
    if (player->IsZeroHp()) {
        // Unsubscribing here lets a later BeginProcessorsSync start again from the skills owned at
        // that time.
        EndProcessorsSync();
        RemoveAllSkillProcesser();
        return;
    }
    const PlayerManager* players = PlayerManager::Instance();
    // During skill selection and after the game's end the caches keep the values of the last
    // refresh.
    if (player->IsNowSkillSelect() || (players && players->IsGameEnd())) return;
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = nullptr;
    try {
        map = maps ? maps->GetMapObject(player->CurrentMapId) : nullptr;
    } catch (const KeyNotFoundException&) {
        // A map id the quest has no map object for: no target this step.
    }
    if (!map) return;
    const engine::Vector3 position = transform()->position();
    nearEnemyObject = engine::ObjectRef<EnemyObject>(map->GetMostNearObject(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, position, 0.0f, false));
    // Cleared first, so that with no breakables left the previous step's id does not linger.
    nearBreakableObjectUUID = 0;
    if (const BreakableObjectManager* breakables = BreakableObjectManager::Instance();
        breakables && breakables->GetBreakableObjectCount() > 0)
        if (const IBreakableObject* nearest = breakables->GetMostNearObject(position))
            nearBreakableObjectUUID = nearest->GetObjectUUID();
    cachedPlayerAttackPower = player->CalculatedAttackPower;
    cachedPlayerShieldDamageRate = player->CalculatedShieldDamageRateForAttackSkill;
}

// Fills the slot at the first request and returns the same object afterwards. A failed lookup
// leaves the slot null, so the next call tries again. The unique_ptr keeps the object's address
// fixed while the cache grows, so callers may hold the pointer as long as the host lives.
const Skill::LevelParams* PlayerSkillProcesser::GetLevelParams(Kind kind, int level) {
    auto& slot = levelParamsCache_[{kind, level}];
    if (!slot)
        if (const SkillManager* skills = SkillManager::Instance())
            slot = skills->GetSkillLevelParams(myPlayer.Get(), kind, level);
    return slot.get();
}

const PlayerSkillProcesser::Tally& PlayerSkillProcesser::GetTally(Kind kind) const {
    // A kind without counts shares this zero tally, so reading never adds an entry to the map.
    static const Tally none;
    const auto found = tallies_.find(kind);
    return found == tallies_.end() ? none : found->second;
}

// Stamps the object with its host and kind, replacing an earlier stamp. The host is held by weak
// reference, so an object that outlives it simply stops being counted.
void PlayerSkillProcesser::CountHitsOf(PlayerSkillProcesser& host, Kind kind, AttackSkillObject& object) {
    object.hitTally = {engine::ObjectRef<PlayerSkillProcesser>(&host), kind};
}

void PlayerSkillProcesser::CountHitOf(const AttackSkillObject& object) {
    if (PlayerSkillProcesser* host = object.hitTally.host.Get()) host->CountHit(object.hitTally.kind);
}
