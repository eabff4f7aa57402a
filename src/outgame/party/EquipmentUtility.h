#pragma once
// Operations on a character's six worn pieces.
#include <string>

#include "backend/records/CharacterRecords.h"
#include "masterdata/definitions/EquipmentDefinitions.h"

class EquipmentUtility {
  public:
    // Stores the id in the slot of the type; Treasure, Collection and 0 change nothing.
    static void SetCharaEquipInstanceId(KorvoFunctionApp::CharaEquip& charaEquip, EquipmentType equipmentType,
                                        const std::string& instanceId);
    // Some slot names another piece; a null record or id counts as empty.
    static bool IsDifferentFrom(const KorvoFunctionApp::CharaEquip* charaEquip1,
                                const KorvoFunctionApp::CharaEquip* charaEquip2);
};
