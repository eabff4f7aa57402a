#pragma once
// The stone skill's process (Stone; EvolvedMeteor throws meteors, AssistEvolvedStone iron balls):
// each cycle throws SkillNum stones (read again before each) RepeatTime apart, then waits
// CoolTime; a throw is skipped, its wait kept, while no attack is possible. A stone leaves the
// owner's centre with a horizontal speed drawn from [-0.05, 0.05] (the engine's generator). The
// throw sound of the form plays for this device's player only.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillStone;

class PlayerSkillProcessStone final : public PlayerSkillProcessBase {
  public:
    static constexpr float MaxHorizontalSpeed = 0.05f;

    static SkillProcessTable::Entry TableEntry();

    void SetupStone(engine::Vector3 centerPosition, float horizontalSpeed);
    void SetupMeteor(engine::Vector3 centerPosition, float horizontalSpeed);
    void SetupAssistSkillIronBall(engine::Vector3 centerPosition, float horizontalSpeed);

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);
    void Throw(AttackSkillStone* stone, float horizontalSpeed);
};
