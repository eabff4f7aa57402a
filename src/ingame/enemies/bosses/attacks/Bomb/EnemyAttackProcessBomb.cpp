/*
 * Throws one bomb at a player while the boss plays its throwing motion, and follows it with an
 * explosion where the bomb ends. Enter fetches the attack row and its explosion sub row, then
 * starts AttackMainAsync, which launches the throw on its own timing and awaits the motion. The
 * throw measures distance and angle at the moment of release and hands them to GenerateBomb. From
 * there the bomb carries a callback that needs the boss reference and the explosion row, but not
 * this process.
 */
#include "ingame/enemies/bosses/attacks/Bomb/EnemyAttackProcessBomb.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kBombTag = "[EnemyAttackProcessBomb] ";
// Turns the row's delay in seconds into frames of the enemy clock.
constexpr float kThrowFramesPerSecond = 60.0f;

// A row may name its own object kind; None selects the attack's default.
IngameManagerDefs::LoadedObjects KindOr(const KorvoMasterData::MasterEnemyAttack& row,
                                        IngameManagerDefs::LoadedObjects fallback) {
    return row.AttackAssetId() == IngameManagerDefs::LoadedObjects::None ? fallback : row.AttackAssetId();
}
}  // namespace

void EnemyAttackProcessBomb::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    const float timerAdjustFrame = boss->StateAdjustTime;
    boss->SetEnableDamage(true);
    // The coroutines use both rows without testing them, so Enter has to leave before starting
    // them when either is missing.
    enemyAttackData = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!enemyAttackData) return;
    explosionMaster = enemyAttackData->GetSubAttackMaster(static_cast<int>(SubMasterIndex::Explosion));
    if (!explosionMaster) return;
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    SyncPositionAsync(*boss, token).Forget();
    AttackMainAsync(*boss, SharedThis<EnemyAttackProcessBomb>(), timerAdjustFrame, token).Forget();
}

engine::Task<void> EnemyAttackProcessBomb::AttackMainAsync(EnemySpineMiddleBossObject& boss,
                                                           std::shared_ptr<EnemyAttackProcessBomb> self,
                                                           float timerAdjustFrame,
                                                           engine::CancellationToken cancellation) {
    const float angle = boss.GetAngleForHatePlayer();
    boss.UpdateFlipByDirection(MathMisc::AngleToDirection(angle));
    boss.SetLastAttackAngle(angle);
    // The target is fixed here, so the bomb goes for this player even if the boss turns its hate
    // to another during the delay. The throw is not awaited, as it falls somewhere within the
    // motion.
    ThrowBombAsync(boss, self, engine::ObjectRef<Player>(boss.HatePlayer()), timerAdjustFrame, cancellation)
        .Forget();
    // A named local: the motion's name outlives the await.
    const std::string motion =
        self->enemyAttackData->motion_name.empty() ? DefaultMotionName : self->enemyAttackData->motion_name;
    co_await boss.PlayOneShotMotionToIdleAsync(motion, cancellation);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessBomb::ThrowBombAsync(EnemySpineMiddleBossObject& boss,
                                                          std::shared_ptr<EnemyAttackProcessBomb> self,
                                                          engine::ObjectRef<Player> targetPlayerObject,
                                                          float timerAdjustFrame,
                                                          engine::CancellationToken cancellation) {
    // A delay already spent (none, or a late guest's) throws in the same frame.
    const float delayFrame = self->enemyAttackData->VersatileRate1() * kThrowFramesPerSecond;
    // With a row value of 0.5 the delay is 30 frames: an adjustment of 10 still waits, one of 40
    // throws at once.
    if (delayFrame > timerAdjustFrame)
        co_await boss.DelayFrameByEnemyDeltaTime(delayFrame, timerAdjustFrame, cancellation);
    const engine::Vector3 start = self->GetThrowStartPosition(boss);
    const Player* target = targetPlayerObject.Get();
    // The goal is read after the delay, so the throw follows where the player has moved to; if the
    // player is gone, the boss's hate position stands in.
    const engine::Vector3 goal = target ? target->GetCenterPosition() : boss.GetPositionForHatePlayer();
    // Length and angle describe the same line: a goal 3 to the right of and 4 above the start
    // gives a length of 5.
    self->GenerateBomb(boss, start, (goal - start).magnitude(), MathMisc::CalcAngle(start, goal));
}

engine::Vector3 EnemyAttackProcessBomb::GetThrowStartPosition(const EnemySpineMiddleBossObject& boss) const {
    return boss.GetSpineBoneWorldPosition(ThrowBoneName);
}

void EnemyAttackProcessBomb::GenerateBomb(EnemySpineMiddleBossObject& boss,
                                          engine::Vector3 throwStartPosition, float length,
                                          float attackAngle) {
    // The sound comes before the lend, so it is heard even when no bomb can be made.
    PlayAttackSound(*enemyAttackData, ThrowSound);
    auto* thrown =
        LendBossAttackObject<EnemyAttackBomb>(KindOr(*enemyAttackData, DefaultBomb), throwStartPosition,
                                              engine::Quaternion::identity, kBombTag, enemyAttackData->id);
    if (!thrown) return;
    const engine::ObjectRef<EnemySpineMiddleBossObject> owner(&boss);
    // The callback keeps a reference to this row, not a copy, so the row must stay in place until
    // the bomb has exploded. The boss is held as an object reference because it may be gone by
    // then.
    const KorvoMasterData::MasterEnemyAttack& explosion = *explosionMaster;
    thrown->Setup(&boss, attackAngle, *enemyAttackData, length, explosion.Scale(),
                  [owner, &explosion](engine::Vector3 at) { OnExplosion(owner, explosion, at); });
    // Reached only once a bomb has been lent and set up, so a failed lend is not counted.
    bomb_ = thrown;
    ++thrownBombs_;
}

// Works from its arguments alone, so the explosion can still appear after the attack state has
// been left. Without a lent object nothing happens at the spot.
void EnemyAttackProcessBomb::OnExplosion(engine::ObjectRef<EnemySpineMiddleBossObject> boss,
                                         const KorvoMasterData::MasterEnemyAttack& explosionMaster,
                                         engine::Vector3 pos) {
    auto* blast = LendBossAttackObject<EnemyAttackBombExplosion>(KindOr(explosionMaster, DefaultExplosion),
                                                                 pos, engine::Quaternion::identity, kBombTag,
                                                                 explosionMaster.id);
    if (blast) blast->Setup(boss.Get(), explosionMaster);
}
