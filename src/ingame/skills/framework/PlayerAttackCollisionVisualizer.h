#pragma once
// The debug collision display of one player attack object. No battle object makes it; its display
// operations have no effect.
#include "engine/object/ObjectRef.h"
#include "ingame/skills/framework/ISkillAttackCollisionVisualizable.h"

class AttackSkillObject;

class PlayerAttackCollisionVisualizer final : public AttackCollisionVisualizer,
                                              public ISkillAttackCollisionVisualizable {
  public:
    explicit PlayerAttackCollisionVisualizer(AttackSkillObject& attackSkillObject);

    void VisiblePlayerAttackCollision(int) override {}
    void RemoveVisualizer() override {}
    void VisibleEnemyAttackCollision(bool) {}
    void VisibleCollision(engine::GameObject&, bool) {}
    // The object shown; none once it is gone.
    AttackSkillObject* AttackObject() const;

  private:
    engine::ObjectRef<AttackSkillObject> attackSkillObject;
};
