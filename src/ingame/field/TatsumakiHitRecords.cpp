/*
 * Queues tornado hits as a flat run of integer pairs, hands the whole queue over as one batch and
 * turns a received batch back into hits; Read must unpack the key by the same bit layout that
 * Register packs through BossDeadInfo::GetIntParam.
 */
#include "ingame/field/TatsumakiHitRecords.h"

#include "ingame/field/MapSyncRecords.h"

namespace MapObjectParts {

void TatsumakiHitInfo::Register(int spawnerId, int enemyId, int tatsumakiId) {
    tatsumakiHitList.push_back(BossDeadInfo::GetIntParam(spawnerId, enemyId));
    tatsumakiHitList.push_back(tatsumakiId);
}

std::optional<std::vector<std::int32_t>> TatsumakiHitInfo::PullOut() {
    if (tatsumakiHitList.empty()) return std::nullopt;
    std::vector<std::int32_t> batch(tatsumakiHitList.begin(), tatsumakiHitList.end());
    tatsumakiHitList.clear();
    return batch;
}

std::optional<std::vector<TatsumakiHitInfo::Hit>> TatsumakiHitInfo::Read(
    const std::vector<std::int32_t>& batch) {
    if (batch.size() % 2 != 0) return std::nullopt;
    std::vector<Hit> hits;
    hits.reserve(batch.size() / 2);
    for (std::size_t i = 0; i < batch.size(); i += 2) {
        // Unsigned, so that the shift brings in no sign bits. Key 0x00030102 gives spawner 3 and
        // enemy 258; bits 24..31 are dropped.
        const auto key = static_cast<std::uint32_t>(batch[i]);
        hits.push_back(
            {static_cast<int>((key >> 16) & 0xffu), static_cast<std::uint16_t>(key & 0xffffu), batch[i + 1]});
    }
    return hits;
}

}  // namespace MapObjectParts
