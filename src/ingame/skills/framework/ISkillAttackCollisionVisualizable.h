#pragma once
// The collision display of a player's attack object, and the one every attack object makes: it
// shows nothing.
#include "ingame/core/AttackCollisionVisualizer.h"

class ISkillAttackCollisionVisualizable {
  public:
    virtual ~ISkillAttackCollisionVisualizable() = default;
    virtual void VisiblePlayerAttackCollision(int playerId) = 0;
    virtual void RemoveVisualizer() = 0;
};

class PlayerAttackCollisionVisualizerNull final : public AttackCollisionVisualizer,
                                                  public ISkillAttackCollisionVisualizable {
  public:
    void VisiblePlayerAttackCollision(int) override {}
    void RemoveVisualizer() override {}
    void VisibleEnemyAttackCollision(bool) {}
};
