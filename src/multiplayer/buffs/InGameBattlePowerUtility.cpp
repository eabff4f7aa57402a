#include "multiplayer/buffs/InGameBattlePowerUtility.h"

#include <optional>
#include <string>

#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

using OwnList = const std::optional<std::vector<BuffInfo>>& (KorvoPhotonManager::*)() const;

std::vector<BuffInfo> BuffListOf(int actorId, const std::string& property, OwnList own) {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return {};
    if (photon->InRoom() && actorId != photon->GetDeviceActorID()) {
        const PropertyTable* properties = photon->GetPLayerCustomProperties(actorId);
        if (!properties) return {};
        const auto found = properties->find(property);
        if (found == properties->end()) return {};
        const auto* flat = std::get_if<std::vector<std::int32_t>>(&found->second);
        return flat ? InGameBattlePowerUtility::DeserializeBuffInfoList(*flat) : std::vector<BuffInfo>();
    }
    const std::optional<std::vector<BuffInfo>>& list = (photon->*own)();
    return list ? *list : std::vector<BuffInfo>();
}

}  // namespace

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

std::vector<BuffInfo> InGameBattlePowerUtility::DeserializeBuffInfoList(
    const std::vector<std::int32_t>& flat) {
    std::vector<BuffInfo> list;
    for (std::size_t i = 0; i + 6 <= flat.size(); i += 6)
        list.emplace_back(flat[i], flat[i + 1], flat[i + 2], flat[i + 3], flat[i + 4], flat[i + 5]);
    return list;
}

std::vector<BuffInfo> InGameBattlePowerUtility::GetTreasureBuffListByPhotonManager(int actorId) {
    return BuffListOf(actorId, "tbl", &KorvoPhotonManager::TreasureBuffList);
}

std::vector<BuffInfo> InGameBattlePowerUtility::GetAllCharaBuffListByPhotonManager(int actorId) {
    return BuffListOf(actorId, "abl", &KorvoPhotonManager::AllCharaBuffList);
}
