/*
 * Holds plain equipment records with no logic beyond a static Fields() table in each struct, which
 * pairs a key string with a pointer to member. Code that walks such a table can read or fill a
 * record without naming its members, so a member left out of the table is beyond its reach.
 * EquipmentList holds EquipmentData pieces, and a piece points to its EquipmentCustomData state.
 * The resonance records refer to pieces by itemInstanceId text and not by pointer, so getting from
 * a slot to its piece takes a lookup in the list.
 */
#pragma once
// Equipment pieces and resonance slots as the back end sends them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct EquipmentCustomData {
    bool isLocked = false;
    bool isDeleted = false;
    std::int32_t level = 0;
    std::int32_t levelLimit = 0;
    // RarityEnum.
    std::int32_t rarity = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t awakened = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"isLocked", &EquipmentCustomData::isLocked},
                          Field{"isDeleted", &EquipmentCustomData::isDeleted},
                          Field{"level", &EquipmentCustomData::level},
                          Field{"levelLimit", &EquipmentCustomData::levelLimit},
                          Field{"rarity", &EquipmentCustomData::rarity},
                          Field{"hp", &EquipmentCustomData::hp},
                          Field{"attack", &EquipmentCustomData::attack},
                          Field{"awakened", &EquipmentCustomData::awakened}};
    }
};

struct EquipmentData {
    // Referenced by CharaEquip and ResonanceSlotData; may be null.
    std::optional<std::string> itemInstanceId;
    std::int32_t equipmentId = 0;
    // A shared pointer, so a copied EquipmentData refers to the same status object, and a change
    // made through one copy shows in the other. It starts null; test it before reading level or
    // rarity.
    std::shared_ptr<EquipmentCustomData> status;
    std::int64_t createdTime = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"itemInstanceId", &EquipmentData::itemInstanceId},
                          Field{"equipmentId", &EquipmentData::equipmentId},
                          Field{"status", &EquipmentData::status},
                          Field{"createdTime", &EquipmentData::createdTime}};
    }
};

struct EquipmentList {
    // No value and an empty vector are separate states: the first says no list was set, the second
    // that the list has no pieces.
    std::optional<std::vector<EquipmentData>> equipmentDatas;

    static constexpr auto Fields() {
        return std::tuple{Field{"equipmentDatas", &EquipmentList::equipmentDatas}};
    }
};

// The itemInstanceId placed in each resonance slot; null or empty means empty.
struct ResonanceSlotData {
    std::optional<std::string> slot1;
    std::optional<std::string> slot2;
    std::optional<std::string> slot3;

    static constexpr auto Fields() {
        return std::tuple{Field{"slot1", &ResonanceSlotData::slot1},
                          Field{"slot2", &ResonanceSlotData::slot2},
                          Field{"slot3", &ResonanceSlotData::slot3}};
    }
};

// The resonance slots of one character, per equipment slot.
struct EquipmentResonanceData {
    // A group can be empty in two ways: the pointer is null, or it points to a record whose slots
    // are all null or empty. With slot1 set, slot2 an empty string and slot3 null, one piece is
    // placed.
    std::shared_ptr<ResonanceSlotData> weapon;
    std::shared_ptr<ResonanceSlotData> arm;
    std::shared_ptr<ResonanceSlotData> necklace;
    std::shared_ptr<ResonanceSlotData> armor;
    std::shared_ptr<ResonanceSlotData> boots;
    std::shared_ptr<ResonanceSlotData> earrings;

    static constexpr auto Fields() {
        return std::tuple{Field{"weapon", &EquipmentResonanceData::weapon},
                          Field{"arm", &EquipmentResonanceData::arm},
                          Field{"necklace", &EquipmentResonanceData::necklace},
                          Field{"armor", &EquipmentResonanceData::armor},
                          Field{"boots", &EquipmentResonanceData::boots},
                          Field{"earrings", &EquipmentResonanceData::earrings}};
    }
};

// A piece's values before a grade change.
struct EquipmentGradeStatusInfo {
    // RarityEnum.
    std::int32_t rarity = 0;
    // The member order differs from EquipmentCustomData, which runs level, levelLimit, rarity, hp,
    // attack, awakened. These are all 32-bit integers, so copying by position would compile and
    // mix up the values; copy by name.
    std::int32_t awakened = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t levelLimit = 0;
    std::int32_t level = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"rarity", &EquipmentGradeStatusInfo::rarity},
                          Field{"awakened", &EquipmentGradeStatusInfo::awakened},
                          Field{"hp", &EquipmentGradeStatusInfo::hp},
                          Field{"attack", &EquipmentGradeStatusInfo::attack},
                          Field{"levelLimit", &EquipmentGradeStatusInfo::levelLimit},
                          Field{"level", &EquipmentGradeStatusInfo::level}};
    }
};

}  // namespace KorvoFunctionApp
