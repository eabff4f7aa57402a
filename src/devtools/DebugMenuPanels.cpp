/*
 * Holds the choices made in the debug panels and hands them out in the form callers need. Setters
 * replace or edit the stored data, and getters either point into it or build fresh maps and lists
 * from it. The two panels tied to a quest keep their data while the same quest is reopened and
 * start empty for another.
 */
#include "devtools/DebugMenuPanels.h"

#include "backend/records/TreasureRecords.h"
#include "engine/object/GameObject.h"
#include "masterdata/tables/BotTables.h"

// Switches the whole game object, so the panel's other components and children go with it.
void DebugMenuPanel::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

// Each argument replaces its list, so an empty optional clears what was stored and does not mean
// "leave as is".
void InGameDebugSkillSelectorUI::SetSkillListBySaveData(std::optional<DebugSkillLists> attack,
                                                        std::optional<DebugSkillLists> support,
                                                        std::optional<DebugSkillLists> resonance) {
    attackSkillList = std::move(attack);
    supportSkillList = std::move(support);
    resonanceSkillList = std::move(resonance);
}

void InGameDebugSkillSelectorForDamageRankingUI::SetSkillListBySaveData(
    std::optional<DebugSkillLists> attack, std::optional<DebugSkillLists> support) {
    attackSkillList = std::move(attack);
    supportSkillList = std::move(support);
}

void InGameDebugEquipmentSelectorUI::SetDebugEquipmentDictionary(
    std::optional<EquipmentDictionary> equipment, std::optional<ResonanceDictionary> resonance) {
    equipmentDictionary = std::move(equipment);
    resonanceEquipmentDictionary = std::move(resonance);
}

// Creates the dictionary, the player's entry and the category's entry as needed. A second call for
// the same player and category overwrites the first, so each category holds one item.
void InGameDebugEquipmentSelectorUI::SetEquipmentParams(int playerId, Category category, int equipmentId,
                                                        int level, int awakened, int rarity) {
    if (!equipmentDictionary) equipmentDictionary.emplace();
    (*equipmentDictionary)[playerId][category] = EquipmentElement{equipmentId, level, awakened, rarity};
}

// Gives null alike for no dictionary, an unknown player and a player with no items, so callers
// need one test only. The result points into the panel's own data and must not be kept across
// SetDebugEquipmentDictionary.
const std::map<InGameDebugEquipmentSelectorUI::Category, InGameDebugEquipmentSelectorUI::EquipmentElement>*
InGameDebugEquipmentSelectorUI::GetEquipments(int playerId) const {
    if (!equipmentDictionary) return nullptr;
    const auto found = equipmentDictionary->find(playerId);
    return found == equipmentDictionary->end() || found->second.empty() ? nullptr : &found->second;
}

// Follows the same null rule as GetEquipments, but gives a list, so a player can have several
// resonance items without categories.
const std::vector<InGameDebugEquipmentSelectorUI::EquipmentElement>*
InGameDebugEquipmentSelectorUI::GetResonanceEquipments(int playerId) const {
    if (!resonanceEquipmentDictionary) return nullptr;
    const auto found = resonanceEquipmentDictionary->find(playerId);
    return found == resonanceEquipmentDictionary->end() || found->second.empty() ? nullptr : &found->second;
}

// Replaces the earlier selection and does not add to it. The rows must not be null. Listeners are
// called once, after the list is complete, and also when it ends up empty.
void InGameDebugTreasureSelectorUI::FillTreasureDatas(
    const std::vector<const KorvoMasterData::MasterBotTreasure*>& treasures) {
    saveList.clear();
    for (const KorvoMasterData::MasterBotTreasure* row : treasures)
        saveList.emplace_back(row->treasure_id, row->rarity, row->level);
    onUpdateTreasure.Invoke();
}

// Builds new records in the order of saveList; changing them does not affect the panel.
std::vector<KorvoFunctionApp::PlayerTreasureInfo> InGameDebugTreasureSelectorUI::GetTreasureInfos() const {
    std::vector<KorvoFunctionApp::PlayerTreasureInfo> infos;
    for (const TreasureInfo& treasure : saveList) {
        KorvoFunctionApp::PlayerTreasureInfo info;
        info.treasureId = treasure.TreasureId;
        info.rarity = treasure.RarityId;
        info.level = treasure.Level;
        infos.push_back(info);
    }
    return infos;
}

// Reopening the same quest keeps the edited rates. Going from quest 10002 to 10003 drops all of
// them, and returning to 10002 does not bring them back.
void InGameDebugAreaEnemyAdjusterUI::OpenByQuestId(int questId) {
    if (saveData.QuestId == questId) return;
    saveData = SaveData{};
    saveData.QuestId = questId;
}

namespace {

// The member pointer picks the field, so one loop serves both HP and attack rates. If an area is
// listed twice, the later item wins.
template <class Rate>
std::map<int, int> AreaRates(const std::vector<InGameDebugAreaEnemyAdjusterUI::AreaItem>& items, Rate rate) {
    std::map<int, int> rates;
    for (const auto& item : items)
        rates[item.AreaId] = item.*rate;
    return rates;
}

// Rates keep the order of the waves, so the position in the vector stands for the wave. An area
// with an empty wave list gets no entry at all, since the entry is made with its first wave.
template <class Rate>
std::map<int, std::vector<int>> WaveRates(
    const std::map<int, std::vector<InGameDebugAreaEnemyAdjusterUI::WaveItem>>& items, Rate rate) {
    std::map<int, std::vector<int>> rates;
    for (const auto& [area, waves] : items)
        for (const auto& wave : waves)
            rates[area].push_back(wave.*rate);
    return rates;
}

}  // namespace

std::map<int, int> InGameDebugAreaEnemyAdjusterUI::GetAreaEnemyHpRateDictionary() const {
    return AreaRates(saveData.AreaItemList, &AreaItem::HpRate);
}

std::map<int, int> InGameDebugAreaEnemyAdjusterUI::GetAreaEnemyAttackRateDictionary() const {
    return AreaRates(saveData.AreaItemList, &AreaItem::AttackRate);
}

std::map<int, std::vector<int>> InGameDebugAreaEnemyAdjusterUI::GetWaveEnemyHpRateDictionary() const {
    return WaveRates(saveData.WaveItemDictionary, &WaveItem::HpRate);
}

std::map<int, std::vector<int>> InGameDebugAreaEnemyAdjusterUI::GetWaveEnemyAttackRateDictionary() const {
    return WaveRates(saveData.WaveItemDictionary, &WaveItem::AttackRate);
}

// Keeps the selection for the same quest and resets it for another, as the area enemy panel does.
void InGameDebugRandomAreaSelectorUI::OpenByQuestId(int questId) {
    if (saveData.QuestId == questId) return;
    saveData = SaveData{};
    saveData.QuestId = questId;
}

// Maps each area to its selected index; an area listed twice keeps the later one.
std::map<int, int> InGameDebugRandomAreaSelectorUI::GetRandomAreaSelectedIndexDictionary() const {
    std::map<int, int> indexes;
    for (const SelectorItem& item : saveData.SelectorItemList)
        indexes[item.AreaId] = item.SelectIndex;
    return indexes;
}
