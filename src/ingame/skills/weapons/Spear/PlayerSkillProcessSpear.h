#pragma once
// The spear weapon's process (ExSpear, ExEvolvedSpear, ResonanceSkillExSpear), its form fixed at
// the start:
// - normal: a thrust that follows the owner's centre and facing, with SkillNum fire balls of the
//   Ball sub-effect circling the owner; the next cycle waits for both and CoolTime;
// - evolved: a beam thrust with the owner's speed boost, fire balls (or, under the gods-rare buff,
//   the flame wheel), a fire road laid every 1.0 the owner travels while the thrust lasts, then
//   the beam explosion in front of the owner;
// - resonance: fire balls only, each followed by a released ball.
// A missing sub-effect skips its piece. Sounds play for this device's player only; the fire-road
// sound marks the first road piece after the owner stood still for 30 action frames.
#include <memory>

#include "audio/AudioKinds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class EquipmentSkillSpearBallAttack;
class EquipmentSkillSpearSlashAttack;

class PlayerSkillProcessSpear final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int {
        EffectSpeedRate = 0,
        KnockbackLimitationCount = 1,
        PlayerBoostRate = 2,
        PlayerBoostSec = 3,
    };
    enum class FlameWheelVersatileIndex : int { ShotStartDelaySecond = 0, RotationSpeedRate = 1 };
    enum class SubEffecctIndex : int {
        Ball = 0,
        ReleasedBall = 1,
        DamageRoad = 2,
        BeamExplosion = 3,
        FlameWheelRotating = 4,
        FlameWheelBullet = 5,
    };

    struct ExtraParam {
        float EffectSpeedRate = 0.0f;
        int KnockbackLimitationCount = 0;
        float PlayerBoostRate = 0.0f;
        float PlayerBoostSec = 0.0f;
    };
    struct FlameWheelExtraParam {
        float ShotStartDelaySecond = 0.0f;
        float RotationSpeedRate = 0.0f;
    };

    // The owner's centre plus shotOffset along its last move direction.
    class PlayerPositionTrackable final : public AttackSkillCommonBase::IPlayerPositionTrackable {
      public:
        explicit PlayerPositionTrackable(float offset) : shotOffset(offset) {}
        engine::Vector3 GetAttackPosition(const Player& player) override;

        float shotOffset;
    };
    // The owner's last move angle about the screen axis.
    class PlayerRotationTrackable final : public AttackSkillCommonBase::IPlayerRotationTrackable {
      public:
        engine::Quaternion GetAttackRotation(const Player& player) override;

      private:
        engine::Quaternion cachedRotation = engine::Quaternion::identity;
    };

    static constexpr float damageRoadInterval = 1.0f;
    static constexpr float RoadSoundStillFrames = 30.0f;

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static FlameWheelExtraParam CreateFlameWheelExtraParam(const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();

    // The handler a vanishing ball calls (evolved under the legend-rare buff, resonance): lends the
    // released ball from the ball's angle and radius.
    void GenerateReleasedBall(EquipmentSkillSpearBallAttack& ballAttack);

    bool IsEffectiveRarityBuff_LegendRare() const;
    bool IsEffectiveRarityBuff_GodsRare() const;
    float DamageRoadTriggerCount() const { return damageRoadTriggerCount; }
    float StopCounter() const { return stopCounter; }
    bool IsActiveDamageRoad() const { return isActiveDamageRoad; }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    struct ThrustSound;
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

    const Skill::LevelParams* SubEffect(SubEffecctIndex index) const;
    void PlayCurrentPlayerSound(Sound kind);
    std::shared_ptr<ThrustSound> PlayThrustSound(Sound kind);
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> NormalAttackAsync(engine::CancellationToken cancel);
    engine::Task<void> EvolvedAttackAsync(engine::CancellationToken cancel);
    engine::Task<void> WaitSlashAttackEndAsync(float effectSpeedRate, int knockBackLimitationCount,
                                               std::shared_ptr<ThrustSound> thrustSound,
                                               engine::CancellationToken cancel);
    EquipmentSkillSpearSlashAttack* GenerateSlashAttack(float effectSpeedRate, int knockBackLimitationCount,
                                                        int thurstSoundPlayerListIndex);
    engine::Task<void> WaitRollingBallEndAsync(engine::CancellationToken cancel);
    EquipmentSkillSpearBallAttack* GenerateFireBallAttack(const Skill::LevelParams& ballParam, float angle);
    engine::Task<void> DamageRoadLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> DamageRoadGenerationLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> DamageRoadPlaySoundLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> WaitExplosionAttackEndAsync(engine::CancellationToken cancel);
    engine::Task<void> WaitForFlameWheelAttackEndAsync(engine::CancellationToken cancel);
    void GenerateFlameWheelAttack(const Skill::LevelParams& rotating, const Skill::LevelParams& bullet,
                                  const FlameWheelExtraParam& extra);
    engine::Task<void> WeaponResonanceMainAsync(engine::CancellationToken cancel);

    std::shared_ptr<ThrustSound> lastThrustSound;
    std::shared_ptr<PlayerPositionTrackable> slashPosition;
    std::shared_ptr<PlayerRotationTrackable> slashRotation;
    float damageRoadTriggerCount = 0.0f;
    engine::Vector3 previousPlayerPosition;
    bool isActiveDamageRoad = false;
    float stopCounter = 0.0f;
};
