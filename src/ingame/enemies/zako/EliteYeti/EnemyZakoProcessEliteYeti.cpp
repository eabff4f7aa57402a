/*
 * Throws a series of snowballs after each approach, then idles and cools down. The attack loop
 * awaits the whole series, while each ball is a task of its own that waits for the moment of
 * release within its motion. The pause, the spin and the hand offset come from the rows on the
 * first entry and stay fixed for later series. ReadFanRow has to succeed before anything else, as
 * the rest reads the row without asking again.
 */
#include "ingame/enemies/zako/EliteYeti/EnemyZakoProcessEliteYeti.h"

#include <limits>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessEliteYeti::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs = FanRowRequirements(Loaded::EnemyAttackEliteYetiSnowBall);
    // Replaces the whole field list the helper returned, so the fields shared with other fan
    // shooters have to be named here again beside versatile_value3, the spin.
    needs.attackFields = {{"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    return needs;
}

void EnemyZakoProcessEliteYeti::Enter() {
    if (!ReadFanRow()) return;
    // Later entries reuse these values; the loops below are started on each entry.
    if (IsFirstEntry()) {
        repeatTimeSec = masterEnemyAtttack->VersatileRate2();
        rotationDegreePerFrame = masterEnemyAtttack->VersatileRate3();
        emitterOffset = EnemyZakoElite::EmitterOffsetOf(GetEnemyMaster());
    }
    StartLoop(&EnemyZakoProcessEliteYeti::AttackLoopAsync);
    StartLoop(&EnemyZakoProcessBase::LookAtTargetLoopAsync);
}

engine::Task<void> EnemyZakoProcessEliteYeti::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await ChasePlayerLoopAsync(token);
        Context->UpdateFlipByDirection(found.diff);
        // Awaited, unlike the single balls, so "ToIdle" and the cool time begin after the last
        // motion and its pause. With Num 0 it returns at once and the loop goes straight to them.
        co_await ThrowSnowBallAttackAsync(found.player, token);
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessEliteYeti::ThrowSnowBallAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                                       engine::CancellationToken token) {
    const int n = masterEnemyAtttack->Num();
    for (int i = 0; i < n; ++i) {
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
        // Runs beside the waits below: the ball leaves at frame 54 of a motion that lasts 78, so
        // it is out before the next motion begins. With Num 2 and a pause of 1 second, the second
        // motion starts 78 frames and 1 second after the first.
        StartTask(GenerateSnowBallAsync(targetPlayer, token));
        co_await Context->DelayFrameByEnemyDeltaTime(AttackMotionDuration, 0.0f, token);
        co_await Context->DelaySecondByEnemyDeltaTime(repeatTimeSec, 0.0f, token);
    }
}

engine::Task<void> EnemyZakoProcessEliteYeti::GenerateSnowBallAsync(engine::ObjectRef<Player> targetPlayer,
                                                                    engine::CancellationToken token) {
    co_await Context->DelayFrameByEnemyDeltaTime(ThrowStartDelayFrame, 0.0f, token);
    // Target and dog state are both asked at the release, so either can cancel this ball alone
    // while the series goes on.
    const Player* target = targetPlayer.Get();
    if (!Context->CanAttack() || !target) co_return;
    // Centre and facing are read now, so the ball starts from where the hand is at the release,
    // even if the monster turned during the wind-up.
    const engine::Vector3 origin =
        Context->GetCenterPosition() + EnemyZakoElite::Mirrored(*Context, emitterOffset);
    GenerateSnowBall(origin, MathMisc::CalcAngle(origin, target->GetCenterPosition()));
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::EliteYeti_ShootBullet);
}

void EnemyZakoProcessEliteYeti::GenerateSnowBall(engine::Vector3 shotPosition, float targetAngle) {
    auto* ball = LendAttack<EnemyAttackStraightBullet>(
        AssetOr(*masterEnemyAtttack, Loaded::EnemyAttackEliteYetiSnowBall), shotPosition);
    // With no ball lent nothing is set up; the caller's sound plays all the same.
    if (ball)
        ball->Setup(EnemyAttackStraightBullet::Progress::UnitPerSec, targetAngle, Context,
                    *masterEnemyAtttack, {}, rotationDegreePerFrame);
}
