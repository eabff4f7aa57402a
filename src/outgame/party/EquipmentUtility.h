#pragma once
// What the equipment screens share: narrowing and sorting a list of owned pieces, the owned list
// from the player's cache, the pieces that can be graded up now, and the operations on a
// character's six worn pieces.
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "masterdata/definitions/EquipmentDefinitions.h"
#include "outgame/ui/equipment/EquipmentIconInfo.h"

namespace KorvoMasterData {
class MasterEquipmentSynthesis;
}

// A filter key's equipment type and class type (0 and 0 match everything).
struct EquipmentFilterItem {
    int EquipmentType = 0;
    int EquipmentClass = 0;
};

class EquipmentUtility {
  public:
    enum class EquipmentSort : int { Rarity = 0, EquipmentType = 1, Level = 2, Max = 3 };
    // (equipment id, rarity, awakened, is_synthetic_material): pieces of equal keys are
    // interchangeable for synthesis.
    using SyntheticKey = std::tuple<int, int, int, int>;

    // "All" gives the list back unchanged; another key keeps the entries of its type and class in
    // input order. A key outside the table throws std::out_of_range.
    static std::vector<EquipmentIconInfo> Filtering(std::vector<EquipmentIconInfo> filterBaseList,
                                                    const std::string& targetKey);
    // Worn pieces first, then the order's keys (stable); Max gives the list back unsorted.
    static std::vector<EquipmentIconInfo> SortIconInfo(EquipmentSort targetSort,
                                                       std::vector<EquipmentIconInfo> baseList);
    // The cached pieces in cache order with their master rows; a piece without a row is left out.
    static std::vector<EquipmentIconInfo> GetEquipmentIconInfoList();
    // The keys of the owned pieces that can be graded up with the owned materials, each once, in
    // the order first met.
    static std::vector<SyntheticKey> GetSyntheticEquipList();
    // currentData may serve as a material for grading targetData up under the row.
    static bool GetSynthesisConditions(const EquipmentIconInfo& currentData,
                                       const EquipmentIconInfo& targetData,
                                       const KorvoMasterData::MasterEquipmentSynthesis& synthesisData);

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
