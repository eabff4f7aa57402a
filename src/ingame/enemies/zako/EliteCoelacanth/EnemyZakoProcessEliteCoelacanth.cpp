/*
 * Drives the monster by a decision taken from distance and cool time, then hands control to a
 * walking or an attacking coroutine until that one returns. CalcPhaseAndTargetPlayer is the single
 * place that decides, and both the main loop and the walk ask it. The flag isPossibleAttack links
 * the attack to the decisions: a cool-time task running beside the loop clears it and sets it
 * again. Bullets carry their own callback for the explosion, which does not depend on this object.
 */
#include "ingame/enemies/zako/EliteCoelacanth/EnemyZakoProcessEliteCoelacanth.h"

#include <limits>

#include "engine/task/Waits.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
}  // namespace

EnemyZakoProcessRequirements EnemyZakoProcessEliteCoelacanth::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    using Colon = EnemyZakoColonEntry;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackCoelacanthEnergyBullet;
    // The explosion row must have a life time of at least 1.
    needs.subAttacks = {
        {static_cast<int>(SubEffectIndex::Explosion), {{"life_time", &Attack::life_time, 1, kMax}}, true}};
    needs.attackFields = {{"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, kMin, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, 64},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    needs.colonEntries = {
        {Colon::Row::Attack, static_cast<int>(VersatileIndex::ShotOffset), kMin, kMax, true}};
    needs.lentKinds = {{Loaded::EnemyAttackCoelacanthEnergyBullet, 16},
                       {Loaded::EnemyAttackCoelacanthEnergyExplosion, 16}};
    return needs;
}

// A row without a parsed string gives an offset of 0, so the bullets start at the mouth itself.
EnemyZakoProcessEliteCoelacanth::ExtraParam EnemyZakoProcessEliteCoelacanth::CreateExtraParam(
    const KorvoMasterData::MasterEnemyAttack& master) {
    const auto& parser = master.VersatileParser();
    if (!parser) return {};
    return {parser->RateOrZero(static_cast<int>(VersatileIndex::ShotOffset))};
}

void EnemyZakoProcessEliteCoelacanth::Enter() {
    // The row's values are read once; later entries only start the loop again.
    if (IsFirstEntry()) {
        masterBulletAtttack = GetEnemyAttackMaster();
        if (masterBulletAtttack) {
            // May stay null, in which case the bullets end without an explosion.
            masterExplosionAtttack =
                masterBulletAtttack->GetSubAttackMaster(static_cast<int>(SubEffectIndex::Explosion));
            coolTime = CalcCoolTimeByEnemyAttack(*masterBulletAtttack);
            attackStartDistance = masterBulletAtttack->VersatileRate1();
            sqrtAttackStartDistance = attackStartDistance * attackStartDistance;
            spreadAngle = static_cast<float>(masterBulletAtttack->Versatile2());
            spreadCount = masterBulletAtttack->Versatile3();
            shotOffset = CreateExtraParam(*masterBulletAtttack).ShotOffset;
            emitterOffset = EnemyZakoElite::EmitterOffsetOf(GetEnemyMaster());
        }
    }
    // The attack code dereferences the row unchecked, so the loop must not start without it.
    if (!masterBulletAtttack) return;
    StartLoop(&EnemyZakoProcessEliteCoelacanth::ActionAsync);
}

// Turns the monster to the player as a side effect, even when it only stands. Range is tested
// before the cool time: with a start distance of 6 the limit is 36, so a squared distance of 37
// walks, while 36 attacks, or idles during the cool time.
EnemyZakoProcessEliteCoelacanth::Decision EnemyZakoProcessEliteCoelacanth::CalcPhaseAndTargetPlayer() {
    const Player* player = Context->GetTargetPlayer();
    if (!player) return {};
    const engine::Vector3 toPlayer = player->GetCenterPosition() - Context->GetCenterPosition();
    Context->UpdateFlipByDirection(toPlayer);
    if (toPlayer.sqrMagnitude() > sqrtAttackStartDistance) return {ActionID::Walk, toPlayer};
    return {isPossibleAttack ? ActionID::Attack : ActionID::Idle, toPlayer};
}

// Attack sets no animation here because AttackActionAsync triggers it anew for each volley.
void EnemyZakoProcessEliteCoelacanth::SetNextAction(ActionID nextActionId) {
    currentActionId = nextActionId;
    if (nextActionId == ActionID::Walk)
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
    else if (nextActionId == ActionID::Idle)
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, false);
}

engine::Task<void> EnemyZakoProcessEliteCoelacanth::ActionAsync(engine::CancellationToken token) {
    // A new loop may attack at once; a cool time cut short before its end would otherwise leave
    // the flag false for good.
    isPossibleAttack = true;
    for (;;) {
        Decision decision;
        do {
            // This wait comes before each decision and keeps the loop from spinning: an idle
            // decision goes to WalkActionAsync, which returns without waiting, and Num 0 makes the
            // attack return at once as well.
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
            decision = CalcPhaseAndTargetPlayer();
        } while (decision.action == ActionID::NonTarget);
        SetNextAction(decision.action);
        if (decision.action == ActionID::Attack)
            co_await AttackActionAsync(decision.toPlayer, token);
        else
            co_await WalkActionAsync(token);
    }
}

// Decides afresh before each step, so the walk ends as soon as the player is in range or gone. It
// is entered for an idle decision too and then returns without moving.
engine::Task<void> EnemyZakoProcessEliteCoelacanth::WalkActionAsync(engine::CancellationToken token) {
    for (;;) {
        const Decision decision = CalcPhaseAndTargetPlayer();
        if (decision.action != ActionID::Walk) co_return;
        WalkOneFrame(decision.toPlayer);
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

void EnemyZakoProcessEliteCoelacanth::WalkOneFrame(engine::Vector3 toPlayer) {
    WalkAndFace(Context->GetTargetPlayer(), toPlayer);
}

engine::Task<void> EnemyZakoProcessEliteCoelacanth::AttackActionAsync(engine::Vector3 toPlayer,
                                                                      engine::CancellationToken token) {
    Context->UpdateFlipByDirection(toPlayer);
    const int n = masterBulletAtttack->Num();
    // Leaves before the cool time is started, so the next decision in range is an attack again.
    if (n < 1) co_return;
    // Taken once, before the first volley; a player who moves during the attack is not followed.
    const float aim = MathMisc::CalcAngle(toPlayer);
    // Each volley lasts 2 enemy seconds, 1 before its bullets and 1 after, so Num 3 holds the
    // monster in the attack for 6.
    for (int i = 0; i < n; ++i) {
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
        co_await Context->DelaySecondByEnemyDeltaTime(AttackStartDelaySecond, 0.0f, token);
        GenerateBulletMulti(aim);
        PlayEnemySound(Sound::Coelacanth_ShotBullet);
        co_await Context->DelaySecondByEnemyDeltaTime(AttackMotionDuration, 0.0f, token);
    }
    SetNextAction(ActionID::Walk);
    // Started as its own task so the main loop can go on walking or idling meanwhile; awaiting it
    // would freeze the monster for the whole cool time.
    StartTask(StartCoolTimeAsync(token));
}

// The cool time counts enemy frames and takes no factor of 60: 120 at a buff rate of 0.5 waits 60
// frames. The rate is read once, so a buff that changes during the wait has no effect on it.
engine::Task<void> EnemyZakoProcessEliteCoelacanth::StartCoolTimeAsync(engine::CancellationToken token) {
    isPossibleAttack = false;
    co_await Context->DelayFrameByEnemyDeltaTime(
        coolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate, 0.0f, token);
    isPossibleAttack = true;
}

void EnemyZakoProcessEliteCoelacanth::GenerateBulletMulti(float aimedAngle) {
    // Worked out for each volley, so it follows the monster's present position and facing although
    // the angle stays that of the attack's start.
    const engine::Vector3 mouth =
        Context->GetCenterPosition() + EnemyZakoElite::Mirrored(*Context, emitterOffset);
    // Each entry pairs a bullet's angle with the shift of its starting point, so the bullets of a
    // fan need not share one origin.
    for (const auto& [angle, offset] : IngameUtility::Coordinate::GetWinderDegreesWithOffsettedFiringPoint(
             aimedAngle, spreadCount, spreadAngle, shotOffset))
        GenerateBulletSingle(mouth + offset, angle);
}

void EnemyZakoProcessEliteCoelacanth::GenerateBulletSingle(engine::Vector3 startPosition, float shotAngle) {
    auto* bullet = LendAttack<EnemyAttackStraightBullet>(
        AssetOr(*masterBulletAtttack, Loaded::EnemyAttackCoelacanthEnergyBullet), startPosition);
    if (!bullet) return;
    EnemyAttackObject::PositionCallback onEnd;
    // Captures the row and an owner record but not this, since a bullet can outlast the monster
    // and its process. The row is held by pointer, so the master data has to outlive the bullets.
    if (masterExplosionAtttack)
        onEnd = [explosion = masterExplosionAtttack, owner = EnemyZakoElite::OwnerOf(Context)](
                    engine::Vector3 at) { GenrateExplosion(*explosion, owner, at); };
    bullet->Setup(EnemyAttackStraightBullet::Progress::UnitPerSec, shotAngle, Context, *masterBulletAtttack,
                  std::move(onEnd), 0.0f);
}

// Static so that it can run from a bullet's callback after the monster is gone. The sound comes
// first and is therefore heard even when no explosion object can be lent.
void EnemyZakoProcessEliteCoelacanth::GenrateExplosion(const KorvoMasterData::MasterEnemyAttack& explosion,
                                                       const EnemyZakoElite::FollowUpOwner& owner,
                                                       engine::Vector3 centerPosition) {
    PlayEnemySound(Sound::Coelacanth_BulletExplosion);
    auto* blast = LendAttack<EnemyAttackSimpleBulletBaseObject>(
        AssetOr(explosion, Loaded::EnemyAttackCoelacanthEnergyExplosion), centerPosition);
    if (!blast) return;
    // The owner is looked up when the bullet ends, not when it was shot.
    blast->Setup(0.0f, EnemyZakoElite::LiveOwner(owner), explosion, true, {}, {});
    EnemyZakoElite::KeepPower(*blast, owner, explosion);
}
