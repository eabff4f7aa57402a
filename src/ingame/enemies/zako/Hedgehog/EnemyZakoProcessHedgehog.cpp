/*
 * Steps a small state machine forward on each Update instead of running a task. ToWalk and
 * ToAttack last for a single pass: they set the animation and hand over to Walk, which chases and
 * counts down the cool time, or to Attack, which fires once and waits for the animation to stop.
 * Enter sets everything up at the first entry only, so a later entry goes on from the state it
 * finds.
 */
#include "ingame/enemies/zako/Hedgehog/EnemyZakoProcessHedgehog.h"

#include <algorithm>
#include <limits>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackHedgehogNeedle.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessHedgehog::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackHedgehogNeedle;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, kMin, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackHedgehogNeedle, 16}};
    return needs;
}

// Centres the fan on baseAngle: 90 with four needles 20 apart gives 60, 80, 100 and 120, and a
// single needle flies at 90. A negative range gives the same directions in reverse order.
std::vector<float> EnemyZakoProcessHedgehog::NeedleAngles(float baseAngle, int count, float range) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i)
        angles.push_back(baseAngle + range * static_cast<float>(count - 1) * -0.5f +
                         static_cast<float>(i) * range);
    return angles;
}

void EnemyZakoProcessHedgehog::Enter() {
    if (!IsFirstEntry()) return;
    enemyAttackMaster = GetEnemyAttackMaster();
    if (!enemyAttackMaster) return;
    attackSqrLength = enemyAttackMaster->AttackDistance() * enemyAttackMaster->AttackDistance();
    attackCoolTime = enemyAttackMaster->VersatileRate1() * 60.0f;
    // Taken as a whole number, unlike the rate above: 20 means 20 between neighbouring needles.
    attackRange = static_cast<float>(enemyAttackMaster->Versatile2());
    numNeedle = enemyAttackMaster->Num();
    coolTime = 0.0f;
    timer = 0.0f;
    phase = HedgehogPhase::ToWalk;
}

void EnemyZakoProcessHedgehog::Update() {
    if (!enemyAttackMaster) return;
    if (phase == HedgehogPhase::ToWalk) {
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
        phase = HedgehogPhase::Walk;
    }
    if (phase == HedgehogPhase::Walk) {
        const PlayerAndDiff chased = ChaseTarget();
        // Leaves before the countdown, so the cool time stands still while there is no target.
        if (!chased.player) return;
        lastAim = chased.diff;
        // Clamped at 0, which the exact comparison below relies on.
        coolTime = std::max(coolTime - Context->GetEnemyDT(), 0.0f);
        if (coolTime == 0.0f && chased.diff.sqrMagnitude() < attackSqrLength) phase = HedgehogPhase::ToAttack;
    }
    if (phase == HedgehogPhase::ToAttack) {
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, false);
        timer = 0.0f;
        attacked = false;
        phase = HedgehogPhase::Attack;
        // Returns so that the wind-up and the stop test begin with the next Update, not in the
        // call that has just set the trigger.
        return;
    }
    if (phase != HedgehogPhase::Attack) return;
    if (!attacked) {
        timer += Context->GetEnemyDT();
        if (timer >= attackFrame) {
            if (Context->CanAttack()) FireNeedles();
            // Set even if firing was not allowed, so a blocked shot is dropped and not tried again
            // later in the animation.
            attacked = true;
        }
    }
    // Comes after the firing test, so needles due in the same call still go out.
    if (Context->IsStoppedAnim()) {
        coolTime = attackCoolTime;
        phase = HedgehogPhase::ToWalk;
    }
}

void EnemyZakoProcessHedgehog::FireNeedles() {
    // Aims where the target is now; if it is gone, the direction from the last chase step serves.
    if (const Player* target = Context->GetTargetPlayer())
        lastAim = target->GetCenterPosition() - Context->GetCenterPosition();
    const std::vector<float> angles = NeedleAngles(MathMisc::CalcAngle(lastAim), numNeedle, attackRange);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        auto* needle = LendAttack<EnemyAttackHedgehogNeedle>(
            AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackHedgehogNeedle),
            Context->GetCenterPosition());
        if (!needle) continue;
        needle->Setup(angles[i], Context, *enemyAttackMaster, true, {}, {});
        // The types cycle 1, 2, 3, 1 by position in the fan, and a needle that could not be lent
        // does not shift the others.
        needle->SetNeedleType(static_cast<EnemyAttackHedgehogNeedle::NeedleType>(i % 3 + 1));
    }
}
