// Fuzz target: the integers a peer publishes for a player: its status record ("st", exactly 13
// ints, any other length leaves the record as it was) and its device's assist list ("asl", two
// totals, then four ints per assist, a short tail dropped). Every accepted record writes back to
// the same integers; nothing else happens.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "ingame/player/PlayerStatuses.h"
#include "multiplayer/buffs/InGameBattlePowerUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::int32_t> flat(size / sizeof(std::int32_t));
    if (!flat.empty()) std::memcpy(flat.data(), data, flat.size() * sizeof(std::int32_t));

    PlayerStatuses record;
    const auto before = record.Serialize();
    const bool taken = record.Deserialize(flat);
    if (taken != (flat.size() == PlayerStatuses::ArrayLength)) std::abort();
    const auto after = record.Serialize();
    if (taken ? !std::equal(after.begin(), after.end(), flat.begin()) : after != before) std::abort();

    const InGameBattlePowerUtility::AssistList assists =
        InGameBattlePowerUtility::DeserializeAssistCharacterInfoList(flat);
    const std::size_t expected = flat.size() < 2 ? 0 : (flat.size() - 2) / 4;
    if (assists.list.size() != expected) std::abort();
    if (flat.size() >= 2) {
        const std::vector<std::int32_t> written = InGameBattlePowerUtility::SerializeAssistCharacterInfoList(
            assists.list, assists.totalHp, assists.totalAttack);
        if (!std::equal(written.begin(), written.end(), flat.begin())) std::abort();
    }
    return 0;
}
