#include "multiplayer/buffs/InGameBattlePowerUtility.h"

std::vector<std::int32_t> InGameBattlePowerUtility::SerializeBuffInfoList(const std::vector<BuffInfo>& list) {
    std::vector<std::int32_t> flat;
    flat.reserve(list.size() * 6);
    for (const BuffInfo& buff : list) {
        flat.insert(flat.end(),
                    {buff.Kind, buff.BuffSkillId, buff.Value1, buff.Value2, buff.Value3, buff.Condition});
    }
    return flat;
}

std::vector<std::int32_t> InGameBattlePowerUtility::SerializeAssistCharacterInfoList(
    const std::vector<AssistCharacterInfo>& list, std::int32_t totalAssistCharacterHp,
    std::int32_t totalAssistCharacterAttack) {
    std::vector<std::int32_t> flat{totalAssistCharacterHp, totalAssistCharacterAttack};
    flat.reserve(2 + list.size() * 4);
    for (const AssistCharacterInfo& assist : list) {
        flat.insert(flat.end(), {assist.Id, assist.Level, assist.Awakened, assist.NFTRank});
    }
    return flat;
}
