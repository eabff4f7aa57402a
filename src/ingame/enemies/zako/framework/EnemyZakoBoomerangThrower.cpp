/*
 * Runs the throw as one endless coroutine: find a target, wait for range, throw if the monster can
 * attack, then cool down. A throw takes its timing, sound and fallback kind from ThrowOf and its
 * motion from FlightOf. The loop stays inside the throw until the boomerang's own task ends, so it
 * has at most one boomerang out. Until ReadThrowRow has run, the launch distance and the hold time
 * are 0.
 */
#include "ingame/enemies/zako/framework/EnemyZakoBoomerangThrower.h"

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyZakoBoomerangThrower::ReadThrowRow(const KorvoMasterData::MasterEnemyAttack& row) {
    shotOffset = row.VersatileRate2();
    keeepSecond = row.VersatileRate3();
}

engine::Task<void> EnemyZakoBoomerangThrower::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // The target is kept as an ObjectRef across the waits; the raw pointer is taken only after
        // the wind-up, when the boomerang is made.
        const engine::ObjectRef<Player> target = found.player;
        co_await WaitForAttackRangeAsync(token);
        if (Context->CanAttack()) co_await ThrowAttackAsync(target, found.diff, token);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoBoomerangThrower::ThrowAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                               engine::Vector3 diff,
                                                               engine::CancellationToken token) {
    const Throw shape = ThrowOf();
    isAttacking = true;
    Context->UpdateFlipByDirection(diff);
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    co_await Context->DelaySecondByEnemyDeltaTime(shape.windUpSecond, 0.0f, token);
    PlayEnemySound(shape.sound);
    // Going through the angle drops the length of diff: with shotOffset 0.5 a target 5 units away
    // still gives an offset 0.5 long from the base LaunchOffset.
    const engine::Vector3 offset = LaunchOffset(MathMisc::AngleToDirection(MathMisc::CalcAngle(diff)));
    const std::optional<engine::Vector3> returnOffset =
        ReturnsToLaunchOffset() ? std::optional<engine::Vector3>(offset) : std::nullopt;
    // When no boomerang could be lent the wait is skipped, but OnCaught and the flag reset still
    // run, so the loop goes on to its cool time.
    if (EnemyAttackBoomerangBullet* boomerang =
            GenerateBoomerang(Context->GetCenterPosition() + offset, targetPlayer.Get(), returnOffset))
        co_await boomerang->WaitForDisappearedTask(token);
    OnCaught();
    isAttacking = false;
}

EnemyAttackBoomerangBullet* EnemyZakoBoomerangThrower::GenerateBoomerang(
    engine::Vector3 startPosition, Player* targetPlayer,
    std::optional<engine::Vector3> returnOffsetPosition) {
    // attackRow must be set by now, as it is dereferenced both here and for Setup.
    auto* boomerang =
        LendAttack<EnemyAttackBoomerangBullet>(AssetOr(*attackRow, ThrowOf().boomerang), startPosition);
    if (!boomerang) return nullptr;
    const Flight flight = FlightOf();
    boomerang->Setup(targetPlayer, Context, ProcessToken(), *attackRow, flight.rotationSpeed, keeepSecond,
                     flight.brekingAccellSpeed, flight.returnSpeed, returnOffsetPosition);
    return boomerang;
}
