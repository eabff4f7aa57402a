// Fuzz target: a peer's "sr" property, the bytes as int32 values. The register takes a
// well-formed array whole or refuses it whole; what it holds is each uid once, in the order first
// recorded, and writes back as an array it takes again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "FuzzInput.h"
#include "ingame/player/SkillRouletteRegister.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::int32_t> values(size / sizeof(std::int32_t));
    if (!values.empty()) std::memcpy(values.data(), data, values.size() * sizeof(std::int32_t));

    SkillRouletteRegister roulettes;
    roulettes.AddSkillRouletteInfo(7, 3);
    const bool taken = roulettes.AddFromPropertyArray(values);
    if (!taken && roulettes.Entries().size() != 1) std::abort();
    std::unordered_set<std::uint32_t> seen;
    for (const auto& [uid, numSkill] : roulettes.Entries())
        if (!seen.insert(uid).second || numSkill < 1 ||
            numSkill > SkillRouletteRegister::MaxSkillsPerRoulette)
            std::abort();

    const std::vector<std::int32_t> written = roulettes.ToPropertyArray();
    SkillRouletteRegister copy;
    if (!copy.AddFromPropertyArray(written) || copy.ToPropertyArray() != written) std::abort();
    int numSkill = -1;
    const std::uint32_t first = copy.GetUnprocessedSkillRouletteUid({}, numSkill);
    if (first != 7 || numSkill != 3) std::abort();
    return 0;
}
