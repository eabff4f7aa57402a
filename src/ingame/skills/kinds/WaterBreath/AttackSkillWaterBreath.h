#pragma once
// One breath of the water breath (AttackSkillWaterBreath, AttackSkillEvolvedWaterBreath,
// AttackAssistSkillEvolvedWaterBreath): each fixed step (also in the pause) it stands
// ForwardPositionOffset in front of its owner's centre turned to the owner's last move angle, so it
// turns with its owner in the same step. Its collider is off for its first 40 action frames; it
// lives LifeTime frames (a breath shorter than 40 never hits) or until its owner dies, hitting by
// the common rule. For this device's player it plays its form's breath sound and fades that
// player out over 0.5 s when it ends; WaitForDisappearedTask completes then.
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillWaterBreath final : public AttackSkillCommonBase {
  public:
    static constexpr float ColliderEnableDelayFrame = 40.0f;
    static constexpr float SoundFadeOutSecond = 0.5f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, bool useStayingHit);
    void Reset() override;
    void Play() override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }
    KorvoAudioDefinition::InGamePlayerSound::Kind BreathSoundKind() const;
    int BreathSoundPlayerIndex() const { return breathSoundPlayerIndex; }
    bool IsColliderEnabled() const;

    // Template field: the breath's polygon trigger.
    engine::ObjectRef<engine::Collider2D> myCollider;

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> DelayColliderAsync(engine::CancellationToken cancel);
    void OnBreathDisappeared();
    void EnableCollider(bool enabled);

    engine::CompletionSource<> waitForDisappearedTaskSource;
    int breathSoundPlayerIndex = -1;
};
