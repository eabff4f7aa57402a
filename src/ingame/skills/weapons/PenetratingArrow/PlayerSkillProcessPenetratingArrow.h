#pragma once
// The penetrating arrow (ExPenetratingArrow 34, ExEvolvedPenetratingArrow 35 and the resonance
// form ResonanceSkillExPenetratingArrow 162). A cycle reads the parameters, waits until an attack is
// possible and shoots SkillNum volleys RepeatTime apart: ShotNum arrows, ShotIntervalSecInWind
// seconds apart, appearing one after another on an arc of ShotSpawnerWideDegree degrees (in integer
// steps from its start) ShotSpawnerDistance x ScaleRate around the owner, centred on the nearest
// target, each flying at the target from its own point; the evolved form ends the cycle with the big
// arrow (sub-effect Big); CoolTime follows. With the buffs read at the start, the evolved form also
// drops random rains (sub-effect Rain: SkillNum patches within RangeRate of the owner, legend-rare)
// and target-following rains (sub-effect TargetFollowArrowRain over the targets within RangeRate,
// nearest first, gods-rare). The resonance form only drops random rains.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObjectSkillTargetInfo.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class EquipmentSkillPenetratingArrow;
class EquipmentSkillPenetratingTargetFollowArrowRain;

class PlayerSkillProcessPenetratingArrow final : public PlayerSkillProcessBase {
  public:
    using TargetInfo = AttackSkillObject::SkillTargetInfo;
    enum class VersatileIndex : int {
        ShotNum = 0,
        ShotSpawnerWideDegree = 1,
        ShotSpawnerDistance = 2,
        ShotIntervalSecInWind = 3,
    };
    struct ExtraParam {
        int ShotNum = 0;
        int ShotSpawnerWideDegree = 0;
        float ShotSpawnerDistance = 0.0f;
        float ShotIntervalSecInWind = 0.0f;
    };
    enum class SubEffecctIndex : int { Big = 0, Rain = 1, TargetFollowArrowRain = 2 };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The offset in degrees of arrow `index` of a volley (of ShotNum) from the direction of the
    // target.
    static float ShotOffset(const ExtraParam& extra, int index);
    // Each target in order repeated count / targets times, the first count % targets once more.
    static std::vector<TargetInfo> DistributeArrowRainTarget(int generateArrowRainCount,
                                                             const std::vector<TargetInfo>& targetInfoList);
    // Ascending squared distance of the targets' positions from the base position.
    static void SortTargetInfoListByDistance(engine::Vector3 basePosition,
                                             const std::vector<TargetInfo>& targetInfoList,
                                             std::vector<TargetInfo>& sortedTargetInfoList);

    // Refills the list with the breakable objects within the radius (boundary in), then the alive
    // targetable enemies of the current map strictly inside it (every one for a radius of 0 or
    // less); whether it holds any. False once the process is destroyed.
    bool GetTargetInfoList(engine::Vector3 centerPosition, float limitRadius, std::vector<TargetInfo>& list);
    bool IsEffectiveRarityBuff_LegendRare() const;
    bool IsEffectiveRarityBuff_GodsRare() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> ShotLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> NormalShotAsync(const Skill::LevelParams& params, engine::CancellationToken cancel);
    engine::Task<void> EvolvedShotAsync(const Skill::LevelParams& params, engine::CancellationToken cancel);
    engine::Task<void> ShotWideAsync(const Skill::LevelParams& params, engine::CancellationToken cancel);
    engine::Task<void> ArrowRainLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> WeaponResonanceMainAsync(engine::CancellationToken cancel);
    // The random rains, testing whether an attack is possible at the timing's passes.
    engine::Task<void> RandomRainLoopAsync(engine::PlayerLoopTiming timing, engine::CancellationToken cancel);
    engine::Task<void> TargetFollowArrowRainAttackAsync(engine::CancellationToken cancel);
    EquipmentSkillPenetratingArrow* ShotSingle(engine::Vector3 position, float angle);
    EquipmentSkillPenetratingArrow* ShotBig(engine::Vector3 position, float angle);
    EquipmentSkillPenetratingTargetFollowArrowRain* GenerateTargetFollowArrowRain(
        const Skill::LevelParams& arrowRainLevelParams, const TargetInfo& targetInfo);
    engine::Vector3 RainPoint(const Skill::LevelParams& rain) const;

    std::vector<TargetInfo> targetInfoList;
    std::vector<TargetInfo> sortedTargetInfoList;
    bool destroyed = false;
};
