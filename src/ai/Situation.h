#pragma once
// The snapshot every layer of the partner AI reads instead of asking the battle: the battle record
// (map, counts, waiting players), the partner's own record (stats, skills, body, target enemy)
// and the enemy prediction. SituationCollector fills it from the in-game managers at the task
// manager's fixed times; the records and their lists are created once and reused.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ai/ActorAITypes.h"
#include "engine/math/Vector3.h"
#include "ingame/catalogue/signs/AttackSignInfo.h"
#include "ingame/core/IDropItemObject.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

class MapObject;
class Player;
namespace engine {
class Transform;
}

class Situation {
  public:
    struct BattleIno {
        MapObject* CurrnetMapObject = nullptr;
        bool IsBossMapBattle = false;
        bool IsNetworkPlay = false;
        int BattleRemainTime = 0;
        bool IsLastMap = false;
        bool IsLastWave = false;
        int BossEnemyCount = 0;
        int CommonEnemyCount = 0;
        int EliteZakoCount = 0;
        int MiddleBossCount = 0;
        int MapBossCount = 0;
        int TotalEnemyCount = 0;
        int MostNearHealItemCount = 0;
        int MostNearTapItemCount = 0;
        int MostNearExpItemCount = 0;
        int MostNearSkillRouletteBoxCount = 0;
        int MostNearTapItemBoxCount = 0;
        int MostNearExpMagnetItemCount = 0;
        // The free items of each kind near this device's user, in the drop registry's order.
        std::vector<std::uint16_t> MostNearHealItemUUIDs;
        std::vector<std::uint16_t> MostNearTapItemUUIDs;
        std::vector<std::uint16_t> MostNearExpItemUUIDs;
        std::vector<std::uint16_t> MostNearExpMagnetItemUUIDs;
        std::vector<std::uint16_t> MostNearSkillRouletteBoxUUIDs;
        std::vector<std::uint16_t> MostNearTapItemBoxUUIDs;
        std::vector<int> WaitingForRevivePlayerIds;
        bool IsExistHealField = false;
        bool IsExistAreaClearTarget = false;
        // The magnets' distance limit (0: none), read once.
        std::optional<float> ExpMagnetItemCollectThresholdDistance;
        Player* LowestHPRemainRatePlayer = nullptr;
        void Reset();
    };
    struct Stats {
        int CharacterID = 0;
        int PlayerID = 0;
        ::ClassType ClassType = ::ClassType::Common;
        int CurrentHP = 0;
        int MaxHP = 0;
        float RemainHPRate = 0.0f;
        float PlayerRescueRemainHpRate = 0.0f;
    };
    struct SkillInfo {
        int SlotNo = 0;
        SkillDefs::Kind SkillKind = SkillDefs::Kind::None;
        int StockCount = 0;
        std::optional<bool> ActivateImmediatelyTapSkill;
        void Reset() {
            SlotNo = 0;
            SkillKind = SkillDefs::Kind::None;
            StockCount = 0;
        }
    };
    struct Skills {
        SkillInfo tapSkillInfo;
        std::vector<SkillInfo> tapItems;
        void Reset() {
            tapSkillInfo.Reset();
            tapItems.clear();
        }
    };
    struct ActorInfo {
        engine::Vector3 ActorPosition;
        float ActorDamageRadius = 0.0f;
        float MoveSpeed = 0.0f;
        engine::Transform* ActorTransform = nullptr;
        float DistanceFromPlayer = 0.0f;
        Focus ActorCurrentFocus;
        bool IsInvincible = false;
        bool CanMove = false;
        std::optional<float> MainSkillAttackRange;
        std::optional<float> TapSkillAttackRange;
        int currentBurstStockCount = 0;
        int currentBurstChargePercent = 0;
        int currentTapSkillStockCount = 0;
        int currentTapSkillChargePercent = 0;
        bool IsPossibleCollectTapItem = false;
        bool IsPossibleUseTapItem = false;
        bool IsPossibleCollectHealItem = false;
        bool IsDamaged = false;
        int LatestDamagedRate = 0;
        std::optional<engine::Vector3> LatestDamageCauserPosition;
        bool IsInScreen = false;
        bool IsOverlappedOtherPlayer = false;
        void Reset();
    };
    struct TargetEnemyInfo {
        std::string EnemyName;
        engine::Vector3 EnemyPosition;
        engine::Transform* EnemyTransform = nullptr;
        float EnemyRadius = 0.0f;
        Azimuth actorDirection = Azimuth::None;
        void Reset() { *this = TargetEnemyInfo{}; }
    };
    struct Actor {
        Stats stats;
        Skills skillInfo;
        ActorInfo actorInfo;
        TargetEnemyInfo targetEnemyInfo;
        void Reset();
    };
    struct EnemyActionPrediction {
        bool IsAttacking = false;
        // The warning the partner touched first; kept until an avoid of it clears it.
        ::AttackSignInfo AttackSignInfo;
        bool IsTargetting = false;
        engine::Vector3 TargettingEnemyPosition;
        bool IsSurroundedByFlowerEnemies = false;
        bool IsInFlowerEnemyCircle = false;
        void Reset();
        // None clears the sign; a sign is taken only while none is held.
        void SetContactAttackSignInfo(const IAttackSign* attackSignObject);
    };

    BattleIno battleInfo;
    Actor actor;
    EnemyActionPrediction enemyActionPrediction;

    void UpdateParameter(bool isFirstUpdate);
    void UpdateActorParameter(int playerId, float deltaTime, bool isFirstUpdate);
    void UpdateEnemyActionPrediction(int playerId);
};

// The collectors of the snapshot (static operations over the in-game managers).
class SituationCollector {
  public:
    // The current area's map, or none.
    static MapObject* CurrentMap();
    static const std::set<EnemyDefs::Category>& BossEnemyCategories();
    static const std::set<EnemyDefs::EnemyRace>& FlowerEnemyRaces();

    static void CollectBattle(Situation::BattleIno& battle, bool isFirstUpdate);
    static void CollectStats(int playerId, Situation::Stats& stats, bool isFirstUpdate);
    static void CollectSkillInfo(int playerId, Situation::Skills& skills);
    static void CollectActorInfo(int playerId, Situation::ActorInfo& actor, float deltaTime);
    static void CollectTargetEnemyInfo(int playerId, Situation::TargetEnemyInfo& target);
    static void CollectEnemyActionPrediction(int playerId, Situation::EnemyActionPrediction& prediction);
    // The free items of the kind within the distance of centre (any distance for 0) into ids;
    // the number listed.
    static int GetMostNearItemCount(IDropItemRegistry::Kind kind, engine::Vector3 centre,
                                    std::vector<std::uint16_t>& ids, float limitDistance);

    // Where the player stands relative to the enemy's facing.
    static Azimuth CalcPlayerDirection(const engine::Transform& enemyTransform,
                                       engine::Vector3 playerPosition);
    // The living player whose HP rate (percent) is the lowest below 100, the first on ties,
    // skipping the player of excludeId (0: none).
    struct LowestHp {
        Player* player = nullptr;
        float rate = 100.0f;
    };
    static LowestHp FindLowestHpRatePlayer(int excludeId);
    // The living player with the lowest HP rate below full, or none.
    static Player* FindLowestHPRemainRatePlayer();
    // Another player's centre lies closer than twice the radius.
    static bool CheckOverlappedOtherPlayer(int playerId, float radius, engine::Vector3 position);
};
