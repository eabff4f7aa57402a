// Fuzz target: a peer's forced-hate list (the bytes as int32 values) as the tap-skill manager reads
// it. An array of fewer than four values reads as none, any other as a list; the list without its
// entries of spawner 0 and enemy 0 (the writer drops those) goes to integers and back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "FuzzInput.h"
#include "ingame/tap/framework/TapSkillManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Taunt = TapSkillManager::ForceHatePrams;
    fuzz::QuietLog();
    std::vector<std::int32_t> values(size / sizeof(std::int32_t));
    if (!values.empty()) std::memcpy(values.data(), data, values.size() * sizeof(std::int32_t));
    const std::optional<std::vector<Taunt>> list = TapSkillManager::DeserializeForceHateInfoList(values);
    const bool longEnough = values.size() >= static_cast<std::size_t>(TapSkillManager::HeaderSize) + 1;
    if (list.has_value() != longEnough) std::abort();
    if (!list) return 0;
    if (list->size() > values.size()) std::abort();
    std::vector<Taunt> kept;
    for (const Taunt& taunt : *list)
        if (taunt.SpawnerId != 0 || taunt.EnemyId != 0) kept.push_back(taunt);
    const std::optional<std::vector<std::int32_t>> again = TapSkillManager::SerializeForceHateInfoList(kept);
    if (again.has_value() == kept.empty()) std::abort();
    if (!again) return 0;
    const std::optional<std::vector<Taunt>> back = TapSkillManager::DeserializeForceHateInfoList(*again);
    if (!back || *back != kept) std::abort();
    return 0;
}
