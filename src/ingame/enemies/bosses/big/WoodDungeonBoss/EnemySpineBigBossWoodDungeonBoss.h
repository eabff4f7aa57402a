#pragma once
// The wood-dungeon map boss: the motion names of its attacks, and the quest-area uid of the spawner
// of its tentacles, read at set-up from its spawner row when that lists exactly one uid (0
// otherwise). Its death kills every living enemy of that spawner.
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"

class EnemySpineBigBossWoodDungeonBoss final : public EnemySpineBigBossBase {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossWoodDungeonBoss";
    static constexpr const char* IdleMotionName = "idle";
    static constexpr const char* JumpMotionName = "jump";
    static constexpr float JumpStartMotionFrame = 60.0f;
    static constexpr const char* JumpLandingMotionName = "jump_landing";
    static constexpr const char* RotatingBeamStartMotionName = "KAKUSAN0101";
    static constexpr const char* RotatingBeamLoopMotionName = "KAKUSAN0202";
    static constexpr const char* RotatingBeamEndMotionName = "KAKUSAN0303";
    static constexpr const char* SpAttackChargeStartMotionName = "syougekiha01";
    static constexpr const char* SpAttackChargeLoopMotionName = "syougekiha02";
    static constexpr const char* SpAttackChargeEndMotionName = "syougekiha03";

    bool Setup(const SetupParam& param) override;

    int TentacleQuestAreaUID() const { return tentacleQuestAreaUID; }
    void OnDeadEnemy();

  private:
    int tentacleQuestAreaUID = 0;
};
