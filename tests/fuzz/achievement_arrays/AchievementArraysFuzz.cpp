// Fuzz target: the host's "acv" and "acv2" arrays as a guest reads them (the bytes as int32
// values). An accepted "acv" holds four non-negative counts; an accepted "acv2" map holds at most
// one entry per pair, each a race of 1-109 with a non-negative count, and the map published again
// lists each race once in ascending order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "FuzzInput.h"
#include "ingame/core/AchievementCollector.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::int32_t> values(size / sizeof(std::int32_t));
    if (!values.empty()) std::memcpy(values.data(), data, values.size() * sizeof(std::int32_t));
    if (const std::optional<std::vector<int>> items =
            AchievementSystem::AggregateItemCountsFromArray(values)) {
        if (items->size() != 4) std::abort();
        for (int count : *items)
            if (count < 0) std::abort();
    }
    const std::optional<IAchievementCollector::RaceCounts> counts =
        AchievementSystem::EnemyDestroyCountsFromArray(values);
    if (!counts) return 0;
    if (values.size() % 2 != 0 || counts->size() > values.size() / 2) std::abort();
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        if (!counts->contains(static_cast<EnemyDefs::EnemyRace>(values[i]))) std::abort();
    AchievementSystem system;
    system.Initialize();
    for (const auto& [race, count] : *counts) {
        const int value = static_cast<int>(race);
        if (value < 1 || value > 109 || count < 0) std::abort();
        for (int i = 0; i < count && i < 64; ++i)
            system.Notify_Defeated_EnemyRace(race);
    }
    const std::vector<std::int32_t> again = system.EnemyDestroyCountList();
    for (std::size_t i = 2; i + 1 < again.size(); i += 2)
        if (again[i] <= again[i - 2]) std::abort();
    return 0;
}
