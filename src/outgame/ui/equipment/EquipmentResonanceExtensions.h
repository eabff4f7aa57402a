#pragma once
// The resonance slot sets of a character's six pieces, by category, as ids
// (EquipmentResonanceDataExtensions) or as owned pieces (EquipmentResonanceDetailDataExtension).
// A category other than Weapon to Boot names no slot set.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

#include "backend/records/EquipmentRecords.h"
#include "backend/records/QuestDamageRecords.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"

// The held ids of a run of resonance slots (three per category in category order), read as the
// caller advances; null and empty ids are skipped. Each begin() starts from the first slot.
class ResonanceIdSequence {
  public:
    class Iterator {
      public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        const std::string& operator*() const;
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t) const { return position_ >= end_; }

      private:
        friend class ResonanceIdSequence;
        Iterator(const KorvoFunctionApp::EquipmentResonanceData* data, int position, int end);
        void SkipEmpty();
        const std::string* Held() const;

        const KorvoFunctionApp::EquipmentResonanceData* data_ = nullptr;
        int position_ = 0;
        int end_ = 0;
    };

    // Slot positions first to end (exclusive), (category - 1) * 3 + slot index.
    ResonanceIdSequence(const KorvoFunctionApp::EquipmentResonanceData* data, int first, int end)
        : data_(data), first_(first), end_(end) {}
    Iterator begin() const { return Iterator(data_, first_, end_); }
    std::default_sentinel_t end() const { return {}; }

  private:
    const KorvoFunctionApp::EquipmentResonanceData* data_;
    int first_;
    int end_;
};

class EquipmentResonanceDataExtensions {
  public:
    using EquipCategoryEnum = EquipmentCategoryDefs::EquipCategoryEnum;
    using SlotSet = std::shared_ptr<KorvoFunctionApp::ResonanceSlotData>;

    // Null for no record or no slot set.
    static SlotSet Get(const KorvoFunctionApp::EquipmentResonanceData* data, EquipCategoryEnum category);
    static SlotSet Get(const KorvoFunctionApp::EquipmentResonanceData* data, int category);
    // Nothing for no record.
    static void Set(KorvoFunctionApp::EquipmentResonanceData* data, EquipCategoryEnum category,
                    SlotSet value);
    static void Set(KorvoFunctionApp::EquipmentResonanceData* data, int category, SlotSet value);
    // Every slot set copied; null for no record.
    static std::shared_ptr<KorvoFunctionApp::EquipmentResonanceData> Clone(
        const KorvoFunctionApp::EquipmentResonanceData* data);

    // The held ids of the category's slots in slot order.
    static ResonanceIdSequence EnumerateAllEquipmentIds(const KorvoFunctionApp::EquipmentResonanceData* data,
                                                        int category);
    // The held ids of every category (Weapon to Boot), each in slot order; a piece in two slots
    // comes twice.
    static ResonanceIdSequence EnumerateAllEquipmentIds(const KorvoFunctionApp::EquipmentResonanceData* data);
};

class EquipmentResonanceDetailDataExtension {
  public:
    // Null for no record or a category other than Weapon to Boot.
    static std::shared_ptr<KorvoFunctionApp::ResonanceSlotEquipmentData> GetSlotByCategory(
        const KorvoFunctionApp::EquipmentResonanceDetailData* data, int equipmentCategory);
};
