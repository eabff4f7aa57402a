/*
 * Reads, writes, compares and copies the three slots of a resonance record by index. Ids are read
 * through SlotAt, which hands out references into the record: GetSlot copies from them, while the
 * header's enumerations expose them directly, so a record must outlive its enumeration. Every
 * indexed access tests for a null record before the index, so a null record accepts any index.
 */
#include "outgame/ui/equipment/ResonanceSlotExtensions.h"

#include <stdexcept>

#include "outgame/ui/equipment/EquipmentSlotFields.h"

using KorvoFunctionApp::ResonanceSlotData;
using KorvoFunctionApp::ResonanceSlotEquipmentData;

namespace {

void CheckIndex(int index) {
    if (index < 0 || index > 2)
        throw std::out_of_range("index: a resonance slot index is 0, 1 or 2, not " + std::to_string(index));
}

}  // namespace

const ResonanceSlotDataExtensions::IdSlot& ResonanceSlotDataExtensions::SlotAt(const ResonanceSlotData* data,
                                                                               int index) {
    // Static because a reference is returned and a null record has no member to refer to.
    static const IdSlot kNoRecord;
    if (!data) return kNoRecord;
    CheckIndex(index);
    // The array of pointers is a temporary, but its elements point into the record, so the
    // reference stays valid after the array is gone.
    return *EquipmentSlotFields::Slots(*data)[index];
}

ResonanceSlotDataExtensions::IdSlot ResonanceSlotDataExtensions::GetSlot(const ResonanceSlotData* data,
                                                                         int index) {
    return SlotAt(data, index);
}

void ResonanceSlotDataExtensions::SetSlot(ResonanceSlotData* data, int index, IdSlot value) {
    if (!data) return;
    CheckIndex(index);
    *EquipmentSlotFields::Slots(*data)[index] = std::move(value);
}

bool ResonanceSlotDataExtensions::SlotEquals(const ResonanceSlotData* data, const ResonanceSlotData* other) {
    if (data == other) return true;
    if (!data || !other) return false;
    return data->slot1 == other->slot1 && data->slot2 == other->slot2 && data->slot3 == other->slot3;
}

std::shared_ptr<ResonanceSlotData> ResonanceSlotDataExtensions::Clone(const ResonanceSlotData* data) {
    // The copy owns its own ids, so a later SetSlot on it leaves the source unchanged.
    return data ? std::make_shared<ResonanceSlotData>(*data) : nullptr;
}

int ResonanceSlotDataExtensions::GetResonanceOpenSlotNumFromRarity(int rarity) {
    if (rarity >= 5) return 3;
    if (rarity == 4) return 2;
    if (rarity == 3) return 1;
    return 0;
}

ResonanceSlotEquipmentDataExtensions::PieceSlot ResonanceSlotEquipmentDataExtensions::GetSlot(
    const ResonanceSlotEquipmentData* data, int index) {
    if (!data) return nullptr;
    CheckIndex(index);
    // Returns a shared_ptr copy, so the caller shares ownership of the piece.
    return *EquipmentSlotFields::Slots(*data)[index];
}
