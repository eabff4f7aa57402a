/*
 * Holds the shared state behind tap items: master rows, the outgoing cast queue, and the tornado
 * records with their clocks. Update first waits for the master data, indexes it once, and from the
 * next frame on only runs the tornado clocks. Local casts and fire stamps collect in two lists
 * that the pull-out methods empty, while the Reflect methods apply the same data when it comes
 * from another device. A tornado's id ties these paths together: it is numbered at the cast,
 * travels in the record's VersatileInt, and is the key under which its info is found when a fire
 * stamp arrives.
 */
#include "ingame/tap/framework/TapItemManager.h"

#include <algorithm>
#include <string>

#include "core/errors/StandardErrors.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/tap/framework/ITatsumakiInfoProvider.h"
#include "ingame/tap/framework/ItemSkillProcesser.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/DropTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

constexpr const char* kTapItemManagerTag = "[TapItemManager] ";
// Room reserved up front, not a limit: a 33rd tornado still registers.
constexpr std::size_t kTatsumakiCapacity = 32;

int ServerTimeStamp() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

bool IsNetworkPlay() {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay();
}

}  // namespace

// Null means the cast cannot be replayed, and both callers check for it. The method is static, so
// it reaches the set of warned ids through Instance(); without an instance the record is skipped
// silently.
ItemSkillProcesser* TapItemManager::ProcesserOf(const RPCSkillNetworkObject& record) {
    const PlayerManager* players = PlayerManager::Instance();
    Player* player = players ? players->GetPlayerById(record.PlayerId) : nullptr;
    if (!player) {
        TapItemManager* self = Instance();
        if (self && self->warnedPlayerIds.insert(record.PlayerId).second)
            engine::Debug::LogWarning(std::string(kTapItemManagerTag) + "A received item cast of player " +
                                      std::to_string(record.PlayerId) + " names no player (skipped)");
        return nullptr;
    }
    return player->gameObject()->GetComponent<ItemSkillProcesser>();
}

// --- TatsumakiInfo.

TapItemManager::TatsumakiInfo::TatsumakiInfo(ITatsumakiInfoProvider& context, int timestamp) {
    // Take has to come first, because the clock needs both the provider and the IsLocalPlayer flag
    // it stores.
    Take(context);
    SetTatsumakiTime(TatsumakiParams.IsLocalPlayer, timestamp);
}

// The clock is set anew as well, so the life already used up is not carried over: a locally
// simulated tornado goes back to the provider's full initial life.
void TapItemManager::TatsumakiInfo::UpdateParam(ITatsumakiInfoProvider& context, int timestamp) {
    Take(context);
    SetTatsumakiTime(TatsumakiParams.IsLocalPlayer, timestamp);
}

void TapItemManager::TatsumakiInfo::Take(ITatsumakiInfoProvider& context) {
    tatumakiInfoProviderInterface = context.WeakSelf();
    TatsumakiParams = context.GetSkillParameter();
}

void TapItemManager::TatsumakiInfo::SetTatsumakiTime(bool isLocalPlayer, int timestamp) {
    ITatsumakiInfoProvider* provider =
        tatumakiInfoProviderInterface ? *tatumakiInfoProviderInterface : nullptr;
    LeftTime = provider ? provider->InitialLifeTime() : 0.0f;
    // A replayed tornado has already lived for a while on its owner's device. With an initial life
    // of 300 frames and a cast 40 frames old, 260 remain; at 320 frames old the result is -20,
    // which IsFinished already counts as over. A provider that is gone gives 0 to start from, so
    // the tornado is finished too.
    if (!isLocalPlayer) LeftTime -= MathMisc::CalcLateFrames(ServerTimeStamp(), timestamp);
}

void TapItemManager::TatsumakiInfo::Progress(float dt) {
    LeftTime = std::max(0.0f, LeftTime - dt);
}

float TapItemManager::TatsumakiInfo::GetInhalePower(const EnemyObject& enemy) const {
    ITatsumakiInfoProvider* provider =
        tatumakiInfoProviderInterface ? *tatumakiInfoProviderInterface : nullptr;
    return provider ? provider->GetInhalePower(enemy) : 0.0f;
}

const Skill::LevelParams* TapItemManager::TatsumakiInfo::RepeatDamageLevelParams() const {
    return IsFlame ? TatsumakiParams.FireRepeatDamageLevelParams : TatsumakiParams.RepeatDamageLevelParams;
}

const Skill::LevelParams* TapItemManager::TatsumakiInfo::LandedDamageLevelParams() const {
    return IsFlame ? TatsumakiParams.FireLandedDamageLevelParams : TatsumakiParams.LandedDamageLevelParams;
}

// --- The manager.

void TapItemManager::Awake() {
    // An object that CheckInstance turns down fills neither the holder slot nor the enemies'
    // registry.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
    installation_.Install(*this);
}

void TapItemManager::Start() {
    ResetItemSkillRPCPool();
    status = Status::WaitMasterData;
    // NumberTatsumakiId adds one before use, so the first serial after a start is 1.
    baseTatsumakiId = 0;
    ResetTatsumakiInfo();
}

void TapItemManager::Update() {
    if (status == Status::WaitMasterData) {
        const MasterDataManager* master = MasterDataManager::Instance();
        // A refusal is final: the flag keeps the set-up from running, and logging its error, again
        // every frame.
        if (master && master->IsStable() && !masterDataRefused) {
            const std::string refusal = SetupMasterData();
            if (refusal.empty()) {
                status = Status::Stable;
            } else {
                // Stays waiting: the battle start times out naming this manager.
                masterDataRefused = true;
                engine::Debug::LogError(std::string(kTapItemManagerTag) + refusal);
            }
        }
        return;
    }
    const GameManager* game = GameManager::Instance();
    // Without a game manager the step is 0 and the clocks stand still.
    ProgressTatsumakiClocks(game ? game->actionDT : 0.0f);
}

// Update calls this only once the master data is stable, which is why the manager pointer is used
// unchecked. Both maps store pointers to the master rows, so those tables must outlive them. For a
// repeated item id the first row stays. A refusal leaves at the first bad lottery row, with the
// lists filled only up to there.
std::string TapItemManager::SetupMasterData() {
    masterDataTapItemDictionary.clear();
    masterLotDictionary.clear();
    const MasterDataManager* master = MasterDataManager::Instance();
    if (const auto* items = master->GetTapItems())
        for (const KorvoMasterData::MasterTapItem& row : *items)
            masterDataTapItemDictionary.emplace(row.id, &row);
    const auto* lotteries = master->GetTapItemLotteries();
    if (!lotteries) return {};
    for (const KorvoMasterData::MasterTapItemLottery& row : *lotteries) {
        if (!masterDataTapItemDictionary.contains(row.tap_item_id))
            return "master_tap_item_lotteries row " + std::to_string(row.id) + " names tap item " +
                   std::to_string(row.tap_item_id) + ", which has no master_tap_items row";
        masterLotDictionary[row.tap_item_lottery_id].push_back(&row);
    }
    return {};
}

const KorvoMasterData::MasterTapItem& TapItemManager::GetTapItemData(int tapItemId) const {
    const auto found = masterDataTapItemDictionary.find(tapItemId);
    if (found == masterDataTapItemDictionary.end())
        throw KeyNotFoundException(std::string(kTapItemManagerTag) + "no master tap item " +
                                   std::to_string(tapItemId));
    return *found->second;
}

const TapItemManager::Lottery* TapItemManager::GetTapItemLotteryList(int lotId) const {
    const auto found = masterLotDictionary.find(lotId);
    return found == masterLotDictionary.end() ? nullptr : &found->second;
}

const KorvoMasterData::MasterTapItemLottery* TapItemManager::LotTapItem(int lotId) {
    const Lottery* list = GetTapItemLotteryList(lotId);
    if (!list || list->empty()) return nullptr;
    const int sum = KorvoMasterData::MasterTapItemLottery::TotalRate(*list);
    // The draw covers 0 to sum - 1. With rates 30 and 70 the sum is 100, so r runs from 0 to 99.
    // An all-zero list skips the draw and hands Pick 0.
    const int r = sum > 0 ? engine::Random::Range(0, sum) : 0;
    return KorvoMasterData::MasterTapItemLottery::Pick(*list, r);
}

void TapItemManager::RegisterItemSkillForRPCPool(int playerId, Skill::Kind kind, int startTimeStamp,
                                                 engine::Vector3 position, float direction, int versatile) {
    // Callers need not know the play mode: outside network play the cast is dropped here, so the
    // pool cannot grow with nobody pulling it.
    if (!IsNetworkPlay()) return;
    itemSkillRPCPool.push_back(RPCSkillNetworkObject::Of(playerId, static_cast<int>(kind), startTimeStamp,
                                                         position, direction, 0, versatile));
}

std::vector<RPCSkillNetworkObject> TapItemManager::PullOutItemSkillRPCPool() {
    return std::exchange(itemSkillRPCPool, {});
}

void TapItemManager::ReflectRPCItemSkill(const std::vector<RPCSkillNetworkObject>& itemSkillArray,
                                         int senderActorId) {
    for (const RPCSkillNetworkObject& record : itemSkillArray) {
        const bool built = static_cast<Skill::Kind>(record.SkillKind) == Skill::Kind::TapItemTatsumaki
                               ? ReflectRPCTapItemTatsumaki(record)
                               : ReflectRPCItemSkillCommon(record);
        // Counted under the actor that sent the batch, not under the player id in the record, and
        // only when a process was really built.
        if (built) ++replaysByActor[senderActorId].items;
    }
}

bool TapItemManager::ReflectRPCTapItemTatsumaki(const RPCSkillNetworkObject& tapItem) {
    ItemSkillProcesser* processer = ProcesserOf(tapItem);
    // VersatileInt carries the id the owner drew, so both devices file the tornado under the same
    // key and later fire stamps find it.
    return processer && processer->ReflectRPCItemSkillCommon(tapItem, tapItem.VersatileInt);
}

bool TapItemManager::ReflectRPCItemSkillCommon(const RPCSkillNetworkObject& tapItem) {
    ItemSkillProcesser* processer = ProcesserOf(tapItem);
    return processer && processer->ReflectRPCItemSkillCommon(tapItem);
}

int TapItemManager::NumberTatsumakiId(int playerId) {
    // After 65535 the serial goes back to 1, not 0. Player 3 with serial 2 gives 2 * 65536 + 3 =
    // 131075. From serial 32768 on the top bit is set and the returned int is negative, so ids
    // must not be tested for being positive.
    const std::uint16_t serial =
        baseTatsumakiId == 65535 ? std::uint16_t{1} : static_cast<std::uint16_t>(baseTatsumakiId + 1);
    baseTatsumakiId = serial;
    const std::uint32_t id = static_cast<std::uint32_t>(playerId) | static_cast<std::uint32_t>(serial) << 16;
    return static_cast<int>(id);
}

void TapItemManager::RegisterTatsumaki(ITatsumakiInfoProvider& context, int timestamp) {
    const int id = context.TatsumakiId();
    if (tatsumakiInfoDictionary.contains(id)) return;
    tatsumakiInfoDictionary.emplace(id, TatsumakiInfo(context, timestamp));
}

void TapItemManager::UpdateTatsumakiParam(ITatsumakiInfoProvider& context, int timestamp) {
    TatsumakiInfo* info = GetTatsumakiInfoOf(context.TatsumakiId());
    // The owner is compared as well as the id, so a tornado cannot overwrite the snapshot of
    // another player's.
    if (!info || info->PlayerId() != context.OwnerPlayerId()) return;
    info->UpdateParam(context, timestamp);
}

// The pointer survives later registrations, since an unordered_map keeps its elements in place
// when it grows, but ResetTatsumakiInfo ends it.
TapItemManager::TatsumakiInfo* TapItemManager::GetTatsumakiInfoOf(int tatsumakiId) {
    const auto found = tatsumakiInfoDictionary.find(tatsumakiId);
    return found == tatsumakiInfoDictionary.end() ? nullptr : &found->second;
}

const IEnemyTatsumakiInfo* TapItemManager::GetTatsumakiInfo(int tatsumakiId) const {
    const auto found = tatsumakiInfoDictionary.find(tatsumakiId);
    return found == tatsumakiInfoDictionary.end() ? nullptr : &found->second;
}

void TapItemManager::SetTatsumakiFlameTimestamp(int tatsumakiId, int timestamp) {
    if (!IsNetworkPlay()) return;
    tatsumakiFlameTimestampDictionary.emplace_back(tatsumakiId, timestamp);
}

// Pairs are flattened for sending: (65539, 1000) and (65540, 1200) become 65539, 1000, 65540,
// 1200. An empty optional tells the caller that there is nothing to send.
std::optional<std::vector<std::int32_t>> TapItemManager::PullOutTatsumakiFlameTimestampDictionary() {
    if (tatsumakiFlameTimestampDictionary.empty()) return std::nullopt;
    std::vector<std::int32_t> array;
    array.reserve(tatsumakiFlameTimestampDictionary.size() * 2);
    for (const auto& [id, timestamp] : tatsumakiFlameTimestampDictionary) {
        array.push_back(id);
        array.push_back(timestamp);
    }
    tatsumakiFlameTimestampDictionary.clear();
    return array;
}

void TapItemManager::ReflectTatsumakiFleameTimestamp(const std::vector<std::int32_t>& array,
                                                     int senderActorId) {
    // Comparing i + 1 with the size, rather than i with size - 1, also holds for an empty array,
    // where the unsigned subtraction would wrap round.
    for (std::size_t i = 0; i + 1 < array.size(); i += 2) {
        TatsumakiInfo* info = GetTatsumakiInfoOf(array[i]);
        if (!info || info->IsFlame) continue;
        // Passing false makes the time since the stamp count against the life whoever owns the
        // tornado, because the stamp comes from another device. The IsFlame test above keeps a
        // repeated stamp from restarting the clock.
        info->SetTatsumakiTime(false, array[i + 1]);
        info->SetFlame();
        ++replaysByActor[senderActorId].fireStamps;
    }
}

void TapItemManager::ReportReplays() const {
    if (!IsNetworkPlay()) return;
    for (const auto& [actor, replays] : replaysByActor)
        engine::Debug::Log("[TapItemManager] Replayed from actor " + std::to_string(actor) + ": items " +
                           std::to_string(replays.items) + ", fire stamps " +
                           std::to_string(replays.fireStamps));
}

void TapItemManager::ResetTatsumakiInfo() {
    // The records and their buckets go with the old table; the arena's blocks after them.
    std::pmr::unordered_map<int, TatsumakiInfo>(&tatsumakiArena).swap(tatsumakiInfoDictionary);
    // The order matters: the swapped-out table dies at the end of the statement above, while its
    // memory still exists, and the reserve below must follow because it takes its buckets from the
    // arena. The temporary table is built on the same arena because swapping maps with unequal
    // allocators is undefined.
    tatsumakiArena.release();
    tatsumakiInfoDictionary.reserve(kTatsumakiCapacity);
    tatsumakiFlameTimestampDictionary = {};
    tatsumakiFlameTimestampDictionary.reserve(kTatsumakiCapacity);
}

// Finished tornadoes stay in the table at 0, so lookups by id still find them.
void TapItemManager::ProgressTatsumakiClocks(float dt) {
    for (auto& [id, info] : tatsumakiInfoDictionary)
        info.Progress(dt);
}
