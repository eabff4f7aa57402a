/*
 * Throws a number of bombs at the hate player one after another, each leaving a poison pool where
 * it bursts. Enter loads the main row and the explosion's sub row, and Update steps through
 * wind-up, throwing, closing and done on one frame timer. ThrowBomb itself ends the throwing phase
 * when the count is reached. The pool is created later, by a callback the bomb carries, which
 * doesn't use the process object.
 */
#include "ingame/enemies/bosses/attacks/PoisonBomb/EnemyAttackProcessPoisonBomb.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackPoisonBomb.h"
#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kPoisonBombTag = "[EnemyAttackProcessPoisonBomb] ";
constexpr float kPoisonFramesPerSecond = 60.0f;
}  // namespace

void EnemyAttackProcessPoisonBomb::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    timer = boss->StateAdjustTime;
    boss->SetEnableDamage(true);
    boss->SetSpineAnimTriggerDefault(AttackMotionName, 1.0f, true, false);
    phase = 0;
    enemyAttackMaster = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!enemyAttackMaster) return;
    numBomb = enemyAttackMaster->versatile_value2;
    // Converted to frames to match the timer: 0.5 seconds become 30.
    repeatTime = enemyAttackMaster->VersatileRate3() * kPoisonFramesPerSecond;
    // Both rows are required: if either is null, Update returns before it touches the timer or the
    // phase.
    explosionMaster = enemyAttackMaster->GetSubAttackMaster(static_cast<int>(SubMasterIndex::Explosion));
    if (!explosionMaster) return;
    explosionOffsetY = explosionMaster->VersatileRate1();
    bombCount = 0;
}

void EnemyAttackProcessPoisonBomb::Update() {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss || !enemyAttackMaster || !explosionMaster) return;
    timer += boss->GetEnemyDT();
    switch (phase) {
        case 0:
            if (timer > WindUpFrames) {
                // A full timer lets the first bomb go on the next update, without a further
                // interval.
                timer = repeatTime;
                phase = 1;
            }
            break;
        case 1:
            if (timer >= repeatTime) {
                ThrowBomb(*boss);
                // Comes after ThrowBomb, which may already have moved to phase 2, so the closing
                // time also counts from 0.
                timer = 0.0f;
            }
            break;
        case 2:
            if (timer > ClosingFrames) {
                boss->ChangeToAIMoveState();
                // Phase 3 does nothing, so the state change is requested once even if further
                // updates arrive.
                phase = 3;
            }
            break;
        default:
            break;
    }
    boss->SyncPosition();
}

void EnemyAttackProcessPoisonBomb::ThrowBomb(EnemySpineMiddleBossObject& boss) {
    const engine::Vector3 origin = boss.GetCenterPosition();
    // Read anew for each bomb, so later throws follow a moving player.
    const engine::Vector3 target = boss.GetPositionForHatePlayer();
    const float angle = MathMisc::CalcAngle(origin, target);
    const engine::Vector3 direction = MathMisc::AngleToDirection(angle);
    boss.UpdateFlipByDirection(direction);
    PlayInGameEnemySound(ThrowSound);
    auto* bomb = LendBossAttackObject<EnemyAttackPoisonBomb>(
        IngameManagerDefs::LoadedObjects::EnemyAttackPoisonBomb, origin + direction * ThrowDistance,
        engine::Quaternion::identity, kPoisonBombTag, enemyAttackMaster->id);
    if (bomb) {
        // The callback can run after this attack is over, so it captures a checked reference to
        // the boss and a copy of the offset rather than this. The explosion row is captured by
        // reference and must outlive the bomb.
        const engine::ObjectRef<EnemySpineMiddleBossObject> owner(&boss);
        const KorvoMasterData::MasterEnemyAttack& explosion = *explosionMaster;
        const float offsetY = explosionOffsetY;
        // The bomb starts ThrowDistance ahead of the boss, so that part is taken off the flight:
        // 10 away with a ThrowDistance of 2 leaves 8. A player nearer than that gives 0, not a
        // negative distance.
        bomb->Setup(
            angle, &boss, *enemyAttackMaster, std::max(0.0f, (target - origin).magnitude() - ThrowDistance),
            explosion.Scale(),
            [owner, &explosion, offsetY](engine::Vector3 at) { OnExplosion(owner, explosion, offsetY, at); });
    }
    // Counted even when no bomb was lent, so the attack still comes to its end.
    ++bombCount;
    if (bombCount >= numBomb) {
        boss.SetLastAttackAngle(angle);
        phase = 2;
    }
}

void EnemyAttackProcessPoisonBomb::OnExplosion(engine::ObjectRef<EnemySpineMiddleBossObject> boss,
                                               const KorvoMasterData::MasterEnemyAttack& explosionMaster,
                                               float explosionOffsetY, engine::Vector3 pos) {
    // The sound doesn't depend on the pool being lent. The boss is looked up only now, at the
    // burst, since it may have gone since the throw.
    PlayBossAttackSound(SwampSound);
    auto* pool = LendBossAttackObject<EnemyPoison>(
        IngameManagerDefs::LoadedObjects::Enemy003Poison, pos + engine::Vector3(0.0f, explosionOffsetY, 0.0f),
        engine::Quaternion::identity, kPoisonBombTag, explosionMaster.id);
    if (pool) pool->Setup(0.0f, boss.Get(), explosionMaster);
}
