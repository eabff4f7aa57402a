#pragma once
// Operations on a character's six worn pieces.
#include <string>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "masterdata/definitions/EquipmentDefinitions.h"

class EquipmentUtility {
  public:
    // Stores the id in the slot of the type; Treasure, Collection and 0 change nothing.
    static void SetCharaEquipInstanceId(KorvoFunctionApp::CharaEquip& charaEquip, EquipmentType equipmentType,
                                        const std::string& instanceId);
    // Some slot names another piece; a null record or id counts as empty.
    static bool IsDifferentFrom(const KorvoFunctionApp::CharaEquip* charaEquip1,
                                const KorvoFunctionApp::CharaEquip* charaEquip2);
    // Some category's slot set differs: a null record equals only a null one, a null slot set
    // only a null one, and a null slot id differs from an empty one.
    static bool IsDifferentFrom(const KorvoFunctionApp::EquipmentResonanceData* equip1,
                                const KorvoFunctionApp::EquipmentResonanceData* equip2);
};
