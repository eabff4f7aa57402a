#pragma once
// What the handler files of the back-end functions share: codes, flag names and small answers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "BackendFunctions.h"
#include "backend/records/PlayerRecords.h"

namespace KorvoFunctionApp {
struct ItemListData;
struct EquipmentList;
}  // namespace KorvoFunctionApp

namespace localserver {

inline constexpr int kAccountLoginError = 3;
inline constexpr int kUnknownAccount = 800;
inline constexpr int kUserAccountDelete = 820;
// A quest asked for out of its schedule.
inline constexpr int kStageIdNotPublish = 850;
// A pending quest's lifetime and resumes a day, unless a seed says otherwise.
inline constexpr int kPendingQuestContinueLimit = 3;
inline constexpr std::int64_t kPendingQuestLifetime = 24 * 60 * 60;

inline constexpr const char* kTermsFlag = "termsConfirmed";
inline constexpr const char* kOpeningMovieFlag = "openingMovie";
// MovieFlagType.Opening; QuestRestart's restartType: resume or close.
inline constexpr int kMovieFlagOpening = 1;
inline constexpr int kRestart = 1;
inline constexpr int kEnd = 2;
inline constexpr int kPlatformAndroid = 2;

// The explanation images a player has seen, one seen-flag function each: its name, the flag's
// name in the store, the member of PlayerData that carries it, and the member of the answer's data
// that carries it (none: the data is the player's userInfo).
struct SeenFlag {
    std::string_view function;
    const char* flag;
    bool KorvoFunctionApp::PlayerData::*member;
    const char* answerMember;
};
inline constexpr SeenFlag kSeenFlags[] = {
    {"SetTreasureImageWatched", "treasureImage", &KorvoFunctionApp::PlayerData::isTreasureImageWatched,
     nullptr},
    {"SetDeckImageWatched", "deckImage", &KorvoFunctionApp::PlayerData::isDeckImageWatched, nullptr},
    {"EquipmentGradeupImageWatched", "equipmentGradeupImage",
     &KorvoFunctionApp::PlayerData::isEquipmentGradeupImageWatched, nullptr},
    {"SetMultiQuestImageWatched", "multiQuestImage", &KorvoFunctionApp::PlayerData::isMultiQuestImageWatched,
     nullptr},
    {"SetPickupGachaImageWatched", "pickupGachaImage",
     &KorvoFunctionApp::PlayerData::isPickupGachaImageWatched, "isPickupGachaImageWatched"},
    {"SetAssistCharacterPickupGachaImageWatched", "assistCharacterPickupGachaImage",
     &KorvoFunctionApp::PlayerData::isAssistCharacterPickupGachaImageWatched,
     "isAssistCharacterPickupGachaImageWatched"},
};

inline FunctionAnswer Invalid(std::string why) {
    return FunctionAnswer::Failure("400", kInvalidRequest, std::move(why));
}

inline FunctionAnswer UnknownAccount() {
    return FunctionAnswer::Failure("400", kUnknownAccount, "UnknownAccount");
}

// Spends count of the item; the entry goes at 0.
inline void Spend(PlayerHoldings& holdings, int itemId, std::int64_t count) {
    int& owned = holdings.items[itemId];
    owned = static_cast<int>(owned - count);
    if (owned == 0) holdings.items.erase(itemId);
}

// The count of the item the holdings own (0 for none).
inline int OwnedCount(const PlayerHoldings& holdings, int itemId) {
    const auto it = holdings.items.find(itemId);
    return it == holdings.items.end() ? 0 : it->second;
}

// Spends price gems, the unpaid ones first; the caller has checked the balance.
inline void SpendGems(PlayerRecord& player, std::int64_t price) {
    const int fromUnpaid = static_cast<int>(std::min<std::int64_t>(price, player.stoneUnpaid));
    player.stoneUnpaid -= fromUnpaid;
    player.stonePaid -= static_cast<int>(price - fromUnpaid);
}

// Bytes of the secure random source as lower-case hex.
std::string RandomHex(std::size_t bytes);

}  // namespace localserver
