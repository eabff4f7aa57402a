#pragma once
// Row classes of the tables of enemy and object spawners.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "masterdata/columns/MasterBreakableObjectSpawnerColumns.gen.h"
#include "masterdata/columns/MasterEnemySpawnerColumns.gen.h"
#include "masterdata/columns/MasterStrongEnemyColumns.gen.h"
#include "masterdata/definitions/EnemyForceMoveAppearProcesserDefs.h"
#include "masterdata/definitions/EnemyManagerDefs.h"
#include "masterdata/definitions/EnemySpawnerDefs.h"

namespace KorvoMasterData {

// One enemy spawner of an area. Positions and lengths are map units; frames are 60 Hz frames.
class MasterEnemySpawner : public MasterEnemySpawnerColumns {
  public:
    // Draws an integer from min (included) to max (excluded) from a deterministic generator.
    using RandomRange = std::function<int(int min, int max)>;

    EnemySpawnerDefs::AppearAreaType AappearAreaType() const {
        return static_cast<EnemySpawnerDefs::AppearAreaType>(appear_area_type);
    }
    EnemyForceMoveAppearProcesserDefs::DirectionKind AppearDirection() const {
        return static_cast<EnemyForceMoveAppearProcesserDefs::DirectionKind>(appear_direction);
    }
    EnemySpawnerDefs::TargetType TargetType() const {
        return static_cast<EnemySpawnerDefs::TargetType>(target_type);
    }
    EnemyManagerDefs::ExpPieceKind ExpPieceKind() const {
        return static_cast<EnemyManagerDefs::ExpPieceKind>(exp_piece);
    }
    int NumSkillRoulette() const { return num_skill_roulette; }
    int DamageRannkingAuraEffectId() const { return damage_ranking_aura_effect_id; }

    bool IsKeepEnemyCount() const { return keep_enemy_count > 0; }
    bool IsSignDisplayable() const { return enemy_appear_sign_display_time > 0; }
    // The appear-area limit applies for a stored range of 1 to 3599999.
    bool IsLimitAppearArea() const {
        return appear_area_limit_range >= 1 && appear_area_limit_range <= 3599999;
    }
    bool IsExitLifeTime() const { return life_time_second > 0; }
    // activate_target_id for a StrongEnemy spawner, else 0.
    int StrongEnmeyResourceId() const;
    bool IsForceTargetSoloPlayer() const;

    // Set by Initialize.
    float MoveSpeedRate = 0.0f;
    float KeepEnemyCountFrame = 0.0f;
    float EnemyAppearSignDisplayFrame = 0.0f;
    // "Apepar" as the system spells these two members; callers use the names as they are.
    float ApeparAreaLimitAngle = 0.0f;
    float ApeparAreaLimitRange = 0.0f;
    float WakeUpDistance = 0.0f;
    float AppearMoveSpeed = 0.0f;
    engine::Vector2 AppearTargetPosition;
    // stun_time in frames at the engine's target frame rate.
    float StunFrame = 0.0f;
    engine::Vector3 TargetPos;
    float LifeTimeFrame = 0.0f;
    float SlowDownAreaMoveRate = 0.0f;
    // The centre of the appear cell (+ 0.5 on x and y).
    engine::Vector3 AppearPosition;
    // The end of a line appear area, without the cell-centre offset.
    engine::Vector3 LineTerminusPosition;
    // The quest_area_uid list of spawn_target_quest_area_uids (0 for an entry that is not an
    // integer); none when the column has no entry.
    std::optional<std::vector<int>> SpawnTargetQuestAreaUIDs;

    // Fills the members above from the columns.
    void Initialize();

    // The most enemies the spawner can put on the map.
    int SpawnableMaxNum() const;
    // Whether a defeated enemy drops a tap item: myRandomRange(0, 10000) < drop_tap_item_rate.
    bool LotTapItem(const RandomRange& myRandomRange) const;
    MasterEnemySpawner Clone() const { return *this; }

    // A spawner, not from the database, for one appearance of an area's late last-wave enemy: the
    // warning at appearSecond of the wave, the enemy three seconds later on a circle of radius
    // 0.001 around the appear position's cell centre.
    static MasterEnemySpawner CreateEnemySpawnerForLich(int questId, int area, int wave, int enemyId,
                                                        int level, int appearSecond,
                                                        engine::Vector3 appearPositon);
};

// One spawner of breakable objects in an area.
class MasterBreakableObjectSpawner : public MasterBreakableObjectSpawnerColumns {
  public:
    enum class BreakableObjectKind : int {
        Barrel = 1,
        Drum = 2,
        Pot = 3,
    };

    BreakableObjectKind Kind() const { return static_cast<BreakableObjectKind>(kind); }
};

class MasterStrongEnemy : public MasterStrongEnemyColumns {};

}  // namespace KorvoMasterData
