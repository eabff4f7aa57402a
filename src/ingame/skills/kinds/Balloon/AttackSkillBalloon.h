#pragma once
// The balloon's objects.
// - AttackSkillBalloonPatternUnit: one look of a balloon (its particle, body colliders, blast
//   colliders and blast particles), switched as a whole.
// - AttackSkillBalloon (AttackSkillBalloon, AttackSkillEvolvedBalloon): a body pushed upwards
//   while its climb is at most SpeedRate, showing only the pattern unit of its lending. A normal
//   balloon's bodies are triggers: an enemy it may damage sets off its blast (on for 2 fixed
//   steps), after which it leaves once the larger of the blast duration and the chain interval
//   has passed. An evolved balloon's bodies are solid (bounciness from its row), hit by the
//   common rule and play the bounce sound on each trigger contact; its blast stays on and it
//   re-arms after RepeatHitFrame frames. The n-th enemy entering a blast (n from 0) is damaged
//   n x RepeatHitFrame / 60 s after its contact. At LifeTime a normal balloon explodes anew (a
//   running explosion cancelled) and leaves after the blast; an evolved one fades 0.5 s and
//   leaves.
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillBalloonPatternUnit final : public engine::Behaviour {
  public:
    // The start lifetime (seconds) of the first blast particle system; 0 without one.
    float ExplosionDuration() const;
    void SetActiveParticle(bool active);
    void SetActiveBodies(bool active);
    void SetBodiesIsTrigger(bool isTrigger);
    void SetBodiesPhysicsMaterial(engine::PhysicsMaterial2D material);
    void SetOnHitExplosion(CommonAdditionalCollider::HitCallback onHit);
    void SetExplosionsScale(float scale);
    void SetActiveExplosions(bool active);
    void SetActiveExplosionPerticles(bool active);

    // Template fields.
    engine::ObjectRef<engine::ParticleSystem> particle;
    std::vector<engine::ObjectRef<engine::Collider2D>> bodyColliders;
    std::vector<engine::ObjectRef<CommonAdditionalCollider>> explosions;
    std::vector<engine::ObjectRef<engine::ParticleSystem>> explosionPerticless;
};

class AttackSkillBalloon final : public AttackSkillObject,
                                 public engine::ITriggerEnter2DHandler,
                                 public engine::ICollisionEnter2DHandler {
  public:
    // Positions in the versatile parameters of each pattern's sub-effect.
    enum class VersatileIndex : int { LotWeight = 0, Bounciness = 1 };
    static constexpr float FadeSecond = 0.5f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int pattern, OnDisappeared onDisappeared);
    void Reset() override;
    void Release() override;
    void Play() override;
    void PauseIn() override;
    void PauseOut() override;
    void Disappear() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // A blast collider's entering contact.
    void OnHitExposion(engine::Collider2D& other);

    bool IsEvolved() const;
    // RepeatHitFrame / 60 x the enemies the blasts have touched so far (seconds).
    float ChainExplosionIntervalSec() const;
    int CurrentPattern() const { return currentPattern; }
    bool CanBodyHit() const { return canBodyHit; }
    int ExplosionContacts() const { return static_cast<int>(explosionDamageQueue.size()); }

    // Template fields.
    engine::ObjectRef<engine::Rigidbody2D> rig;
    std::vector<engine::ObjectRef<AttackSkillBalloonPatternUnit>> patternUnits;

  protected:
    void FixedUpdate() override;

  private:
    AttackSkillBalloonPatternUnit* Pattern() const;
    void HideAll();
    void SwitchPattern(int pattern);
    void PlayOwnSound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) const;
    engine::Task<void> HitAsync(bool willDestory, engine::CancellationToken cancel);
    engine::Task<void> ExplosionAsync(engine::CancellationToken cancel);
    void OnExloption(EnemyObject& enemy);
    engine::Task<void> DelayExplosionDamage(engine::ObjectRef<EnemyObject> enemy, float delaySec,
                                            engine::CancellationToken cancel);
    void ExplosionDamageCore(EnemyObject& enemy);
    engine::Task<void> WaitForLifeEndAsync(engine::CancellationToken cancel);
    engine::Task<void> DisappearAsync(engine::CancellationToken cancel);

    int currentPattern = 0;
    // Every enemy the blasts touched in this lending, in order (only the count is read).
    std::vector<engine::ObjectRef<EnemyObject>> explosionDamageQueue;
    std::vector<engine::CancellationTokenSource> delayDamageCancellations;
    float aliveFrame = 60.0f;
    bool canBodyHit = true;
    // The explosions started by body contacts run under it; the life end cancels it.
    engine::CancellationTokenSource hitCancelation;
    engine::CancellationTokenSource hitLinkedCancelation;
    // An evolved balloon's fade has begun.
    bool fading = false;
};
