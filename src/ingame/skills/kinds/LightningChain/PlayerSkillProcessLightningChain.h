#pragma once
// The lightning chain's process (LightningChain, EvolvedLightningChain). A cycle reads the
// parameters, then shoots SkillNum dragons RepeatTime apart (SkillNum read again before each); each
// shot waits until an attack is possible and a first target exists (the nearer of the nearest enemy
// and the nearest breakable), plays the start sound for this device's player and lends the form's
// dragon ForwardPositionOffset out of the owner's centre towards that target. CoolTime ends the
// cycle. The dragons run on their own; their versatile positions are read by them.
#include <optional>

#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/LightningChain/AttackSkillLightningChain.h"

class PlayerSkillProcessLightningChain final : public PlayerSkillProcessBase {
  public:
    enum class VarsatileIndex : int { ChainMax = 0, HitStopSec = 1, UntrackingSec = 2 };

    static SkillProcessTable::Entry TableEntry();

    // The nearer of the host's nearest enemy and nearest breakable as a chain target; none without.
    std::optional<AttackSkillLightningChain::ChainTargetInfo> GetFirstChainTargetInfo() const;

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateLoopAsync(engine::CancellationToken cancel);
};
