#pragma once
// One equipment piece as the stat engine reads it; id 0 is no piece. Six pieces are given in the
// slot order weapon, armor, necklace, earring, arm, boots.
#include <cstdint>
#include <vector>

namespace KorvoFunctionApp {
struct CharaEquip;
struct EquipmentData;
}  // namespace KorvoFunctionApp

struct EquipmentPiece {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t rarity = 0;
    std::int32_t awakend = 0;
};

// The item's equipmentId and its status level, rarity and awakening (0 without a status).
EquipmentPiece OwnedEquipmentPiece(const KorvoFunctionApp::EquipmentData& equipment);

// The owned pieces worn in the six slots: for each slot the first item of the list whose
// itemInstanceId is the slot's; an empty piece without charaEquip, slot id, list or item.
void OwnedEquipmentPieces(const KorvoFunctionApp::CharaEquip* charaEquip,
                          const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList,
                          EquipmentPiece (&pieces)[6]);
