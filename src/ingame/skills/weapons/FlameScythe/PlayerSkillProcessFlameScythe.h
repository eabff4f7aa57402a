#pragma once
// The flame scythe (FlameScythe 82, EvolvedFlameScythe 83). A cycle waits until an attack is
// possible, reads the parameters and throws SkillNum scythes RepeatTime apart, each from
// ForwardPositionOffset out of the owner's centre at the nearest target (a cycle whose target is
// gone drops its other shots); CoolTime ends it. The evolved kind throws the big scythe and, with
// the legend-rare buff tested at each shot, after it the bonus sub-effect's SkillNum small scythes,
// each BonusScytheStartDelay seconds after the last and re-aimed (the last angle without a target).
// An evolved process started with the gods-rare buff also raises the ring sub-effect's SkillNum
// rotating scythes 360 / SkillNum degrees apart whenever an attack is possible, waits until all have
// disappeared, then the ring's CoolTime. Destroying the process takes its ring away.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class EquipmentSkillEvolvedFlameScytheRotatingScythe;

class PlayerSkillProcessFlameScythe final : public PlayerSkillProcessBase {
  public:
    // What each scythe is handed: the wait before a bonus scythe (seconds; 0 for the main one) and
    // the speed inside a boss (units a second).
    struct ExtraParam {
        float BonusScytheStartDelay = 0.0f;
        float BossHittingSpeed = 0.0f;
    };
    // Positions in the level rows' versatile parameters.
    enum class VersatileIndex : int { BossHittingSpeed = 0 };
    // Positions in the bonus scythes' sub-effect row.
    enum class EvolvedVersatileIndex : int { BonusScytheStartDelay = 0, BossHittingSpeed = 1 };
    // Positions in the evolved row's sub-effects.
    enum class EvolvedSubEffecctIndex : int { BonusScythe = 0, RotatingScythe = 1 };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateMainExtraParam(const Skill::LevelParams& levelParams);
    static ExtraParam CreateEvolvedSubExtraParam(const Skill::LevelParams& levelParams);

    // The angle in degrees from the owner's centre to the position (0 without an owner).
    float CalcShotAngle(engine::Vector3 targetPosition) const;
    bool IsEffectiveRarityBuff_LegendRare() const;
    bool IsEffectiveRarityBuff_GodsRare() const;
    const std::vector<engine::ObjectRef<EquipmentSkillEvolvedFlameScytheRotatingScythe>>&
    GeneratedRotatingScytheList() const {
        return generatedRotatingScytheList;
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> GeneraterScytheLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateRotatingScytheLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> ThrowBonusScythesAsync(const Skill::LevelParams& bonusParams, float& currentAngle,
                                              engine::CancellationToken cancel);
    void ThrowScythe(IngameManagerDefs::LoadedObjects kind, const Skill::LevelParams& params,
                     ExtraParam extra, float angle);
    EquipmentSkillEvolvedFlameScytheRotatingScythe* GenerateRotatingScythe(
        const Skill::LevelParams& rotatingScytheLevelParams, float positionAngle);
    void DisappearRotatingScythes();

    std::vector<engine::ObjectRef<EquipmentSkillEvolvedFlameScytheRotatingScythe>>
        generatedRotatingScytheList;
};
