#pragma once
// The three resonance slots of one worn piece, as ids (ResonanceSlotDataExtensions) or as owned
// pieces (ResonanceSlotEquipmentDataExtensions). Slot index 0 is slot1. An index other than 0 to 2
// on a record throws std::out_of_range naming "index"; a null record is read as empty first.
// Enumerations read the record as the caller advances.
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "backend/records/EquipmentRecords.h"
#include "backend/records/QuestDamageRecords.h"

class ResonanceSlotDataExtensions {
  public:
    using IdSlot = std::optional<std::string>;

    static IdSlot GetSlot(const KorvoFunctionApp::ResonanceSlotData* data, int index);
    // Nothing for no record.
    static void SetSlot(KorvoFunctionApp::ResonanceSlotData* data, int index, IdSlot value);

    // slot1 to slot3 as stored; three nulls for no record.
    static auto EnumerateSlots(const KorvoFunctionApp::ResonanceSlotData* data) {
        return std::views::iota(0, 3) |
               std::views::transform([data](int index) -> const IdSlot& { return SlotAt(data, index); });
    }
    // (index, id) for slots 0 to 2, empty ones included; nothing for no record.
    static auto EnumerateSlotsWithIndex(const KorvoFunctionApp::ResonanceSlotData* data) {
        return std::views::iota(0, data ? 3 : 0) | std::views::transform([data](int index) {
                   return std::pair<int, const IdSlot&>(index, SlotAt(data, index));
               });
    }

    // The same object (both null too), or three equal ids where null differs from empty.
    static bool SlotEquals(const KorvoFunctionApp::ResonanceSlotData* data,
                           const KorvoFunctionApp::ResonanceSlotData* other);
    static std::shared_ptr<KorvoFunctionApp::ResonanceSlotData> Clone(
        const KorvoFunctionApp::ResonanceSlotData* data);
    // SR (3) opens one slot, UR two, LR and above three, anything lower none.
    static int GetResonanceOpenSlotNumFromRarity(int rarity);

  private:
    static const IdSlot& SlotAt(const KorvoFunctionApp::ResonanceSlotData* data, int index);
};

class ResonanceSlotEquipmentDataExtensions {
  public:
    using PieceSlot = std::shared_ptr<KorvoFunctionApp::EquipmentData>;

    static PieceSlot GetSlot(const KorvoFunctionApp::ResonanceSlotEquipmentData* data, int index);

    // The three pieces in slot order, nulls included; three nulls for no record.
    static auto EnumerateSlots(const KorvoFunctionApp::ResonanceSlotEquipmentData* data) {
        return std::views::iota(0, 3) |
               std::views::transform([data](int index) { return GetSlot(data, index); });
    }
    // (index, piece) for slots 0 to 2, nulls included; nothing for no record.
    static auto EnumerateSlotsWithIndex(const KorvoFunctionApp::ResonanceSlotEquipmentData* data) {
        return std::views::iota(0, data ? 3 : 0) |
               std::views::transform([data](int index) { return std::pair(index, GetSlot(data, index)); });
    }
};
