#pragma once
// The sections of the player's state that several answers carry (Home, QuestResult), built from
// the store into the client's own records.
#include <map>
#include <memory>
#include <vector>

#include "BackendStore.h"
#include "ServerMasterData.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/StageRecords.h"

namespace localserver {

std::shared_ptr<KorvoFunctionApp::CharacterListData> CharacterListOf(
    const std::vector<OwnedCharacter>& owned);
std::shared_ptr<KorvoFunctionApp::AssistCharacterListData> AssistCharacterListOf(
    const std::vector<OwnedCharacter>& owned);
std::shared_ptr<KorvoFunctionApp::ItemListData> ItemList(const std::map<int, int>& counts);
std::shared_ptr<KorvoFunctionApp::EquipmentList> EquipmentListOf(const std::vector<OwnedEquipment>& pieces);
// The decks with their members' entries of characters, their worn pieces, their weapons'
// resonance slots and the assists.
std::shared_ptr<KorvoFunctionApp::ResDeckList> DeckList(
    const PlayerHoldings& holdings, const KorvoFunctionApp::CharacterListData& characters);
// The id of a worn piece of the category (EquipCategoryEnum value), and resonance slot 1-3; null
// for any other value.
std::optional<std::string>* WornIdOf(KorvoFunctionApp::CharaEquip& equip, int category);
std::optional<std::string>* ResonanceSlotOf(KorvoFunctionApp::ResonanceSlotData& slots, int slot);
// The stages of the enabled master quests by type, each open when it opens by no quest
// (open_quest_id 0) or its opening quest is cleared.
std::shared_ptr<KorvoFunctionApp::UserStageList> StageList(const std::vector<MasterQuest>& quests,
                                                           const std::vector<StageProgress>& progress);

}  // namespace localserver
