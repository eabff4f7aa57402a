#pragma once
// The preset of the debug start screen: the whole configuration as one JSON object, stored under
// the preference key "DebugInGameSaveData". Members in the order below, keyed by their names;
// absent lists, maps, records and flags as null; enumeration values as integers; map keys as
// text (slots and area ids in decimal, equipment categories by name); (kind, level) and (id,
// count) pairs as {"Key": .., "Value": ..}.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/DebugMenuPanels.h"
#include "devtools/InGameDebugPlayerSelectDropdown.h"
#include "devtools/NetworkManagerUI.h"

struct NetworkManagerUI::DebugIngameInitialSetting {
    std::optional<std::string> versionString;
    int questId = 0;
    int areaId = 0;
    int waveId = 0;
    int startTime = 0;
    std::optional<std::vector<InGameDebugPlayerSelectDropdown::Character>> characterDataArray;
    std::optional<InGameDebugEquipmentSelectorUI::EquipmentDictionary> equipmentDictionary;
    std::optional<InGameDebugEquipmentSelectorUI::ResonanceDictionary> resonanceEquipmentDictionary;
    std::optional<std::vector<InGameDebugTreasureSelectorUI::TreasureInfo>> treasureList;
    std::optional<DebugSkillLists> attackSkillList;
    std::optional<DebugSkillLists> supportSkillList;
    std::optional<DebugSkillLists> resonanceSkillList;
    std::optional<DebugTapItemLists> tapItemList;
    std::optional<InGameDebugAreaEnemyAdjusterUI::SaveData> areaEnemyAdjusterData;
    std::optional<InGameDebugRandomAreaSelectorUI::SaveData> randomAreaSelectorData;
    int comCount = 0;
    std::optional<bool> enableEnemy;
    std::optional<bool> enableUnpauseSkillUp;
    std::optional<bool> enableSpawnerLine;
    std::optional<bool> enableRealTimeDebugUI;
    DebugDropDown debugDropDown = DebugDropDown::None;
    int multiRoomNumber = -1;
    std::optional<DebugSkillLists> damageRankingAttackSkillList;
    std::optional<DebugSkillLists> damageRankingSupportSkillList;
    std::optional<std::vector<AssistCharacterInfo>> assists;

    bool operator==(const DebugIngameInitialSetting&) const = default;
};

// The compact JSON text of the record.
std::string SerializeDebugIngameInitialSetting(const NetworkManagerUI::DebugIngameInitialSetting& setting);
// The record of the text; none when the text is empty, not JSON, JSON null or of another shape,
// with the reason (the parser's message with its position, or the member that does not fit).
std::optional<NetworkManagerUI::DebugIngameInitialSetting> ParseDebugIngameInitialSetting(
    std::string_view text, std::string* reason);
