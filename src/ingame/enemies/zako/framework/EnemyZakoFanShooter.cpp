/*
 * Supplies the approach, the row values and the shot directions for monsters that fire a fan.
 * ReadFanRow has to succeed before the other steps are of use: ChasePlayerLoopAsync measures
 * against the start distance it stores, and Fan takes the shot count from the row it keeps. The
 * chase hands back the target with the offset measured in its last round, from which an aim can be
 * taken. The firing itself is left to the derived behaviour.
 */
#include "ingame/enemies/zako/framework/EnemyZakoFanShooter.h"

#include <limits>

#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoFanShooter::FanRowRequirements(IngameManagerDefs::LoadedObjects shot) {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = shot;
    // A num of 0 passes and yields an empty fan; the spread and the start offset may be negative,
    // while the start distance and cool times may not.
    needs.attackFields = {{"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, kMin, kMax},
                          {"versatile_value3", &Attack::versatile_value3, kMin, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    needs.lentKinds = {{shot, 16}};
    return needs;
}

bool EnemyZakoFanShooter::ReadFanRow() {
    // Later entries keep the values and the cool time drawn at the first one. If no row was found
    // then, it is not looked up again and the answer stays false.
    if (IsFirstEntry()) {
        masterEnemyAtttack = GetEnemyAttackMaster();
        if (masterEnemyAtttack) {
            coolTime = CalcCoolTimeByEnemyAttack(*masterEnemyAtttack);
            attackStartDistance = masterEnemyAtttack->VersatileRate1();
            spreadAngle = static_cast<float>(masterEnemyAtttack->Versatile2());
            shotOffset = masterEnemyAtttack->VersatileRate3();
        }
    }
    return masterEnemyAtttack != nullptr;
}

std::vector<IngameUtility::Coordinate::FiringDirection> EnemyZakoFanShooter::Fan(float aim) const {
    const int n = masterEnemyAtttack ? masterEnemyAtttack->Num() : 0;
    if (n < 1) return {};
    return IngameUtility::Coordinate::GetWinderDegreesWithOffsettedFiringPoint(
        aim, n, MathMisc::WrapDegree360(spreadAngle), shotOffset);
}

engine::Task<EnemyZakoProcessBase::PlayerAndDiff> EnemyZakoFanShooter::ChasePlayerLoopAsync(
    engine::CancellationToken token) {
    // Distances are compared squared: a start distance of 3 gives 9, so a target offset by (2, 2),
    // squared 8, is in range.
    const float limit = attackStartDistance * attackStartDistance;
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        const float d = found.diff.sqrMagnitude();
        if (d <= limit) co_return found;
        if (d > SqrtMinimumDistance) {
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
            WalkToPlayer(found.player, found.diff);
        }
        // One round runs per fixed step, which keeps the walking pace tied to the physics clock
        // and hands control back between rounds.
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}
