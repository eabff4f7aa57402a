/*
 * Times a slash by the sprite animation rather than by a clock. ActionAsync takes a new aim on
 * each pass and either walks or attacks; in an attack it polls MotionRate twice, first for the
 * moment of the blow and then for the motion's wrap to its start, with Slash between the two. The
 * rest that follows is counted in enemy frames. slashAngle carries the aim from the start of the
 * attack to Slash.
 */
#include "ingame/enemies/zako/LesserArmor/EnemyZakoProcessLesserArmor.h"

#include <cmath>
#include <limits>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessLesserArmor::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackLesserArmorSlash;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackLesserArmorSlash, 8}};
    return needs;
}

void EnemyZakoProcessLesserArmor::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            attackSqrLength = enemyAttackMaster->AttackDistance() * enemyAttackMaster->AttackDistance();
            coolTime = enemyAttackMaster->VersatileRate1();
        }
    }
    StartLoop(&EnemyZakoProcessLesserArmor::ActionAsync);
}

void EnemyZakoProcessLesserArmor::ChangePhase(LesserArmorPhase next) {
    phase = next;
    Context->SetSpriteAnimTrigger(
        next == LesserArmorPhase::Attack ? SpriteAnimation::hashToAttack : SpriteAnimation::hashToWalk, 1.0f,
        false);
}

float EnemyZakoProcessLesserArmor::MotionRate() const {
    const engine::SpriteAnimator* animator = Context->SpriteAnimator();
    if (!animator) return 0.0f;
    const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Dropping the whole part removes the finished loops: 2.3 is 0.3 into the third play.
    return time - std::floor(time);
}

engine::Task<void> EnemyZakoProcessLesserArmor::ActionAsync(engine::CancellationToken token) {
    // The validator refuses an armor without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // Fixed before the motion starts, so the slash goes toward where the target was then, not
        // where it is at the blow.
        slashAngle = MathMisc::CalcAngle(found.diff);
        Context->UpdateFlipByDirection(found.diff);
        // An armor that cannot attack keeps walking, even with the target in range.
        const bool near = found.diff.sqrMagnitude() < attackSqrLength && Context->CanAttack();
        ChangePhase(near ? LesserArmorPhase::Attack : LesserArmorPhase::Walk);
        if (phase == LesserArmorPhase::Walk) {
            WalkToPlayer(found.player, found.diff);
            continue;
        }
        while (MotionRate() < SlashMotionRate)
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
        Slash();
        // Ends when the rate wraps, say from 0.98 to 0.03. The blow came at 0.3 or later, which
        // keeps this wait from ending at once, so SlashMotionRate must stay above MotionRoundRate.
        while (MotionRate() > MotionRoundRate)
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
        ChangePhase(LesserArmorPhase::Walk);
        // With 1.5 seconds and a rate of 0.8 this is 72 frames, in which the loop neither aims nor
        // calls WalkToPlayer.
        co_await Context->DelayFrameByEnemyDeltaTime(
            coolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate * 60.0f, 0.0f, token);
    }
}

void EnemyZakoProcessLesserArmor::Slash() {
    auto* slash = LendAttack<EnemyAttackSimpleBulletBaseObject>(
        AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackLesserArmorSlash),
        Context->GetCenterPosition());
    // Comes before the null check, so the sound is asked for even when no slash could be lent.
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::LesserArmorSlash);
    if (!slash) return;
    slash->Setup(0.0f, Context, *enemyAttackMaster, true, {}, {});
    const bool left = Context->FlipLeft();
    // The mirrored slash points along its own -x, hence the half turn: for a target at 150 degrees
    // the rotation is 330, and -x turned by 330 points at 150.
    slash->transform()->SetRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, left ? slashAngle + 180.0f : slashAngle));
    if (left) {
        engine::Vector3 mirrored = slash->transform()->localScale();
        mirrored.x = -mirrored.x;
        slash->transform()->SetLocalScale(mirrored);
    }
}
