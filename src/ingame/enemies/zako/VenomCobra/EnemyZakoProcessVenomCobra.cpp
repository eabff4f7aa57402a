/*
 * Gives a poison cobra an attack that fires several bullets at once in a fan. ReadParameters turns
 * the attack row into the fields the attack works from, and AttackAsync then winds up, aims, asks
 * ShotAngles for the directions and generates one bullet for each. It ends by watching the sprite
 * animator for the state named by the row, with a frame limit so that a missing state cannot hold
 * the attack forever.
 */
#include "ingame/enemies/zako/VenomCobra/EnemyZakoProcessVenomCobra.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/SpriteAnimator.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessVenomCobra::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    // The wide ranges match what the code copes with: AttackAsync returns on a num below 1, and
    // ShotAngles wraps a negative or oversized fan width.
    needs.attackFields = {{"num", &Attack::num, kMin, kMax},
                          {"versatile_value1", &Attack::versatile_value1, kMin, kMax},
                          {"versatile_value2", &Attack::versatile_value2, kMin, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 1, kMax},
                          {"attack_distance", &Attack::attack_distance, 0, kMax}};
    needs.subAttacks = {
        {static_cast<int>(SubEffectIndex::Explosion), {{"life_time", &Attack::life_time, 0, kMax}}, true}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackPoisonCobraBullet, 16},
                       {IngameManagerDefs::LoadedObjects::EnemyAttackPoisonCobraExplosion, 16}};
    return needs;
}

std::vector<float> EnemyZakoProcessVenomCobra::ShotAngles(float aim, int n, float degree) {
    std::vector<float> angles;
    if (n < 1) return angles;
    // Subtracting whole turns maps 450 to 90, -90 to 270 and 360 to 0, so a full turn puts all the
    // shots on the aim. The clamp holds the result in range against float rounding.
    const float spread = std::clamp(degree - std::floor(degree / 360.0f) * 360.0f, 0.0f, 360.0f);
    // The index is measured from the middle of the fan: 4 shots over 90 degrees are 30 apart at
    // -45, -15, 15 and 45 from the aim. A single shot takes the aim itself, which also avoids
    // dividing by n - 1 = 0.
    for (int i = 0; i < n; ++i)
        angles.push_back(n < 2 ? aim
                               : aim + spread / static_cast<float>(n - 1) *
                                           (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f));
    return angles;
}

void EnemyZakoProcessVenomCobra::ReadParameters(const KorvoMasterData::MasterEnemyAttack& row) {
    // The address is kept, not a copy, so the row must outlive its use by this process.
    enemyAttackMaster = &row;
    attackSqrLength = row.AttackDistance() * row.AttackDistance();
    attackCoolTime = CalcCoolTimeByEnemyAttack(row);
    // WaitForAttackMotionAsync looks for a state of exactly this name, so an empty one needs the
    // fallback.
    attackMotionName = row.motion_name.empty() ? "attack" : row.motion_name;
    attackDegree = static_cast<float>(row.Versatile1());
    shotOffset = row.VersatileRate2();
    flyingDistance = row.VersatileRate3();
    attackStartDelaySec = 0.0f;
    attackMotionDuration = 0.0f;
}

engine::Task<void> EnemyZakoProcessVenomCobra::AttackAsync(engine::CancellationToken token) {
    const int n = enemyAttackMaster->Num();
    if (n < 1) co_return;
    ChangeAnimation(PoisonCobraMotion::Attack);
    co_await Context->DelayFrameByEnemyDeltaTime(WindUpFrame, 0.0f, token);
    // The target is sought after the wind-up, so the fan is aimed at where it stands when the
    // shots leave, not where it stood when the motion began.
    const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
    const engine::Vector3 centre = Context->GetCenterPosition();
    for (float shotAngle : ShotAngles(MathMisc::CalcAngle(found.diff), n, attackDegree))
        GeneratePoisonBullet(centre + MathMisc::AngleToDirection(shotAngle) * shotOffset, shotAngle);
    co_await WaitForAttackMotionAsync(token);
}

// Once a frame until the attack state has played through; a state that never comes ends the wait
// after its length plus one second.
engine::Task<void> EnemyZakoProcessVenomCobra::WaitForAttackMotionAsync(engine::CancellationToken token) {
    const engine::SpriteAnimator* animator = Context->SpriteAnimator();
    float length = 0.0f;
    if (animator)
        for (const engine::SpriteAnimator::State& state : animator->GetDefinition().states)
            if (state.name == attackMotionName) length = state.length;
    // A length of 0.5 allows 90 frames. With no animator or no matching state the length stays 0,
    // which leaves 60.
    const int limit = static_cast<int>(std::ceil((length + 1.0f) * 60.0f));
    for (int frame = 0; frame < limit; ++frame) {
        co_await engine::NextFrame(token);
        // Fetched again after each suspension, because the earlier pointer may no longer be
        // current.
        animator = Context->SpriteAnimator();
        if (!animator) continue;
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        if (info.IsName(attackMotionName) && info.normalizedTime >= 1.0f) co_return;
    }
}
