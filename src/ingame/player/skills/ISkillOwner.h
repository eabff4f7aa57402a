#pragma once
// What the skill data asks of the player that owns it: the rates and counts its buffs and support
// skills put on a skill's parameters, and the answers of its out-game buffs that the owned skills
// and their offers depend on. Player implements it; every answer is read anew on each call, so a
// buff that starts or ends shows at the next read.
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {
class MasterSkillEffect;
}

class ISkillOwner {
  public:
    virtual ~ISkillOwner() = default;

    // Factor on the effective rate of a skill of this kind and type.
    virtual float BuffSkillAttackPowerRate(SkillDefs::Kind kind, SkillDefs::Type type) const = 0;
    // Factor on the effective rate of a tap skill of this effect kind.
    virtual float GetTapSkillEffectRate(SkillDefs::EffectKind effectKind) const = 0;
    // Factor on the effective rate of a tap item.
    virtual float BuffTapItemAttackPowerRate(SkillDefs::Kind kind) const = 0;
    // Shots added to a skill of this type; `increase` is the row's increase_skill_num_by_buff flag.
    virtual int BuffSkillCountUpValue(SkillDefs::Type type, bool increase) const = 0;
    // Factor on the repeat time of the row.
    virtual float CalcSkillRepeatTimeRate(const KorvoMasterData::MasterSkillEffect& row) const = 0;
    // The scale of the row: its scale_rate times the owner's size factors.
    virtual float CalcSkillScaleRate(const KorvoMasterData::MasterSkillEffect& row) const = 0;
    // Factor on the cool time of the skills.
    virtual float CalcSkillCoolTimeRate() const = 0;
    // The knockback of a row of this type that can take the knockback buff.
    virtual EnemyObjectDefs::KnockbackType BuffKnockbackType(
        SkillDefs::Type type, EnemyObjectDefs::KnockbackType knockback) const = 0;
    // 1 plus the tap-skill life-time buff, and the extra seconds of the tap skills.
    virtual float CalculatedTapItemLifeTimeUppRate() const = 0;
    virtual int CalculatedTapSkillLifeTimeSecondValue() const = 0;
    // Whether the owner's buffs grant this assist-evolved kind.
    virtual bool IsEffectiveAssistEvolution(SkillDefs::Kind assistEvolvedKind) const = 0;
    // Whether the owner's buffs make this resonance skill's attack effective.
    virtual bool IsEffectiveResonanceAttack(SkillDefs::Kind resonanceKind) const = 0;
    // Levels added to the first and to the fifth support skill learned.
    virtual int CalculatedFirstSupportSkillLevelUpValue() const = 0;
    virtual int CalculatedLastSupportSkillLevelUpValue() const = 0;
    // The tap skill of the owner's character; None when it has none.
    virtual SkillDefs::Kind TapSkillKind() const = 0;
    // The id of the player the owner is (the player manager finds it); 0 for an owner that is no
    // player.
    virtual int GetSkillOwnerPlayerId() const { return 0; }
};
