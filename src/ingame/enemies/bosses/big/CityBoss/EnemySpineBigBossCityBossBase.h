#pragma once
// The base of the city bosses: the motion names and timings their attacks play, the bullet
// colours, and the spawn points of their random-bullet attack (read from the boss's spawn file,
// content/bosses/CityBossRandomBulletSpawn<Boss>.json, named on its template).
#include <functional>
#include <string>
#include <vector>

#include "ingame/enemies/bosses/big/CityBoss/CityBossRandomBulletSpawnSetting.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"

class EnemySpineBigBossCityBossBase : public EnemySpineBigBossBase {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossCityBossBase";
    using BulletColor = CityBossBulletColor;
    using BulletSpawnData = CityBossRandomBulletSpawnSetting::BulletSpawnData;

    static constexpr const char* IdleMotionName = "idle";
    static constexpr const char* WalkMotionName = "walk";
    static constexpr const char* DashMotionName = "tackle";
    static constexpr const char* JumpMotionName = "jump";
    static constexpr float JumpMotionWaitFrame = 34.0f;
    static constexpr const char* JumpLandingMotionName = "jump_landing";
    static constexpr const char* SpAttackChargeStartMotionName = "open_start";
    static constexpr const char* SpAttackChargeLoopMotionName = "open_loop";
    static constexpr const char* SpAttackChargeEndMotionName = "open_end";

    // The spawn file's name in the content's bosses/ folder, set on the template.
    std::string randomBuleltSpawnDataFile;
    // Called when a development view draws debug shapes; nothing in play.
    std::function<void()> DrawGizomosCallback;

    // The spawn points; the file is read on the first call (FormatError when it is malformed).
    const std::vector<BulletSpawnData>& RandomBuleltSpawnDatas();
    // The path of a spawn file of the content's bosses/ folder.
    static std::string SpawnFilePath(const std::string& fileName);

  private:
    CityBossRandomBulletSpawnSetting randomBuleltSpawnData;
    bool spawnDataRead_ = false;
};

class EnemySpineBigBossWaterCityBoss final : public EnemySpineBigBossCityBossBase {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossWaterCityBoss";
};

class EnemySpineBigBossWawterRareCityBoss final : public EnemySpineBigBossCityBossBase {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossWawterRareCityBoss";
};

class EnemySpineBigBossWoodCityBoss final : public EnemySpineBigBossCityBossBase {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossWoodCityBoss";
};
