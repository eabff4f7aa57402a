#pragma once
// The egg's objects.
// - AttackSkillEggDragon: the dragon's three particle systems inside an evolved egg (begin,
//   breathing, end), one shown at a time; a breath shows them in turn, each held until its time has
//   passed and the action pause is off.
// - AttackSkillEgg (AttackSkillEggSmall, AttackSkillEggMiddle, AttackSkillEggLarge,
//   AttackSkillEvolvedEgg, AttackAssistSkillEvolvedEgg): a body kept rolling at SpeedRate along
//   its throw by a VelocityKeeper, hitting through its damage collider by the common rule,
//   leaving after LifeTime (or with its owner's death). An evolved egg hatches again and again:
//   RollingSec after rolling on it waits for its owner's target, stops, turns its dragon to it and
//   breathes (the row's sub-effect 0 as a stationary object from the firing root of the target's
//   side), then rolls on along its throw. At its life's end it ends its last breath only while
//   that breath is still the lending it made.
#include <array>
#include <functional>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/map/VelocityKeeper.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class PlayerSkillProcesser;

class AttackSkillEggDragon final : public engine::Behaviour {
  public:
    enum class PerticleIndex : int { beginParticle = 0, bleathingParticle = 1, endParticle = 2 };

    void Setup();
    void SwitchParticle(PerticleIndex index);
    void SetActiveAll(bool active);
    // Mirrors the particles on x when flip.
    void FlipAll(bool flip);
    // isPaused: the action pause of the egg, which holds each stage on.
    engine::Task<void> BleathAsync(bool flip, float bleathingSec, std::function<void()> onHatched,
                                   std::function<void()> onBeinBleath, std::function<void()> onEndBleath,
                                   std::function<bool()> isPaused, engine::CancellationToken cancel);
    bool IsShown(PerticleIndex index) const;

    // Template fields.
    engine::ObjectRef<engine::ParticleSystem> beginParticle;
    engine::ObjectRef<engine::ParticleSystem> bleathingParticle;
    engine::ObjectRef<engine::ParticleSystem> endParticle;

  private:
    // Fixed steps until sec has passed and the pause is off.
    static engine::Task<void> HoldAsync(float sec, const std::function<bool()>& isPaused,
                                        engine::CancellationToken cancel);
    static float StartLifetimeOf(const engine::ObjectRef<engine::ParticleSystem>& particle);

    std::array<engine::ObjectRef<engine::ParticleSystem>, 3> particles;
};

class AttackSkillEgg final : public AttackSkillObject {
  public:
    void Setup(int playerId, PlayerSkillProcesser* skillProcesser, const ::Skill::LevelParams* param,
               float playerAttackPower, float playerShieldDamageRate, float angle, bool canDestroyByWall,
               OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    void ApplyVelocity();
    void StopVelocity();
    // The breath this egg lent last while it is still that lending; null otherwise.
    AttackSkillCommonStational* OwnBleath() const;
    int Hatchings() const { return hatchings; }

    // Template fields.
    engine::ObjectRef<engine::Rigidbody2D> rig;
    engine::ObjectRef<CommonAdditionalCollider> damageCollider;
    engine::ObjectRef<engine::ParticleSystem> eggParticle;
    engine::ObjectRef<AttackSkillEggDragon> dragon;
    engine::ObjectRef<engine::Transform> firingRootLeft;
    engine::ObjectRef<engine::Transform> firingRootRight;

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> DragonLifeAsync(engine::CancellationToken cancel);
    void LendBleath(engine::Vector3 position, float angle);
    void SetEggParticleActive(bool active);
    void PlayOwnSound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) const;

    const ::Skill::LevelParams* param = nullptr;
    // The last breath lent and the attack instance uid of that lending: a breath gone back to its
    // pool and lent again carries another.
    engine::ObjectRef<AttackSkillCommonStational> bleath;
    int bleathInstanceUid = 0;
    // Made in place at each set-up (a lend allocates nothing).
    std::optional<VelocityKeeper> velocityKeeper;
    engine::ObjectRef<PlayerSkillProcesser> skillProcesser;
    int hatchings = 0;
};
