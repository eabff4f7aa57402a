#pragma once
// The whale of the evolved water crossbow under its gods-rare buff (ESEWaterCrossbowWhale): it keeps
// the offset it was lent at from its owner's centre, mirrored (a half turn about y) while the owner
// faces left, and whenever the owner can attack spouts a blow and its top from its blowhole through
// its process; the next spout waits for the lower blow to disappear and then the blow row's CoolTime.
// No life time: it goes with its process; its Disappear also ends the current blows.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillEvolvedWaterCrossbowWhalesBlow;
class PlayerSkillProcessWaterCrossbow;

class EquipmentSkillEvolvedWaterCrossbowWhale final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, PlayerSkillProcessWaterCrossbow* skillProcesser,
               const ::Skill::LevelParams* whalesBlowLevelParams, float whalesBlowHeight);
    void Reset() override;
    void Play() override;
    void Disappear() override;
    void FlipDirection(bool isForce);

    EquipmentSkillEvolvedWaterCrossbowWhalesBlow* GeneratedWhalesBlow() const {
        return generatedWhalesBlow.Get();
    }
    EquipmentSkillEvolvedWaterCrossbowWhalesBlow* GeneratedWhalesBlowTop() const {
        return generatedWhalesBlowTop.Get();
    }
    engine::Vector3 OffsetPosition() const { return offsetPosition; }

    // Template fields.
    engine::ObjectRef<engine::Transform> offsetTransform;
    engine::ObjectRef<engine::Transform> emitterTransform;

  private:
    engine::Task<void> SyncPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
    void DisappearBlows();

    engine::ObjectRef<PlayerSkillProcessWaterCrossbow> skillProcesser;
    const ::Skill::LevelParams* whalesBlowLevelParams = nullptr;
    float whalesBlowHeight = 0.0f;
    engine::Vector3 offsetPosition;
    ::Player::HorizontalDirection latestHorizontalDirection = ::Player::HorizontalDirection::Left;
    engine::ObjectRef<EquipmentSkillEvolvedWaterCrossbowWhalesBlow> generatedWhalesBlow;
    engine::ObjectRef<EquipmentSkillEvolvedWaterCrossbowWhalesBlow> generatedWhalesBlowTop;
};
