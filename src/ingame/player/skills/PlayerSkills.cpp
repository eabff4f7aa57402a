/*
 * Turns a taken skill into a change of the owned lists and, for a synchronised record, into a list
 * sent to the peers. SkillLevelUp reads the kind's master row to choose the attack or the support
 * list, lets the matching CountUp method change the map and then publishes that whole map. On
 * another device the Reflect methods take the list, AcceptedLevels filters it and ApplyLevels
 * writes it in. SkillLevelUp does not ask IsPossibleLearnSkill, so testing the rules first is up
 * to the caller. The CountUp and SetLevel methods change a map without publishing it.
 */
#include "ingame/player/skills/PlayerSkills.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/errors/StandardErrors.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/ISkillOwner.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/SkillTables.h"

using KorvoMasterData::MasterSkill;
using KorvoMasterData::MasterSkillEffect;
using Kind = Skill::Kind;
using Type = Skill::Type;

namespace {

// Copies the keys out in map order, so a caller can remove entries from the map while it walks the
// result, as ReflectAttackSkillsByDictionary does.
std::vector<Kind> KindsOf(const PlayerSkills::SkillMap& map) {
    std::vector<Kind> kinds;
    kinds.reserve(map.size());
    for (const auto& [kind, level] : map)
        kinds.push_back(kind);
    return kinds;
}

int LevelIn(const PlayerSkills::SkillMap& map, Kind kind) {
    int level = 0;
    map.TryGetValue(kind, level);
    return level;
}

bool Contains(const std::vector<Kind>& kinds, Kind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Without a character row both learnable lists start empty: no new skill of type Attack and no new
// support skill passes IsPossibleLearnSkill until the setters fill them. The two scratch lists are
// reserved here because every offer refills them.
PlayerSkills::PlayerSkills(const ISkillOwner* player, const KorvoMasterData::MasterCharacter* characterData,
                           bool isMultiplaySync, std::vector<Kind> bootableResonanceSkills,
                           bool isTutorialQuest)
    : player_(player),
      isMultiplaySync(isMultiplaySync),
      bootableResonanceSkills_(std::move(bootableResonanceSkills)) {
    tempSkillKindsA.reserve(static_cast<std::size_t>(Kind::MaxSkillNum));
    tempObtainableSkillList.reserve(static_cast<std::size_t>(Kind::MaxSkillNum));
    if (characterData != nullptr) {
        possibleLearnAttackSkills = characterData->InGamePossibleAttackSkills;
        possibleLearnSupportSkills = characterData->InGamePossibleSupportSkills;
    }
    if (isTutorialQuest) skillUpLimitMode = SkillUpLimitMode::WithoutEquipmentEvolutionSkill;
}

const SkillManager& PlayerSkills::Skills() const {
    const SkillManager* manager = managerHolder.SkillManager();
    if (manager == nullptr) throw InvalidOperationException("PlayerSkills: no SkillManager in the battle");
    return *manager;
}

const MasterSkill& PlayerSkills::GetSkillData(Kind kind) const {
    return Skills().GetSkillData(kind);
}

Kind PlayerSkills::GrantedAssistEvolution(const MasterSkill& row) const {
    if (!row.HasAssistEvolvedSkill() || !player_->IsEffectiveAssistEvolution(row.AssistEvolvedSkillKind()))
        return Kind::None;
    return row.AssistEvolvedSkillKind();
}

void PlayerSkills::SetPossibleLearnSupportSkills(std::vector<Kind> kinds) {
    // The lookups run only for their exception: a kind without a row throws here, before the old
    // list is replaced.
    for (Kind kind : kinds)
        GetSkillData(kind);
    possibleLearnSupportSkills = std::move(kinds);
}

std::vector<Kind> PlayerSkills::OrderedAttackSkillKinds() const {
    return KindsOf(attackSkills);
}

std::vector<Kind> PlayerSkills::OrderedSpportSkillKinds() const {
    return KindsOf(supportSkills);
}

int PlayerSkills::GetSkillLevel(Kind kind) const {
    return GetSkillData(kind).IsGrowthAttacking() ? GetAttackSkillLevel(kind) : GetSupportSkillLevel(kind);
}

int PlayerSkills::GetAttackSkillLevel(Kind kind) const {
    return LevelIn(attackSkills, kind);
}

int PlayerSkills::GetSupportSkillLevel(Kind kind) const {
    return LevelIn(supportSkills, kind);
}

PlayerSkills::SkillStatus PlayerSkills::GetSkillStatus(Kind kind) const {
    SkillStatus status;
    status.level = GetSkillLevel(kind);
    // For a kind that is not owned both flags stay false, even when its row is an evolved form.
    if (status.level >= 1) {
        const MasterSkill& row = GetSkillData(kind);
        status.reachedMaxLevel = status.level >= row.max_level;
        status.evolved = row.IsEvolvedAny();
    }
    return status;
}

const MasterSkillEffect* PlayerSkills::GetSkillEffectMasterByCurrentLevel(Kind kind) const {
    const int level = GetSkillLevel(kind);
    return level >= 1 ? Skills().GetSkillEffectData(kind, level) : nullptr;
}

bool PlayerSkills::IsAttackSkillLearnable(Kind kind) const {
    return Contains(possibleLearnAttackSkills, kind);
}

bool PlayerSkills::IsSupportSkillLearnable(Kind kind) const {
    return Contains(possibleLearnSupportSkills, kind);
}

Kind PlayerSkills::GetEquipmentSkillKind() const {
    for (const auto& [kind, level] : attackSkills)
        if (GetSkillData(kind).IsEquipment()) return kind;
    return Kind::None;
}

// Tests run from owned to new. An owned kind only needs a level below its maximum, whatever the
// learnable lists or the limit mode say. A new support skill must be learnable and find a free
// place; a new attack kind goes through the evolution rules or the room check below.
bool PlayerSkills::IsPossibleLearnSkill(Kind kind) const {
    const MasterSkill& row = GetSkillData(kind);
    if (!row.IsGrowthAttacking()) {
        if (supportSkills.ContainsKey(kind)) return supportSkills.Get(kind) < row.max_level;
        return IsSupportSkillLearnable(kind) && supportSkills.Count() < maxSupportSkills;
    }
    if (attackSkills.ContainsKey(kind)) return attackSkills.Get(kind) < row.max_level;
    // An evolved form asks for its root in the attack list at maximum level and for the root's
    // needed support skill at level 1 or more. With a root of maximum 5, level 4 is refused and
    // level 5 passes. The number of owned skills is not tested, since the evolved form takes its
    // root's place and a full list still has room for it.
    if (row.IsEvolvedAny()) {
        const MasterSkill* root = row.RootMaster();
        if (root == nullptr || !attackSkills.ContainsKey(root->Kind())) return false;
        if (attackSkills.Get(root->Kind()) < root->max_level) return false;
        if (!root->HasNeededEvolvedSkill() || GetSkillLevel(root->NeededEvolutionSkillKind()) == 0)
            return false;
        if (row.SkillType() == Type::EvolvedEquipment &&
            skillUpLimitMode == SkillUpLimitMode::WithoutEquipmentEvolutionSkill)
            return false;
        if (row.IsAssistEvolved()) return player_->IsEffectiveAssistEvolution(kind);
        // A granted assist evolution shuts out the plain one, so the two forms of one root are not
        // both allowed at the same time.
        return GrantedAssistEvolution(*root) == Kind::None;
    }
    // Evolving removes the root from the list, so the root would look like a new skill again.
    // These two tests keep it from being learned a second time beside its own evolved form.
    if (row.HasEvolvedSkill() && attackSkills.ContainsKey(row.EvolvedSkillKind())) return false;
    if (row.HasAssistEvolvedSkill() && attackSkills.ContainsKey(row.AssistEvolvedSkillKind())) return false;
    // Only the type Attack is bound to the learnable list; other unevolved attack kinds, such as a
    // weapon, just need a free place.
    if (row.SkillType() == Type::Attack && !IsAttackSkillLearnable(kind)) return false;
    return attackSkills.Count() < maxAttackSkills;
}

bool PlayerSkills::HasEraseEnemyBulletSkill(int eraseEnemyBulletSetting) const {
    // Missing parameters count as no match. The main effect is tested before the sub effects, and
    // one match is enough.
    auto erases = [&](const Skill::LevelParams* params) {
        if (params == nullptr) return false;
        if (params->EraseEnemyBulletSetting() == eraseEnemyBulletSetting) return true;
        const std::vector<Skill::LevelParams>* subs = params->SubEffectParams();
        return subs != nullptr && std::any_of(subs->begin(), subs->end(), [&](const Skill::LevelParams& sub) {
                   return sub.EraseEnemyBulletSetting() == eraseEnemyBulletSetting;
               });
    };
    const SkillManager& skills = Skills();
    // The pointer from get() stays valid because the temporary that owns the parameters lives
    // until the end of the full expression, after erases has returned.
    for (const auto& [kind, level] : attackSkills)
        if (erases(skills.GetSkillLevelParams(player_, kind, level).get())) return true;
    return erases(
        skills.GetSkillLevelParams(player_, player_->TapSkillKind(), Skill::FixedTapSkillLevel).get());
}

Kind PlayerSkills::GetDontHaveEvoMaterialSupportSkill(Kind attackSkillKind) const {
    const MasterSkill& row = GetSkillData(attackSkillKind);
    if (!row.HasNeededEvolvedSkill() || GetSupportSkillLevel(row.NeededEvolutionSkillKind()) > 0)
        return Kind::None;
    return row.NeededEvolutionSkillKind();
}

// The row is fetched before anything changes, so a kind without a row throws and leaves the lists
// and the current weapon as they were.
void PlayerSkills::SkillLevelUp(Kind kind) {
    const MasterSkill& row = GetSkillData(kind);
    Kind candidate = Kind::None;
    // A weapon other than the current one becomes current at once, and the old one is kept as the
    // entry to replace. Levelling the current weapon leaves candidate at None, so nothing is
    // removed and its level just rises.
    if (row.IsEquipment() && kind != currentEquipmentSkillKind) {
        candidate = currentEquipmentSkillKind;
        currentEquipmentSkillKind = kind;
    }
    if (!row.IsGrowthAttacking()) {
        SupportSkillCountUp(kind);
        SyncSupportSkills();
        return;
    }
    // An evolved attack skill replaces its root; for everything else the entry to replace is the
    // old weapon, or None.
    const bool replacesRoot =
        row.SkillType() == Type::EvolvedAttack || row.SkillType() == Type::AssistEvolvedAttack;
    const MasterSkill* root = row.RootMaster();
    AttackSkillCountUp(kind, replacesRoot ? (root != nullptr ? root->Kind() : Kind::None) : candidate);
    // A weapon refused for want of room does not become the current one.
    if (row.IsEquipment() && !attackSkills.ContainsKey(kind)) currentEquipmentSkillKind = candidate;
    SyncAttackSkills();
}

// Removing comes before the room check, so a replacement works with five skills owned. The
// newcomer starts at level 1, not at the removed skill's level, and takes over its order value: a
// weapon in first place that evolves stays in first place. A kind already at its maximum, or a new
// one without room, changes nothing.
void PlayerSkills::AttackSkillCountUp(Kind kind, Kind removeSkill) {
    const MasterSkill& row = GetSkillData(kind);
    std::optional<std::uint32_t> order;
    if (removeSkill != Kind::None && attackSkills.ContainsKey(removeSkill)) {
        order = attackSkills.GetValueWithOrder(removeSkill).second;
        attackSkills.Remove(removeSkill);
    }
    if (attackSkills.ContainsKey(kind)) {
        const int level = attackSkills.Get(kind);
        if (level < row.max_level) attackSkills.Set(kind, level + 1);
        return;
    }
    if (attackSkills.Count() >= maxAttackSkills) return;
    if (order) {
        attackSkills.Add(kind, 1, *order);
    } else {
        attackSkills.Add(kind, 1);
    }
}

void PlayerSkills::SupportSkillCountUp(Kind kind) {
    const MasterSkill& row = GetSkillData(kind);
    if (supportSkills.ContainsKey(kind)) {
        const int level = supportSkills.Get(kind);
        if (level < row.max_level) supportSkills.Set(kind, level + 1);
        return;
    }
    const int owned = supportSkills.Count();
    if (owned >= maxSupportSkills) return;
    int level = 1;
    // The bonuses go by the number owned before this one: 0 for the first skill, 4 for the fifth.
    // With a bonus of 2 and a maximum of 5 the first skill starts at level 3; a bonus of 6 would
    // give 7 and is cut to 5. Later level-ups add 1 without a bonus.
    if (owned == 0) level += player_->CalculatedFirstSupportSkillLevelUpValue();
    if (owned == maxSupportSkills - 1) level += player_->CalculatedLastSupportSkillLevelUpValue();
    supportSkills.Add(kind, std::clamp(level, 1, row.max_level));
}

// A new kind that finds the list full is dropped without an error. Levels are written as given,
// without the first and fifth support skill bonuses.
void PlayerSkills::SetLevel(SkillMap& map, int capacity, Kind kind, int level) {
    if (level < 1) throw ArgumentOutOfRangeException("level");
    const int capped = std::min(level, GetSkillData(kind).max_level);
    if (map.ContainsKey(kind)) {
        map.Set(kind, capped);
    } else if (map.Count() < capacity) {
        map.Add(kind, capped);
    }
}

void PlayerSkills::SetAttackSkillLevel(Kind kind, int level) {
    SetLevel(attackSkills, maxAttackSkills, kind, level);
}

void PlayerSkills::SetSupportSkillLevel(Kind kind, int level) {
    SetLevel(supportSkills, maxSupportSkills, kind, level);
}

void PlayerSkills::ActivateResonanceSkills() {
    for (Kind kind : bootableResonanceSkills_)
        if (player_->IsEffectiveResonanceAttack(kind)) ActivateResonanceSkill(kind);
}

void PlayerSkills::ActivateResonanceSkill(Kind kind) {
    if (!resonanceSkills.ContainsKey(kind)) resonanceSkills.Add(kind, 1);
}

// Levels go through the setters in list order, so the copy keeps the order and the support bonuses
// are not added again. The limit mode is copied afterwards because the constructor is told that
// this is no tutorial quest.
std::unique_ptr<PlayerSkills> PlayerSkills::CreateCopyInstance() const {
    auto copy = std::make_unique<PlayerSkills>(player_, nullptr, false, bootableResonanceSkills_, false);
    copy->currentEquipmentSkillKind = currentEquipmentSkillKind;
    copy->firstEquipmentSKill = firstEquipmentSKill;
    copy->skillUpLimitMode = skillUpLimitMode;
    copy->attackSkills.Clear();
    for (const auto& [kind, level] : attackSkills)
        copy->SetAttackSkillLevel(kind, level);
    for (const auto& [kind, level] : supportSkills)
        copy->SetSupportSkillLevel(kind, level);
    copy->possibleLearnAttackSkills = possibleLearnAttackSkills;
    copy->possibleLearnSupportSkills = possibleLearnSupportSkills;
    return copy;
}

void PlayerSkills::DebugResetAttackSkills() {
    attackSkills.Clear();
    resonanceSkills.Clear();
    currentEquipmentSkillKind = Kind::None;
    firstEquipmentSKill = Kind::None;
}

// --- Peer sync.

void PlayerSkills::SyncAttackSkills() {
    Publish(attackSkills, true);
}

void PlayerSkills::SyncSupportSkills() {
    Publish(supportSkills, false);
}

// Sends the complete list rather than the change, which lets the receiver find removed kinds by
// their absence. Only the device that plays the owner sends, so a list reflected from a peer is
// not sent back.
void PlayerSkills::Publish(const SkillMap& map, bool attack) const {
    if (!isMultiplaySync) return;
    PlayerManager* manager = managerHolder.PlayerManager();
    // The leading :: is needed because the accessor Player() hides the class name inside
    // PlayerSkills.
    const ::Player* owner = manager ? manager->GetPlayerById(player_->GetSkillOwnerPlayerId()) : nullptr;
    if (!owner || !owner->IsLocalPlayer()) return;
    PropertyIntMap levels;
    levels.reserve(static_cast<std::size_t>(map.Count()));
    for (const auto& [kind, level] : map)
        levels.emplace_back(static_cast<std::int32_t>(kind), level);
    manager->SetPlayerCustomProperty(owner->PlayerId,
                                     attack ? PlayerManager::PlayerIdKind::AttackSkillLevels
                                            : PlayerManager::PlayerIdKind::SupportSkillLevels,
                                     std::move(levels));
}

std::vector<std::pair<Kind, int>> PlayerSkills::AcceptedLevels(const PropertyIntMap& levels,
                                                               const std::string& key,
                                                               int senderActorId) const {
    PlayerManager* manager = managerHolder.PlayerManager();
    const SkillManager& skills = Skills();
    std::vector<std::pair<Kind, int>> accepted;
    accepted.reserve(levels.size());
    for (const auto& [value, level] : levels) {
        const Kind kind = static_cast<Kind>(value);
        std::string refusal;
        if (!skills.IsExistSkillData(kind))
            refusal = "skill kind " + std::to_string(value) + " has no master_skills row";
        else if (level < 1)
            refusal =
                "level " + std::to_string(level) + " of skill kind " + std::to_string(value) + " is below 1";
        if (refusal.empty()) {
            // A level above this device's maximum is lowered, not refused: 7 with a maximum of 5
            // is accepted as 5.
            accepted.emplace_back(kind, std::min(level, skills.GetSkillMaxLevel(kind)));
        } else if (manager) {
            manager->PeerRefusals().Refuse("PlayerSkills", key + "/" + std::to_string(value), senderActorId,
                                           "an entry of \"" + key + "\"", refusal + " (skipped)");
        }
    }
    return accepted;
}

// Owned kinds are set first, then new ones are added in list order. A new kind listed twice is
// added once, with its first level.
void PlayerSkills::ApplyLevels(SkillMap& map, const std::vector<std::pair<Kind, int>>& levels) {
    for (const auto& [kind, level] : levels)
        if (map.ContainsKey(kind)) map.Set(kind, level);
    for (const auto& [kind, level] : levels)
        if (!map.ContainsKey(kind)) map.Add(kind, level);
}

void PlayerSkills::ReflectAttackSkillsByDictionary(const PropertyIntMap& levels, const std::string& key,
                                                   int senderActorId) {
    // Peers publish the whole list; the same list again changes nothing.
    if (reflectedAttackLevels_ && *reflectedAttackLevels_ == levels) return;
    // The raw list is remembered, refused entries included, so a repeat of a partly refused list
    // also ends at the comparison above.
    reflectedAttackLevels_ = levels;
    const std::vector<std::pair<Kind, int>> accepted = AcceptedLevels(levels, key, senderActorId);
    // Absence is judged by the raw list, not the accepted one: an owned kind whose entry was
    // refused for a level below 1 keeps its old level instead of being removed.
    for (const Kind kind : OrderedAttackSkillKinds())
        if (std::none_of(levels.begin(), levels.end(), [kind](const auto& entry) {
                return entry.first == static_cast<std::int32_t>(kind);
            }))
            attackSkills.Remove(kind);
    ApplyLevels(attackSkills, accepted);
    // Runs after the list is final. When the peer has swapped its weapon, the old kind is gone and
    // the first weapon left in the list becomes current, or None.
    if (!attackSkills.ContainsKey(currentEquipmentSkillKind))
        currentEquipmentSkillKind = GetEquipmentSkillKind();
}

// Unlike the attack list, nothing is removed here: an owned support skill missing from the list
// stays at its level.
void PlayerSkills::ReflectSupportSkillsByDictionary(const PropertyIntMap& levels, const std::string& key,
                                                    int senderActorId) {
    if (reflectedSupportLevels_ && *reflectedSupportLevels_ == levels) return;
    reflectedSupportLevels_ = levels;
    ApplyLevels(supportSkills, AcceptedLevels(levels, key, senderActorId));
}
