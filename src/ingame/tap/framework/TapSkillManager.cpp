/*
 * Joins three flows around tap skills: casts started here, casts and effects received from peers,
 * and the cut-ins of both. A local cast builds its process first and is then stored for sending; a
 * received one goes through the same builder but is never stored, so it cannot travel back. Forced
 * hate is stored as entries, flattened to integers when pulled out and unpacked again on the
 * receiving side. Local and received cut-ins share one queue, which a single endless routine
 * started in Start empties. Master rows can be looked up only after Update has seen the master
 * data stable.
 */
#include "ingame/tap/framework/TapSkillManager.h"

#include <string>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSounds.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/framework/TapSkillTable.h"
#include "ingame/tap/ui/TapSkillCutInUI.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "stats/StatErrors.h"

namespace {

constexpr const char* kTapSkillManagerTag = "[TapSkillManager] ";

// A missing player manager counts as no network play, so the stores stay empty then.
bool TapSkillNetworkPlay() {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay();
}

// A new cast object with the kind's process set up from the values (the sign's point for the kinds
// that cast there); null when the object refuses the process.
TapSkillProcessBase* BuildProcess(const TapSkillTable::Entry& entry, int playerId, float attackPower,
                                  float shieldDamageRate, engine::Vector3 position, float angle,
                                  int startTimeStamp, engine::Vector3 signPosition) {
    // The factory puts the process on this fresh object. If it gives none, the object is destroyed
    // again so that no empty one stays in the scene.
    engine::GameObject* object = engine::GameObject::Create(std::string(entry.className));
    TapSkillProcessBase* process = entry.factory(*object);
    if (!process) {
        engine::Destroy(object);
        return nullptr;
    }
    process->Setup(playerId, entry.kind, attackPower, shieldDamageRate, position, angle, startTimeStamp);
    // For other record forms the sign position is dropped here, so callers may pass a zero vector
    // for them.
    if (entry.record == TapSkillTable::RecordForm::CentreAngleAndSignPosition)
        process->SetSignPosition(signPosition);
    return process;
}

// The spawner takes bits 16-23 and the enemy bits 0-15: spawner 2 with enemy 5 gives 2 * 65536 + 5
// = 131077. The result is 0 only when both ids are 0, and 0 is the list's separator.
std::int32_t EnemyInteger(const TapSkillManager::ForceHatePrams& entry) {
    return (static_cast<std::int32_t>(entry.SpawnerId) << 16) | entry.EnemyId;
}

}  // namespace

bool TapSkillManager::ForceHatePrams::IsSameAttack(const ForceHatePrams& other) const {
    return MapId == other.MapId && PlayerId == other.PlayerId && Timestamp == other.Timestamp &&
           EffectFrame == other.EffectFrame;
}

void TapSkillManager::Awake() {
    // An object that fails the instance check leaves here, before it could take over the holder
    // slot or either installation.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
    casterInstallation_.Install(*this);
    forceHateInstallation_.Install(*this);
}

void TapSkillManager::Start() {
    // Whatever was registered before Start is discarded by this reset. The cut-in queue is not
    // part of it, so cut-ins requested earlier are still shown.
    ResetTapSkillRPCPool();
    status = Status::WaitMasterData;
    ObserveTapSkillCutInAsync().Forget();
}

// Polls once a frame until the master data is stable, then fills the dictionary once. Later calls
// return at the first line.
void TapSkillManager::Update() {
    if (status != Status::WaitMasterData) return;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable()) return;
    SetupMasterData();
    status = Status::Stable;
}

// The dictionary keeps pointers into the master table, so the rows must stay in place as long as
// this manager uses them. With a duplicate id the first row wins, because emplace does not
// overwrite. A null table leaves the dictionary empty, and the status still becomes Stable.
void TapSkillManager::SetupMasterData() {
    masterDataTapSkillDictionary.clear();
    if (const auto* rows = MasterDataManager::Instance()->GetTapSkills())
        for (const KorvoMasterData::MasterTapSkill& row : *rows)
            masterDataTapSkillDictionary.emplace(row.id, &row);
}

const KorvoMasterData::MasterTapSkill* TapSkillManager::FindTapSkillData(int tapSkillId) const {
    const auto found = masterDataTapSkillDictionary.find(tapSkillId);
    return found == masterDataTapSkillDictionary.end() ? nullptr : found->second;
}

const KorvoMasterData::MasterTapSkill& TapSkillManager::GetTapSkillData(int tapSkillId) const {
    if (const KorvoMasterData::MasterTapSkill* row = FindTapSkillData(tapSkillId)) return *row;
    throw MasterRowMissingException("master_tap_skills", "id " + std::to_string(tapSkillId));
}

// --- The stores for the peers.

void TapSkillManager::ResetTapSkillRPCPool() {
    tapSkillRPCPool = {};
    tapSkillCutInRPCPool = {};
    forceHateParamsList = {};
    // The reserve only avoids early reallocations; it is no upper limit, and a longer list simply
    // grows.
    forceHateParamsList.reserve(ForceHateCapacity);
}

void TapSkillManager::RegisterTapSkillForRPCPool(int playerId, SkillDefs::Kind kind, int startTimeStamp,
                                                 engine::Vector3 position, engine::Vector3 subPosition,
                                                 float direction) {
    if (!TapSkillNetworkPlay()) return;
    RPCTapSkillNetworkObject record;
    // The record holds the player id in one byte and the kind in 16 bits, so larger values would
    // be cut without notice.
    record.PlayerId = static_cast<std::uint8_t>(playerId);
    record.StartTimeStamp = startTimeStamp;
    record.TapSkillKind = static_cast<std::uint16_t>(kind);
    record.Direction = direction;
    record.Position = position;
    record.SubPosition = subPosition;
    tapSkillRPCPool.push_back(record);
}

void TapSkillManager::RegisterTapSkillCutInForRPCPool(int playerId) {
    if (!TapSkillNetworkPlay()) return;
    RPCTapSkillCutInNetworkObject record;
    record.PlayerId = static_cast<std::uint8_t>(playerId);
    tapSkillCutInRPCPool.push_back(record);
}

void TapSkillManager::RegisterForceHateParams(int mapId, int playerId, int timestamp, int leftTimeFrame,
                                              std::uint8_t spawnerId, std::uint16_t enemyId) {
    if (!TapSkillNetworkPlay()) return;
    // The braces follow the field order of ForceHatePrams, player before map, which is the reverse
    // of the parameter order. Both are ints, so a swap would compile unnoticed.
    forceHateParamsList.push_back({playerId, mapId, timestamp, leftTimeFrame, spawnerId, enemyId});
}

std::vector<RPCTapSkillNetworkObject> TapSkillManager::PullOutTapSkillRPCPool() {
    // The exchange hands over the whole vector and leaves a new empty one, so each record is
    // pulled out once.
    return std::exchange(tapSkillRPCPool, {});
}

std::vector<RPCTapSkillCutInNetworkObject> TapSkillManager::PullOutTapSkillCutInRPCPool() {
    return std::exchange(tapSkillCutInRPCPool, {});
}

std::optional<std::vector<std::int32_t>> TapSkillManager::PulloutForceHateParams() {
    std::optional<std::vector<std::int32_t>> array = SerializeForceHateInfoList(forceHateParamsList);
    // The list is cleared even when the result is none, so entries dropped by the serializer are
    // not tried and warned about again.
    forceHateParamsList.clear();
    return array;
}

// Packs neighbouring entries of one taunt under one header. Player 1 on map 3, stamp 5000, 300
// frames, spawner 2 with enemies 5 and 6 becomes 65539, 5000, 300, 131077, 131078. Entries are not
// sorted: when two taunts alternate in the list, each change opens a new group with its own
// header. Repeated enemies are kept.
std::optional<std::vector<std::int32_t>> TapSkillManager::SerializeForceHateInfoList(
    std::span<const ForceHatePrams> list) {
    std::vector<std::int32_t> array;
    array.reserve(list.size() + 12);
    const ForceHatePrams* header = nullptr;
    for (const ForceHatePrams& entry : list) {
        // This test comes before the header is written, so a taunt made up only of such entries
        // leaves no header without enemies behind.
        if (EnemyInteger(entry) == 0) {
            engine::Debug::LogWarning(std::string(kTapSkillManagerTag) + "A forced-hate entry of player " +
                                      std::to_string(entry.PlayerId) + " on map " +
                                      std::to_string(entry.MapId) +
                                      " names spawner 0 and enemy 0, which reads as a separator: dropped");
            continue;
        }
        if (!header || !header->IsSameAttack(entry)) {
            // The separator is written before each group except the first, so the array neither
            // starts nor ends with one, as MalformedForceHateField demands.
            if (header) array.push_back(0);
            // The map id keeps only its low 16 bits, since the player id takes the upper half. A
            // map id above 65535 would come back as a different one.
            array.push_back((entry.MapId & 0xFFFF) | (entry.PlayerId << 16));
            array.push_back(entry.Timestamp);
            array.push_back(entry.EffectFrame);
            header = &entry;
        }
        array.push_back(EnemyInteger(entry));
    }
    if (array.empty()) return std::nullopt;
    return array;
}

// Reads each enemy integer with the header of its group and gives one full entry per enemy. An
// array that is long enough but holds no enemy integer gives an empty list rather than none.
std::optional<std::vector<TapSkillManager::ForceHatePrams>> TapSkillManager::DeserializeForceHateInfoList(
    std::span<const std::int32_t> array) {
    if (array.size() < static_cast<std::size_t>(HeaderSize) + 1) return std::nullopt;
    std::vector<ForceHatePrams> list;
    list.reserve(array.size());
    std::size_t header = 0;
    // Starting behind the first header keeps its values from being tested as separators; a stamp
    // of 0 is legal there.
    for (std::size_t i = HeaderSize; i < array.size(); ++i) {
        const std::int32_t value = array[i];
        if (value == 0) {
            header = i + 1;
            // Together with the loop's own increment this skips the three header integers: a
            // separator at index 5 puts the header at 6 to 8 and the next read at 9.
            i += HeaderSize;
            continue;
        }
        if (header + HeaderSize > array.size()) break;
        ForceHatePrams entry;
        // The shift is done unsigned, because a signed one would turn a player id with its top bit
        // set into a negative number.
        entry.PlayerId = static_cast<std::int32_t>(static_cast<std::uint32_t>(array[header]) >> 16);
        entry.MapId = array[header] & 0xFFFF;
        entry.Timestamp = array[header + 1];
        entry.EffectFrame = array[header + 2];
        entry.SpawnerId = static_cast<std::uint8_t>((value >> 16) & 0xFF);
        entry.EnemyId = static_cast<std::uint16_t>(value & 0xFFFF);
        list.push_back(entry);
    }
    return list;
}

// --- The replay of the peers.

void TapSkillManager::ReflectRPCTapSkill(std::span<const RPCTapSkillNetworkObject> tapSkillArray,
                                         int senderActorId) {
    // Only casts that were really built are counted. The actor's tally is created at its first
    // success, so a sender whose casts all failed may have none.
    for (const RPCTapSkillNetworkObject& record : tapSkillArray)
        if (ReflectRPCTapSkill(record)) ++replaysByActor[senderActorId].casts;
}

bool TapSkillManager::ReflectRPCTapSkill(const RPCTapSkillNetworkObject& record) {
    using ReplayPower = TapSkillTable::ReplayPower;
    const auto kind = static_cast<SkillDefs::Kind>(record.TapSkillKind);
    const TapSkillTable::Entry* entry = TapSkillTable::Default().Find(kind);
    if (!entry || !entry->factory || !entry->replay) return false;
    float attackPower = 0.0f;
    if (entry->replay->power == ReplayPower::CasterAttackPower) {
        const PlayerManager* players = PlayerManager::Instance();
        const Player* caster = players ? players->GetPlayerById(record.PlayerId) : nullptr;
        if (!caster) {
            engine::Debug::LogWarning(std::string(kTapSkillManagerTag) + "The replayed " + NameOf(kind) +
                                      " of player " + std::to_string(record.PlayerId) +
                                      " is skipped: no such player here");
            return false;
        }
        attackPower = caster->CalculatedAttackPower;
    }
    PlayPlayerVoice(entry->replay->voice);
    // Building directly instead of through StartTapSkillProcess keeps the cast out of the sending
    // store; otherwise devices would send the same cast back and forth.
    return BuildProcess(*entry, record.PlayerId, attackPower, 0.0f, record.Position, record.Direction,
                        record.StartTimeStamp, record.SubPosition) != nullptr;
}

void TapSkillManager::ReflectRPCTapSkillCutIn(
    std::span<const RPCTapSkillCutInNetworkObject> tapSkillCutInArray, int senderActorId) {
    for (const RPCTapSkillCutInNetworkObject& record : tapSkillCutInArray) {
        // Pushed straight into the queue, since StartTapSkillCutIn would also register it for
        // sending.
        tapSkillCutInQueue.push_back(record.PlayerId);
        ++replaysByActor[senderActorId].cutIns;
    }
}

void TapSkillManager::ReflectRPCForceHateInfos(std::span<const std::int32_t> array, int senderActorId) {
    const std::optional<std::vector<ForceHatePrams>> entries = DeserializeForceHateInfoList(array);
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    if (!entries || !map) return;
    for (const ForceHatePrams& entry : *entries) {
        // The time already passed since the stamp shortens the taunt: 300 frames that arrive 45
        // frames late leave 255, and one that arrives 300 or more late is skipped below.
        const float remaining =
            static_cast<float>(entry.EffectFrame) - TapSkillAttackObject::LatenessFrames(entry.Timestamp);
        if (remaining <= 0.0f || map->GetMapId() != entry.MapId) continue;
        EnemyObject* enemy = map->GetEnemyObjectById(entry.SpawnerId, entry.EnemyId);
        if (!enemy || !enemy->GetIsStable() || enemy->isDead) continue;
        enemy->SetForceHatePlayer(entry.PlayerId, remaining);
        ++replaysByActor[senderActorId].forcedHate;
    }
}

void TapSkillManager::ReportReplays() const {
    if (!TapSkillNetworkPlay()) return;
    for (const auto& [actor, replays] : replaysByActor)
        engine::Debug::Log(std::string(kTapSkillManagerTag) + "Replayed from actor " + std::to_string(actor) +
                           ": casts " + std::to_string(replays.casts) + ", cut-ins " +
                           std::to_string(replays.cutIns) + ", forced hate " +
                           std::to_string(replays.forcedHate));
}

// --- Cut-ins.

void TapSkillManager::StartTapSkillCutIn(int playerId) {
    tapSkillCutInQueue.push_back(playerId);
    RegisterTapSkillCutInForRPCPool(playerId);
}

engine::Task<void> TapSkillManager::ObserveTapSkillCutInAsync() {
    // Until the common resources are loaded, requests just collect in the queue. The resources are
    // looked up anew at each poll because they may be installed later than this routine starts.
    co_await engine::WaitUntil(
        [] {
            const ISkillCommonResources* resources = engine::Installed<ISkillCommonResources>::Get();
            return resources && resources->IsLoadedCommonResources();
        },
        engine::PlayerLoopTiming::Update);
    for (;;) {
        co_await engine::WaitUntil([this] { return !tapSkillCutInQueue.empty(); },
                                   engine::PlayerLoopTiming::Update);
        const int playerId = tapSkillCutInQueue.front();
        // The id is taken off before it is shown, so QueuedCutIns does not include the running
        // cut-in. Awaiting the show is what keeps two from overlapping on the shared object.
        tapSkillCutInQueue.pop_front();
        co_await ShowTapSkillCutInAsync(playerId);
    }
}

// Shows one cut-in and completes when it has finished. The player is looked up now, not when
// queued, and is not used after the wait, during which it could disappear.
engine::Task<void> TapSkillManager::ShowTapSkillCutInAsync(int playerId) {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->GetPlayerById(playerId) : nullptr;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    engine::Canvas* canvas = FindCanvas(ManagerHolder(), CanvasManagerDefs::Kind::GameNotice);
    if (!player) {
        engine::Debug::LogWarning(std::string(kTapSkillManagerTag) + "The cut-in of player " +
                                  std::to_string(playerId) + " is skipped: no such player");
        co_return;
    }
    TapSkillCutInUI* cutIn = cutInUI.Get();
    if (cutIn) {
        cutIn->gameObject()->SetActive(true);
    } else {
        cutIn = catalogue ? catalogue->InstantiateLoadedObject<TapSkillCutInUI>(
                                IngameManagerDefs::LoadedObjects::TapSkillCutInUI, engine::Vector3::zero,
                                engine::Quaternion::identity, canvas ? canvas->transform() : nullptr)
                          : nullptr;
        // Nothing is remembered on failure, so this cut-in is lost but the next one tries to
        // create the object again.
        if (!cutIn) co_return;
        cutInUI = engine::ObjectRef<TapSkillCutInUI>(cutIn);
    }
    std::shared_ptr<const engine::Sprite> icon;
    if (AssetCrateManager* assets = AssetCrateManager::Instance())
        if (const auto atlas = assets->GetSpriteAtlasByType(FetchablesKeys::AtlasType::OutgameCharacterIcons,
                                                            AssetCrateReleaseLabel::Ingame))
            icon = atlas->GetSprite(PlayerManager::GetCharactetrIcon(player->CharacterId));
    // The icon stays null when the asset manager or the atlas is unavailable; the cut-in is shown
    // all the same.
    cutIn->Setup(*player, std::move(icon));
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGameCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::TapSkill_CutIn);
    showingCutInPlayerId = playerId;
    // The wait holds an object reference, not the raw pointer. If the UI is destroyed while
    // showing, the reference gives null, the wait ends and the queue goes on.
    const engine::ObjectRef<TapSkillCutInUI> shown(cutIn);
    co_await engine::WaitUntil(
        [shown] {
            const TapSkillCutInUI* ui = shown.Get();
            return !ui || ui->IsFinished();
        },
        engine::PlayerLoopTiming::Update);
    // The cut-in has hidden itself: it waits there for the next.
    showingCutInPlayerId = 0;
}

// --- The casting slot.

const std::map<SkillDefs::Kind, std::string_view>& TapSkillManager::TapSkillTypesByKind() const {
    return TapSkillTable::Default().TypesByKind();
}

bool TapSkillManager::HasSign(SkillDefs::Kind kind) const {
    const TapSkillTable::Entry* entry = TapSkillTable::Default().Find(kind);
    return entry && entry->sign != IngameManagerDefs::LoadedObjects::None;
}

// The row's id serves as the table's kind. A kind without a sign, or a missing catalogue, shows
// nothing and reports nothing.
void TapSkillManager::ShowSign(Player& caster, SlideableButtonObject& button, float initialAngle,
                               const KorvoMasterData::MasterTapSkill& row) {
    const TapSkillTable::Entry* entry = TapSkillTable::Default().Find(row.Id());
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!entry || entry->sign == IngameManagerDefs::LoadedObjects::None || !catalogue) return;
    if (TapSkillSignObject* sign = catalogue->InstantiateLoadedObject<TapSkillSignObject>(
            entry->sign, caster.GetCenterPosition(), engine::Quaternion::identity, nullptr))
        sign->Setup(caster, button, initialAngle, row);
}

bool TapSkillManager::StartTapSkillProcess(const Cast& cast) {
    using SetupForm = TapSkillTable::SetupForm;
    const TapSkillTable::Entry* entry = TapSkillTable::Default().Find(cast.kind);
    if (!entry || !entry->factory) return false;
    // The shield rate reaches only kinds with the Base setup; others get 0. Heal-aimed kinds swap
    // in their own angle, and that chosen angle is also the one sent to the peers below.
    const float shield = entry->setup == SetupForm::Base ? cast.shieldDamageRate : 0.0f;
    const float angle = entry->setup == SetupForm::HealAim ? cast.healAngle : cast.angle;
    // The process is built before the cast is registered, so a cast that failed here is never
    // replayed elsewhere.
    if (!BuildProcess(*entry, cast.playerId, cast.attackPower, shield, cast.centre, angle,
                      cast.startTimeStamp, cast.signPosition))
        return false;
    using RecordForm = TapSkillTable::RecordForm;
    const bool withSign = entry->record == RecordForm::CentreAngleAndSignPosition;
    // A centre-only kind sends direction 0 whatever its local angle was, so its replay is set up
    // with angle 0.
    const float direction = entry->record == RecordForm::CentreOnly ? 0.0f : angle;
    RegisterTapSkillForRPCPool(cast.playerId, cast.kind, cast.startTimeStamp, cast.centre,
                               withSign ? cast.signPosition : engine::Vector3::zero, direction);
    return true;
}
