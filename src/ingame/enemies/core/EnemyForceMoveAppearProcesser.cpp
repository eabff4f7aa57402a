/*
 * Moves an enemy from outside the map through the border wall in a straight line. Setup fixes the
 * direction, the velocity and two offsets from the enemy's centre: one probes ahead, the other
 * marks the back edge. Progress then runs once per fixed step, testing the ahead probe in
 * MoveWalkableTile and the back edge in WalkingOnWall, until the phase is Finished. Setup has to
 * come first, since Progress does nothing without an enemy.
 */
#include "ingame/enemies/core/EnemyForceMoveAppearProcesser.h"

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/SpawnerTables.h"

// Length of one move order: with a fixed step of 0.02 s, ten steps give 0.2 s.
EnemyForceMoveAppearProcesser::EnemyForceMoveAppearProcesser()
    : processIntervalSec(engine::Time::fixedDeltaTime() * static_cast<float>(processIntervalFrame)) {}

void EnemyForceMoveAppearProcesser::Setup(EnemyObject& enemy) {
    enemyObject = &enemy;
    const KorvoMasterData::MasterEnemySpawner* row = enemy.GetSpawnerMaster();
    // Without a spawner row the speed is 0, so the enemy is not carried anywhere.
    forceMoveSpeed = enemy.MoveSpeed * (row ? row->AppearMoveSpeed : 0.0f);
    DirectionKind kind = row ? row->AppearDirection() : DirectionKind::None;
    if (kind == DirectionKind::AutoSetting) kind = ResolveAutoSetting();
    moveDirection = GetForceMoveAppearDirectionVector(kind);
    collisionRadiusBigger = GetForceMoveAppearColliderSize();
    // Points from the centre to the back edge: moving right with a half size of 0.5 gives (-0.5,
    // 0).
    tailEdge = moveDirection * -collisionRadiusBigger;
    velocity = moveDirection * forceMoveSpeed;
    // Reach of the ahead probe. With a half size of 0.5, speed 3 and a 0.02 s step it is 2 + 0.5 +
    // 0.06 = 2.56 units from the centre.
    fowardingSearchVec = moveDirection * (MaxWallTickness + collisionRadiusBigger +
                                          forceMoveSpeed * engine::Time::fixedDeltaTime());
    // Starting at 0 makes the first Progress give a move order at once.
    processCount = 0;
    phase = Phase::MoveWalkableTile;
}

// Chooses the side to enter from by comparing the centre with the walkable box, shrunk by half the
// enemy's scale. For a box of -5 to 5 on both axes, the map at the origin and scale 1, the centre
// (3, 8) lies within -4.5 to 4.5 in x and above the map, so it goes Down. At (6, 8) neither axis
// fits, a corner, so the row's target position decides.
EnemyForceMoveAppearProcesser::DirectionKind EnemyForceMoveAppearProcesser::ResolveAutoSetting() const {
    const IEnemyMapHost* map = enemyObject->MapHost();
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    if (!analyzer) return DirectionKind::TargetPos;
    const engine::Bounds box = analyzer->GetPlayerWakableGridCenterCellBounds();
    const engine::Vector3 min = box.center - box.extents;
    const engine::Vector3 max = box.center + box.extents;
    const engine::Vector3 p = map->GetPosition();
    const engine::Vector3 c = enemyObject->GetCenterPosition();
    const float g = enemyObject->GetEnemyScale() / 2.0f;
    if (c.x > p.x + min.x + g && c.x < p.x + max.x - g)
        return c.y > p.y ? DirectionKind::Down : DirectionKind::Up;
    if (c.y > p.y + min.y + g && c.y < p.y + max.y - g)
        return c.x > p.x ? DirectionKind::Left : DirectionKind::Right;
    return DirectionKind::TargetPos;
}

engine::Vector3 EnemyForceMoveAppearProcesser::GetForceMoveAppearDirectionVector(DirectionKind kind) const {
    switch (kind) {
        case DirectionKind::Down:
            return engine::Vector3(0.0f, -1.0f, 0.0f);
        case DirectionKind::Up:
            return engine::Vector3(0.0f, 1.0f, 0.0f);
        case DirectionKind::Left:
            return engine::Vector3(-1.0f, 0.0f, 0.0f);
        case DirectionKind::TargetPos: {
            const IEnemyMapHost* map = enemyObject->MapHost();
            const KorvoMasterData::MasterEnemySpawner* row = enemyObject->GetSpawnerMaster();
            if (!map || !row) return {};
            // The row's target is a cell relative to the map, and the half unit aims at its
            // middle: cell (4, 2) on a map at (10, 0) gives (14.5, 2.5).
            const engine::Vector3 target =
                map->GetPosition() +
                engine::Vector3(row->AppearTargetPosition.x, row->AppearTargetPosition.y, 0.0f) +
                engine::Vector3(0.5f, 0.5f, 0.0f);
            const engine::Vector3 toTarget = target - enemyObject->GetCenterPosition();
            const float distance = toTarget.magnitude();
            // An enemy already on the target gets a zero direction instead of a division by almost
            // zero.
            return distance > 0.00001f ? toTarget / distance : engine::Vector3();
        }
        // Right ends here, and so does None, the kind used without a spawner row.
        default:
            return engine::Vector3(1.0f, 0.0f, 0.0f);
    }
}

float EnemyForceMoveAppearProcesser::GetForceMoveAppearColliderSize() const {
    return enemyObject->GetDamageDisplayOffsetY();
}

void EnemyForceMoveAppearProcesser::Progress() {
    const IEnemyMapHost* map = enemyObject ? enemyObject->MapHost() : nullptr;
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    if (!analyzer) return;
    // Orders go out at counts 0, 10, 20 and so on, each lasting the ten steps until the next.
    if (processCount % processIntervalFrame == 0 &&
        (phase == Phase::MoveWalkableTile || phase == Phase::WalkingOnWall))
        enemyObject->MoveByEverySec(velocity, processIntervalSec, true);
    const engine::Vector3 centre = enemyObject->GetCenterPosition();
    // One phase change per step at most: after StartWalk the back edge is first tested on the next
    // step.
    if (phase == Phase::MoveWalkableTile) {
        if (analyzer->IsWalkablePosition(centre + fowardingSearchVec, MapAnalyzer::WallKind::WallAndDitch))
            StartWalk();
    } else if (phase == Phase::WalkingOnWall) {
        if (analyzer->IsWalkablePosition(centre + tailEdge, MapAnalyzer::WallKind::WallAndDitch)) {
            enemyObject->SetIsWalkInWall(false);
            phase = Phase::Finished;
        }
    }
    ++processCount;
}

// Runs once, when ground comes within reach. The velocity is left alone, so the move orders
// continue unbroken into the wall. A middle boss has its damage switched on here and passes a
// different second collider argument.
void EnemyForceMoveAppearProcesser::StartWalk() {
    enemyObject->SetInGameLayer(InGameLayer::Value::FlyingEnemy, true);
    if (enemyObject->IsMiddleBoss()) enemyObject->SetEnableDamage(true);
    enemyObject->SetColliderStatus(true, !enemyObject->IsMiddleBoss());
    enemyObject->SetIsAppearing(false);
    enemyObject->SetIsWalkInWall(true);
    phase = Phase::WalkingOnWall;
}
