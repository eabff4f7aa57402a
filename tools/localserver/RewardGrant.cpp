/*
 * Adds rewards to an in-memory wallet and later hands that wallet to the store. Grant picks the
 * target by unit type, checks the id and the resulting count, and changes only the wallet it is
 * given, so a caller can run several grants and drop the copy if one of them returns a reason.
 * Write is the separate last step and belongs after the grants have all returned empty text.
 */
#include "RewardGrant.h"

#include <algorithm>
#include <vector>

namespace localserver {

namespace {

// UnitType values the store holds.
constexpr int kUnitVirtualCurrency = 1;
constexpr int kUnitItem = 2;
constexpr int kUnitEquipment = 3;
// The virtual currencies by item id.
constexpr int kCoinId = 130000;
constexpr int kPaidGemId = 150000;
constexpr int kUnpaidGemId = 150001;

// Adds count to value; false (value unchanged) when the sum would pass the largest count.
bool AddCount(int& value, std::int64_t count) {
    // The sum is formed in 64 bits because count is 64-bit, so it can be compared before
    // narrowing: 2147483000 + 647 is accepted, + 648 is refused.
    if (count < 0 || value + count > kMaxHeldCount) return false;
    value = static_cast<int>(value + count);
    return true;
}

}  // namespace

std::string Grant(Wallet& wallet, const ServerMasterData& master, int unitType, int itemId, int rarity,
                  std::int64_t count) {
    const std::string what = "unit type " + std::to_string(unitType) + " item " + std::to_string(itemId);
    const std::string tooMany =
        what + " count " + std::to_string(count) + " would pass " + std::to_string(kMaxHeldCount);
    switch (unitType) {
        case kUnitVirtualCurrency: {
            // A pointer to the matching wallet field keeps an unknown currency id (null) apart
            // from a count that is too large.
            int* currency = itemId == kCoinId        ? &wallet.player.gold
                            : itemId == kPaidGemId   ? &wallet.player.stonePaid
                            : itemId == kUnpaidGemId ? &wallet.player.stoneUnpaid
                                                     : nullptr;
            if (!currency) return what + " is not a currency";
            return AddCount(*currency, count) ? "" : tooMany;
        }
        case kUnitItem:
            if (!master.HasItem(itemId)) return what + " has no item row";
            return AddCount(wallet.holdings.items[itemId], count) ? "" : tooMany;
        case kUnitEquipment: {
            if (!master.HasEquipment(itemId)) return what + " has no equipment row";
            std::vector<OwnedEquipment>& pieces = wallet.holdings.equipment;
            // Each piece is an element of its own, so the limit applies to the number of pieces of
            // all equipment together, not per item id.
            if (static_cast<std::int64_t>(pieces.size()) + count > kMaxHeldCount) return tooMany;
            // Numbering continues from the last piece, which requires the list to stay in
            // ascending uid order: after uid 7, two new pieces get 8 and 9; an empty list starts
            // at 1.
            std::int64_t uid = pieces.empty() ? 0 : pieces.back().uid;
            // A rarity below 1 is stored as 1.
            for (std::int64_t piece = 0; piece < count; ++piece)
                pieces.push_back({++uid, itemId, 1, std::max(rarity, 1), false});
            return "";
        }
        default:
            return what + ": this server holds no unit type " + std::to_string(unitType);
    }
}

// Of the player record only the two stone counts and the gold are stored; other changes made to
// wallet.player are not saved here.
void Write(BackendStore& store, const std::string& userId, const Wallet& wallet, std::int64_t now) {
    store.SetHoldings(userId, wallet.holdings, now);
    store.SetCurrencies(userId, wallet.player.stonePaid, wallet.player.stoneUnpaid, wallet.player.gold);
}

}  // namespace localserver
