/*
 * Plays the skill owner in tests by answering the queries of ISkillOwner from public fields that a
 * test writes directly. No answer is cached, so a changed field shows in the next call. The
 * starting values are neutral, with rates of 1, bonuses of 0, empty sets and no tap skill, so a
 * test sets only what it is about.
 */
#pragma once
// An owner of skills whose every answer is a field of a table, changed freely between two reads.
#include <algorithm>
#include <map>
#include <set>

#include "ingame/player/skills/ISkillOwner.h"
#include "masterdata/tables/SkillTables.h"

namespace skilltest {

struct TableOwner : ISkillOwner {
    using Kind = SkillDefs::Kind;
    using Type = SkillDefs::Type;

    std::map<Type, float> attackRateByType;
    std::map<SkillDefs::EffectKind, float> tapSkillRateByEffect;
    std::map<Kind, float> tapItemRateByKind;
    // Shots added to rows that take the count-up buff, by skill type.
    std::map<Type, int> countUpByType;
    float repeatRate = 1.0f;
    float scaleFactor = 1.0f;
    float coolTimeRate = 1.0f;
    int knockbackBonus = 0;
    float tapLifeTimeRate = 1.0f;
    int tapLifeTimeSeconds = 0;
    std::set<Kind> grantedAssistEvolutions;
    std::set<Kind> effectiveResonances;
    int firstSupportBonus = 0;
    int lastSupportBonus = 0;
    Kind tapSkill = Kind::None;

    // A missing key yields the fallback, and find leaves the map unchanged. The fallback's type is
    // taken from the map, not deduced, so both arms of the conditional agree.
    template <class Map, class Key>
    static auto Of(const Map& map, const Key& key, typename Map::mapped_type fallback) {
        const auto found = map.find(key);
        return found == map.end() ? fallback : found->second;
    }

    float BuffSkillAttackPowerRate(Kind, Type type) const override {
        return Of(attackRateByType, type, 1.0f);
    }
    float GetTapSkillEffectRate(SkillDefs::EffectKind effectKind) const override {
        return Of(tapSkillRateByEffect, effectKind, 1.0f);
    }
    float BuffTapItemAttackPowerRate(Kind kind) const override { return Of(tapItemRateByKind, kind, 1.0f); }
    // With increase false the answer is 0, whatever countUpByType holds.
    int BuffSkillCountUpValue(Type type, bool increase) const override {
        return increase ? Of(countUpByType, type, 0) : 0;
    }
    float CalcSkillRepeatTimeRate(const KorvoMasterData::MasterSkillEffect&) const override {
        return repeatRate;
    }
    // Multiplies the row's own rate, unlike the repeat rate above, which ignores the row: a row
    // rate of 1.5 with a factor of 2 gives 3.
    float CalcSkillScaleRate(const KorvoMasterData::MasterSkillEffect& row) const override {
        return row.ScaleRate() * scaleFactor;
    }
    float CalcSkillCoolTimeRate() const override { return coolTimeRate; }
    // The sum is capped at 3: a knockback of value 2 with a bonus of 2 gives 3, not 4.
    EnemyObjectDefs::KnockbackType BuffKnockbackType(
        Type, EnemyObjectDefs::KnockbackType knockback) const override {
        return static_cast<EnemyObjectDefs::KnockbackType>(
            std::min(static_cast<int>(knockback) + knockbackBonus, 3));
    }
    float CalculatedTapItemLifeTimeUppRate() const override { return tapLifeTimeRate; }
    int CalculatedTapSkillLifeTimeSecondValue() const override { return tapLifeTimeSeconds; }
    bool IsEffectiveAssistEvolution(Kind kind) const override {
        return grantedAssistEvolutions.count(kind) > 0;
    }
    bool IsEffectiveResonanceAttack(Kind kind) const override { return effectiveResonances.count(kind) > 0; }
    int CalculatedFirstSupportSkillLevelUpValue() const override { return firstSupportBonus; }
    int CalculatedLastSupportSkillLevelUpValue() const override { return lastSupportBonus; }
    Kind TapSkillKind() const override { return tapSkill; }
};

}  // namespace skilltest
