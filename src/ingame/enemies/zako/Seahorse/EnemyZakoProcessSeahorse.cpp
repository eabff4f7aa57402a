/*
 * Fires timed volleys from a coroutine that runs beside the base class's movement and a separate
 * facing loop. Each cycle picks a target, waits for range, shoots and cools down, with isAttacking
 * raised from the turn towards the target to the end of the volley. Every shot is its own task, so
 * its start delay does not hold up the rhythm of the volley. The target travels through these
 * tasks as an object reference and is resolved only when a bullet is about to leave.
 */
#include "ingame/enemies/zako/Seahorse/EnemyZakoProcessSeahorse.h"

#include <limits>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessSeahorse::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    using Colon = EnemyZakoColonEntry;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackSeaHorseWaterBullet;
    // A num of 0 passes and gives a volley without shots; 64 is the upper limit.
    needs.attackFields = {{"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    // A string, when given, holds the motion length and the shot offset.
    needs.colonEntries = {{Colon::Row::Attack, 0, 0, kMax, true}, {Colon::Row::Attack, 1, kMin, kMax, true}};
    needs.lentKinds = {{Loaded::EnemyAttackSeaHorseWaterBullet, 16}};
    return needs;
}

EnemyZakoProcessSeahorse::ExtraParam EnemyZakoProcessSeahorse::CreateExtraParam(
    const KorvoMasterData::MasterEnemyAttack& master) {
    const auto& parser = master.VersatileParser();
    // A row without a parsed string gets zeros: no wait for the motion, and bullets that start
    // right at the muzzle.
    if (!parser) return {};
    return {parser->RateOrZero(0), parser->RateOrZero(1)};
}

void EnemyZakoProcessSeahorse::Enter() {
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) {
            repeatTimeSec = row->VersatileRate2();
            shotStartDelaySecond = row->VersatileRate3();
            extraParam = CreateExtraParam(*row);
            const KorvoMasterData::MasterEnemy& monster = GetEnemyMaster();
            // The cast comes before the division to keep the fraction: 2500 gives 0.25, where
            // integer division would give 0.
            emitterOffset = engine::Vector3(static_cast<float>(monster.versatile_value1) / 10000.0f,
                                            static_cast<float>(monster.versatile_value2) / 10000.0f, 0.0f);
        }
    EnterLoops(&EnemyZakoProcessSeahorse::AttackLoopAsync);
    // Facing is started separately from the loops above, and only when there is an attack row.
    if (attackRow) StartLoop(&EnemyZakoProcessBase::LookAtTargetLoopAsync);
}

void EnemyZakoProcessSeahorse::OnEnterAttackRange() {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
}

engine::Vector3 EnemyZakoProcessSeahorse::MuzzleOffset() const {
    // The stored offset describes the left-facing sprite, so it is the right side that gets
    // negated: an x of -0.5 stays -0.5 facing left and becomes 0.5 facing right.
    return engine::Vector3(Context->FlipLeft() ? emitterOffset.x : -emitterOffset.x, emitterOffset.y,
                           emitterOffset.z);
}

engine::Task<void> EnemyZakoProcessSeahorse::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // Held as a reference because the waits below can outlast the player object.
        const engine::ObjectRef<Player> target = found.player;
        co_await WaitForAttackRangeAsync(token);
        isAttacking = true;
        Context->UpdateFlipByDirection(found.diff);
        if (Context->CanAttack()) co_await ShotWaterBulletAsync(target, token);
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
        // Lowered before the cool time, so the flag covers the volley alone. A cycle that may not
        // attack raises it and lowers it without waiting in between.
        isAttacking = false;
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessSeahorse::ShotWaterBulletAsync(engine::ObjectRef<Player> targetPlayer,
                                                                  engine::CancellationToken token) {
    const int n = attackRow->Num();
    for (int i = 0; i < n; ++i) {
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
        // Not awaited. With a start delay of 0.3 s, a motion of 0.5 s and a repeat time of 0.25 s,
        // the motions begin at 0, 0.75 and 1.5 and the bullets leave at 0.3, 1.05 and 1.8. The
        // repeat time also follows the last shot, so the cool time starts at 2.25.
        StartTask(GenerateWaterBulletAsync(targetPlayer, token));
        co_await Context->DelaySecondByEnemyDeltaTime(extraParam.AttackMotionLength, 0.0f, token);
        co_await Context->DelaySecondByEnemyDeltaTime(repeatTimeSec, 0.0f, token);
    }
}

engine::Task<void> EnemyZakoProcessSeahorse::GenerateWaterBulletAsync(engine::ObjectRef<Player> targetPlayer,
                                                                      engine::CancellationToken token) {
    co_await Context->DelaySecondByEnemyDeltaTime(shotStartDelaySecond, 0.0f, token);
    const Player* target = targetPlayer.Get();
    // Only this bullet is dropped; the other shots of the volley make the same test for
    // themselves.
    if (!target) co_return;
    const engine::Vector3 muzzle = Context->GetCenterPosition() + MuzzleOffset();
    const float aim = MathMisc::CalcAngle(muzzle, target->GetCenterPosition());
    // Pushing the start along the aim keeps it on the line from muzzle to target, so the angle
    // still fits. With the muzzle at (0, 0), the target at (4, 0) and an offset of 0.5, the bullet
    // starts at (0.5, 0).
    GenerateWaterBullet(muzzle + MathMisc::AngleToDirection(aim) * extraParam.ShotOffset, aim);
}

void EnemyZakoProcessSeahorse::GenerateWaterBullet(engine::Vector3 shotPosition, float targetAngle) {
    auto* bullet = LendAttack<EnemyAttackStraightBullet>(
        AssetOr(*attackRow, Loaded::EnemyAttackSeaHorseWaterBullet), shotPosition);
    if (bullet)
        bullet->Setup(EnemyAttackStraightBullet::Progress::UnitPerSec, targetAngle, Context, *attackRow, {},
                      0.0f);
}
