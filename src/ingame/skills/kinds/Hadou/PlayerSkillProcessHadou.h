#pragma once
// The wave shot's process (Hadou, EvolvedHadou): each cycle fires SkillNum waves (read again
// before each) straight along the owner's last move direction, not at an enemy, from
// ForwardPositionOffset ahead of its centre, RepeatTime apart, then waits CoolTime; both waits pass
// at least one fixed step. A wave is a plain common bullet. The start sound plays as a one-shot
// for this device's player only.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessHadou final : public PlayerSkillProcessBase {
  public:
    static SkillProcessTable::Entry TableEntry();

    // Lends the wave (evolved when normal-evolved) at the position and sets it up as a plain shot.
    void SetupHadou(engine::Vector3 shotPosition, float shotAngle);

  protected:
    void Start() override;

  private:
    engine::Task<void> HadouLoopAsync(engine::CancellationToken cancel);
};
