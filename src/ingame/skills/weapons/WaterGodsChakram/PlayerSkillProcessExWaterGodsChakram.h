#pragma once
// The water gods chakram (ExWaterGodsChakram 123, EvolvedExWaterGodsChakram 124). A cycle waits
// until an attack is possible, reads the parameters, waits for a target at any distance and throws
// SkillNum chakrams RepeatTime apart at it, their arcs alternating sides from the left one on (a
// throw whose target is gone ends the volley); CoolTime ends it. The evolved kind carries a puppet
// on each chakram, under its rarity buff lays water roads along the flight (sub-effect WaterRoad),
// and runs a second loop of rings of small chakrams (sub-effect SmallBullet) that hover by the
// owner, then fly out.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillExWaterGodsChakramBullet.h"

class PlayerSkillProcessExWaterGodsChakram final : public PlayerSkillProcessBase {
  public:
    struct ExtraParam {
        float ArcHeight = 0.0f;
        float PuppetScaleRate = 0.0f;
    };
    struct SmallBulletExtraParam {
        float StopSeconds = 0.0f;
        int ShotNum = 0;
        bool IsEnableWallHitBounce = false;
    };
    // Positions in the evolved row's sub-effects.
    enum class EvolvedSubEffectIndex : int { SmallBullet = 0, WaterRoad = 1 };
    // Positions in the level rows' versatile parameters.
    enum class VersatileIndex : int { ArcHeight = 0, PuppetScaleRate = 1 };
    enum class SmallBulletVersatileIndex : int { StopSeconds = 0, ShotNum = 1, IsEnableWallHitBounce = 2 };
    enum class WaterRoadVersatileIndex : int { IntervalDistance = 0 };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateBulletExtraParam(const Skill::LevelParams& levelParams, bool isEvolved);
    static SmallBulletExtraParam CreateSmallBulletExtraParam(const Skill::LevelParams& levelParams);
    // The water road's interval distance (units).
    static float CreateWaterRoadExtraParam(const Skill::LevelParams& levelParams);
    // The shot angle (degrees) of small chakram `bulletIndex` of a ring of `shotNum`.
    static float SmallBulletAngle(int bulletIndex, int shotNum);

    bool IsEffectiveMaxRarityBuff() const;

    // Called back by a chakram every IntervalDistance of its flight: one road piece there.
    void GenerateWaterRoad(const Skill::LevelParams& waterRoadAttackParam, engine::Vector3 centerPosition);

  protected:
    void Start() override;

  private:
    using TargetInfo = EquipmentSkillExWaterGodsChakramBullet::TargetInfo;

    engine::Task<void> AttackMainLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> SmallBulletGenerateLoopAsync(engine::CancellationToken cancel);
    void GenerateChakramBullet(const TargetInfo& firstTargetInfo, float acrHeight, bool invertArcDirection,
                               const Skill::LevelParams* waterRoadAttackParam, float puppetScaleRate);
    void GenerateSmallBullet(int bulletIndex, const Skill::LevelParams& smallBulletAttackParam,
                             engine::Vector3 startPosition, float shotAngle, float stopSeconds,
                             bool isEnableWallHitBounce);
};
