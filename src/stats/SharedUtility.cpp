/*
 * Gives the stats code read access to the master tables and to the player's cached data, and
 * derives battle power from them. The upper getters hand out references or pointers to data owned
 * elsewhere. The assist functions turn owned assists into the compact records that the character
 * calculations take as input. The power functions prefer a figure already stored in the deck data
 * and otherwise compute it through SharedCharacterUtility, and the quest check at the end compares
 * the result with the quest's requirement. Computed powers are not written back to the deck.
 */
#include "stats/SharedUtility.h"

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/TreasureRecords.h"
#include "core/utility/WrappingInt32.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/QuestTables.h"
#include "masterdata/tables/TreasureTables.h"
#include "stats/NftUtility.h"
#include "stats/SharedCharacterUtility.h"
#include "stats/StatMaster.h"

using namespace KorvoMasterData;
using stats_detail::Master;
using stats_detail::Rows;

const MasterList<MasterCharacter>& SharedUtility::GetMasterCharacters() {
    return Rows(Master().GetCharacters());
}
const MasterList<MasterCharacterLevelStatus>& SharedUtility::GetMasterCharacterLevelStatuses() {
    return Rows(Master().GetCharacterLevelStatuses());
}
const MasterList<MasterEquipment>& SharedUtility::GetMasterEquipment() {
    return Rows(Master().GetEquipment());
}
const MasterList<MasterEquipmentLevelStatus>& SharedUtility::GetMasterEquipmentLevelStatuses() {
    return Rows(Master().GetEquipmentLevelStatuses());
}
const MasterList<MasterAssistCharacter>& SharedUtility::GetMasterAssistCharacters() {
    return Rows(Master().GetMasterAssistCharacter());
}
const MasterList<MasterAssistCharacterLevelStatus>& SharedUtility::GetMasterAssistCharacterLevelStatuses() {
    return Rows(Master().GetMasterAssistCharacterLevelStatus());
}
const MasterList<MasterEquipmentResonanceBattlePower>&
SharedUtility::GetMasterEquipmentResonanceBattlePower() {
    return Rows(Master().GetEquipmentResonanceBattlePowers());
}
const MasterList<MasterEquipmentRarityBuffSkill>& SharedUtility::GetMasterEquipmentRarityBuffSkills() {
    return Rows(Master().GetMasterEquipmentRarityBuffSkills());
}
const MasterList<MasterBuffSkill>& SharedUtility::GetMasterBuffSkill() {
    return Rows(Master().GetBuffSkill());
}
const MasterList<MasterCharacterLevelBuffSkill>& SharedUtility::GetCharacterLevelBuffSkill() {
    return Rows(Master().GetCharacterLevelBuffSkill());
}
const MasterList<MasterCharacterEvolutionBuffSkill>& SharedUtility::GetCharacterEvolutionBuffSkill() {
    return Rows(Master().GetCharacterEvolutionBuffSkill());
}
const MasterList<MasterTreasureBuffSkill>& SharedUtility::GetMasterTreasureBuffSkills() {
    return Rows(Master().GetMasterTreasureBuffSkills());
}
const MasterList<MasterQuest>& SharedUtility::GetQuestList() {
    return Rows(Master().GetQuestList());
}

// Looks up a single row by assist and awakening instead of returning a list, and passes the
// pointer on unchecked.
const MasterAssistCharacterEvolutionBuffSkill* SharedUtility::GetMasterAssistCharacterEvolutionBuffSkill(
    std::int32_t assistCharacterId, std::int32_t awakend) {
    return Master().GetMasterAssistCharacterEvolutionBuffSkill(assistCharacterId, awakend);
}

const std::vector<KorvoFunctionApp::EquipmentData>* SharedUtility::GetEquipmentListData() {
    // Must stay a reference: with a copy, the returned pointer would point into a local that dies
    // on return. Null means that the cache holds no list, while a list without items gives a
    // non-null pointer.
    const auto& list = PlayerDataManager::Instance()->GetEquipmentListData;
    return list ? &*list : nullptr;
}

// The cache keeps ownership, so callers must not delete the result or keep it past a replacement
// of the cached data.
const KorvoFunctionApp::CharacterListData* SharedUtility::GetCharacterListData() {
    return PlayerDataManager::Instance()->CharacterListData.get();
}

const std::vector<KorvoFunctionApp::PlayerTreasureInfo>* SharedUtility::GetTreasureInfos() {
    const auto& list = PlayerDataManager::Instance()->TreasureInfos;
    return list ? &*list : nullptr;
}

const KorvoFunctionApp::AssistCharacterListData* SharedUtility::GetAssistCharacterListData() {
    return PlayerDataManager::Instance()->AssistCharacterListData.get();
}

// Does not look at isOpen; the two list builders below filter closed assists before calling it.
AssistCharacterInfo SharedUtility::GetAssistCharacterInfoByData(
    const KorvoFunctionApp::AssistCharacterData& data) {
    AssistCharacterInfo info;
    info.Id = data.assistCharacterId;
    info.Level = data.level;
    info.Awakened = data.awakened;
    info.NFTRank = static_cast<std::int32_t>(NftUtility::GetNftRank(data));
    return info;
}

std::vector<AssistCharacterInfo> SharedUtility::GetAssistCharacterInfoListByDataList(
    const std::optional<std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>>& list) {
    std::vector<AssistCharacterInfo> infos;
    if (!list) return infos;
    // Skipped entries leave no gap, so an index in the result is not a deck slot: with three
    // entries and the second closed, the third ends up at index 1.
    for (const KorvoFunctionApp::ResDeckAssistCharacterData& entry : *list)
        if (entry.assistCharaData && entry.assistCharaData->isOpen)
            infos.push_back(GetAssistCharacterInfoByData(*entry.assistCharaData));
    return infos;
}

// Covers every open assist the player owns, in a deck or not. Data that is not loaded gives an
// empty list, just like owning none.
std::vector<AssistCharacterInfo> SharedUtility::GetAllAssistCharacterInfoList() {
    std::vector<AssistCharacterInfo> infos;
    const KorvoFunctionApp::AssistCharacterListData* data = GetAssistCharacterListData();
    if (data == nullptr || !data->assistCharacters) return infos;
    for (const KorvoFunctionApp::AssistCharacterData& assist : *data->assistCharacters)
        if (assist.isOpen) infos.push_back(GetAssistCharacterInfoByData(assist));
    return infos;
}

// A stored total of 1 or more is returned as it is; 0 or a negative value counts as not set and
// triggers the computation.
std::int32_t SharedUtility::GetDeckBattlePower(const KorvoFunctionApp::ResDeckData& deckData) {
    return deckData.totalPower >= 1 ? deckData.totalPower : GetClientDeckBattlePower(deckData);
}

std::int32_t SharedUtility::GetClientDeckBattlePower(const KorvoFunctionApp::ResDeckData& deckData) {
    std::int32_t sum = 0;
    // Sums freshly computed powers and ignores each member's stored combatPower, so the result can
    // differ from a sum over GetCharacterBattlePower. A deck without a member list gives 0.
    if (deckData.deckChara)
        for (const KorvoFunctionApp::ResDeckCharacterData& member : *deckData.deckChara)
            sum = wrapping::Add(sum, GetClientCharacterBattlePower(member, deckData));
    return sum;
}

// Applies the same rule as the deck total, but to one member: combatPower counts from 1 upwards.
std::int32_t SharedUtility::GetCharacterBattlePower(const KorvoFunctionApp::ResDeckCharacterData& chara,
                                                    const KorvoFunctionApp::ResDeckData& deckData) {
    return chara.combatPower >= 1 ? chara.combatPower : GetClientCharacterBattlePower(chara, deckData);
}

std::int32_t SharedUtility::GetClientCharacterBattlePower(const KorvoFunctionApp::ResDeckCharacterData& chara,
                                                          const KorvoFunctionApp::ResDeckData& deckData) {
    // An entry without a character adds 0 to the deck's sum. Equipment and resonance may be
    // missing, as GetCharacterParameters accepts null for both; the deck is passed along because
    // its open assists raise HP and attack.
    if (!chara.characterData) return 0;
    return SharedCharacterUtility::GetCharacterParameters(&deckData, *chara.characterData,
                                                          chara.charaEquip.get(), chara.resonance.get())
        .BattlePower;
}

std::int32_t SharedUtility::GetMainCharacterBattlePower(const KorvoFunctionApp::ResDeckData* deckData) {
    // The order of the tests matters: the deck and its list must exist before empty() is called,
    // and front() on an empty vector is undefined.
    if (deckData == nullptr || !deckData->deckChara || deckData->deckChara->empty()) return 0;
    return GetCharacterBattlePower(deckData->deckChara->front(), *deckData);
}

bool SharedUtility::IsQuestPlayable(const KorvoFunctionApp::ResDeckData& deckData, std::int32_t questId) {
    const MasterQuest* quest = MasterQuest::Get(GetQuestList(), questId);
    if (quest == nullptr) return false;
    // For a Multi quest only the deck's first member counts; every other join type is measured by
    // the whole deck.
    const std::int32_t power = quest->join_type == static_cast<int>(JoinType::Multi)
                                   ? GetMainCharacterBattlePower(&deckData)
                                   : GetDeckBattlePower(deckData);
    // Meeting the requirement exactly is enough: with require_force 5000, a power of 5000 passes
    // and 4999 does not. An empty deck without a stored total has power 0 and passes only if the
    // requirement is 0 or less.
    return power >= quest->require_force;
}
