#pragma once
// The balloon's process (Balloon, EvolvedBalloon). Each cycle begins at a frame update, waits
// until an attack is possible, reads SkillNum once and releases that many balloons RepeatTime
// apart, each of a pattern drawn by the weights of the row's sub-effects (their versatile
// position 0) and set up with that sub-effect's parameters: the first beside the owner (OffsetX
// on its facing side, OffsetY up), the others at random x on the bottom line of the walkable
// cells in the screen, 2 x their ScaleRate below it. CoolTime ends the cycle. The balloons play
// their own sounds.
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessBalloon final : public PlayerSkillProcessBase {
  public:
    // The first balloon's offset from the owner.
    enum class VersatileIndex : int { OffsetX = 0, OffsetY = 1 };

    static SkillProcessTable::Entry TableEntry();

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateBalloonLoopAsync(engine::CancellationToken cancel);
    // The n points of the bottom line of the walkable cells in the screen; none without a map or
    // a camera.
    static std::optional<std::vector<engine::Vector3>> SpawnLine(int n);
    engine::Vector3 FirstPosition(const Skill::LevelParams& params) const;
};
