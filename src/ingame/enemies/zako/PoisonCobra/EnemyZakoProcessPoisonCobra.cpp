/*
 * Drives a walking shooter with a single coroutine: approach, attack, walk through the cool time,
 * repeat. The attack row is read once, and its pointer and derived numbers are then shared by the
 * steps. The shot is a second task beside the attack motion, so its delay and the motion overlap.
 * The bullet carries a callback holding plain values and an object reference, not this process, so
 * the burst at the end of its flight needs nothing from here.
 */
#include "ingame/enemies/zako/PoisonCobra/EnemyZakoProcessPoisonCobra.h"

#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackPoisonCobraBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

EnemyZakoProcessRequirements EnemyZakoProcessPoisonCobra::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    // The flight length starts at 1, so a zero is refused, while a zero delay, motion length or
    // attack distance is accepted.
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 1, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax},
                          {"attack_distance", &Attack::attack_distance, 0, kMax}};
    // Muzzle offsets may be negative, so their range is open below zero, unlike the fields above.
    needs.colonEntries = {{EnemyZakoColonEntry::Row::Attack, 0, kMin, kMax},
                          {EnemyZakoColonEntry::Row::Attack, 1, kMin, kMax}};
    needs.subAttacks = {
        {static_cast<int>(SubEffectIndex::Explosion), {{"life_time", &Attack::life_time, 0, kMax}}, true}};
    needs.lentKinds = {{Loaded::EnemyAttackPoisonCobraBullet, 8},
                       {Loaded::EnemyAttackPoisonCobraExplosion, 8}};
    return needs;
}

void EnemyZakoProcessPoisonCobra::Enter() {
    // Later entries reuse the parameters of the first, but the loop is started anew on every
    // entry.
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) ReadParameters(*row);
    StartLoop(&EnemyZakoProcessPoisonCobra::ActionAsync);
}

void EnemyZakoProcessPoisonCobra::ReadParameters(const KorvoMasterData::MasterEnemyAttack& row) {
    enemyAttackMaster = &row;
    // Kept squared to match sqrMagnitude in MoveAsync without a root. A distance of 3 is stored as
    // 9.
    attackSqrLength = row.AttackDistance() * row.AttackDistance();
    // Calculated once, so every cycle of this cobra waits the same cool time.
    attackCoolTime = CalcCoolTimeByEnemyAttack(row);
    flyingDistance = row.VersatileRate1();
    attackStartDelaySec = row.VersatileRate2();
    attackMotionDuration = row.VersatileRate3();
}

void EnemyZakoProcessPoisonCobra::Exit() {
    // An exit in mid-attack would otherwise leave the attack as the last trigger set. Context may
    // be null here, and ChangeAnimation uses it unchecked, hence the direct call.
    if (Context) Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
    EnemyZakoProcessBase::Exit();
}

engine::Task<void> EnemyZakoProcessPoisonCobra::ActionAsync(engine::CancellationToken token) {
    // The validator refuses a cobra without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        co_await MoveAsync(token);
        if (Context->CanAttack()) co_await AttackAsync(token);
        co_await CoolTimeAndMoveAsync(token);
    }
}

engine::Task<void> EnemyZakoProcessPoisonCobra::MoveAsync(engine::CancellationToken token) {
    ChangeAnimation(PoisonCobraMotion::Walk);
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // The comparison is strict: with a distance of 3, a target exactly 3 away gives 9 < 9,
        // which is false, and the cobra takes another step.
        if (found.diff.sqrMagnitude() < attackSqrLength) co_return;
        WalkToPlayer(found.player, found.diff);
        // Gives one walk step per fixed update. The search is repeated after it, so each step
        // heads for the target's latest position.
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessPoisonCobra::AttackAsync(engine::CancellationToken token) {
    const MasterDataParamReaders::ColonParamsParser parser(enemyAttackMaster->versatile_string_value);
    float x = parser.GetFloatRate(static_cast<int>(VersatileIndex::OffsetX));
    const float y = parser.GetFloatRate(static_cast<int>(VersatileIndex::OffsetY));
    // The side is fixed here, before the start delay, and not read again for this shot. Offsets of
    // 0.5 and 0.2 become -0.5 and 0.2 when facing left.
    if (Context->FlipLeft()) x = -x;
    ChangeAnimation(PoisonCobraMotion::Attack);
    // Not awaited, so both waits start together: with a delay of 0.3 s and a motion of 0.8 s the
    // shot leaves at 0.3 and the attack ends at 0.8. A delay longer than the motion lets the shot
    // leave while the cobra is walking again.
    StartTask(DelayGeneratePoisonBulletAsync(engine::Vector3(x, y, 0.0f), token));
    co_await Context->DelaySecondByEnemyDeltaTime(attackMotionDuration, 0.0f, token);
}

engine::Task<void> EnemyZakoProcessPoisonCobra::DelayGeneratePoisonBulletAsync(
    engine::Vector3 shotOffset, engine::CancellationToken token) {
    co_await Context->DelaySecondByEnemyDeltaTime(attackStartDelaySec, 0.0f, token);
    // Searching after the delay aims at where the player is now, not where it was when the motion
    // began. The body's centre is also read afresh below.
    const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token, shotOffset);
    GeneratePoisonBullet(Context->GetCenterPosition() + shotOffset, MathMisc::CalcAngle(found.diff));
}

void EnemyZakoProcessPoisonCobra::GeneratePoisonBullet(engine::Vector3 startPosition, float shotAngle) {
    PlayEnemySound(enemyAttackMaster->AttackSoundKind());
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return;
    auto* bullet = manager->LendOrInstantiate<EnemyAttackPoisonCobraBullet>(
        AssetOr(*enemyAttackMaster, Loaded::EnemyAttackPoisonCobraBullet), startPosition,
        engine::Quaternion::identity, nullptr);
    // Nothing could be lent: this shot is dropped and the attack loop carries on.
    if (!bullet) return;
    // The burst needs only the row, the owner and its power at the shot: it comes also after the
    // cobra died (and its body went back to its pool).
    bullet->Setup(
        shotAngle, Context, *enemyAttackMaster, flyingDistance,
        [row = enemyAttackMaster, owner = engine::ObjectRef<EnemyObject>(Context),
         power = Context->AttackPower()](engine::Vector3 at) { Explode(*row, owner.Get(), power, at); });
}

void EnemyZakoProcessPoisonCobra::GenerateExplode(engine::Vector3 position) {
    // Takes the attack power of this moment, whereas the bullet's callback carries the power from
    // when it was fired.
    Explode(*enemyAttackMaster, Context, Context->AttackPower(), position);
}

// Static, so that the bullet's callback can run it without a process instance.
void EnemyZakoProcessPoisonCobra::Explode(const KorvoMasterData::MasterEnemyAttack& row, EnemyObject* owner,
                                          int ownerPower, engine::Vector3 position) {
    const KorvoMasterData::MasterEnemyAttack* sub = EnemyAttackSimpleBulletBaseObject::GetSubAttackMaster(
        row, static_cast<int>(SubEffectIndex::Explosion));
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!sub || !manager) return;
    auto* explosion = manager->LendOrInstantiate<EnemyAttackSimpleBulletBaseObject>(
        AssetOr(*sub, Loaded::EnemyAttackPoisonCobraExplosion), position, engine::Quaternion::identity,
        nullptr);
    if (!explosion) return;
    // A pooled body can still be reached through a valid pointer after its release, so a null test
    // alone would not show that the owner is gone.
    const bool ownerGone = !owner || owner->isDead || owner->IsReleased();
    explosion->Setup(0.0f, ownerGone ? nullptr : owner, *sub, true, {}, {});
    // Without an owner the power comes from the stored value, and the cast drops the fraction: 15
    // at a rate of 0.5 gives 7.5, stored as 7.
    if (ownerGone)
        explosion->SetAttackPower(static_cast<int>(static_cast<float>(ownerPower) * sub->AttackRate()));
    PlayEnemySound(sub->AttackSoundKind());
}

engine::Task<void> EnemyZakoProcessPoisonCobra::CoolTimeAndMoveAsync(engine::CancellationToken token) {
    ChangeAnimation(PoisonCobraMotion::Walk);
    // The walk ends with the cool-time task, not on reaching the attack distance, so a target
    // already in range does not shorten it.
    co_await WalkToPlayerUntilAsync(CoolTimeAsync(token), SqrtMinimumDistance, token);
}

engine::Task<void> EnemyZakoProcessPoisonCobra::CoolTimeAsync(engine::CancellationToken token) {
    // The cool time counts frames, while the shot delay and motion length count seconds. The two
    // must not be swapped.
    co_await Context->DelayFrameByEnemyDeltaTime(attackCoolTime, 0.0f, token);
}

void EnemyZakoProcessPoisonCobra::ChangeAnimation(PoisonCobraMotion motion) {
    switch (motion) {
        case PoisonCobraMotion::Walk:
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
            break;
        case PoisonCobraMotion::Attack:
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, false);
            break;
    }
}
