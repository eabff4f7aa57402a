#include "masterdata/tables/EnemyAttackTables.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/errors/StandardErrors.h"

namespace KorvoMasterData {

namespace {

// The member named exactly (case-sensitive) by `text`, or the value of a decimal number; None
// when the text is neither.
template <ListedEnum E>
E ParseMemberName(std::string_view text) {
    for (const EnumMember<E>& member : EnumMembers<E>::List())
        if (member.name == text) return member.value;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (!text.empty() && ec == std::errc() && ptr == end) return static_cast<E>(value);
    return static_cast<E>(0);
}

const MasterEnemyAttack* FindAttack(const MasterDictionary<int, MasterEnemyAttack>& attacksById, int id) {
    const auto found = attacksById.find(id);
    if (found == attacksById.end())
        throw KeyNotFoundException("enemy attack " + std::to_string(id) +
                                   " (a sub-attack) is not an enabled attack");
    return found->second;
}

float RateOrOne(int v) {
    const float rate = MasterDataParamReaders::GetFloatByInt10000(v);
    return rate == 0.0f ? 1.0f : rate;
}

}  // namespace

void MasterEnemyAttack::Initialize(const MasterDictionary<int, MasterEnemyAttack>& enemyAttacksById) {
    attackAssetId_ = ParseMemberName<IngameManagerDefs::LoadedObjects>(attack_asset_id);
    attackSoundKind_ = ParseMemberName<KorvoAudioDefinition::InGameEnemySoundDefs::Kind>(attack_se_kind);

    versatileParser_.reset();
    if (!versatile_string_value.empty()) versatileParser_.emplace(versatile_string_value);

    const MasterDataParamReaders::ColonParamsParser subIds(sub_attack_ids);
    subMasters_.clear();
    subMasters_.reserve(static_cast<std::size_t>(subIds.Count));
    for (int i = 0; i < subIds.Count; ++i)
        subMasters_.push_back(FindAttack(enemyAttacksById, subIds.GetInt(i)));

    npcDamageAdjustRate_ = RateOrOne(npc_damage_adjust_rate);
    autoPlayingNpcDamageAdjustRate_ = RateOrOne(autoplaying_npc_damage_adjust_rate);
}

const MasterEnemyAttack* MasterEnemyAttack::GetSubAttackMaster(int index) const {
    if (index < 0 || index >= SubAttackCount()) return nullptr;
    return subMasters_[static_cast<std::size_t>(index)];
}

std::vector<const MasterEnemyAttack*> MasterEnemyAttack::GetSubAttackMasters(
    const MasterEnemyAttack& mainMaster, const MasterDictionary<int, MasterEnemyAttack>& enemyAttacksById) {
    const MasterDataParamReaders::ColonParamsParser subIds(mainMaster.sub_attack_ids);
    std::vector<const MasterEnemyAttack*> subs;
    subs.reserve(static_cast<std::size_t>(subIds.Count));
    for (int i = 0; i < subIds.Count; ++i)
        subs.push_back(FindAttack(enemyAttacksById, subIds.GetInt(i)));
    return subs;
}

void MasterEnemyDamageType::Initialize() {
    versatileParser_.reset();
    if (!versatile_string_value.empty()) versatileParser_.emplace(versatile_string_value);
}

void MasterKnockback::Initialize() {
    knockbackType_ = static_cast<EnemyObjectDefs::KnockbackType>(id);
    time_ = MasterDataParamReaders::GetFloatByInt10000(time);
    speed_ = MasterDataParamReaders::GetFloatByInt10000(speed);
    decSpeed_ = MasterDataParamReaders::GetFloatByInt10000(dec_speed);
}

}  // namespace KorvoMasterData
