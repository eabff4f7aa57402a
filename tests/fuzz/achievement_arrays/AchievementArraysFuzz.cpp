// Fuzz target: the host's "acv2" array as a guest reads it (the bytes as int32 values). The reader
// never reads past the values, keeps one entry per race (its first count), and the map published
// again lists each race once in ascending order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "ingame/core/AchievementCollector.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::int32_t> values(size / sizeof(std::int32_t));
    if (!values.empty()) std::memcpy(values.data(), data, values.size() * sizeof(std::int32_t));
    const IAchievementCollector::RaceCounts counts = AchievementSystem::EnemyDestroyCountsFromArray(values);
    if (counts.size() > values.size() / 2) std::abort();
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const auto found = counts.find(static_cast<EnemyDefs::EnemyRace>(values[i]));
        if (found == counts.end()) std::abort();
    }
    AchievementSystem system;
    system.Initialize();
    for (const auto& [race, count] : counts)
        if (count > 0 && count < 64)
            for (int i = 0; i < count; ++i)
                system.Notify_Defeated_EnemyRace(race);
    const std::vector<std::int32_t> again = system.EnemyDestroyCountList();
    for (std::size_t i = 2; i + 1 < again.size(); i += 2)
        if (again[i] <= again[i - 2]) std::abort();
    return 0;
}
