// Fuzz target: what the maps read from peers and master data. The first byte picks the reader:
// 0 the area's clear condition text (the second byte the number of waves), otherwise the bytes
// as int32 values of a room property: "mpi" (the map progress record), "mwt" (wave timings of a
// map with 0 to 3 waves) and "mtbw" (map item owners), of the player properties "bds" (boss
// deaths), "esat" (spawner activation stamps), "bros" (breakable statuses) and "dpr"/"dio" (drop
// item requests and owners), of a tornado hit batch
// ("RPCEnemyTatsumakiHitInfos") and of skill-point drop effects ("RPCDropSkillPointEffectInfos").
// Readers answer or refuse; they never read
// past the values or crash, and what they accept keeps its own invariants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "FuzzInput.h"
#include "ingame/field/GateOpenConditionProcesser.h"
#include "ingame/field/MapItemOwners.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapSyncRecords.h"
#include "ingame/field/TatsumakiHitRecords.h"

namespace {

void Conditions(std::string_view text, int waves) {
    try {
        const auto parsed = GateOpenConditionProcesser::ParseConditionText(text, waves);
        if (static_cast<int>(parsed.size()) != waves) std::abort();
        for (const auto& [wave, conditions] : parsed)
            if (conditions.timeLimitSecond != 0 &&
                conditions.PrimaryTimerKind == GateOpenConditionProcesser::Condition::Kind::None)
                std::abort();
        GateOpenConditionProcesser::GroupsWithoutHold(parsed);
    } catch (const ConditionTextError&) {
    }
}

void Arrays(const std::vector<std::int32_t>& values) {
    if (const auto info = MapManager::MapProgressInfo::FromProperty(values))
        if (info->Serialize() != values) std::abort();
    for (int maxWave = 0; maxWave <= 3; ++maxWave) {
        MapObjectParts::WaveTimings timings(maxWave);
        const bool copied = timings.ReflectWaveTimingArray(values);
        if (copied != (values.size() == timings.WaveTimingArray().size())) std::abort();
        for (int wave = -1; wave <= maxWave + 1; ++wave) {
            timings.GetStartTimeByHostArray(wave);
            timings.GetEndTimeByHostArray(wave);
            MapObjectParts::WaveTimings::GetStartTimeByHostArray(values, wave);
            MapObjectParts::WaveTimings::GetEndTimeByHostArray(values, wave);
        }
    }
    // A batch reads as pairs or not at all; its hits pack back to the values (the key's top byte
    // dropped).
    using Tornado = MapObjectParts::TatsumakiHitInfo;
    const auto hits = Tornado::Read(values);
    if (hits.has_value() != (values.size() % 2 == 0)) std::abort();
    if (hits) {
        if (hits->size() * 2 != values.size()) std::abort();
        Tornado queue;
        for (const Tornado::Hit& hit : *hits) {
            if (hit.spawnerId < 0 || hit.spawnerId > 255) std::abort();
            queue.Register(hit.spawnerId, hit.enemyId, hit.tatsumakiId);
        }
        const auto sent = queue.PullOut();
        if (sent.has_value() != !values.empty()) std::abort();
        for (std::size_t i = 0; sent && i < values.size(); ++i)
            if ((*sent)[i] != (i % 2 == 0 ? (values[i] & 0xffffff) : values[i])) std::abort();
        for (const Tornado::Hit& hit : *hits)
            if (!MapObjectParts::BossDeadInfo::CheckByArray(*sent, hit.spawnerId, hit.enemyId)) std::abort();
    }
    for (const std::int32_t value : values)
        if (!MapObjectParts::BossDeadInfo::CheckByArray(values, (value >> 16) & 0xff, value & 0xffff) &&
            (value & 0xff000000) == 0)
            std::abort();
    for (int spawnerId : {0, 2, 255, values.empty() ? 1 : values.front()})
        if (const auto stamp = MapObjectParts::SpawnerActivateStamps::Find(values, spawnerId)) {
            bool paired = false;
            for (std::size_t i = 0; i + 1 < values.size() && !paired; i += 2)
                paired = values[i] == spawnerId && values[i + 1] == *stamp;
            if (!paired) std::abort();
        }
    // Drop effects read in whole groups of four; map and wave pack back as they came.
    using Effect = MapObjectParts::DropSkillPointEffectInfo;
    const std::vector<Effect> effects = Effect::ReadAll(values);
    if (effects.size() != values.size() / Effect::ArraySize) std::abort();
    std::vector<std::int32_t> packed;
    for (const Effect& effect : effects)
        effect.AppendTo(packed);
    for (std::size_t i = 0; i < packed.size(); i += Effect::ArraySize)
        if (packed[i] != values[i] || packed[i + 1] != values[i + 1]) std::abort();
    // The index of the values as one sender's "bros" gives each breakable the status of its first
    // value with status 0 or 1, skips the others and answers the same values again with nothing.
    using Statuses = MapObjectParts::BreakableObjectStatuses;
    MapObjectParts::PeerBreakableObjectStatuses peers;
    const std::size_t skipped = peers.Reflect({{2, &values}}).size();
    if (!peers.Reflect({{2, &values}}).empty()) std::abort();
    std::size_t valid = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int spawnerId = (values[i] >> 16) & 0xFF;
        const int breakableId = (values[i] >> 8) & 0xFF;
        const int status = values[i] & 0xFF;
        if (Statuses::Pack(spawnerId, breakableId, status) != (values[i] & 0xFFFFFF)) std::abort();
        if (status != 0 && status != 1) continue;
        ++valid;
        bool first = true;
        for (std::size_t k = 0; k < i && first; ++k)
            first = ((values[k] ^ values[i]) & 0xFFFF00) != 0 || (values[k] & 0xFF) > 1;
        if (first && peers.Find(spawnerId, breakableId) != status) std::abort();
    }
    if (valid + skipped != values.size()) std::abort();
    // Drop pairs unpack into one byte each and pack back to the low 16 bits.
    using Packer = MapObjectParts::DropItemSyncDataPacker;
    for (const std::int32_t value : values) {
        const auto [dropItemId, playerId] = Packer::Deserialize(value);
        if (dropItemId < 0 || dropItemId > 255 || playerId < 0 || playerId > 255) std::abort();
        if (Packer::Serialize(dropItemId, playerId) != (value & 0xFFFF)) std::abort();
    }
    MapItemOwners owners;
    owners.Reflect(values);
    for (std::int32_t packed : owners.PackAll()) {
        const MapItemOwners::Record record = MapItemOwners::Unpack(packed);
        if (record.kind <= MapItem::Kind::None || record.kind >= MapItem::Kind::NumKind) std::abort();
        if (owners.GetOwner(record.kind, record.itemId) != record.playerId) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size < 1) return 0;
    if (data[0] == 0) {
        if (size < 2) return 0;
        Conditions(fuzz::AsText(data + 2, size - 2), data[1] % 8);
        return 0;
    }
    std::vector<std::int32_t> values((size - 1) / 4);
    if (!values.empty()) std::memcpy(values.data(), data + 1, values.size() * 4);
    Arrays(values);
    return 0;
}
