#pragma once
// The focus laser's process (FocusLaser, EvolvedFocusLaser). Once the quest is Gaming it places
// SkillNum light balls on the half circle behind its owner (90 to 270 degrees); each ball runs
// the attack loop itself and asks the process for the targets in range, the owner's nearest
// target and the lending of its lasers. Its balls (and their lasers) go with the process.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/FocusLaser/AttackSkillFocusLaser.h"

class PlayerSkillProcessFocusLaser final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int {
        LightBallOffsetX = 0,
        LightBallOffsetY = 1,
        LightBallScaleRate = 2,
        LaserCount = 3,
        LaserMaxRange = 4,
        HitEffectScale = 5,
        MinimumShotSec = 6,
    };
    struct ExtraParam {
        engine::Vector2 LightBallOffset;
        float LightBallScaleRate = 0.0f;
        int LaserCount = 0;
        float LaserMaxRange = 0.0f;
        float HitEffectScale = 0.0f;
        float MinimumShotFrame = 0.0f;
    };
    using TargetInfo = AttackSkillFocusLaser::TargetInfo;

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The ball's angle on the half circle for ball `index` of `count`.
    static float LightBallAngle(int index, int count);

    // Refills the list with the breakable objects, then the alive skill-target enemies, within the
    // radius of the centre; whether any was found.
    bool GetTargetInfoList(engine::Vector3 centerPosition, float limitRadius,
                           std::vector<std::shared_ptr<TargetInfo>>& targetInfoList) const;
    // The owner's skill target within the radius, or null.
    std::shared_ptr<TargetInfo> GetMostNearSkillTargetInfo(float limitRadius) const;
    // A laser lent and set up on the target, or null.
    AttackSkillFocusLaser* GenerateLaserSingle(std::shared_ptr<TargetInfo> targetInfo, float positionAngle,
                                               engine::CancellationToken cancellation);
    bool IsPossibleSkillAttack() const;

    const std::vector<engine::ObjectRef<AttackSkillFocusLaserLightBall>>& LightBalls() const {
        return generatedLightBallList;
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> GenerateLightBallAsync(engine::CancellationToken cancel);
    AttackSkillFocusLaserLightBall* GenerateLightBallSingle(float positionAngle);
    void DestroyLightBall();

    std::vector<engine::ObjectRef<AttackSkillFocusLaserLightBall>> generatedLightBallList;
};
