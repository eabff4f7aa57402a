#pragma once
// The pineapple wand's bullet (ESPineappleWandBullet, ESEPineappleWandBullet): a common bullet that
// flies straight, ends at walls, at its last allowed hit or after its life time (not with its
// owner's death) and calls the process's handler when it ends; its graphics child offsetTransform
// turns by rotationDegreePerFrame each unpaused fixed step (0: no spin, negative: clockwise). The
// trails of alphaParticles take the base alpha.
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class EquipmentSkillPineappleWandBullet final : public AttackSkillCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, float rotationDegreePerFrame,
               OnDisappeared onDestroyCallback);
    void Reset() override;
    void Play() override;

    float RotationDegreePerFrame() const { return rotationDegreePerFrame; }

    // Template field: the child carrying the spinning graphics.
    engine::ObjectRef<engine::Transform> offsetTransform;

  private:
    engine::Task<void> RotationBuleltLoopAsync(engine::CancellationToken cancel);

    float rotationDegreePerFrame = 0.0f;
};
