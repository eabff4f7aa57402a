#pragma once
// The debug view of an enemy attack's hit area, and the view the battle objects make: one that
// shows nothing.
class IEnemyAttackCollisionVisualizable {
  public:
    virtual ~IEnemyAttackCollisionVisualizable() = default;
    virtual void VisibleEnemyAttackCollision(bool isVisible) = 0;
};

class EnemyAttackCollisionVisualizerNull final : public IEnemyAttackCollisionVisualizable {
  public:
    void VisibleEnemyAttackCollision(bool) override {}
    void VisiblePlayerAttackCollision(bool) {}
};
