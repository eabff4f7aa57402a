#pragma once
// The buff and assist records a device publishes for its party (player properties "tbl", "abl"
// and "asl"). The stat engine builds and reads them; they live here, below it, because the room
// gateway carries them and the stat engine sits above the gateway.
#include <cstdint>

// One buff: the source kind (a BuffKind value), the buff skill and its three parameters, and the
// argument of its target rule (a class type or a character id).
struct BuffInfo {
    std::int32_t Kind = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t Value3 = 0;
    std::int32_t Condition = 0;
    std::int32_t BuffSkillId = 0;

    BuffInfo() = default;
    BuffInfo(std::int32_t buffKind, std::int32_t buffSkillId, std::int32_t value1, std::int32_t value2,
             std::int32_t value3, std::int32_t condition)
        : Kind(buffKind),
          Value1(value1),
          Value2(value2),
          Value3(value3),
          Condition(condition),
          BuffSkillId(buffSkillId) {}
    bool operator==(const BuffInfo&) const = default;
};

// One assist character of the deck.
struct AssistCharacterInfo {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t Awakened = 0;
    std::int32_t NFTRank = 0;
    bool operator==(const AssistCharacterInfo&) const = default;
};
