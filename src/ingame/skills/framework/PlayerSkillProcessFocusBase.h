#pragma once
// What the focus lasers' and the focus heals' processes share: once the quest is Gaming, SkillNum
// light balls on the half circle behind the owner (90 to 270 degrees), each running its own loop;
// the balls (and their beams) go with the process.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillFocusBeamBase.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"

class PlayerSkillProcessFocusBase : public PlayerSkillProcessBase {
  public:
    // The ball's angle on the half circle for ball `index` of `count`.
    static float LightBallAngle(int index, int count);

    const std::vector<engine::ObjectRef<AttackSkillFocusLightBallBase>>& LightBalls() const {
        return generatedLightBallList;
    }
    bool IsPossibleSkillAttack() const;

  protected:
    void OnDestroy() override;

    // Waits for Gaming, then lends the balls; OnLightBallsMade runs once they are out.
    engine::Task<void> GenerateLightBallAsync(engine::CancellationToken cancel);
    virtual AttackSkillFocusLightBallBase* GenerateLightBallSingle(float positionAngle) = 0;
    virtual void OnLightBallsMade() {}
    virtual void DestroyLightBall();

  private:
    std::vector<engine::ObjectRef<AttackSkillFocusLightBallBase>> generatedLightBallList;
};
