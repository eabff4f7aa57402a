#pragma once
// A leaf in the evolved wood battle axe's stock (ESEWoodBattleAxeLeaf,
// ESEWoodBattleAxeDifferentColorLeaf): scaled to scaleRate, placed by its process with
// UpdatePosition, it hits staying enemies with attack power 0 (the least damage) through walls.
// It has no life time: it goes when the process shoots it, when its owner dies or is deactivated,
// or at an area or quest clear.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillWoodBattleAxeStockLeaf final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, engine::Transform* parentTransform,
               float scaleRate);
    void Play() override;
    void Reset() override;

    void UpdatePosition(engine::Vector3 position);
    engine::Vector3 GetPosition() const;
    float ScaleRate() const { return scaleRate; }
    engine::Transform* ParentTransform() const { return parentTransform.Get(); }

  private:
    engine::ObjectRef<engine::Transform> parentTransform;
    float scaleRate = 1.0f;
};
