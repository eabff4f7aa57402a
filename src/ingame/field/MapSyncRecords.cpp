/*
 * Packs small game events into int32 values and arrays that devices exchange, and reads them back.
 * Wave times sit in one fixed-size array whose slot 0 tells how far it has been written. Boss
 * deaths, drop items and breakables are bit fields in a single int, while spawner stamps and
 * skill-point effects are flat groups of two and four ints. Readers skip incomplete groups, and
 * lookups of wave times, stamps and breakable statuses return an empty optional when nothing
 * matches.
 */
#include "ingame/field/MapSyncRecords.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace MapObjectParts {

// One marker slot plus a start and an end per wave: maxWave 2 gives 5 slots, and 0 leaves the
// marker alone.
WaveTimings::WaveTimings(int maxWave) {
    if (maxWave < 0)
        throw std::invalid_argument("WaveTimings: maxWave " + std::to_string(maxWave) + " below 0");
    waveTimingArray.assign(static_cast<std::size_t>(2 * maxWave + 1), 0);
}

void WaveTimings::SetStartWave(int wave) {
    // Starting at wave 3 gives marker 4, the end slot of wave 2, so waves 1 and 2 count as
    // written. Wave 1 gives 0, nothing written.
    const int marker = 2 * wave - 2;
    if (marker < 0 || marker >= static_cast<int>(waveTimingArray.size())) return;
    waveTimingArray[0] = marker;
}

bool WaveTimings::SetStartTime(int wave, std::int32_t timestamp) {
    return Write(WaveStartIndex(wave), timestamp);
}

bool WaveTimings::SetEndTime(int wave, std::int32_t timestamp) {
    return Write(WaveEndIndex(wave), timestamp);
}

bool WaveTimings::HasSlotsOf(int wave) const {
    // The end slot is the higher of the two, so checking it covers the start slot as well.
    return wave >= 1 && WaveEndIndex(wave) < static_cast<int>(waveTimingArray.size());
}

bool WaveTimings::Write(int index, std::int32_t timestamp) {
    if (index < 1 || index >= static_cast<int>(waveTimingArray.size())) return false;
    // The marker takes this index even when it was higher, and slots above it then read as
    // unwritten. Writes therefore have to go in wave order, start before end.
    waveTimingArray[0] = index;
    waveTimingArray[static_cast<std::size_t>(index)] = timestamp;
    return true;
}

std::optional<std::int32_t> WaveTimings::Slot(const std::vector<std::int32_t>& array, int index) {
    if (array.empty() || index < 1 || index >= static_cast<int>(array.size())) return std::nullopt;
    // A slot above the marker still holds its initial 0, which must not be taken for a timestamp.
    if (array[0] < index) return std::nullopt;
    return array[static_cast<std::size_t>(index)];
}

std::optional<std::int32_t> WaveTimings::GetStartTimeByHostArray(int wave) const {
    return Slot(waveTimingArray, WaveStartIndex(wave));
}

std::optional<std::int32_t> WaveTimings::GetEndTimeByHostArray(int wave) const {
    return Slot(waveTimingArray, WaveEndIndex(wave));
}

std::optional<std::int32_t> WaveTimings::GetStartTimeByHostArray(const std::vector<std::int32_t>& array,
                                                                 int wave) {
    return Slot(array, WaveStartIndex(wave));
}

std::optional<std::int32_t> WaveTimings::GetEndTimeByHostArray(const std::vector<std::int32_t>& array,
                                                               int wave) {
    return Slot(array, WaveEndIndex(wave));
}

bool WaveTimings::ReflectWaveTimingArray(const std::vector<std::int32_t>& array) {
    if (array.size() != waveTimingArray.size()) return false;
    // The marker in slot 0 is copied too, so the sender's progress replaces the own one.
    std::copy(array.begin(), array.end(), waveTimingArray.begin());
    return true;
}

// The masks keep a negative or oversized id from spilling into the other field. Spawner 2 and
// enemy 5 give 0x20005. Spawner ids that differ by a multiple of 256 pack alike.
std::int32_t BossDeadInfo::GetIntParam(int spawnerId, int enemyId) {
    return static_cast<std::int32_t>(((static_cast<std::uint32_t>(spawnerId) & 0xffu) << 16) |
                                     (static_cast<std::uint32_t>(enemyId) & 0xffffu));
}

bool BossDeadInfo::Register(int mapId, int spawnerId, int enemyId, KorvoPhotonManager* photon) {
    const std::int32_t id = GetIntParam(spawnerId, enemyId);
    if (std::find(bossDeadList.begin(), bossDeadList.end(), id) != bossDeadList.end()) return false;
    bossDeadList.push_back(id);
    // Without a gateway the death is still recorded locally. Registering it again publishes
    // nothing, but the next new death sends the whole list, this one included.
    if (photon) {
        using Kind = KorvoPhotonCustomProperty::Player::MapIdKey::Kind;
        photon->SetPlayerCustomProperties(
            {{KorvoPhotonCustomProperty::Player::MapIdKey::GetKey(mapId, Kind::BossDeadStatus),
              bossDeadList}});
    }
    return true;
}

bool BossDeadInfo::CheckByArray(const std::vector<std::int32_t>& array, int spawnerId, int enemyId) {
    return std::find(array.begin(), array.end(), GetIntParam(spawnerId, enemyId)) != array.end();
}

// Item 3 and player 2 give 3 * 256 + 2 = 770. Each id keeps its low 8 bits, so values outside 0 to
// 255 do not survive the round trip.
std::int32_t DropItemSyncDataPacker::Serialize(int dropItemId, int playerId) {
    return static_cast<std::int32_t>(((static_cast<std::uint32_t>(dropItemId) & 0xffu) << 8) |
                                     (static_cast<std::uint32_t>(playerId) & 0xffu));
}

std::pair<int, int> DropItemSyncDataPacker::Deserialize(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<int>((bits >> 8) & 0xffu), static_cast<int>(bits & 0xffu)};
}

std::optional<std::int32_t> SpawnerActivateStamps::Find(const std::vector<std::int32_t>& pairs,
                                                        int spawnerId) {
    // The bound i + 1 keeps the stamp read inside the array when the length is odd.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] == spawnerId) return pairs[i + 1];
    return std::nullopt;
}

namespace {

std::int32_t Centi(float value) {
    const double scaled = static_cast<double>(value) * 100.0;
    // The range is checked before the cast, because converting an out-of-range double to int32 is
    // undefined. The negated comparison also catches NaN, which ends up as the minimum.
    if (!(scaled > -2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    if (!(scaled < 2147483647.0)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(scaled);
}

}  // namespace

void DropSkillPointEffectInfo::AppendTo(std::vector<std::int32_t>& array) const {
    array.insert(array.end(), {mapId, wave, Centi(position.x), Centi(position.y)});
}

std::vector<DropSkillPointEffectInfo> DropSkillPointEffectInfo::ReadAll(
    const std::vector<std::int32_t>& array) {
    std::vector<DropSkillPointEffectInfo> infos;
    infos.reserve(array.size() / ArraySize);
    // Nine ints give two drops, and the ninth is ignored.
    for (std::size_t i = 0; i + ArraySize <= array.size(); i += ArraySize)
        infos.push_back({array[i], array[i + 1],
                         engine::Vector3(static_cast<float>(array[i + 2]) / 100.0f,
                                         static_cast<float>(array[i + 3]) / 100.0f, 0.0f)});
    return infos;
}

std::int32_t BreakableObjectStatuses::Pack(int spawnerId, int breakableObjectId, int status) {
    return ((spawnerId & 0xFF) << 16) | ((breakableObjectId & 0xFF) << 8) | (status & 0xFF);
}

// Compares the arrays with the copies in seen and rebuilds the index from scratch on a difference
// in sender, order or content. The array pointers must not be null. They are read during the call
// and not kept, so the caller may change or free the arrays afterwards.
std::vector<PeerBreakableObjectStatuses::SkippedStatus> PeerBreakableObjectStatuses::Reflect(
    const std::vector<SenderArray>& arrays) {
    const bool same = std::equal(arrays.begin(), arrays.end(), seen.begin(), seen.end(),
                                 [](const SenderArray& now, const auto& before) {
                                     return now.first == before.first && *now.second == before.second;
                                 });
    // An unchanged input returns before the scan, so a bad status is reported once per rebuild and
    // not on every call.
    if (same) return {};
    seen.clear();
    firstStatus.clear();
    std::vector<SkippedStatus> skipped;
    for (const auto& [sender, values] : arrays) {
        seen.emplace_back(sender, *values);
        for (const std::int32_t value : *values) {
            const int status = value & 0xFF;
            if (status != 0 && status != 1)
                skipped.emplace_back(sender, status);
            else
                firstStatus.try_emplace(value & 0xFFFF00, status);
        }
    }
    return skipped;
}

std::optional<int> PeerBreakableObjectStatuses::Find(int spawnerId, int breakableObjectId) const {
    // Packing with status 0 leaves the low byte clear, which matches the masked keys: spawner 1
    // and breakable 2 give 0x010200.
    const auto found = firstStatus.find(BreakableObjectStatuses::Pack(spawnerId, breakableObjectId, 0));
    if (found == firstStatus.end()) return std::nullopt;
    return found->second;
}

}  // namespace MapObjectParts
