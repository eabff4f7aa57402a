#pragma once
// The snow-mountain map boss: the motion names of its attacks, and the quest-area uids of the
// spawners of its red, green and yellow crystals and its geysers, read at set-up from its spawner
// row when that lists exactly four uids (all 0 otherwise). Its death kills every living enemy of
// those spawners. The preload refuses a uid above 0 that names no spawner of the boss's map.
#include <optional>
#include <string>

#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"

class EnemySpineBigBossSnowMountainBoss final : public EnemySpineBigBossBase {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossSnowMountainBoss";
    static constexpr const char* IdleMotionName = "idle";
    static constexpr const char* WalkMotionName = "walk";
    static constexpr const char* JumpMotionName = "jump";
    static constexpr float JumpMotionWaitFrame = 34.0f;
    static constexpr const char* JumpLandingMotionName = "jump_landing";
    static constexpr const char* SpAttackChargeStartMotionName = "07HISSATU01";
    static constexpr const char* SpAttackChargeLoopMotionName = "07HISSATU02";
    static constexpr const char* SpAttackChargeEndMotionName = "07HISSATU03";

    bool Setup(const SetupParam& param) override;
    // Each of the four uids above 0 is the quest_area_uid of one of the map's spawner rows.
    static std::optional<std::string> CheckSpawner(const KorvoMasterData::MasterEnemySpawner& spawner,
                                                   const BossSpawnerRows& mapSpawners);

    int RedCrystalQuestAreaUID() const { return redCrystalQuestAreaUID; }
    int GreenCrystalQuestAreaUID() const { return greenCrystalQuestAreaUID; }
    int YellowCrystalQuestAreaUID() const { return yellowCrystalQuestAreaUID; }
    int GeyserQuestAreaUID() const { return geyserQuestAreaUID; }

    // The living enemies of the four spawners (those of uid above 0) self-destruct.
    void OnDeadEnemy();

  private:
    int redCrystalQuestAreaUID = 0;
    int greenCrystalQuestAreaUID = 0;
    int yellowCrystalQuestAreaUID = 0;
    int geyserQuestAreaUID = 0;
};
