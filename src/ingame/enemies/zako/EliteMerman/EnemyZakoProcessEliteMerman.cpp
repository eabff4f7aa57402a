/*
 * Runs the repeated spear thrusts of one attack and sets the row limits they rely on. AttackAsync
 * paces the motions and starts a separate task for each thrust; that task waits out the wind-up
 * and then places the hit area. Base and aim pass by value from the loop down to the hit area, so
 * a thrust lands where its motion was aimed even if the monster or the target has moved since.
 */
#include "ingame/enemies/zako/EliteMerman/EnemyZakoProcessEliteMerman.h"

#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessEliteMerman::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackEliteMermanThrustAttack;
    // versatile_value2 alone may be negative: it becomes attackStartOffset, and a negative offset
    // puts the thrust on the far side of the base while it still faces the target.
    needs.attackFields = {{"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, kMin, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    needs.lentKinds = {{Loaded::EnemyAttackEliteMermanThrustAttack, 8}};
    return needs;
}

void EnemyZakoProcessEliteMerman::Enter() {
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster())
            attackStartOffset = row->VersatileRate2();
    EnterEliteLoops();
}

engine::Task<void> EnemyZakoProcessEliteMerman::AttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                            engine::CancellationToken token) {
    const int n = attackRow->Num();
    for (int i = 0; i < n; ++i) {
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
        const engine::Vector3 base = Context->GetCenterPosition();
        // A target that is gone costs the thrust, but the motion and its wait still run.
        if (const Player* target = targetPlayer.Get())
            StartTask(GenerateThrustAtackAsync(base, MathMisc::CalcAngle(base, target->GetCenterPosition()),
                                               token));
        // The thrust has its own task, so this wait alone sets the rhythm: with Num 3 the motions
        // start at frames 0, 150 and 300, the thrusts come at 60, 210 and 360, and the attack ends
        // at 450.
        co_await Context->DelayFrameByEnemyDeltaTime(AttackMotionDuration, 0.0f, token);
    }
}

engine::Task<void> EnemyZakoProcessEliteMerman::GenerateThrustAtackAsync(engine::Vector3 basePosition,
                                                                         float targetAngle,
                                                                         engine::CancellationToken token) {
    co_await Context->DelayFrameByEnemyDeltaTime(AttackStartDelayFrame, 0.0f, token);
    // Asked after the wind-up, so a dog state that began during it still stops the thrust.
    if (!Context->CanAttack()) co_return;
    GenerateThrustAttack(basePosition + MathMisc::AngleToDirection(targetAngle) * attackStartOffset,
                         targetAngle);
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::EliteMerman_SlashAttack);
}

void EnemyZakoProcessEliteMerman::GenerateThrustAttack(engine::Vector3 startPosition, float attackAngle) {
    auto* thrust = LendAttack<EnemyAttackSimpleBulletBaseObject>(
        AssetOr(*attackRow, Loaded::EnemyAttackEliteMermanThrustAttack), startPosition);
    if (!thrust) return;
    thrust->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attackAngle));
    thrust->Setup(attackAngle, Context, *attackRow, true, {}, {});
    // A row scale of 1.5 gives 1.5 x 8 = 12 on all three axes.
    const float s = attackRow->Scale() * ThrustVisualLength;
    thrust->transform()->SetLocalScale(engine::Vector3(s, s, s));
}
