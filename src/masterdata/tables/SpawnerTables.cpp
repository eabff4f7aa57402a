/*
 * Turns the integer columns of an enemy spawner row into the floats, vectors and area list that
 * spawning works with. Initialize does the conversion and has to run after the columns are filled,
 * and again after a change to them, because the derived members are separate copies.
 * SpawnableMaxNum reads positions from those members, while the other queries here read the
 * columns directly. CreateEnemySpawnerForLich builds a row in code, in the same stored units, and
 * calls Initialize itself.
 */
#include "masterdata/tables/SpawnerTables.h"

#include "engine/loop/Time.h"
#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

namespace {

float Rate(int v) {
    return MasterDataParamReaders::GetFloatByInt10000(v);
}

// Seconds in 1/10000 as 60 Hz frames.
float Frames(int v) {
    // A stored 25000 is 2.5 seconds and gives 150 frames.
    return Rate(v) * 60.0f;
}

}  // namespace

int MasterEnemySpawner::StrongEnmeyResourceId() const {
    return static_cast<EnemyManagerDefs::SpawnerActivateType>(activate_type) ==
                   EnemyManagerDefs::SpawnerActivateType::StrongEnemy
               ? activate_target_id
               : 0;
}

bool MasterEnemySpawner::IsForceTargetSoloPlayer() const {
    return TargetType() == EnemySpawnerDefs::TargetType::CurrentPlayerOnSoloQuest;
}

void MasterEnemySpawner::Initialize() {
    MoveSpeedRate = Rate(move_speed_rate);
    KeepEnemyCountFrame = Frames(keep_enemy_seond);
    EnemyAppearSignDisplayFrame = Frames(enemy_appear_sign_display_time);
    ApeparAreaLimitAngle = Rate(appear_area_limit_angle);
    ApeparAreaLimitRange = Rate(appear_area_limit_range);
    WakeUpDistance = Rate(enemy_wake_up_distance);
    AppearMoveSpeed = Rate(appear_move_speed);
    AppearTargetPosition =
        engine::Vector2(Rate(appear_force_move_target_x), Rate(appear_force_move_target_y));
    // Deliberately the target frame rate, not the 60 of Frames(): the stun follows the frame rate.
    StunFrame = Rate(stun_time) * static_cast<float>(engine::Time::targetFrameRate());
    TargetPos = engine::Vector3(Rate(target_x), Rate(target_y), 0.0f);
    LifeTimeFrame = Frames(life_time_second);
    SlowDownAreaMoveRate = Rate(slow_down_area_move_rate);
    // The half unit is added after scaling, so a stored 30000 becomes 3.5.
    AppearPosition = engine::Vector3(Rate(appear_x) + 0.5f, Rate(appear_y) + 0.5f, 0.0f);
    LineTerminusPosition = engine::Vector3(Rate(terminus_x), Rate(terminus_y), 0.0f);

    const MasterDataParamReaders::ColonParamsParser targets(spawn_target_quest_area_uids);
    if (targets.Count == 0) {
        // Also clears a list left by an earlier call, so a repeated Initialize never keeps old
        // areas.
        SpawnTargetQuestAreaUIDs.reset();
    } else {
        std::vector<int> uids;
        uids.reserve(static_cast<std::size_t>(targets.Count));
        for (int i = 0; i < targets.Count; ++i)
            uids.push_back(targets.GetInt(i));
        SpawnTargetQuestAreaUIDs = std::move(uids);
    }
}

int MasterEnemySpawner::SpawnableMaxNum() const {
    if (AappearAreaType() == EnemySpawnerDefs::AppearAreaType::nLine) {
        // With the appear position at (0.5, 0.5) and the terminus at (4, 0) the distance is about
        // 3.54, cut to 3, so each repeat counts 4 enemies and a repeat_count of 2 gives 8. Needs
        // Initialize first; keep_enemy_count plays no part for a line.
        const float distance = engine::Vector3::Distance(LineTerminusPosition, AppearPosition);
        return repeat_count * (static_cast<int>(distance) + 1);
    }
    return keep_enemy_count > 0 ? keep_enemy_count : num_max_enemy * repeat_count;
}

bool MasterEnemySpawner::LotTapItem(const RandomRange& myRandomRange) const {
    // The upper bound is excluded, so a rate of 2500 wins on draws 0 to 2499, a quarter of them; 0
    // never wins and 10000 always does.
    return myRandomRange(0, 10000) < drop_tap_item_rate;
}

MasterEnemySpawner MasterEnemySpawner::CreateEnemySpawnerForLich(int questId, int area, int wave, int enemyId,
                                                                 int level, int appearSecond,
                                                                 engine::Vector3 appearPositon) {
    MasterEnemySpawner spawner;
    spawner.id = 0;
    spawner.enable = 1;
    spawner.quest_id = questId;
    spawner.area = area;
    spawner.wave = wave;
    spawner.enemy_id = enemyId;
    spawner.enemy_level = level;
    spawner.activate_type = static_cast<int>(EnemyManagerDefs::SpawnerActivateType::WaveProgress);
    spawner.appear_type = 1;
    spawner.appear_direction = static_cast<int>(EnemyForceMoveAppearProcesserDefs::DirectionKind::None);
    spawner.appear_area_type = static_cast<int>(EnemySpawnerDefs::AppearAreaType::nCircle);
    spawner.appear_min_r = 0;
    spawner.appear_max_r = 10;
    // The cast drops what lies below 1/10000. Initialize adds the half-unit offset later, so the
    // caller passes the position without it.
    spawner.appear_x = static_cast<int>(appearPositon.x * 10000.0f);
    spawner.appear_y = static_cast<int>(appearPositon.y * 10000.0f);
    spawner.warning = 1;
    spawner.warning_time = appearSecond * 10000;
    spawner.start_time = (appearSecond + 3) * 10000;
    spawner.work_time = 0;
    spawner.repeat_count = 1;
    spawner.num_min_enemy = 1;
    spawner.num_max_enemy = 1;
    spawner.move_speed_rate = 10000;
    spawner.target_type = static_cast<int>(EnemySpawnerDefs::TargetType::NearPlayer);
    spawner.exponential = 10000;
    spawner.effective_area_r = 1000000;
    spawner.exp_piece = static_cast<int>(EnemyManagerDefs::ExpPieceKind::Blue);
    // Must follow the column assignments above, since it derives its members from them.
    spawner.Initialize();
    return spawner;
}

}  // namespace KorvoMasterData
