/*
 * Converts the player's equipment records into the plain pieces the stat engine reads. A worn slot
 * names an item instance, which is searched for in the owned list and converted by
 * OwnedEquipmentPiece.
 */
#include "stats/EquipmentPiece.h"

#include <optional>
#include <string>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"

EquipmentPiece OwnedEquipmentPiece(const KorvoFunctionApp::EquipmentData& equipment) {
    // The id is kept, so an item without a status still counts as a piece.
    if (!equipment.status) return {equipment.equipmentId, 0, 0, 0};
    return {equipment.equipmentId, equipment.status->level, equipment.status->rarity,
            equipment.status->awakened};
}

void OwnedEquipmentPieces(const KorvoFunctionApp::CharaEquip* charaEquip,
                          const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList,
                          EquipmentPiece (&pieces)[6]) {
    // Cleared before the early return, so a reused array never keeps pieces from an earlier call.
    for (EquipmentPiece& piece : pieces)
        piece = {};
    if (charaEquip == nullptr || equipDataList == nullptr) return;
    // This order fixes the index of each piece and must match the slot order the stat engine
    // expects.
    const std::optional<std::string>* slots[] = {&charaEquip->weapon,   &charaEquip->armor,
                                                 &charaEquip->necklace, &charaEquip->earrings,
                                                 &charaEquip->arm,      &charaEquip->boots};
    for (int i = 0; i < 6; ++i) {
        if (!*slots[i]) continue;
        for (const KorvoFunctionApp::EquipmentData& item : *equipDataList) {
            if (item.itemInstanceId != *slots[i]) continue;
            pieces[i] = OwnedEquipmentPiece(item);
            break;
        }
    }
}
