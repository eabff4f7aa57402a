/*
 * Converts buff and assist lists to and from flat integer arrays, and fetches those lists for a
 * given actor. The fetching methods read a peer's array from its player properties through
 * PeerArray and decode it; for this device, or outside a room, they take the gateway's own lists
 * without any decoding. Writer and reader share a fixed field order and stride, so a change to one
 * side must be made to the other and on all devices of the room.
 */
#include "multiplayer/buffs/InGameBattlePowerUtility.h"

#include <optional>
#include <string>

#include "engine/log/Debug.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

// The integer array under the key of another device's actor: none when the properties or the key
// are missing or the value is null; a value of another type reads as none with one warning.
std::optional<std::vector<std::int32_t>> PeerArray(const KorvoPhotonManager& photon, int actorId,
                                                   const std::string& property) {
    const PropertyTable* properties = photon.GetPLayerCustomProperties(actorId);
    if (!properties) return std::nullopt;
    const auto found = properties->find(property);
    // Null is tested before the type so that it reads as missing without a warning.
    if (found == properties->end() || std::holds_alternative<std::monostate>(found->second))
        return std::nullopt;
    // Returns a copy, so the result does not depend on the property table staying unchanged.
    if (const auto* flat = std::get_if<std::vector<std::int32_t>>(&found->second)) return *flat;
    engine::Debug::LogWarning("[InGameBattlePowerUtility] actor " + std::to_string(actorId) + ": \"" +
                              property + "\" is not an integer array; read as empty");
    return std::nullopt;
}

using OwnList = const std::optional<std::vector<BuffInfo>>& (KorvoPhotonManager::*)() const;

// The property key and the gateway getter must name the same list, since one serves peers and the
// other this device.
std::vector<BuffInfo> BuffListOf(int actorId, const std::string& property, OwnList own) {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return {};
    // Outside a room actorId is ignored, and whatever its value the own list is returned.
    if (photon->InRoom() && actorId != photon->GetDeviceActorID()) {
        const std::optional<std::vector<std::int32_t>> flat = PeerArray(*photon, actorId, property);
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
        // The order matches the parameters of BuffInfo's constructor. The master row pointer is
        // not sent; the receiver's constructor looks it up again from BuffSkillId.
        flat.insert(flat.end(),
                    {buff.Kind, buff.BuffSkillId, buff.Value1, buff.Value2, buff.Value3, buff.Condition});
    }
    return flat;
}

std::vector<std::int32_t> InGameBattlePowerUtility::SerializeAssistCharacterInfoList(
    const std::vector<AssistCharacterInfo>& list, std::int32_t totalAssistCharacterHp,
    std::int32_t totalAssistCharacterAttack) {
    // Braces make a vector of these two values; parentheses would take the first as a length.
    // Three assists give 2 + 3 * 4 = 14 integers.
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
    // With 13 integers the loop reads at 0 and 6 and stops at 12, giving two buffs. The sum on the
    // left avoids size() - 6, which would wrap round for a shorter array.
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

InGameBattlePowerUtility::AssistList InGameBattlePowerUtility::DeserializeAssistCharacterInfoList(
    const std::vector<std::int32_t>& flat) {
    AssistList result;
    // Guards the reads of flat[0] and flat[1] below.
    if (flat.size() < 2) return result;
    // Assists start after the two totals: 11 integers give assists at 2 and 6, and the last
    // integer is left over.
    for (std::size_t i = 2; i + 4 <= flat.size(); i += 4)
        result.list.push_back({flat[i], flat[i + 1], flat[i + 2], flat[i + 3]});
    result.totalHp = flat[0];
    result.totalAttack = flat[1];
    return result;
}

InGameBattlePowerUtility::AssistList InGameBattlePowerUtility::GetAssistCharacterInfoListByPhotonManager(
    int actorId) {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon) return {};
    if (photon->InRoom() && actorId != photon->GetDeviceActorID()) {
        const std::optional<std::vector<std::int32_t>> flat = PeerArray(*photon, actorId, "asl");
        return flat ? DeserializeAssistCharacterInfoList(*flat) : AssistList();
    }
    AssistList own;
    own.totalHp = photon->TotalAssistCharacterHp();
    own.totalAttack = photon->TotalAssistCharacterAttack();
    // The totals are kept even when the gateway has no list; the list then stays empty.
    if (photon->AssistCharacterInfoList()) own.list = *photon->AssistCharacterInfoList();
    return own;
}
