#pragma once
// A player's base HP or attack from its deck slot and its buffs through the stat engine
// (InGameBattlePowerUtility's base value; it sits here because the stat engine is above the
// room records): the slot's character and level, its six equipment slots in the order Weapon,
// Armor, Necklace, Earring, Arm, Boot, then the buff lists, the assists and the NPC flag.
#include <cstdint>
#include <optional>
#include <vector>

#include "multiplayer/buffs/BuffRecords.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"
#include "stats/BuffDefinitions.h"

std::int32_t CalcCharacterBaseValue(
    CalcTarget calcTarget, const InitialPlayerParamNetworkObject& deck,
    const std::vector<BuffInfo>& charaBuffList, const std::vector<BuffInfo>& treasureBuffList,
    const std::vector<BuffInfo>& allCharaBuffList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterInfoList,
    std::int32_t totalAssistCharacterTargetValue, bool isAI);
