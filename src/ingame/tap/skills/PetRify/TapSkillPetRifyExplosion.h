#pragma once
// The petrify explosion: it damages the enemies entering it with its row (whose in-game buff
// petrifies) and, for each that is a skill target, taunts it once toward the caster for
// ForceHateEffectSec (the caster's device only) and asks the dog-costume manager to dress it
// (every device). It ends by its life.
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/framework/TapSkillHatedEnemies.h"

class TapSkillPetRifyExplosion final : public TapSkillAttackObject {
  public:
    // dogCostumeParam: sub-effect 1 of the tap skill's row (null: none).
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, int startTimeStamp,
               const ::Skill::LevelParams* dogCostumeParam);
    void Reset() override;
    void Play() override;

    float ForceHateEffectFrame() const { return hatedEnemies.forceHateEffectFrame; }

  private:
    void OnHitEnemy(EnemyObject& enemy);

    const ::Skill::LevelParams* dogCostumeParam = nullptr;
    TapSkillHatedEnemies hatedEnemies;
};
