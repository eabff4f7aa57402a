#pragma once
// The blaze's process (Blaze; HellFire throws the evolved balls). Each cycle waits until an attack
// is possible, reads SkillNum once and throws that many balls from the owner's centre, RepeatTime
// apart: the first at the nearest enemy (its angle kept as firstAngle), each later one 360 / n
// degrees on, so a cycle covers the circle. A throw that finds no attack possible lends nothing but
// keeps its wait; CoolTime ends the cycle. The throw sound plays for this device's player only.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessBlaze final : public PlayerSkillProcessBase {
  public:
    // Sub-effect 0: the fire a ball leaves where it lands.
    enum class SubEffectIndex : int { DamageLoad = 0 };

    static SkillProcessTable::Entry TableEntry();

    void SetupBlaze(engine::Vector3 centerPosition, float angle);
    float FirstAngle() const { return firstAngle; }

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);

    float firstAngle = 0.0f;
};
