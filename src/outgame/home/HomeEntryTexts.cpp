/*
 * Builds the strings shown or logged while the home screen is being entered. An NFT change goes
 * through NftMessage, which picks a master table by the change type, looks up the name there and
 * fills it into a localized text through Named; a step that finds nothing gives an empty optional
 * instead of a partial text. RewardList stands apart and formats the record directly, without
 * localization or master data.
 */
#include "outgame/home/HomeEntryTexts.h"

#include <algorithm>
#include <vector>

#include "engine/localization/LocalizeArgument.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

constexpr std::int32_t kAddItem = 1;
constexpr std::int32_t kAwakenedDown = 3;
constexpr std::int32_t kCharacterLock = 4;
// Types from here up to and including kAssistLock, 5 to 8, look up characterId in the assist
// table; other types look it up in the character table.
constexpr std::int32_t kFirstAssistType = 5;
constexpr std::int32_t kAssistLock = 8;

template <class Row>
const Row* FindById(const KorvoMasterData::MasterList<Row>* rows, std::int32_t id) {
    if (!rows) return nullptr;
    const auto row = std::find_if(rows->begin(), rows->end(), [id](const Row& r) { return r.id == id; });
    return row == rows->end() ? nullptr : &*row;
}

std::string Named(const std::string& key, std::vector<std::pair<std::string, std::string>> pairs) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key,
                                                               {engine::NamedArguments::FromPairs(pairs)});
}

}  // namespace

std::string HomeEntryTexts::Text(const std::string& key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

std::optional<std::string> HomeEntryTexts::NftMessage(const KorvoFunctionApp::NftCharacterItem& item) {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return std::nullopt;
    const std::int32_t type = item.nftAddItemType;
    if (type >= kFirstAssistType && type <= kAssistLock) {
        const auto* assist = FindById(master->GetMasterAssistCharacter(), item.characterId);
        if (!assist) return std::nullopt;
        // The type number is part of the key: type 6 gives KEY_NFT_ALEART_TYPE_6, and type 8 with
        // isDeck set gives KEY_NFT_ALEART_TYPE_8_EQUIPPING. For 5 to 7 isDeck changes nothing.
        std::string key = "KEY_NFT_ALEART_TYPE_" + std::to_string(type);
        if (type == kAssistLock && item.isDeck) key += "_EQUIPPING";
        return Named(key, {{"CharaName", assist->name}});
    }
    const auto* character = FindById(master->GetCharacters(), item.characterId);
    if (!character) return std::nullopt;
    switch (type) {
        case kAddItem:
            // The front() below needs at least one element, so this check has to come first.
            if (!item.returnItems || item.returnItems->empty()) return std::nullopt;
            return Named("KEY_NFT_CHARA_PIECE_INCREASE",
                         {{"CharaName", character->name},
                          {"PieceNum", std::to_string(item.returnItems->front().num)}});
        case kAwakenedDown:
            return Named("KEY_NFT_CHARA_DOWN_AWAKENED", {{"CharaName", character->name}});
        case kCharacterLock:
            return Named(item.isDeck ? "KEY_NFT_CHARA_REMOVED_PARTY" : "KEY_NFT_CHARA_REMOVED",
                         {{"CharaName", character->name}});
        default:
            return std::nullopt;
    }
}

std::string HomeEntryTexts::RewardList(const KorvoFunctionApp::LoginRewardInfo& reward) {
    std::string text;
    // An absent reward is walked as an empty list. value_or returns a vector by value, and the
    // loop keeps that temporary alive until it ends.
    for (const KorvoFunctionApp::RewardItem& item :
         reward.dailyLoginReward.value_or(std::vector<KorvoFunctionApp::RewardItem>{})) {
        if (!text.empty()) text += ", ";
        text += "unit " + std::to_string(item.unitType) + " id " + std::to_string(item.itemID) + " x" +
                std::to_string(item.amount);
    }
    return text.empty() ? "nothing" : text;
}
