#pragma once
// The lucky monster's body: a regular monster that carries an aura (catalogue kind 624) from its
// Play until its Release. The aura is a child of the monster's transform, so it follows every push,
// lift and blow-up and scales with the monster; it is destroyed, not pooled, at the release.
#include "engine/object/ObjectRef.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"

class EnemyLuckyMonsterAuraEffect final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyLuckyMonsterAuraEffect";

    // A child of the enemy at its origin, unturned, at scale one.
    void Setup(EnemyObject& attachEnemyObject);
    // Destroys the aura's scene object.
    void Disappear();
};

class EnemySpriteLuckyMonsterObject final : public EnemySpriteSmallObject {
  public:
    static constexpr const char* kTypeName = "EnemySpriteLuckyMonsterObject";

    void Play() override;
    void Release() override;

    // The aura attached now, or none.
    EnemyLuckyMonsterAuraEffect* AuraEffect() const { return auraEffect.Get(); }

  private:
    void GenerateAuraEffect();
    void DestroyAuraEffect();

    engine::ObjectRef<EnemyLuckyMonsterAuraEffect> auraEffect;
};
