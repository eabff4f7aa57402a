/*
 * Joins the player's pieces with their master rows, filters and sorts such lists, finds the pieces
 * that can be synthesized, and sets or compares worn equipment. GetEquipmentIconInfoList makes the
 * joined list; Filtering and SortIconInfo take a list by value and return the result.
 * GetSyntheticEquipList builds its own joined list and asks GetSynthesisConditions about each
 * possible material. Entries hold raw pointers into the master equipment table, so a list must not
 * outlive the rows it was built from.
 */
#include "outgame/party/EquipmentUtility.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/party/DeckUtility.h"
#include "outgame/ui/equipment/EquipmentSlotFields.h"

namespace {

// Each key maps to an equipment type and a class, and both must match. Weapons are split by class,
// while the other types are looked up under Common. The zeros of "All" are never compared, because
// Filtering returns before it reaches them.
const std::vector<std::pair<std::string, EquipmentFilterItem>>& FilterTable() {
    constexpr int kWeapon = static_cast<int>(EquipmentType::Weapon);
    constexpr int kCommon = static_cast<int>(ClassType::Common);
    static const std::vector<std::pair<std::string, EquipmentFilterItem>> table = {
        {"All", {0, 0}},
        {"AttackerWeapon", {kWeapon, static_cast<int>(ClassType::Attacker)}},
        {"TankWeapon", {kWeapon, static_cast<int>(ClassType::Tank)}},
        {"SupportWeapon", {kWeapon, static_cast<int>(ClassType::Support)}},
        {"Arm", {static_cast<int>(EquipmentType::Arm), kCommon}},
        {"Armor", {static_cast<int>(EquipmentType::Armor), kCommon}},
        {"Earrings", {static_cast<int>(EquipmentType::Earrings), kCommon}},
        {"Shoes", {static_cast<int>(EquipmentType::Shoes), kCommon}},
        {"Necklace", {static_cast<int>(EquipmentType::Necklace), kCommon}},
    };
    return table;
}

// A piece without a status reads as a default-constructed one, so callers need no null test. The
// fallback is static, which keeps the returned reference valid; otherwise the reference lasts only
// as long as the piece's status.
const KorvoFunctionApp::EquipmentCustomData& StatusOf(const EquipmentIconInfo& info) {
    static const KorvoFunctionApp::EquipmentCustomData none;
    return info.CurrentEquipmentData.status ? *info.CurrentEquipmentData.status : none;
}

// Ascending keys of one entry: worn first, then the order's keys, larger-first keys negated.
using SortKey = std::array<int, 8>;

// Arrays compare element by element, so an earlier key outweighs all later ones. By rarity, a worn
// piece of rarity 3 starts {0, -3} and unworn ones of rarity 5 and 4 start {1, -5} and {1, -4}:
// the worn piece leads, then 5, then 4.
SortKey KeyOf(EquipmentUtility::EquipmentSort sort, const EquipmentIconInfo& info) {
    static const KorvoMasterData::MasterEquipment noRow;
    const KorvoMasterData::MasterEquipment& row =
        info.TargetMasterEquipment ? *info.TargetMasterEquipment : noRow;
    const KorvoFunctionApp::EquipmentCustomData& status = StatusOf(info);
    const std::string& id = info.CurrentEquipmentData.itemInstanceId.value_or(std::string());
    // A null deck means that each cached deck is searched, so a piece worn in any of them counts
    // as worn. The empty id is ruled out first because it could equal a worn slot that is set to
    // an empty string.
    const int worn = !id.empty() && DeckUtility::CheckEquippedTargetId(id, nullptr) ? 0 : 1;
    switch (sort) {
        case EquipmentUtility::EquipmentSort::Rarity:
            // This order has seven keys; the closing 0 fills the array and never decides.
            return {worn,           -status.rarity,   -row.is_ex, row.equipment_type,
                    row.class_type, -status.awakened, -row.id,    0};
        case EquipmentUtility::EquipmentSort::EquipmentType:
            return {worn,           row.equipment_type, -row.is_ex, -status.awakened,
                    row.class_type, -status.rarity,     -row.id,    0};
        // Level lands here, as SortIconInfo lets only the three known orders through.
        default:
            return {worn,           -status.level,    -row.is_ex,     row.equipment_type,
                    row.class_type, -status.awakened, -status.rarity, -row.id};
    }
}

// Pieces that agree in these four values count as one kind in the synthesis list, however many the
// player owns.
EquipmentUtility::SyntheticKey SyntheticKeyOf(const EquipmentIconInfo& info) {
    const KorvoFunctionApp::EquipmentCustomData& status = StatusOf(info);
    return {info.CurrentEquipmentData.equipmentId, status.rarity, status.awakened,
            info.TargetMasterEquipment ? info.TargetMasterEquipment->is_synthetic_material : 0};
}

// Slots compare by content, so two separate records with the same ids are equal. A missing record
// differs from a present one, even if the latter has three empty slots.
bool SlotEquals(const std::shared_ptr<KorvoFunctionApp::ResonanceSlotData>& data,
                const std::shared_ptr<KorvoFunctionApp::ResonanceSlotData>& other) {
    if (data == other) return true;
    if (!data || !other) return false;
    return data->slot1 == other->slot1 && data->slot2 == other->slot2 && data->slot3 == other->slot3;
}

}  // namespace

std::vector<EquipmentIconInfo> EquipmentUtility::Filtering(std::vector<EquipmentIconInfo> filterBaseList,
                                                           const std::string& targetKey) {
    const auto& table = FilterTable();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == targetKey; });
    // An unknown key throws and does not give an empty list, so callers must pass a key of the
    // table.
    if (row == table.end()) throw std::out_of_range("No equipment filter \"" + targetKey + "\"");
    // Entries without a master row survive only here; the loop below drops them.
    if (targetKey == "All") return filterBaseList;
    std::vector<EquipmentIconInfo> kept;
    for (EquipmentIconInfo& info : filterBaseList) {
        const KorvoMasterData::MasterEquipment* master = info.TargetMasterEquipment;
        if (master && master->equipment_type == row->second.EquipmentType &&
            master->class_type == row->second.EquipmentClass)
            kept.push_back(std::move(info));
    }
    return kept;
}

std::vector<EquipmentIconInfo> EquipmentUtility::SortIconInfo(EquipmentSort targetSort,
                                                              std::vector<EquipmentIconInfo> baseList) {
    // An order outside these three returns the list as it came.
    if (targetSort != EquipmentSort::Rarity && targetSort != EquipmentSort::EquipmentType &&
        targetSort != EquipmentSort::Level)
        return baseList;
    // Each key is computed once, before sorting, because KeyOf may walk through the cached decks;
    // calling it in the comparison would repeat that walk many times.
    std::vector<std::pair<SortKey, std::size_t>> keys;
    keys.reserve(baseList.size());
    for (std::size_t i = 0; i < baseList.size(); ++i)
        keys.emplace_back(KeyOf(targetSort, baseList[i]), i);
    // Only the keys are compared, so the stable sort leaves entries with equal keys in the order
    // of baseList.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<EquipmentIconInfo> sorted;
    sorted.reserve(baseList.size());
    // Each index occurs once in keys, so no entry is moved from twice.
    for (const auto& key : keys)
        sorted.push_back(std::move(baseList[key.second]));
    return sorted;
}

std::vector<EquipmentIconInfo> EquipmentUtility::GetEquipmentIconInfoList() {
    std::vector<EquipmentIconInfo> list;
    const MasterDataManager* master = MasterDataManager::Instance();
    const std::shared_ptr<PlayerDataManager> player = PlayerDataManager::Instance();
    if (!master || !master->GetEquipment() || !player->GetEquipmentListData) return list;
    std::map<int, const KorvoMasterData::MasterEquipment*> rows;
    // emplace does not overwrite, so the first row of a repeated id wins.
    for (const KorvoMasterData::MasterEquipment& row : *master->GetEquipment())
        rows.emplace(row.id, &row);
    // Pieces without a master row are left out; the others keep the player's order.
    for (const KorvoFunctionApp::EquipmentData& piece : *player->GetEquipmentListData)
        if (const auto row = rows.find(piece.equipmentId); row != rows.end())
            list.push_back(EquipmentIconInfo{row->second, piece, nullptr});
    return list;
}

// Gives one key for each kind of owned piece that has a synthesis row and enough material among
// the other owned pieces. It is empty when the synthesis table is not there.
std::vector<EquipmentUtility::SyntheticKey> EquipmentUtility::GetSyntheticEquipList() {
    std::vector<SyntheticKey> keys;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->GetEquipmentSyntheses()) return keys;
    const std::vector<EquipmentIconInfo> owned = GetEquipmentIconInfoList();
    for (const EquipmentIconInfo& piece : owned) {
        const SyntheticKey key = SyntheticKeyOf(piece);
        // Only accepted kinds are in keys, so a kind that failed is tested again with its next
        // piece.
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        const KorvoFunctionApp::EquipmentCustomData& status = StatusOf(piece);
        const auto& syntheses = *master->GetEquipmentSyntheses();
        // The row is chosen by the target's present rarity and awakening; without one the piece
        // cannot be synthesized further.
        const auto row = std::find_if(syntheses.begin(), syntheses.end(), [&](const auto& synthesis) {
            return synthesis.rarity == status.rarity && synthesis.awakened == status.awakened;
        });
        if (row == syntheses.end()) continue;
        const auto materials = std::count_if(owned.begin(), owned.end(), [&](const EquipmentIconInfo& entry) {
            return GetSynthesisConditions(entry, piece, *row);
        });
        // One material is needed for each nonzero type. With the first two set and the third 0,
        // needed is 2: a piece with one fitting partner is left out, one with two is listed.
        const int needed =
            (row->material_type1 != 0) + (row->material_type2 != 0) + (row->material_type3 != 0);
        if (materials >= needed) keys.push_back(key);
    }
    return keys;
}

// currentData is the possible material and targetData the piece to be improved; swapping them
// changes the answer, since the awakening and rarity tests are not symmetric.
bool EquipmentUtility::GetSynthesisConditions(
    const EquipmentIconInfo& currentData, const EquipmentIconInfo& targetData,
    const KorvoMasterData::MasterEquipmentSynthesis& synthesisData) {
    // A piece cannot be its own material. This also keeps the target out of the count in
    // GetSyntheticEquipList, which passes the whole owned list.
    if (currentData.CurrentEquipmentData.itemInstanceId == targetData.CurrentEquipmentData.itemInstanceId)
        return false;
    const KorvoFunctionApp::EquipmentCustomData& material = StatusOf(currentData);
    const KorvoFunctionApp::EquipmentCustomData& target = StatusOf(targetData);
    if (material.awakened != 0) return false;
    const KorvoMasterData::MasterEquipment* materialRow = currentData.TargetMasterEquipment;
    const KorvoMasterData::MasterEquipment* targetRow = targetData.TargetMasterEquipment;
    if (!materialRow || !targetRow) return false;
    const bool sameKind = materialRow->class_type == targetRow->class_type &&
                          materialRow->equipment_type == targetRow->equipment_type;
    switch (static_cast<SynthesisType>(synthesisData.material_type1)) {
        case SynthesisType::ClassMatch:
            return material.rarity == target.rarity && sameKind;
        case SynthesisType::EquipMatch:
            return material.rarity == target.rarity && currentData.CurrentEquipmentData.equipmentId ==
                                                           targetData.CurrentEquipmentData.equipmentId;
        // The material is exactly one rarity below the target: a target of rarity 4 takes rarity
        // 3, not 2 or 4.
        case SynthesisType::ExFlagUnderRarity:
            return target.rarity == material.rarity + 1 && sameKind && materialRow->is_ex == targetRow->is_ex;
        default:
            return false;
    }
}

// The cast keeps the number, so both enums must number the slots alike. For a type without a slot
// WornId gives null and charaEquip stays unchanged.
void EquipmentUtility::SetCharaEquipInstanceId(KorvoFunctionApp::CharaEquip& charaEquip,
                                               EquipmentType equipmentType, const std::string& instanceId) {
    if (auto* slot = EquipmentSlotFields::WornId(charaEquip,
                                                 static_cast<EquipmentSlotFields::Category>(equipmentType)))
        *slot = instanceId;
}

// A missing set and an unset id both read as an empty string, so null equals a set in which
// nothing is worn.
bool EquipmentUtility::IsDifferentFrom(const KorvoFunctionApp::CharaEquip* charaEquip1,
                                       const KorvoFunctionApp::CharaEquip* charaEquip2) {
    const auto id = [](const KorvoFunctionApp::CharaEquip* equip, EquipmentSlotFields::Category category) {
        if (!equip) return std::string();
        const auto& slot = *EquipmentSlotFields::WornId(*equip, category);
        return slot.value_or(std::string());
    };
    for (auto category : EquipmentSlotFields::kAllCategories)
        if (id(charaEquip1, category) != id(charaEquip2, category)) return true;
    return false;
}

bool EquipmentUtility::IsDifferentFrom(const KorvoFunctionApp::EquipmentResonanceData* equip1,
                                       const KorvoFunctionApp::EquipmentResonanceData* equip2) {
    // Unlike the worn sets above, a null record differs from any present one, even an empty one;
    // two nulls are equal.
    if (!equip1 || !equip2) return equip1 != equip2;
    for (auto category : EquipmentSlotFields::kAllCategories)
        if (!SlotEquals(*EquipmentSlotFields::SlotRecord(*equip1, category),
                        *EquipmentSlotFields::SlotRecord(*equip2, category)))
            return true;
    return false;
}
