#pragma once
// The bound bubble's objects.
// - AttackSkillBoundBubble (AttackSkillBoundBubble, AttackSkillEvolvedBoundBubble,
//   AttackAssistSkillEvolvedBoundBubble): a solid body kept at SpeedRate by a VelocityKeeper along
//   its bounces, turned each fixed step to its velocity; it stands still in the action pause. A
//   solid contact runs the common hit rule and squashes it to half its width for 6 action frames
//   (an assist-evolved bubble does not squash) before its bounce sound. After LifeTime frames an
//   evolved bubble bursts into its bomb (the row's sub-effect 0) with the bomb sound; then it
//   leaves. Its body's bounciness is the template's.
// - AttackSkillBoundBubbleBomb (AttackSkillEvolvedBoundBubbleBomb,
//   AttackAssistSkillEvolvedBoundBubbleBomb): the common object, hitting on entering contacts with
//   its damage angle from its position, until its LifeTime ends.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Task.h"
#include "ingame/map/VelocityKeeper.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillBoundBubble final : public AttackSkillObject, public engine::ICollisionEnter2DHandler {
  public:
    // The squash at a bounce: 1000 / 10000 s.
    static constexpr int collapseTime = 1000;
    static constexpr float CollapseFrames = collapseTime / 10000.0f * 60.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    engine::Vector3 OriginalScale() const { return originalScale; }

    // Template fields: the body and its bounciness.
    engine::ObjectRef<engine::Rigidbody2D> rig;
    float bounciness = 1.0f;

  protected:
    void FixedUpdate() override;

  private:
    using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

    engine::Task<void> HitEffect(engine::CancellationToken cancel);
    // The sound of the moment in the order normal-evolved, assist-evolved, other.
    void PlayFormSound(SoundKind normalEvolved, SoundKind assistEvolved, SoundKind other) const;
    void GenerateBomb();

    // Made in place at each set-up (a lend allocates nothing).
    std::optional<VelocityKeeper> velocityKeeper;
    float bkXscale = 0.0f;
    engine::Vector3 originalScale;
};

class AttackSkillBoundBubbleBomb final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, OnDisappeared onDestroy);
};
