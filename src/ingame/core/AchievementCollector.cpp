/*
 * Counts boss defeats, attack damage and defeats by enemy race, and shares the counts between host
 * and guests as integer arrays in the room's properties. The host flattens its counts and
 * publishes them; a guest reads an array back, checks it as a whole and gets no value if it is
 * missing or malformed. Items are found by using their kind as an index, so Initialize must run
 * before the notifications that count into them, which are otherwise ignored.
 */
#include "ingame/core/AchievementCollector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Debug.h"
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using InGame::Achievement::AggregateItemData;
using AggregateItemKind = InGame::Achievement::Definition::AggregateItemKind;
using RoomKey = KorvoPhotonCustomProperty::Room::Key;

namespace {

// The integer array under a room key; null without a room, without the key, or of another type.
const std::vector<std::int32_t>* RoomArray(RoomKey::Kind kind) {
    // The result points into the room's own property table, so it should be read at once and not
    // kept.
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const PropertyTable* room = photon ? photon->GetRoomCustomProperties() : nullptr;
    if (!room) return nullptr;
    const auto found = room->find(RoomKey::GetKey(kind));
    if (found == room->end()) return nullptr;
    return std::get_if<std::vector<std::int32_t>>(&found->second);
}

// The enemy races a peer may name.
constexpr std::int32_t kFirstRace = static_cast<std::int32_t>(EnemyDefs::EnemyRace::Slime);
// These two must stay the lowest and highest race values. A race added beyond them would make
// guests reject the host's whole array.
constexpr std::int32_t kLastRace = static_cast<std::int32_t>(EnemyDefs::EnemyRace::EliteLuckySlime);

// The host's array is not used: the guest keeps its own counts.
void WarnInvalidOnce(bool& warned, const char* key) {
    // The flag belongs to the caller, one for each array, so repeated reads of a bad array log
    // once and a fault in the other array is still reported.
    if (warned) return;
    warned = true;
    engine::Debug::LogWarning(std::string("[Achievement] The host's \"") + key +
                              "\" array is not valid; this device's own counts are used");
}

void PublishRoomArray(RoomKey::Kind kind, std::vector<std::int32_t> values) {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return;
    // The table holds just the one key being published, and without a manager nothing is sent.
    PropertyTable table;
    table[RoomKey::GetKey(kind)] = std::move(values);
    photon->SetRoomCustomProperties(table);
}

}  // namespace

// Limits instead of wrapping: 3000000000 becomes 2147483647, where a wrapped value would be
// negative and make guests reject the array.
std::int32_t ClampToInt32(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}

// Moves the whole part into the integer count and keeps the fraction: a Quantity of 2.75 adds 2 to
// Current and leaves 0.75. A negative Quantity stays as it is until later additions bring it to
// zero or above.
void AggregateItemData::ValueData::ConvertQuantityToCurrent() {
    if (Quantity < 0.0) return;
    const double whole = std::floor(Quantity);
    Current += static_cast<std::int64_t>(whole);
    Quantity -= whole;
}

void AggregateItemData::AddQueantity(double quantity) {
    // Fractions add up across calls, so two additions of 0.5 raise the count by one.
    valueData.Quantity += quantity;
    valueData.ConvertQuantityToCurrent();
}

std::int64_t AggregateItemData::GetStockValue() const {
    // Integer division counts full borders only: Current 37 with a border of 10 and an additional
    // value of 5 gives 3 * 5 = 15. A border of 0 avoids the division and yields the additional
    // value once, whatever Current is.
    const std::int64_t base = setting.BorderValue == 0 ? 1 : valueData.Current / setting.BorderValue;
    return base * setting.AddtionalValue;
}

void AchievementSystem::Initialize() {
    // Rebuilds the items in enum order, so that each index equals its kind. The counts by race are
    // not cleared here.
    aggregateItemDataList.clear();
    for (int kind = 0; kind < static_cast<int>(AggregateItemKind::AggregateItemMax); ++kind) {
        AggregateItemData& item = aggregateItemDataList.emplace_back(static_cast<AggregateItemKind>(kind));
        item.Setup(0, 1);
    }
}

AggregateItemData* AchievementSystem::MutableItem(AggregateItemKind kind) {
    // A negative kind turns into a huge index and fails the range check, as does any kind before
    // Initialize; callers get null.
    const auto index = static_cast<std::size_t>(kind);
    return index < aggregateItemDataList.size() ? &aggregateItemDataList[index] : nullptr;
}

const AggregateItemData* AchievementSystem::Item(AggregateItemKind kind) const {
    const auto index = static_cast<std::size_t>(kind);
    return index < aggregateItemDataList.size() ? &aggregateItemDataList[index] : nullptr;
}

// Map bosses and slave bosses share one counter, middle bosses have their own, and other
// categories are not counted.
void AchievementSystem::Notify_Defeated_Boss(EnemyDefs::Category category) {
    AggregateItemKind kind = AggregateItemKind::None;
    if (category == EnemyDefs::Category::MiddleBoss) kind = AggregateItemKind::NumberOfMiddleBossDefeated;
    if (category == EnemyDefs::Category::MapBoss || category == EnemyDefs::Category::SlaveBoss)
        kind = AggregateItemKind::NumberOfMapBossDefeated;
    if (kind == AggregateItemKind::None) return;
    if (AggregateItemData* item = MutableItem(kind)) item->AddCount();
}

void AchievementSystem::Notify_Add_AttackDamage(int damageInt) {
    // Whole damage goes straight into the 64-bit count (no single-precision rounding).
    if (AggregateItemData* item = MutableItem(AggregateItemKind::TotalAttackDamage))
        item->AddCount(damageInt);
}

int AchievementSystem::GetMiddleBossDefeatedCount() const {
    const AggregateItemData* item = Item(AggregateItemKind::NumberOfMiddleBossDefeated);
    // Reads as 0 before Initialize; the 64-bit count is limited to the int range.
    return item ? ClampToInt32(item->GetCount()) : 0;
}

int AchievementSystem::GetMapBossDefeatedCount() const {
    const AggregateItemData* item = Item(AggregateItemKind::NumberOfMapBossDefeated);
    return item ? ClampToInt32(item->GetCount()) : 0;
}

// The position in the array is the only sign of the kind, so host and guest must agree on the
// enum's order and length.
std::vector<std::int32_t> AchievementSystem::AggregateItemCountList() const {
    std::vector<std::int32_t> values;
    for (const AggregateItemData& item : aggregateItemDataList)
        values.push_back(ClampToInt32(item.GetCount()));
    return values;
}

// Flattens the map into race and count pairs: race 3 with 7 defeats and race 5 with 1 become 3, 7,
// 5, 1.
std::vector<std::int32_t> AchievementSystem::EnemyDestroyCountList() const {
    std::vector<std::int32_t> values;
    for (const auto& [race, count] : enemyDestroyCountByEnemyRace) {
        values.push_back(static_cast<std::int32_t>(race));
        values.push_back(ClampToInt32(count));
    }
    return values;
}

void AchievementSystem::SyncAggregateItemCountListByHost() {
    PublishRoomArray(RoomKey::Kind::AchievementDatas, AggregateItemCountList());
}

std::optional<std::vector<int>> AchievementSystem::GetSyncAggregateItemCountListForGuset() const {
    const std::vector<std::int32_t>* values = RoomArray(RoomKey::Kind::AchievementDatas);
    // A missing array returns silently, as the host may not have published yet; only one that is
    // present but malformed is logged.
    if (!values) return std::nullopt;
    std::optional<std::vector<int>> counts = AggregateItemCountsFromArray(*values);
    if (!counts) WarnInvalidOnce(warnedAggregateItems_, "acv");
    return counts;
}

std::optional<IAchievementCollector::RaceCounts>
AchievementSystem::GetSyncEnemyDestroyCountByEnemyRaceListForGuest() const {
    const std::vector<std::int32_t>* values =
        RoomArray(RoomKey::Kind::AchievementData_EnemyDestroyCountByEnemyRace);
    // Absence and bad content both give no value, while an empty array is valid and gives an empty
    // set of counts.
    if (!values) return std::nullopt;
    std::optional<RaceCounts> counts = EnemyDestroyCountsFromArray(*values);
    if (!counts) WarnInvalidOnce(warnedEnemyRaces_, "acv2");
    return counts;
}

std::optional<std::vector<int>> AchievementSystem::AggregateItemCountsFromArray(
    const std::vector<std::int32_t>& values) {
    // A different length would put counts under the wrong kinds, so the whole array is refused
    // rather than read in part.
    if (values.size() != static_cast<std::size_t>(AggregateItemKind::AggregateItemMax)) return std::nullopt;
    if (std::any_of(values.begin(), values.end(), [](std::int32_t value) { return value < 0; }))
        return std::nullopt;
    return std::vector<int>(values.begin(), values.end());
}

std::optional<IAchievementCollector::RaceCounts> AchievementSystem::EnemyDestroyCountsFromArray(
    const std::vector<std::int32_t>& values) {
    // An odd length means a race without its count.
    if (values.size() % 2 != 0) return std::nullopt;
    RaceCounts counts;
    for (std::size_t i = 0; i < values.size(); i += 2) {
        // One bad pair discards the entire result, so a guest never works with half of the host's
        // counts.
        if (values[i] < kFirstRace || values[i] > kLastRace || values[i + 1] < 0) return std::nullopt;
        counts.emplace(static_cast<EnemyRace>(values[i]), values[i + 1]);
    }
    return counts;
}

void AchievementSystem::SyncEnemyDestroyCountByEnemyRaceDictByHost() {
    PublishRoomArray(RoomKey::Kind::AchievementData_EnemyDestroyCountByEnemyRace, EnemyDestroyCountList());
}

void AchievementSystem::Notify_Defeated_EnemyRace(EnemyRace enemyRace) {
    // The first defeat of a race creates its entry at zero and then counts it, so this needs no
    // Initialize.
    ++enemyDestroyCountByEnemyRace[enemyRace];
}

void AchievementSystem::ProvideValueDataList(const std::vector<AggregateItemData::ValueData>& list) {
    // Items are matched by position, and copying stops at the shortest of the list, the items and
    // four. From a list of six, the last two entries are ignored; items past the fourth keep their
    // values.
    for (std::size_t i = 0; i < list.size() && i < aggregateItemDataList.size() && i < 4; ++i)
        aggregateItemDataList[i].ProvideValueData(list[i]);
}
