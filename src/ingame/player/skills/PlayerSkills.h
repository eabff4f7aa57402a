#pragma once
// The skills one party slot owns in the current battle, with their levels: up to five attack
// skills (the weapon, attack skills and their evolved forms), up to five support skills and the
// active resonance skills, each an observable ordered map from kind to level. The one place where
// a skill is learned, levelled, evolved or replaced, where the rules of what may be taken live,
// and where the offers of a level-up and the skill roulette's candidates are drawn. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/ReactiveOrderedDictionary.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/skills/Skill.h"
#include "multiplayer/gateway/PropertyTable.h"

namespace KorvoMasterData {
class MasterCharacter;
class MasterSkill;
class MasterSkillEffect;
}  // namespace KorvoMasterData
class ISkillOwner;
class SkillManager;

class PlayerSkills {
  public:
    using SkillMap = ReactiveOrderedDictionary<Skill::Kind, int>;
    enum class SkillUpLimitMode : int {
        None = 0,
        WithoutEquipmentEvolutionSkill = 1,
        ForceEquipmentEvolutionSkill = 2
    };

    static constexpr int maxAttackSkills = 5;
    static constexpr int maxSupportSkills = 5;
    static constexpr int maxResonanceSkills = 3;

    // The learnable lists come from the character row when one is given. In the tutorial quest
    // the limit mode starts as WithoutEquipmentEvolutionSkill. The owner must outlive the record;
    // the skill manager is taken from a holder made now.
    PlayerSkills(const ISkillOwner* player, const KorvoMasterData::MasterCharacter* characterData,
                 bool isMultiplaySync, std::vector<Skill::Kind> bootableResonanceSkills,
                 bool isTutorialQuest);
    PlayerSkills(const PlayerSkills&) = delete;
    PlayerSkills& operator=(const PlayerSkills&) = delete;

    void SetPossibleLearnAttackSkills(std::vector<Skill::Kind> kinds) {
        possibleLearnAttackSkills = std::move(kinds);
    }
    void SetPossibleLearnSupportSkills(std::vector<Skill::Kind> kinds);
    void SetSkillUpLimitMode(SkillUpLimitMode mode) { skillUpLimitMode = mode; }
    SkillUpLimitMode GetSkillUpLimitMode() const { return skillUpLimitMode; }
    void SetFirstEquipmentSkill(Skill::Kind kind) { firstEquipmentSKill = kind; }
    Skill::Kind GetFirstEquipmentSkill() const { return firstEquipmentSKill; }
    void SetCurrentEquipmentSkill(Skill::Kind kind) { currentEquipmentSkillKind = kind; }
    Skill::Kind GetCurrentEquipmentSkill() const { return currentEquipmentSkillKind; }

    const ISkillOwner* Player() const { return player_; }
    bool IsMultiplaySync() const { return isMultiplaySync; }
    SkillMap& AttackSkills() { return attackSkills; }
    SkillMap& SupportSkills() { return supportSkills; }
    SkillMap& ResonanceSkills() { return resonanceSkills; }
    const SkillMap& GetAttackSkills() const { return attackSkills; }
    const SkillMap& GetSupportSkills() const { return supportSkills; }
    std::vector<Skill::Kind> OrderedAttackSkillKinds() const;
    std::vector<Skill::Kind> OrderedSpportSkillKinds() const;
    const std::vector<Skill::Kind>& BootableResonanceSkills() const { return bootableResonanceSkills_; }
    int GetMaxAttackSkills() const { return maxAttackSkills; }
    int GetMaxSupportSkills() const { return maxSupportSkills; }

    // Owned levels, 0 when not owned. GetSkillLevel picks the list by the kind's row and throws
    // MasterRowMissingException for a kind without row.
    int GetSkillLevel(Skill::Kind kind) const;
    int GetAttackSkillLevel(Skill::Kind kind) const;
    int GetSupportSkillLevel(Skill::Kind kind) const;
    int GetResonanceSkillLevel(Skill::Kind) const { return 1; }
    bool HasAttackSkill(Skill::Kind kind) const { return attackSkills.ContainsKey(kind); }

    struct SkillStatus {
        int level = 0;
        bool reachedMaxLevel = false;
        bool evolved = false;
    };
    SkillStatus GetSkillStatus(Skill::Kind kind) const;
    // The main effect at the owned level; null when not owned.
    const KorvoMasterData::MasterSkillEffect* GetSkillEffectMasterByCurrentLevel(Skill::Kind kind) const;
    bool IsAttackSkillLearnable(Skill::Kind kind) const;
    bool IsSupportSkillLearnable(Skill::Kind kind) const;
    // The first attack-list kind whose row is a weapon; None without one.
    Skill::Kind GetEquipmentSkillKind() const;
    // Whether taking this kind now is allowed; MasterRowMissingException for a kind without row.
    bool IsPossibleLearnSkill(Skill::Kind kind) const;
    // Whether an owned attack skill at its level, or the owner's tap skill at level 1, has a main or
    // sub effect with this erase_enemy_bullet_setting.
    bool HasEraseEnemyBulletSkill(int eraseEnemyBulletSetting) const;
    // The kind's needed support skill when the player does not own it; None otherwise.
    Skill::Kind GetDontHaveEvoMaterialSupportSkill(Skill::Kind attackSkillKind) const;

    // Takes one level of the kind, learning it when new; a new or evolved weapon takes the current
    // weapon's place, an evolved attack skill its root's. MasterRowMissingException naming the kind
    // for a kind without row.
    void SkillLevelUp(Skill::Kind kind);
    void AttackSkillCountUp(Skill::Kind kind, Skill::Kind removeSkill);
    void SupportSkillCountUp(Skill::Kind kind);
    // Sets a level directly, capped at max_level: an owned kind takes it, a new one is added at the
    // end while the list has room. ArgumentOutOfRangeException for a level below 1,
    // MasterRowMissingException naming the kind for a kind without row.
    void SetAttackSkillLevel(Skill::Kind kind, int level);
    void SetSupportSkillLevel(Skill::Kind kind, int level);
    // Publishes one list as the owner's "atkS" or "supS" (kind -> level in list order) when the
    // record is synchronised and the owner is played on this device; nothing otherwise.
    void SyncAttackSkills();
    void SyncSupportSkills();
    // A list its owner's device published (under `key`, by actor `senderActorId`): the attack list
    // drops the kinds the map lacks, both lists take the map's levels (capped at max_level) and
    // append its new kinds in map order; the current weapon follows the attack list. An entry whose
    // kind has no master row, or whose level is below 1, is skipped with one warning per key and
    // sender.
    void ReflectAttackSkillsByDictionary(const PropertyIntMap& levels, const std::string& key,
                                         int senderActorId);
    void ReflectSupportSkillsByDictionary(const PropertyIntMap& levels, const std::string& key,
                                          int senderActorId);
    // Adds each bootable resonance skill whose attack the owner's buffs make effective (level 1).
    void ActivateResonanceSkills();
    void ActivateResonanceSkill(Skill::Kind kind);
    // A record of the same owner and lists that publishes nothing; its resonance list is empty.
    std::unique_ptr<PlayerSkills> CreateCopyInstance() const;
    void DebugResetAttackSkills();
    // The developer start's resonance kinds.
    void SetBootableResonanceSkills(std::vector<Skill::Kind> kinds) {
        bootableResonanceSkills_ = std::move(kinds);
    }
    // Starts nothing.
    void DebugForceActivateResonanceSkills() {}

    // The offers (drawn through SkillLotUtility's draws).
    // Every kind the player may take now: the current weapon and its evolution first, then the
    // skill rows in table order that are neither weapons nor resonance cartridges.
    void ExtractObtainableSkills(std::vector<Skill::Kind>& result);
    // Up to numSkill offered kinds, slot by slot, never one twice.
    void GetSelectSkillList(std::vector<Skill::Kind>& outputList, int numSkill, int level);
    // The recommended kind of an offer, or None.
    Skill::Kind SearchImportantSkill(const std::vector<Skill::Kind>& skills) const;
    // The owned skills the roulette may raise, with the evolutions it may take.
    void ExtractSkillRouletteList(std::vector<Skill::Kind>& result) const;

    // The rows and rules the lotteries share.
    const KorvoMasterData::MasterSkill& GetSkillData(Skill::Kind kind) const;
    // The kind's assist-evolved form when the owner's buffs grant it, else None.
    Skill::Kind GrantedAssistEvolution(const KorvoMasterData::MasterSkill& row) const;

  private:
    const SkillManager& Skills() const;
    void SetLevel(SkillMap& map, int capacity, Skill::Kind kind, int level);
    void Publish(const SkillMap& map, bool attack) const;
    // The map's acceptable entries (kind with a row, level 1 or more, capped at max_level), in map
    // order; the others warned once per key and sender.
    std::vector<std::pair<Skill::Kind, int>> AcceptedLevels(const PropertyIntMap& levels,
                                                            const std::string& key, int senderActorId) const;
    void ApplyLevels(SkillMap& map, const std::vector<std::pair<Skill::Kind, int>>& levels);

    const ISkillOwner* player_;
    bool isMultiplaySync;
    SkillMap attackSkills{maxAttackSkills};
    SkillMap supportSkills{maxSupportSkills};
    SkillMap resonanceSkills{maxResonanceSkills};
    std::vector<Skill::Kind> bootableResonanceSkills_;
    Skill::Kind currentEquipmentSkillKind = Skill::Kind::None;
    Skill::Kind firstEquipmentSKill = Skill::Kind::None;
    std::vector<Skill::Kind> possibleLearnAttackSkills;
    std::vector<Skill::Kind> possibleLearnSupportSkills;
    std::vector<Skill::Kind> tempSkillKindsA;
    std::vector<Skill::Kind> tempObtainableSkillList;
    SkillUpLimitMode skillUpLimitMode = SkillUpLimitMode::None;
    // The lists last taken from the owner's device.
    std::optional<PropertyIntMap> reflectedAttackLevels_;
    std::optional<PropertyIntMap> reflectedSupportLevels_;
    ManagerHolder managerHolder;
};
