// Fuzz target: the flat buff list of a peer's player property (32-bit integers, six per buff).
// Every complete buff comes out and writes back to the same integers; a short tail is dropped;
// nothing else happens.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "multiplayer/buffs/InGameBattlePowerUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::int32_t> flat(size / sizeof(std::int32_t));
    if (!flat.empty()) std::memcpy(flat.data(), data, flat.size() * sizeof(std::int32_t));
    const std::vector<BuffInfo> buffs = InGameBattlePowerUtility::DeserializeBuffInfoList(flat);
    if (buffs.size() != flat.size() / 6) std::abort();
    const std::vector<std::int32_t> written = InGameBattlePowerUtility::SerializeBuffInfoList(buffs);
    if (!std::equal(written.begin(), written.end(), flat.begin())) std::abort();
    return 0;
}
