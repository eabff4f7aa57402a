/*
 * Reads, writes, copies and walks the resonance slot sets of a character's pieces. Get and Set
 * find a category's field through EquipmentSlotFields, and their int overloads cast and forward.
 * EnumerateAllEquipmentIds describes slots as a run of positions, which the iterator turns back
 * into category and slot through Get. Sequences and iterators keep only a raw pointer, so the
 * record must outlive them.
 */
#include "outgame/ui/equipment/EquipmentResonanceExtensions.h"

#include "outgame/ui/equipment/EquipmentSlotFields.h"
#include "outgame/ui/equipment/ResonanceDefine.h"
#include "outgame/ui/equipment/ResonanceSlotExtensions.h"

using KorvoFunctionApp::EquipmentResonanceData;
using KorvoFunctionApp::EquipmentResonanceDetailData;
using KorvoFunctionApp::ResonanceSlotEquipmentData;

namespace {

constexpr int kSlotNum = KorvoOutGameDefine::Resonance::RESONANCE_SLOT_NUM;
// Weapon to Boot are numbered 1 to 6 without gaps, and the position arithmetic below depends on
// it.
constexpr int kCategoryNum = 6;

}  // namespace

ResonanceIdSequence::Iterator::Iterator(const EquipmentResonanceData* data, int position, int end)
    : data_(data), position_(position), end_(end) {
    // Moves to the first held slot, or to the end if there is none, so a new iterator can be
    // compared with the end at once.
    SkipEmpty();
}

const std::string* ResonanceIdSequence::Iterator::Held() const {
    // With three slots per category, position 7 gives category 7 / 3 + 1 = 3 and slot index 7 % 3
    // = 1. The local pointer shares the set only during this call; the returned id stays valid as
    // long as the record keeps that set.
    const auto slots = EquipmentResonanceDataExtensions::Get(data_, position_ / kSlotNum + 1);
    if (!slots) return nullptr;
    const auto& id = *EquipmentSlotFields::Slots(*slots)[position_ % kSlotNum];
    return EquipmentSlotFields::Holds(id) ? &*id : nullptr;
}

void ResonanceIdSequence::Iterator::SkipEmpty() {
    while (position_ < end_ && !Held())
        ++position_;
}

const std::string& ResonanceIdSequence::Iterator::operator*() const {
    // The record is read again at each dereference, so an id emptied after the iterator stopped
    // here yields this string. It is static because the caller receives a reference.
    static const std::string kEmptied;
    const std::string* id = Held();
    return id ? *id : kEmptied;
}

ResonanceIdSequence::Iterator& ResonanceIdSequence::Iterator::operator++() {
    ++position_;
    SkipEmpty();
    return *this;
}

EquipmentResonanceDataExtensions::SlotSet EquipmentResonanceDataExtensions::Get(
    const EquipmentResonanceData* data, EquipCategoryEnum category) {
    if (!data) return nullptr;
    const auto* field = EquipmentSlotFields::SlotRecord(*data, category);
    return field ? *field : nullptr;
}

EquipmentResonanceDataExtensions::SlotSet EquipmentResonanceDataExtensions::Get(
    const EquipmentResonanceData* data, int category) {
    return Get(data, static_cast<EquipCategoryEnum>(category));
}

void EquipmentResonanceDataExtensions::Set(EquipmentResonanceData* data, EquipCategoryEnum category,
                                           SlotSet value) {
    if (!data) return;
    if (auto* field = EquipmentSlotFields::SlotRecord(*data, category)) *field = std::move(value);
}

void EquipmentResonanceDataExtensions::Set(EquipmentResonanceData* data, int category, SlotSet value) {
    Set(data, static_cast<EquipCategoryEnum>(category), std::move(value));
}

std::shared_ptr<EquipmentResonanceData> EquipmentResonanceDataExtensions::Clone(
    const EquipmentResonanceData* data) {
    if (!data) return nullptr;
    auto copy = std::make_shared<EquipmentResonanceData>();
    // Each set goes through its own Clone, because copying the record directly would share the
    // sets with the source.
    for (const auto category : EquipmentSlotFields::kAllCategories)
        Set(copy.get(), category, ResonanceSlotDataExtensions::Clone(Get(data, category).get()));
    return copy;
}

ResonanceIdSequence EquipmentResonanceDataExtensions::EnumerateAllEquipmentIds(
    const EquipmentResonanceData* data, int category) {
    // Category 0 would otherwise start at position -3, so a number outside the range gets an empty
    // run.
    if (category < 1 || category > kCategoryNum) return ResonanceIdSequence(data, 0, 0);
    // Category 2 starts at (2 - 1) * 3 = 3 and covers positions 3 to 5.
    const int first = (category - 1) * kSlotNum;
    return ResonanceIdSequence(data, first, first + kSlotNum);
}

ResonanceIdSequence EquipmentResonanceDataExtensions::EnumerateAllEquipmentIds(
    const EquipmentResonanceData* data) {
    // Covers positions 0 to 17. A null record needs no check here: Get returns null for each
    // position, so the iterator skips to the end.
    return ResonanceIdSequence(data, 0, kCategoryNum * kSlotNum);
}

std::shared_ptr<ResonanceSlotEquipmentData> EquipmentResonanceDetailDataExtension::GetSlotByCategory(
    const EquipmentResonanceDetailData* data, int equipmentCategory) {
    if (!data) return nullptr;
    const auto* field = EquipmentSlotFields::SlotRecord(
        *data, static_cast<EquipmentCategoryDefs::EquipCategoryEnum>(equipmentCategory));
    return field ? *field : nullptr;
}
