#pragma once
// The collision display of a player's attack object; the release flow shows nothing.
class ISkillAttackCollisionVisualizable {
  public:
    virtual ~ISkillAttackCollisionVisualizable() = default;
    virtual void VisiblePlayerAttackCollision(int playerId) = 0;
    virtual void RemoveVisualizer() = 0;
};

class PlayerAttackCollisionVisualizerNull final : public ISkillAttackCollisionVisualizable {
  public:
    void VisiblePlayerAttackCollision(int) override {}
    void RemoveVisualizer() override {}
};
