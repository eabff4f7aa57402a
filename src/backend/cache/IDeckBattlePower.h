#pragma once
// The stat engine's battle power of the player's decks, which the player data cache's deck rules
// read (UpdateLocalDeckList, CurrentMaximumDeckBattlePower, CurrentMaximumMainCharaBattlePower).
// The stat engine sits above the cache, so the start-up installs it here
// (Installed<const IDeckBattlePower>); with none installed those rules raise PlayerDataError.
#include <cstdint>

namespace KorvoFunctionApp {
struct ResDeckCharacterData;
struct ResDeckData;
}  // namespace KorvoFunctionApp

class IDeckBattlePower {
  public:
    virtual ~IDeckBattlePower() = default;
    // The member's battle power computed on the client; 0 without a character record.
    virtual std::int32_t GetClientCharacterBattlePower(const KorvoFunctionApp::ResDeckCharacterData& chara,
                                                       const KorvoFunctionApp::ResDeckData& deck) const = 0;
    // The deck's totalPower when it is at least 1, else the client sum over its members.
    virtual std::int32_t GetDeckBattlePower(const KorvoFunctionApp::ResDeckData& deck) const = 0;
    // The battle power of the deck's first member (its combatPower when at least 1, else computed);
    // 0 without a member.
    virtual std::int32_t GetMainCharacterBattlePower(const KorvoFunctionApp::ResDeckData& deck) const = 0;
};
