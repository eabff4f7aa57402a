#pragma once
// The flat integer forms of the buff and assist lists that travel as player properties.
#include <cstdint>
#include <vector>

#include "multiplayer/buffs/BuffRecords.h"

class InGameBattlePowerUtility {
  public:
    // 6 per buff, in list order: Kind, BuffSkillId, Value1, Value2, Value3, Condition.
    static std::vector<std::int32_t> SerializeBuffInfoList(const std::vector<BuffInfo>& list);
    // Total HP, total attack, then 4 per assist in list order: Id, Level, Awakened, NFTRank.
    static std::vector<std::int32_t> SerializeAssistCharacterInfoList(
        const std::vector<AssistCharacterInfo>& list, std::int32_t totalAssistCharacterHp,
        std::int32_t totalAssistCharacterAttack);
};
