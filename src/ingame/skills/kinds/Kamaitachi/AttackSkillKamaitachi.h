#pragma once
// The kamaitachi's objects.
// - AttackSkillKamaitachi (AttackSkillKamaitachi, AttackSkillEvolvedKamaitachi): the whirlwind. It
//   stands where it was lent with the particle object of ParticleIndex shown and slashes each
//   collider that enters it AttackNum times, Interval apart, each slash a new attack (a fresh
//   attack uid) under the common rule, while its age is below half its LifeTime; a collider gone
//   ends its series. An evolved whirlwind lends its finishing blow (the row's sub-effect 0) where
//   it stands after the sub-effect's Timer, unless it has left by then. It plays its slash sound
//   for this device's player and leaves after LifeTime frames.
// - AttackSkillKamaitachiFinish (AttackSkillEvolvedKamaitachiFinish): the finishing blow, hitting
//   once per entering contact for its LifeTime.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillKamaitachi final : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool IsEvolved() const;
    int AttackNum() const { return attackNum; }
    float IntervalFrame() const { return intervalFrame; }
    float EffectTimer() const { return effectTimer; }

    // Template field: the particle objects, one shown per use.
    std::vector<engine::ObjectRef<engine::GameObject>> particleObjects;

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> OnTriggerAttackHitAsync(engine::ObjectRef<engine::Collider2D> collider,
                                               engine::CancellationToken cancel);
    engine::Task<void> SetEvolvedFinishAttackEffectAsync(engine::CancellationToken cancel);

    int attackNum = 0;
    float intervalFrame = 0.0f;
    float effectTimer = 0.0f;
};

class AttackSkillKamaitachiFinish final : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, OnDisappeared onDisappeared);
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }
};
