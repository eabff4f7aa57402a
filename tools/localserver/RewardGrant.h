#pragma once
// Granting rewards of a unit type to a player's copy (currencies, items, equipment), checked
// before anything is written, and writing the copy back.
#include <cstdint>
#include <limits>
#include <string>

#include "BackendStore.h"
#include "ServerMasterData.h"

namespace localserver {

// The largest count of anything a player holds.
inline constexpr std::int64_t kMaxHeldCount = std::numeric_limits<std::int32_t>::max();

// A player's state while a change is checked: written only when every step has passed.
struct Wallet {
    PlayerRecord player;
    PlayerHoldings holdings;
};

// Grants count of (unitType, itemId) at the rarity; why not, empty when granted.
std::string Grant(Wallet& wallet, const ServerMasterData& master, int unitType, int itemId, int rarity,
                  std::int64_t count);
// The holdings and the currencies of the wallet.
void Write(BackendStore& store, const std::string& userId, const Wallet& wallet, std::int64_t now);

}  // namespace localserver
