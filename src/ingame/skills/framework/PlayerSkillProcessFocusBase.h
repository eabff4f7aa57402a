#pragma once
// What the focus lasers' and the focus heals' processes share: once the quest is Gaming, SkillNum
// light balls on the half circle behind the owner (90 to 270 degrees), each running its own loop;
// the balls (and their beams) go with the process.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillFocusBeamBase.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessFocusBase : public PlayerSkillProcessBase {
  public:
    // The versatile positions both kinds read.
    enum class VersatileIndex : int {
        LightBallOffsetX = 0,
        LightBallOffsetY = 1,
        LightBallScaleRate = 2,
        LaserCount = 3,
        LaserMaxRange = 4,
        HitEffectScale = 5,
        MinimumShotSec = 6,
    };
    struct FocusParam {
        engine::Vector2 LightBallOffset;
        float LightBallScaleRate = 0.0f;
        int LaserCount = 0;
        float LaserMaxRange = 0.0f;
        float HitEffectScale = 0.0f;
        float MinimumShotFrame = 0.0f;
    };
    // The table rows of those positions, the start of each kind's entry.
    static std::vector<SkillProcessTable::VersatilePosition> FocusVersatilePositions();
    // Those positions of the row (zeros without versatile parameters).
    static void ReadFocusParam(const Skill::LevelParams& levelParams, FocusParam& param);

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
