// OutGameRoomManager: the deck choice of the room entries.
#include <algorithm>

#include "backend/cache/PlayerDataManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/multi/OutGameRoomManager.h"
#include "stats/SharedUtility.h"

namespace {

constexpr int kDeckNumbersTried = 5;

bool HasCharacter(const KorvoFunctionApp::ResDeckCharacterData& member) {
    return member.characterData && member.characterData->characterId > 0;
}

// The deck at the index when it has a character and its first such member reaches requireBp.
bool isUseableDeck(const std::vector<KorvoFunctionApp::ResDeckData>& decks, int index, int requireBp) {
    if (index < 0 || static_cast<std::size_t>(index) >= decks.size()) return false;
    const KorvoFunctionApp::ResDeckData& deck = decks[static_cast<std::size_t>(index)];
    if (!deck.deckChara) return false;
    const auto first = std::find_if(deck.deckChara->begin(), deck.deckChara->end(), HasCharacter);
    if (first == deck.deckChara->end()) return false;
    return SharedUtility::GetCharacterBattlePower(*first, deck) >= requireBp;
}

}  // namespace

void OutGameRoomManager::setDeckSelectNumber(int questId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterQuest* quest = master ? master->GetQuest(questId) : nullptr;
    const auto& decks = PlayerData().DeckList;
    if (!quest || !decks) return;
    const int saved = LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    std::vector<int> tried = {saved};
    for (int number = 0; number < kDeckNumbersTried; ++number)
        tried.push_back(number);
    for (int number : tried) {
        if (!isUseableDeck(*decks, number, quest->require_force)) continue;
        LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, number);
        return;
    }
}
