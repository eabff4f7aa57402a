#pragma once
// The buff and assist records a device publishes for its party (player properties "tbl", "abl"
// and "asl"). The stat engine builds and reads them; they live here, below it, because the room
// gateway carries them and the stat engine sits above the gateway.
#include <cstdint>

namespace KorvoMasterData {
class MasterBuffSkill;
}

// One buff: the source kind (a BuffKind value), the buff skill and its three parameters, and the
// argument of its target rule (a class type or a character id).
struct BuffInfo {
    std::int32_t Kind = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t Value3 = 0;
    std::int32_t Condition = 0;
    std::int32_t BuffSkillId = 0;
    // The first enabled buff-skill row of BuffSkillId in the master data current when the buff was
    // built (rows stay valid for the manager's life); null when there is none. A buff without its
    // row passes no filter of the stat engine and reads 0 in every derived value.
    const KorvoMasterData::MasterBuffSkill* MasterBuffSkill = nullptr;

    BuffInfo() = default;
    BuffInfo(std::int32_t buffKind, std::int32_t buffSkillId, std::int32_t value1, std::int32_t value2,
             std::int32_t value3, std::int32_t condition);
    bool operator==(const BuffInfo&) const = default;

    // Value1, Value2 or Value3 as the effect mode's effect_param_index is 1, 2 or 3; 0 otherwise.
    std::int32_t GetEffectVelueByEffectMode() const;
    std::int32_t EffectValue() const { return GetEffectVelueByEffectMode(); }
    float EffectRate() const { return GetFloatByInt10000(EffectValue()); }
    // Value1, Value2 or Value3 as the effect mode's limit_check_param_index is 1, 2 or 3; 0 otherwise.
    std::int32_t GetMaxTotalValue() const;
    std::int32_t MaxTotalValue() const { return GetMaxTotalValue(); }
    float MaxTotalRate() const { return GetFloatByInt10000(MaxTotalValue()); }
    bool UseEffectLimitCheck() const;

    static float GetFloatByInt10000(std::int32_t value) { return static_cast<float>(value) / 10000.0f; }

  private:
    std::int32_t ValueAt(int paramIndex) const;
};

// One assist character of the deck.
struct AssistCharacterInfo {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t Awakened = 0;
    std::int32_t NFTRank = 0;
    bool operator==(const AssistCharacterInfo&) const = default;
};
