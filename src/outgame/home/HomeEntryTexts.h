#pragma once
// The texts of the home's entry sequence: the keyed out-game texts, the NFT character notices and
// the one-line form of a login reward for the log.
#include <optional>
#include <string>

#include "backend/records/HomeRecords.h"

class HomeEntryTexts {
  public:
    static std::string Text(const std::string& key);
    // The notice of one NFT change; none for a change that has nothing to say (a collected item,
    // an added item without returns, a character or assist missing from master data).
    static std::optional<std::string> NftMessage(const KorvoFunctionApp::NftCharacterItem& item);
    // "unit 2 id 1 x100, unit 1 id 2 x50": each reward's unit type, id and amount; "nothing" for none.
    static std::string RewardList(const KorvoFunctionApp::LoginRewardInfo& reward);
};
