/*
 * Holds the offset and power arithmetic the elite kinds share, and the loop of those that stand to
 * attack. For a follow-up object, OwnerOf records the monster and its power at the shot, LiveOwner
 * later tells whether that monster still counts, and KeepPower falls back on the recorded power
 * when it does not. EnterEliteLoops starts the attack loop, which leaves the attack itself to
 * AttackAsync.
 */
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"

#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

engine::Vector3 EnemyZakoElite::EmitterOffsetOf(const KorvoMasterData::MasterEnemy& row) {
    // Row values 5000 and 12000 give the offset (0.5, 1.2).
    return engine::Vector3(static_cast<float>(row.versatile_value1) / 10000.0f,
                           static_cast<float>(row.versatile_value2) / 10000.0f, 0.0f);
}

engine::Vector3 EnemyZakoElite::Mirrored(const EnemyObject& monster, engine::Vector3 offset) {
    return engine::Vector3(monster.FlipLeft() ? offset.x : -offset.x, offset.y, offset.z);
}

EnemyZakoElite::FollowUpOwner EnemyZakoElite::OwnerOf(EnemyObject* monster) {
    return {engine::ObjectRef<EnemyObject>(monster), monster ? monster->AttackPower() : 0};
}

EnemyObject* EnemyZakoElite::LiveOwner(const FollowUpOwner& owner) {
    EnemyObject* monster = owner.monster.Get();
    // The reference can still resolve to a monster that is dead or released, so both states are
    // tested besides null.
    return monster && !monster->isDead && !monster->IsReleased() ? monster : nullptr;
}

void EnemyZakoElite::KeepPower(EnemyAttackSimpleBulletBaseObject& object, const FollowUpOwner& owner,
                               const KorvoMasterData::MasterEnemyAttack& row) {
    // The cast cuts the fraction off: a recorded power of 25 at a rate of 1.5 gives 37. With a
    // live owner the object's power is left as its set-up made it.
    if (!LiveOwner(owner))
        object.SetAttackPower(static_cast<int>(static_cast<float>(owner.power) * row.AttackRate()));
}

void EnemyZakoEliteAttacker::EnterEliteLoops() {
    // Set before the loops are entered, so that no range test runs with the earlier value.
    rangeNeedsMinimumDistance = true;
    EnterLoops(&EnemyZakoEliteAttacker::AttackLoopAsync);
    if (attackRow) StartLoop(&EnemyZakoProcessBase::LookAtTargetLoopAsync);
}

engine::Task<void> EnemyZakoEliteAttacker::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        const engine::ObjectRef<Player> target = found.player;
        co_await WaitForAttackRangeAsync(token);
        isAttacking = true;
        Context->UpdateFlipByDirection(found.diff);
        co_await AttackAsync(target, token);
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, IdleForced());
        isAttacking = false;
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}
