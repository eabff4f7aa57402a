#pragma once
// The myconide's spore shot (kind 474): set up from the row, then given its flight length. It
// moves in its own per-frame update (skipped while the action is paused), which and the base's
// fixed step both add the enemy clock to its timer; on landing it makes (does not lend) a
// myconide blast at its position with its hit values and ends. A player hit is the base's: damage
// as a shot, the shot gone unless penetrating, no blast.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

class EnemyAttackMyconideBullet : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackMyconideBullet";

    void SetLength(float length);
    const LobbedArc& Arc() const { return arc; }

    engine::Transform* imageObject = nullptr;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Land();

    LobbedArc arc;
};
