/*
 * Resolves the text and integer columns of enemy attacks, damage types and knockbacks into enum
 * values, parsers, row pointers and float rates. MasterEnemyAttack::Initialize stores pointers to
 * its sub-attacks, so the dictionary must already hold them and its rows must outlive this one;
 * the sub-attacks themselves need not be initialized first. The two GetSubAttackMasters overloads
 * share SubAttacks and differ only in where a row is looked up: the given dictionary or the loaded
 * MasterDataManager.
 */
#include "masterdata/tables/EnemyAttackTables.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/errors/StandardErrors.h"
#include "engine/log/Debug.h"
#include "engine/text/Utf8.h"
#include "masterdata/MasterDataManager.h"

namespace KorvoMasterData {

namespace {

// The member named exactly (case-sensitive) by `text`, or the value of a decimal number; None
// when the text is neither, with a warning naming the row and column unless the text is empty.
template <ListedEnum E>
E ParseMemberName(std::string_view text, const MasterEnemyAttack& row, const char* column, const char* type) {
    for (const EnumMember<E>& member : EnumMembers<E>::List())
        if (member.name == text) return member.value;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12" is taken as 12, while "12a", " 12" and "+12" go on
    // to the warning. A number too large for int sets ec and ends there as well. The cast does not
    // check that the value belongs to a member.
    if (!text.empty() && ec == std::errc() && ptr == end) return static_cast<E>(value);
    if (!text.empty())
        engine::Debug::LogWarning("[MasterEnemyAttack] master_enemy_attacks id " + std::to_string(row.id) +
                                  ": " + column + " \"" + engine::text::Printable(text) + "\" names no " +
                                  type + " member; it reads as None");
    return static_cast<E>(0);
}

// A missing id throws instead of yielding null, so Initialize stops before it replaces
// subMasters_.
const MasterEnemyAttack* FindAttack(const MasterDictionary<int, MasterEnemyAttack>& attacksById, int id) {
    const auto found = attacksById.find(id);
    if (found == attacksById.end())
        throw KeyNotFoundException("enemy attack " + std::to_string(id) +
                                   " (a sub-attack) is not an enabled attack");
    return found->second;
}

// The rows that lookUp gives for the ids of sub_attack_ids, in order.
template <class LookUp>
std::vector<const MasterEnemyAttack*> SubAttacks(const MasterEnemyAttack& mainMaster, LookUp lookUp) {
    const MasterDataParamReaders::ColonParamsParser subIds(mainMaster.sub_attack_ids);
    std::vector<const MasterEnemyAttack*> subs;
    subs.reserve(static_cast<std::size_t>(subIds.Count));
    // Each id adds one element, repeats included, so position i in the result matches position i
    // in sub_attack_ids.
    for (int i = 0; i < subIds.Count; ++i)
        subs.push_back(lookUp(subIds.GetInt(i)));
    return subs;
}

float RateOrOne(int v) {
    // A column of 0 means no adjustment: 0 reads as 1.0 and 5000 as 0.5. A rate of exactly zero
    // therefore cannot be expressed.
    const float rate = MasterDataParamReaders::GetFloatByInt10000(v);
    return rate == 0.0f ? 1.0f : rate;
}

}  // namespace

void MasterEnemyAttack::Initialize(const MasterDictionary<int, MasterEnemyAttack>& enemyAttacksById) {
    attackAssetId_ = ParseMemberName<IngameManagerDefs::LoadedObjects>(
        attack_asset_id, *this, "attack_asset_id", "IngameManager.LoadedObjects");
    attackSoundKind_ = ParseMemberName<KorvoAudioDefinition::InGameEnemySoundDefs::Kind>(
        attack_se_kind, *this, "attack_se_kind", "InGameEnemySound.Kind");

    // Clearing first keeps a repeated call from holding on to the old parser once the text is
    // empty; no parser means an empty column.
    versatileParser_.reset();
    if (!versatile_string_value.empty()) versatileParser_.emplace(versatile_string_value);

    // Only direct sub-attacks are resolved here; their own sub_attack_ids are not followed.
    subMasters_ = GetSubAttackMasters(*this, enemyAttacksById);

    npcDamageAdjustRate_ = RateOrOne(npc_damage_adjust_rate);
    autoPlayingNpcDamageAdjustRate_ = RateOrOne(autoplaying_npc_damage_adjust_rate);
}

const MasterEnemyAttack* MasterEnemyAttack::GetSubAttackMaster(int index) const {
    // The negative test has to precede the cast, which would turn -1 into a huge position.
    if (index < 0 || index >= SubAttackCount()) return nullptr;
    return subMasters_[static_cast<std::size_t>(index)];
}

std::vector<const MasterEnemyAttack*> MasterEnemyAttack::GetSubAttackMasters(
    const MasterEnemyAttack& mainMaster, const MasterDictionary<int, MasterEnemyAttack>& enemyAttacksById) {
    return SubAttacks(mainMaster, [&](int id) { return FindAttack(enemyAttacksById, id); });
}

std::vector<const MasterEnemyAttack*> MasterEnemyAttack::GetSubAttackMasters(
    const MasterEnemyAttack& mainMaster) {
    const MasterDataManager* manager = MasterDataManager::Instance();
    // Checked before the ids are parsed, so even an attack without sub-attacks throws when no
    // manager is loaded.
    if (!manager) throw InvalidOperationException("GetSubAttackMasters: no MasterDataManager is loaded");
    return SubAttacks(mainMaster, [manager](int id) { return &manager->GetEnemyAttack(id); });
}

void MasterEnemyDamageType::Initialize() {
    versatileParser_.reset();
    if (!versatile_string_value.empty()) versatileParser_.emplace(versatile_string_value);
}

void MasterKnockback::Initialize() {
    // The row id itself is the knockback type, so ids in this table must follow the enum's
    // numbering.
    knockbackType_ = static_cast<EnemyObjectDefs::KnockbackType>(id);
    // Scaled copies of the raw columns, 5000 becoming 0.5; a later change to a column shows only
    // after another Initialize.
    time_ = MasterDataParamReaders::GetFloatByInt10000(time);
    speed_ = MasterDataParamReaders::GetFloatByInt10000(speed);
    decSpeed_ = MasterDataParamReaders::GetFloatByInt10000(dec_speed);
}

}  // namespace KorvoMasterData
