#pragma once
// The spawning of one enemy spawner: the plan of its plays drawn at setup, its activation (by
// wave, by a human player inside a circle, or when another spawner's enemies are all killed or
// all gone, or from another device's published stamp), the count it wants at each step (a ramp
// over the work time, or a count kept alive for a duration), where each enemy appears and with
// which coin and heal rewards. Times are 60 Hz frames; offsets are map units relative to the map
// object.
//
// Every draw comes from the spawner's own MyRandom, in a fixed order (the plan; per enemy the
// position, then coin, heal and an unused tap-item draw, then the enemy's own setup draws), so
// every device of a room spawns alike from the same seed. The per-step work allocates nothing
// but the spawned enemies. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/core/AreaBoundsInt.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "masterdata/definitions/EnemySpawnerDefs.h"

namespace KorvoMasterData {
class MasterEnemy;
class MasterEnemySpawner;
}  // namespace KorvoMasterData
class IEnemySpawnerMapHost;
class EnemyObject;
class Player;

class EnemySpawnProcesser {
  public:
    enum class RectFrameAreaMode : int { None = 0, AllSide = 1, UpAndDownSide = 2, LeftAndRightSide = 3 };
    using AppearAreaType = EnemySpawnerDefs::AppearAreaType;

    // The first enemy of one play, which anchors child spawners.
    struct ParentEnemyInfo {
        int SpawnerId = 0;
        std::uint16_t EnemyId = 0;
        engine::Vector2 Offset;
        float Scale = 1.0f;
    };

    // The last 10 appear offsets of the current play; a candidate strictly closer than a radius to
    // one of them overlaps.
    class AppearOffsetHistory {
      public:
        static constexpr int maxHistory = 10;
        void Initialize();
        void Store(engine::Vector2 offset);
        bool CheckOverlap(engine::Vector2 offset, float radius) const;
        int StoreCount() const { return storeCount; }

      private:
        std::array<engine::Vector2, maxHistory> offsets{};
        int index = 0;
        int storeCount = 0;
    };

    static constexpr int overlapCheckCount = 3;
    // The spawner row's appear_type around a player and crowd_type of a normal crowd.
    static constexpr int kAppearTypePlayer = 2;
    static constexpr int kCrowdTypeNormalCrowd = 1;

    // The column of the row that the spawning cannot use, or none: an area, activate, crowd or
    // target type outside its enumeration, num_min_enemy above num_max_enemy, a repeat_count below
    // 1 on a self-spawning row, an enemy_id without an enemy row (enemy null).
    static const char* FindRefusedColumn(const KorvoMasterData::MasterEnemySpawner& row,
                                         const KorvoMasterData::MasterEnemy* enemy);

    // map: the map object the spawner belongs to (it outlives the spawner); enemy: the row's enemy.
    void Setup(IEnemySpawnerMapHost* map, int mapId, int spawnerId,
               const KorvoMasterData::MasterEnemySpawner& row, const KorvoMasterData::MasterEnemy& enemy,
               std::uint32_t seed);

    // --- Activation.
    // Until activated: the own condition (then the stamp is published) or another device's stamp.
    void CheckActivate();
    bool CheckActivateCondition() const;
    void ActivateSpanwer(std::int32_t timeStamp);
    bool IsActivated() const { return isActivated; }

    // --- Spawning.
    // One fixed step; dt is the enemy delta time.
    void Process(float dt);
    int CalcAppearEnemyCount() const;
    bool IsFinishPlayOnece() const;
    void UpdateTimer(float dt);
    void SetTimer(float frames) { timer = frames; }
    float Timer() const { return timer; }
    // Spawns one enemy at the map object's position plus the offset, ageFrames battle-clock frames
    // old; null when the map could not make it. Also called directly for spawners that other code
    // drives.
    EnemyObject* AppearEnemy(engine::Vector3 appearOffset, float ageFrames = 0.0f);
    // Shows and starts an enemy hidden behind its appear sign.
    static void PlayEnemy(EnemyObject& enemy);
    bool IsFinish() const { return isFinish; }

    // --- Position choice.
    engine::Vector3 GetSpawnOffset();
    bool IsCrowdMode() const;

    // --- Chance draws.
    bool Lot10000(int rate);
    int LotCoin();
    int LotHealPercent();
    bool LotTapItem();

    // --- Counters for the map.
    void AddKillCount(int count) { killCount += count; }
    void AddClearCount(int count) { clearCount += count; }
    bool IsAllKill() const { return killCount >= totalAppCount; }
    bool IsAllClear() const { return clearCount >= totalAppCount; }

    // True for a spawner activated by its wave's progress whose first enemy was due before
    // waveStartFrame frames of its wave (strictly).
    bool CheckPastActivateTime(float waveStartFrame) const;
    // The frames that have already passed in the wave when the area opens; 0 in network play,
    // where the room's server time gives the spawners their timers.
    void SetWavePastFrame(float frames);
    float WavePastFrame() const { return wavePastFrame; }
    float StartTime() const { return startTime; }

    // --- Queries.
    int GetQuestAreaUID() const;
    int GetSpawnerId() const { return SpawnerId; }
    bool IsSubjectToDefeatRateSpawner() const { return isSubjectToDefeatRate; }
    int GetTotalAppearEnemyForDefeatRate() const { return isSubjectToDefeatRate ? totalAppCount : 0; }
    int TotalAppCount() const { return totalAppCount; }
    // The enemies put on the map since the set-up.
    int AppearedCount() const { return appearedCount; }
    engine::Vector3 GetAppearPosition() const { return appearPosition; }
    float GetAppearMaxR() const { return appearMaxR; }
    AppearAreaType GetAappearAreaType() const;
    // None before that play's first enemy.
    const ParentEnemyInfo* GetParentEnemyInfo(int play) const;
    int PlayCount() const { return playCount; }
    int EnemyCount() const { return enemyCount; }
    const std::vector<int>& NumEnemyList() const { return numEnemyList; }
    const std::vector<int>& TargetPlayerIdList() const { return targetPlayerIdList; }
    float EnemyColliderSize() const { return enemyColliderSize; }
    const std::optional<EnemyShield>& ShieldInfo() const { return shieldInfo; }
    const std::vector<Player*>& CandidatePlayers() const { return tempPlayerList; }
    MyRandom& Random() { return myRandom; }

    const KorvoMasterData::MasterEnemySpawner* spawnerMaster = nullptr;
    int MapId = 0;
    int SpawnerId = 0;
    std::uint32_t RandomSeed = 0;

  private:
    void SetupSpawnDatas(std::uint32_t randomSeed);
    void RebuildCandidatePlayers();
    bool IsInsideCircle(engine::Vector3 position, engine::Vector3 center, float radius) const;
    void ShowWarning();
    void StartNextPlay();
    // The play whose plan a spawn uses: the current one, or play 0 once the plays are over.
    int PlanIndex() const;
    int PlannedCount() const;
    // Network play: the battle-clock frames since the next enemy of the play was due by the ramp,
    // at most those since the last Process or the activation stamp (a device back from the
    // background makes the enemies of those seconds at once, each as old as on the others); 0 in
    // solo play.
    float CatchUpAgeOfNextEnemy() const;

    // Position choice.
    engine::Vector3 LotCrowdCenter();
    engine::Vector3 LotAppearOffsetInCircle(engine::Vector3 base, float minR, float maxR);
    engine::Vector3 LotAppearOffsetInRect(engine::Vector3 base);
    engine::Vector3 LotAppearOffsetInRectFrameArea();
    engine::Vector3 CalcAppearOffsetOnCircumference(engine::Vector3 base);
    engine::Vector3 CalcAppearOffsetOnLine() const;
    float LotLimitedAngle();
    engine::Vector3 ParentOffset() const;
    float ParentInnerRadius() const;
    engine::Vector3 GetPlayerOffsetOnMap(const Player* player) const;
    Player* PlanTargetPlayer() const;
    template <class Draw>
    engine::Vector3 LotWithOverlapRetries(Draw draw);

    IEnemySpawnerMapHost* baseMapObject = nullptr;
    // The managers when the spawner was set up (the quest's managers outlive its spawners).
    ManagerHolder managers;
    const KorvoMasterData::MasterEnemy* enemyMaster = nullptr;
    MyRandom myRandom;
    std::uint16_t enemyId = 0;
    float enemyScale = 1.0f;
    float enemyColliderSize = 0.0f;

    float timer = 0.0f;
    float startTime = 0.0f;
    float workTime = 0.0f;
    float exponential = 1.0f;
    float warningTime = 0.0f;
    float cameraStartFrame = 0.0f;
    float wavePastFrame = 0.0f;
    float repeatCorrectionTime = 0.0f;
    std::int32_t activateTimeStamp = 0;
    std::int32_t lastProcessTimeStamp = 0;
    float framesSinceLastProcess = 0.0f;
    float currentKeepEnemyCountFrame = 0.0f;

    engine::Vector3 activatePosition;
    float activateR = 0.0f;
    engine::Vector3 effectiveAreaPosition;
    float effectiveAreaR = 0.0f;
    engine::Vector3 appearPosition;
    float appearMinR = 0.0f;
    float appearMaxR = 0.0f;
    engine::Vector2 appearRect;
    float appearRectRange = 0.0f;
    engine::Vector3 lineAppearEachOffset;
    int lineEnemyCount = 0;
    float crowdRadius = 0.0f;
    engine::Vector3 crowdCenter;

    std::vector<int> numEnemyList;
    std::vector<int> targetPlayerIdList;
    int totalAppCount = 0;
    bool isSubjectToDefeatRate = false;

    bool isActivated = false;
    bool isFinish = false;
    int enemyCount = 0;
    int appearedCount = 0;
    int playCount = 0;
    int killCount = 0;
    int clearCount = 0;
    bool isDisplayedWarning = false;
    bool isStartedCamearZoom = false;
    bool warnedEmptyCircumference = false;
    int cacheMaxInGameMapEnemies = 0;

    std::vector<std::optional<ParentEnemyInfo>> parentEnemyId;
    const ParentEnemyInfo* currentParentEnemyInfo = nullptr;
    EnemySpawnProcesser* parentProcesser = nullptr;
    std::vector<Player*> tempPlayerList;
    std::optional<AreaBoundsInt> moveAreaBounds;
    std::optional<EnemyShield> shieldInfo;
    int warningAppearSoundKind = 0;
    AppearOffsetHistory appearOffsetHistory;
};
