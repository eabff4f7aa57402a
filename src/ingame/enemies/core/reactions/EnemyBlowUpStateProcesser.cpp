/*
 * Runs a reaction in phases: a throw along an arc, a knockback, or neither, followed by a closing
 * wait. StartProcess stores the row, angles and callbacks in fields, and ProgressAsync picks the
 * phase from the enemy's category, the damage cause and the count for the attack instance. Both
 * movements advance once per unpaused Update and measure time on the action clock. ResetProcess
 * empties the stored callbacks along with the rest.
 */
#include "ingame/enemies/core/reactions/EnemyBlowUpStateProcesser.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/tables/EnemyTables.h"

EnemyDamageReactionFactory::Made EnemyBlowUpStateProcesser::Make(
    EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
    const EnemyDamageReactionFactory::StartArgs& args) {
    // Both rows are needed, as the starter dereferences them without a further test.
    if (!args.damageTypeRow || !args.blowUpRow) return {};
    auto processer = std::make_shared<EnemyBlowUpStateProcesser>(enemy, causedDamgeType);
    const KorvoMasterData::MasterEnemyDamageType* row = args.damageTypeRow;
    const KorvoMasterData::MasterEnemyBlowupParam* blowUpRow = args.blowUpRow;
    // args is copied, but the two rows are captured by address and must outlive the starter.
    return {processer, [processer, args, row, blowUpRow](EnemyDamageReactionFactory::Callbacks callbacks) {
                processer->StartProcess(args.instanceId, args.damageHitAngle, args.blowUpAngle, *row,
                                        *blowUpRow, std::move(callbacks.onStartBlowUp), args.landedDamageRate,
                                        std::move(callbacks.onLandedByBlowUp), std::move(callbacks.onFinish));
            }};
}

std::optional<std::string> EnemyBlowUpStateProcesser::CheckBlowUpRow(
    const KorvoMasterData::MasterEnemyBlowupParam& row) {
    // The arc divides by the jump length, so a length of 0 must not reach it.
    if (row.jump_frame < 1) return "jump_frame " + std::to_string(row.jump_frame) + " is below 1";
    return std::nullopt;
}

// Kinds are counted apart against LimitCount; a cause without a case of its own shares BlowUp's
// count.
EnemyInhaleStateManager::InhaleKind EnemyBlowUpStateProcesser::InhaleKindOf(
    DamageDefs::Enemy causedDamgeType) {
    using Kind = EnemyInhaleStateManager::InhaleKind;
    switch (causedDamgeType) {
        case DamageDefs::Enemy::BlowUpByBomb:
            return Kind::BlowUpByBomb;
        case DamageDefs::Enemy::BlowUpByExSpear:
            return Kind::BlowUpByExSpear;
        case DamageDefs::Enemy::BlowUpByRock:
            return Kind::BlowUpByRock;
        case DamageDefs::Enemy::BlowUpByFlash:
            return Kind::BlowUpByFlash;
        default:
            return Kind::BlowUp;
    }
}

void EnemyBlowUpStateProcesser::StartProcess(int attackInstanceUid, float damageHitAngle, float angle,
                                             const KorvoMasterData::MasterEnemyDamageType& param,
                                             const KorvoMasterData::MasterEnemyBlowupParam& blowUpRow,
                                             std::function<void()> onStart, float landedRate,
                                             std::function<void(float, SkillDefs::Kind)> onLand,
                                             std::function<void()> onFinishProcess) {
    // A start while active leaves the running throw alone and calls none of the new callbacks.
    if (IsActive()) return;
    blowUpAngle = angle;
    // Copied, because the coroutine reads the row long after this call has returned.
    blowUpParam = blowUpRow;
    onStartBlowUp = std::move(onStart);
    landedDamageRate = landedRate;
    landedDamageSkillKind = static_cast<SkillDefs::Kind>(blowUpRow.landead_damage_skill_id);
    onLanded = std::move(onLand);
    knockbackType = static_cast<EnemyObjectDefs::KnockbackType>(param.Versatile3());
    // Set before the base start, so that it cannot overwrite a phase chosen by ProgressAsync.
    currentPhase = Phase::Start;
    EnemyDamageActionProcesserBase::StartProcess(attackInstanceUid, damageHitAngle,
                                                 std::move(onFinishProcess));
}

engine::Task<void> EnemyBlowUpStateProcesser::ProgressAsync(engine::CancellationToken cancellation) {
    EnemyObject* enemy = Enemy();
    if (!enemy) co_return;
    // These bosses skip the closing wait as well, and neither the start nor the landing callback
    // is called.
    if (enemy->IsMapBoss() || enemy->IsSlaveBoss()) {
        FinishProcess();
        co_return;
    }
    const DamageDefs::Enemy caused = CausedDamgeType();
    if (caused == DamageDefs::Enemy::BlowUpByBomb && (enemy->IsEliteZako() || enemy->IsMiddleBoss())) {
        // An enemy without data counts as not open to knockback and goes straight to the closing
        // wait.
        const bool knockback = enemy->EnemyData() && enemy->EnemyData()->EnableKnockbackByBomb();
        currentPhase = knockback ? Phase::Knockback : Phase::Finish;
    } else {
        currentPhase = Phase::BlowUp;
        // Only 0 lifts the limit, and then nothing is registered either.
        if (const int limit = blowUpParam.LimitCount(); limit != 0) {
            const EnemyInhaleStateManager::InhaleKind kind = InhaleKindOf(caused);
            // The count is taken before this enemy registers: with a limit of 3, counts 0 to 2 are
            // thrown and 3 is refused.
            if (InhaledEnemyCount(kind) >= limit)
                currentPhase = Phase::Finish;
            else
                RegisterInhaleState(kind);
        }
    }
    if (currentPhase == Phase::BlowUp) {
        if (onStartBlowUp) onStartBlowUp();
        co_await BlowUpArcAsync(cancellation);
    } else if (currentPhase == Phase::Knockback) {
        co_await KnockbackAsync(cancellation);
    }
    // Shared by the three phases, so a refused enemy also stays in the reaction for this long.
    co_await DelayFrameByActionDeltaTime(blowUpParam.FinishWaitFrame(), cancellation);
    FinishProcess();
}

// The arc moves the enemy by the change of the arc's point each pass, so other motion adds to it.
engine::Task<void> EnemyBlowUpStateProcesser::BlowUpArcAsync(engine::CancellationToken cancellation) {
    const float jumpFrame = blowUpParam.JumpFrame();
    const engine::Vector3 start = originalPosition;
    const engine::Vector3 landing =
        start + MathMisc::AngleToDirection(blowUpAngle) * blowUpParam.MoveDistance();
    // Degrees per pass, not scaled by dt: a RotationSpeed of 2 over 40 frames gives 720 / 40 = 18.
    const float turn = blowUpParam.RotationSpeed() * 360.0f / jumpFrame;
    // A throw toward smaller x turns by positive angles; any other, a vertical one included, by
    // negative.
    const float spinStep = start.x > landing.x ? turn : -turn;
    const EnemyObject* enemy = Enemy();
    // Read once before the loop, because the loop overwrites the shadow offset with the lift.
    const float floorHeight = enemy ? enemy->GetShadowOffset().y : 0.0f;
    engine::Vector3 last = start;
    float spin = 0.0f;
    float t = 0.0f;
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        const float dt = GetActionDT();
        spin += spinStep;
        const float rate = engine::Mathf::Clamp01(t / jumpFrame);
        // The half sine peaks midway: with a height of 2 and a floor height of 0.5 the lift there
        // is 1.5. Near both ends the difference would be negative and is held at 0.
        const float lift =
            std::max(0.0f, engine::Mathf::Sin(engine::Mathf::PI * t / jumpFrame) * blowUpParam.JumpHeight() -
                               floorHeight);
        const engine::Vector3 point = start + (landing - start) * rate + engine::Vector3(0.0f, lift, 0.0f);
        PutEnemyAt(EnemyPosition() + (point - last));
        last = point;
        RotateEnemyZ(spin);
        // Enemy() is asked again after each wait, since the enemy may have gone meanwhile.
        if (EnemyObject* live = Enemy()) live->SetShadowOffsetY(lift);
        // Advanced after the move, so the first pass sits at the start point. With 40 frames and
        // dt 1, t runs from 0 to 40, which is 41 passes, the last one at the landing point.
        t += dt;
        if (t > jumpFrame) break;
    }
    // The spin need not end on a whole turn: 41 passes of 18 degrees make 738, 18 past upright, so
    // the rotation is set outright.
    if (EnemyObject* live = Enemy()) {
        live->transform()->SetRotation(engine::Quaternion::identity);
        live->SetShadowOffsetY(0.0f);
    }
    // Called once the enemy is upright with its shadow offset at 0, and before the closing wait.
    if (onLanded) onLanded(landedDamageRate, landedDamageSkillKind);
}

engine::Task<void> EnemyBlowUpStateProcesser::KnockbackAsync(engine::CancellationToken cancellation) {
    // No type, no master data or no matching row means no movement; ProgressAsync then goes on to
    // the closing wait.
    if (knockbackType == EnemyObjectDefs::KnockbackType::None) co_return;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) co_return;
    const auto& rows = master->Tables().masterKnockbacksByType;
    const auto found = rows.find(knockbackType);
    if (found == rows.end()) co_return;
    const KorvoMasterData::MasterKnockback& row = *found->second;
    float speed = row.Speed();
    // Seconds to frames: 0.5 gives 30.
    float remaining = row.Time() * 60.0f;
    // Pushes along the hit angle, whereas the arc uses blowUpAngle.
    const engine::Vector3 direction = MathMisc::AngleToDirection(damageHitAngle);
    // The test is at the end, so even a time of 0 gives one move.
    do {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        const float dt = GetActionDT();
        remaining -= dt;
        // Slowed before the move: speed 5 with DecSpeed 1 and dt 1 first moves at 4. The floor of
        // 0 keeps the push from reversing.
        speed = std::max(0.0f, speed - dt * row.DecSpeed());
        if (EnemyObject* enemy = Enemy()) enemy->Move(speed, direction, false);
    } while (remaining > 0.0f);
}

void EnemyBlowUpStateProcesser::FinishProcess() {
    // Repeated here because a finish in the middle of the arc would otherwise leave the shadow
    // offset at the last lift.
    if (EnemyObject* enemy = Enemy()) enemy->SetShadowOffsetY(0.0f);
    EnemyDamageActionProcesserBase::FinishProcess();
}

void EnemyBlowUpStateProcesser::ResetProcess() {
    blowUpAngle = 0.0f;
    blowUpParam = {};
    onStartBlowUp = {};
    landedDamageRate = 0.0f;
    landedDamageSkillKind = SkillDefs::Kind::None;
    onLanded = {};
    knockbackType = EnemyObjectDefs::KnockbackType::None;
    currentPhase = Phase::None;
    EnemyDamageActionProcesserBase::ResetProcess();
}
