/*
 * Takes a snapshot of the player cache as plain numbers and renders it as one line of text. Of
 * walks the cache section by section and copies or counts what is there, leaving the zero defaults
 * for what is missing, so it can run on a partly filled cache. ToString works on the copied
 * figures alone and no longer needs the cache.
 */
#include "backend/cache/PlayerDataSummary.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "backend/cache/PlayerDataManager.h"

namespace {

template <class T>
int CountOf(const std::optional<std::vector<T>>& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

template <class T>
int CountOpen(const std::optional<std::vector<T>>& list) {
    // Counts the entries flagged open, not the length of the list: three entries with one closed
    // give 2.
    return list ? static_cast<int>(
                      std::count_if(list->begin(), list->end(), [](const T& entry) { return entry.isOpen; }))
                : 0;
}

}  // namespace

PlayerDataFigures PlayerDataFigures::Of(const PlayerDataManager& cache) {
    PlayerDataFigures figures;
    if (const KorvoFunctionApp::PlayerData* player = cache.PlayerData.get()) {
        figures.ap = player->ap;
        figures.maxAp = player->maxAp;
        // User info and wallet can each be absent from a stored player record, so they are checked
        // separately.
        if (player->userInfo) {
            figures.level = player->userInfo->userLevel;
            figures.exp = player->userInfo->userExperience;
        }
        if (player->virtualCurrency) {
            figures.gold = player->virtualCurrency->gold;
            figures.gemsPaid = player->virtualCurrency->stonePaid;
            figures.gemsUnpaid = player->virtualCurrency->stoneUnpaid;
        }
    }
    if (cache.CharacterListData) figures.characters = CountOpen(cache.CharacterListData->characters);
    if (cache.AssistCharacterListData)
        figures.assists = CountOpen(cache.AssistCharacterListData->assistCharacters);
    figures.decks = CountOf(cache.DeckList);
    if (cache.ItemListData) figures.items = CountOf(cache.ItemListData->items);
    figures.equipment = CountOf(cache.GetEquipmentListData);
    // Sums over all stage groups; a group without a stage list adds 0.
    if (cache.QuestData() && cache.QuestData()->stageInfo)
        for (const KorvoFunctionApp::StageLists& stages : *cache.QuestData()->stageInfo)
            figures.openStages += CountOpen(stages.stages);
    return figures;
}

std::string PlayerDataFigures::ToString() const {
    // Paid and unpaid gems stay apart, as in "gems 30+120".
    return "level " + std::to_string(level) + ", ap " + std::to_string(ap) + "/" + std::to_string(maxAp) +
           ", gold " + std::to_string(gold) + ", gems " + std::to_string(gemsPaid) + "+" +
           std::to_string(gemsUnpaid) + ", characters " + std::to_string(characters) + ", assists " +
           std::to_string(assists) + ", decks " + std::to_string(decks) + ", items " + std::to_string(items) +
           ", equipment " + std::to_string(equipment) + ", open stages " + std::to_string(openStages);
}
