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
    // The buffs of a flat form (6 ints each); an incomplete last buff is dropped.
    static std::vector<BuffInfo> DeserializeBuffInfoList(const std::vector<std::int32_t>& flat);

    // The owner's assist totals and list.
    struct AssistList {
        std::int32_t totalHp = 0;
        std::int32_t totalAttack = 0;
        std::vector<AssistCharacterInfo> list;
    };
    // Totals from ints 0 and 1, then 4 ints per assist; a remainder is ignored; fewer than 2 ints
    // read as totals 0 and no assist.
    static AssistList DeserializeAssistCharacterInfoList(const std::vector<std::int32_t>& flat);

    // The treasure buffs of the player of actorId: in a room, for another device's actor, decoded
    // from that player's property "tbl" (empty when the player or the property is missing, or,
    // with a warning naming actor and key, when the value is not an integer array);
    // otherwise the gateway's own list (empty when it has none or there is no gateway).
    static std::vector<BuffInfo> GetTreasureBuffListByPhotonManager(int actorId);
    // The same for the buffs of all characters (property "abl").
    static std::vector<BuffInfo> GetAllCharaBuffListByPhotonManager(int actorId);
    // The assists of the device of actorId the same way (property "asl"; the gateway's own totals
    // and list otherwise). A property of another type than an integer array reads as empty, with
    // one warning naming actor and key.
    static AssistList GetAssistCharacterInfoListByPhotonManager(int actorId);
};
