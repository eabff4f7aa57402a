#pragma once
// The focus laser's process (FocusLaser, EvolvedFocusLaser): its light balls run the attack loop
// themselves and ask the process for the targets in range, the owner's nearest target and the
// lending of their lasers.
#include <memory>
#include <vector>

#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessFocusBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/FocusLaser/AttackSkillFocusLaser.h"

class PlayerSkillProcessFocusLaser final : public PlayerSkillProcessFocusBase {
  public:
    using ExtraParam = FocusParam;
    using TargetInfo = AttackSkillFocusLaser::TargetInfo;

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);

    // Refills the list with the breakable objects, then the alive skill-target enemies, within the
    // radius of the centre; whether any was found. Entries no laser holds are reused.
    bool GetTargetInfoList(engine::Vector3 centerPosition, float limitRadius,
                           std::vector<std::shared_ptr<TargetInfo>>& targetInfoList);
    // The owner's skill target within the radius, or null. Entries given back are reused.
    std::shared_ptr<TargetInfo> GetMostNearSkillTargetInfo(float limitRadius);
    // Takes an entry its holder lets go of, for reuse if nobody else holds it.
    void GiveBackTargetInfo(std::shared_ptr<TargetInfo> info);
    // A laser lent and set up on the target, or null.
    AttackSkillFocusLaser* GenerateLaserSingle(std::shared_ptr<TargetInfo> targetInfo, float positionAngle,
                                               engine::CancellationToken cancellation);

  protected:
    void Start() override;

  private:
    AttackSkillFocusLightBallBase* GenerateLightBallSingle(float positionAngle) override;
    // A target info of the spares, or a new one.
    template <class Target>
    std::shared_ptr<TargetInfo> ReusedTargetInfo(Target& target);

    std::vector<EnemyObject*> enemyBuffer;
    std::vector<std::shared_ptr<TargetInfo>> spareTargetInfos;
};
