/*
 * Takes a monster through a tornado as a chain of coroutine phases that share currentPhase.
 * StartProcess stores the callbacks and settles whether the monster can be thrown; ProgressAsync
 * then runs the phases, each of which names its successor before it returns. A throwable monster
 * goes from Inhale through BlowUp and BlowOff to Finish, another one from Inhale through Restraint
 * to Finish, and a map boss finishes at once. Pointers to the tornado and the monster are fetched
 * again after a wait, since either may be gone by then.
 */
#include "ingame/enemies/core/reactions/EnemyTatsumakiInhaleStateProcesser.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/core/IEnemyTatsumakiRegistry.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

// Within this squared distance of the centre (0.15) a monster is taken.
constexpr float kTatsumakiCentreReachSqr = 0.0225f;
// Caps the pull in units per frame of the action clock. With a power of 0.01 and dt 1 the speed
// reaches it after 10 passes.
constexpr float kTatsumakiMaxPullSpeed = 0.1f;

}  // namespace

EnemyDamageReactionFactory::Made EnemyTatsumakiInhaleStateProcesser::Make(
    EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
    const EnemyDamageReactionFactory::StartArgs& args) {
    auto processer = std::make_shared<EnemyTatsumakiInhaleStateProcesser>(enemy, causedDamgeType);
    const int tatsumakiId = args.instanceId;
    // Captures the tornado id alone and does not look at the damage-type row, so this reaction can
    // be made without one.
    return {processer, [processer, tatsumakiId](EnemyDamageReactionFactory::Callbacks callbacks) {
                processer->StartProcess(tatsumakiId, std::move(callbacks.onRepeatDamage),
                                        std::move(callbacks.onLanded), std::move(callbacks.onFinish));
            }};
}

EnemyTatsumakiInhaleStateProcesser::ThrowDraws EnemyTatsumakiInhaleStateProcesser::DrawThrow(
    std::uint16_t enemyInstanceId, float radius) {
    MyRandom random(enemyInstanceId);
    ThrowDraws draws;
    draws.sideDistance = random.Rangef1000(radius, radius * 2.0f);
    draws.verticalOffset = random.Rangef1000(-radius, radius);
    // The result is dropped, but the call has to stay: without it speed would be made from the
    // third draw instead of the fourth, and the throw would change.
    random.Rangef1000(-3.0f, 3.0f);
    draws.speed = random.Rangef1000(0.01f, 0.05f);
    return draws;
}

void EnemyTatsumakiInhaleStateProcesser::StartProcess(int attackInstanceUid, std::function<void()> onRepeat,
                                                      std::function<void()> onLand,
                                                      std::function<void()> onFinishProcess) {
    if (IsActive()) return;
    const EnemyObject* enemy = Enemy();
    onRepeatDamage = std::move(onRepeat);
    onLanded = std::move(onLand);
    currentPhase = Phase::Inhale;
    // Settled once per start. It decides between the throw and the restraint at the centre, and
    // also where an inhale cut short by the tornado's end leads: BlowOff if true, Finish if false.
    isPossibleBlowupEnemy = enemy && enemy->EnemyData() && enemy->EnemyData()->EnableBlowupByTatsumaki();
    EnemyDamageActionProcesserBase::StartProcess(attackInstanceUid, 0.0f, std::move(onFinishProcess));
}

const IEnemyTatsumakiInfo* EnemyTatsumakiInhaleStateProcesser::Tatsumaki() const {
    const IEnemyTatsumakiRegistry* registry = engine::Installed<IEnemyTatsumakiRegistry>::Get();
    return registry ? registry->GetTatsumakiInfo(attackInstanceUid) : nullptr;
}

bool EnemyTatsumakiInhaleStateProcesser::IsTatsumakiFinished() const {
    const IEnemyTatsumakiInfo* tatsumaki = Tatsumaki();
    return !tatsumaki || tatsumaki->IsFinished();
}

bool EnemyTatsumakiInhaleStateProcesser::CheckBlowupLimitCount(int inhaleLimitCount) const {
    // The count is taken before this monster registers: with a limit of 3, counts of 0, 1 and 2
    // pass and 3 is refused.
    return InhaledEnemyCount(EnemyInhaleStateManager::InhaleKind::Tatsumaki) < inhaleLimitCount;
}

engine::Task<void> EnemyTatsumakiInhaleStateProcesser::ProgressAsync(engine::CancellationToken cancellation) {
    const EnemyObject* enemy = Enemy();
    if (!enemy) co_return;
    if (enemy->IsMapBoss()) {
        FinishProcess();
        co_return;
    }
    // Separate tests in phase order, not a switch, so a phase set by one step is picked up by a
    // later test in the same run. A phase may therefore hand on only to one tested further down;
    // setting an earlier one would end the coroutine without FinishProcess.
    if (currentPhase == Phase::Inhale) co_await InhaleProgressAsync(cancellation);
    if (currentPhase == Phase::BlowUp) co_await BlowUpProgressAsync(cancellation);
    if (currentPhase == Phase::BlowOff) co_await BlowOffProgressAsync(cancellation);
    if (currentPhase == Phase::Restraint) co_await RestraintProgressAsync(cancellation);
    if (currentPhase == Phase::Finish) {
        co_await DelayFrameByActionDeltaTime(FinishWaitFrame, cancellation);
        FinishProcess();
    }
}

// The centre is where the tornado stood when the pull began, even if it moves on.
engine::Task<void> EnemyTatsumakiInhaleStateProcesser::InhaleProgressAsync(
    engine::CancellationToken cancellation) {
    const IEnemyTatsumakiInfo* tatsumaki = Tatsumaki();
    const EnemyObject* enemy = Enemy();
    if (!tatsumaki || !enemy) {
        currentPhase = isPossibleBlowupEnemy ? Phase::BlowOff : Phase::Finish;
        co_return;
    }
    // Position, power and limit are copied before the first wait, so the loop does not use this
    // tornado pointer after it, when it could be stale.
    const engine::Vector3 centre = tatsumaki->Position();
    const float power = tatsumaki->GetInhalePower(*enemy);
    const int limit = tatsumaki->ZakoEnemyInhaleLimitCount();
    float speed = 0.0f;
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        if (IsTatsumakiFinished()) {
            currentPhase = isPossibleBlowupEnemy ? Phase::BlowOff : Phase::Finish;
            co_return;
        }
        const EnemyObject* live = Enemy();
        if (!live) co_return;
        const engine::Vector3 toCentre = centre - live->GetCenterPosition();
        if (toCentre.sqrMagnitude() < kTatsumakiCentreReachSqr) {
            if (!isPossibleBlowupEnemy) {
                currentPhase = Phase::Restraint;
                co_return;
            }
            // No wait lies between the check and the registration, so the place is claimed in the
            // same pass. A throwable monster over the limit falls through, stays in the loop and
            // asks again on the next pass.
            if (CheckBlowupLimitCount(limit)) {
                RegisterInhaleState(EnemyInhaleStateManager::InhaleKind::Tatsumaki);
                currentPhase = Phase::BlowUp;
                co_return;
            }
        }
        const float dt = GetActionDT();
        speed = std::min(speed + dt * power, kTatsumakiMaxPullSpeed);
        // The direction is measured from the body's centre but applied as a shift of the position,
        // so the distance between those two points does not matter.
        PutEnemyAt(EnemyPosition() + toCentre.normalized() * (dt * speed));
    }
}

engine::Task<void> EnemyTatsumakiInhaleStateProcesser::BlowUpProgressAsync(
    engine::CancellationToken cancellation) {
    const IEnemyTatsumakiInfo* tatsumaki = Tatsumaki();
    const EnemyObject* enemy = Enemy();
    if (!tatsumaki || !enemy) {
        currentPhase = Phase::BlowOff;
        co_return;
    }
    const float halfWidth = tatsumaki->Radius();
    const float halfHeight = halfWidth * 0.5f;
    const bool odd = (enemy->GetEnemyId() & 1) != 0;
    const engine::Vector3 origin = EnemyPosition();
    // The sine of 270 degrees is -1, which makes y 0, and v = 0 makes x 0, so the spin starts at
    // origin without a jump. At 3 degrees a frame the top, y = halfWidth, comes after 60 frames.
    float u = 270.0f;
    float v = 0.0f;
    float spin = 0.0f;
    float timer = tatsumaki->BlowUpStartTime();
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        // Both ways out of the loop lead to BlowOff, so a tornado that ends early still throws the
        // monster as long as its info can be looked up there.
        if (IsTatsumakiFinished()) break;
        const float dt = GetActionDT();
        if (onRepeatDamage) onRepeatDamage();
        u += 3.0f * dt;
        v += 12.3f * dt;
        spin += 4.2f * dt;
        const float y = halfHeight + halfHeight * engine::Mathf::Sin(u * engine::Mathf::Deg2Rad);
        // The swing widens with the height.
        const float heightRate = halfHeight > 0.0f ? y / (2.0f * halfHeight) : 0.0f;
        // From 0.3 of the half width at the bottom to all of it at the top: for a halfWidth of 2,
        // 0.6 at y = 0 and 2.0 at y = 2. Odd ids swing to the other side first.
        const float reach = 0.3f * halfWidth + 0.7f * halfWidth * heightRate;
        const float x = engine::Mathf::Sin(v * engine::Mathf::Deg2Rad) * reach * (odd ? -1.0f : 1.0f);
        PutEnemyAt(origin + engine::Vector3(x, y, 0.0f));
        RotateEnemyZ(spin);
        if (EnemyObject* live = Enemy()) live->SetShadowOffsetY(y);
        // The clamp makes the exact comparison with zero below work when dt steps past the end.
        timer = std::max(0.0f, timer - dt);
        if (timer == 0.0f) break;
    }
    currentPhase = Phase::BlowOff;
}

engine::Task<void> EnemyTatsumakiInhaleStateProcesser::BlowOffProgressAsync(
    engine::CancellationToken cancellation) {
    const IEnemyTatsumakiInfo* tatsumaki = Tatsumaki();
    const EnemyObject* enemy = Enemy();
    if (!tatsumaki || !enemy) {
        currentPhase = Phase::Finish;
        co_return;
    }
    const engine::Vector3 centre = tatsumaki->Position();
    const float radius = tatsumaki->Radius();
    const ThrowDraws draws = DrawThrow(enemy->GetEnemyId(), radius);
    const engine::Vector3 start = EnemyPosition();
    // The monster lands on the side it is already on: with the centre at x = 5 and a sideDistance
    // of 3, a start at x = 4 lands at 2 and a start at 5 or beyond lands at 8. Without a map
    // analyzer this spot is used uncorrected.
    engine::Vector3 landing(
        start.x < centre.x ? centre.x - draws.sideDistance : centre.x + draws.sideDistance,
        centre.y + draws.verticalOffset, centre.z);
    if (const MapAnalyzer* analyzer = enemy->MapHost() ? enemy->MapHost()->GetMapAnalyzer() : nullptr)
        landing = WalkableMapCorrection::AdjustPositionToValidLocation(
            *analyzer, landing, enemy->GetEnemyScale() * 0.5f, MapAnalyzer::WallKind::WallOnly, true);
    // The height the shadow offset already has from the spin. It fades out along the way, so the
    // shadow does not jump at the throw: at progress 0.25, three quarters of it are left.
    const float startLift = enemy->GetShadowJumpOffset();
    // The share of the way from the time thrown, not summed pass by pass: 0.02 a frame arrives in
    // exactly 50 frames.
    float thrownFrames = 0.0f;
    float progress = 0.0f;
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        // Uses the progress from before this pass's step, so the first pass has no arc. The peak,
        // one radius high, belongs to progress 0.5.
        const float arc = radius * engine::Mathf::Sin(180.0f * progress * engine::Mathf::Deg2Rad);
        thrownFrames += GetActionDT();
        progress = std::min(thrownFrames * draws.speed, 1.0f);
        if (EnemyObject* live = Enemy()) live->SetShadowOffsetY(arc + startLift * (1.0f - progress));
        PutEnemyAt(start + (landing - start) * progress + engine::Vector3(0.0f, arc, 0.0f));
        if (progress >= 1.0f) break;
    }
    if (EnemyObject* live = Enemy()) {
        // Undoes the turn left by BlowUp, so the monster is upright during the finish wait.
        live->transform()->SetRotation(engine::Quaternion::identity);
        live->SetShadowOffsetY(0.0f);
    }
    if (onLanded) onLanded();
    currentPhase = Phase::Finish;
}

engine::Task<void> EnemyTatsumakiInhaleStateProcesser::RestraintProgressAsync(
    engine::CancellationToken cancellation) {
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, cancellation);
        if (IsTatsumakiFinished()) break;
        // Hits follow the fixed steps and are not scaled by the action clock. The monster is not
        // moved here; it stays where the pull left it.
        if (onRepeatDamage) onRepeatDamage();
    }
    currentPhase = Phase::Finish;
}

void EnemyTatsumakiInhaleStateProcesser::FinishProcess() {
    // Clears the shadow offset for runs that end without a landing. This override does not put the
    // monster back at originalPosition, so a thrown one is not returned from here.
    if (EnemyObject* enemy = Enemy()) enemy->SetShadowOffsetY(0.0f);
    EnemyDamageActionProcesserBase::FinishProcess();
}

void EnemyTatsumakiInhaleStateProcesser::ResetProcess() {
    // Emptying the callbacks also releases whatever they captured.
    onRepeatDamage = {};
    onLanded = {};
    currentPhase = Phase::None;
    isPossibleBlowupEnemy = false;
    EnemyDamageActionProcesserBase::ResetProcess();
}
