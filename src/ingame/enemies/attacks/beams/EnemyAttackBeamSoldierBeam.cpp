/*
 * Runs a beam as several tasks sharing one cancellation token: two watch for the map or the owner
 * going away, one keeps the beam at its owner, and one grows and then turns it while a further
 * task cuts it at obstacles. The uncut length stays in animationScale.y, and the cutting task
 * writes its shortened value only to the child, so the beam can regain its length when the way is
 * free.
 */
#include "ingame/enemies/attacks/beams/EnemyAttackBeamSoldierBeam.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"

void EnemyAttackBeamSoldierBeam::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    // Taken before any set-up changes the child's scale, so that each use starts from the
    // template's size.
    if (animationTarget) templateScale_ = animationTarget->localScale();
}

float EnemyAttackBeamSoldierBeam::CalcBeamLength(engine::Vector3 rootPosition, float angle, float length) {
    const engine::Vector3 end =
        IngameUtility::Coordinate::CalcRaycastHitPosition(rootPosition, angle, kBeamStopMask);
    const engine::Vector3 root(rootPosition.x, rootPosition.y, 0.0f);
    // With an obstacle 4 units away, a length of 10 becomes 4 and a length of 3 stays 3.
    return std::min((end - root).magnitude(), length);
}

void EnemyAttackBeamSoldierBeam::Setup(float beamAngle, EnemyObject* context,
                                       const KorvoMasterData::MasterEnemyAttack& master, float beamLength,
                                       float holdFrames, bool) {
    // The base set-up comes first because the placing and the tasks below read the angle and the
    // row.
    EnemyAttackSimpleBulletBaseObject::Setup(beamAngle, context, master, true, {}, {});
    unrotationFrame = holdFrames;
    unscaledBeamLength = beamLength;
    firingPointOffset = master.VersatileRate2();
    originalScale = templateScale_;
    animationScale = engine::Vector3(originalScale.x, 0.0f, originalScale.z);
    if (animationTarget) animationTarget->SetLocalScale(animationScale);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    PlaceAtOwner();
    // Nothing awaits these tasks, so this token is what stops their endless loops.
    const engine::CancellationToken use = UseToken();
    ObserveMapMissingAsync(use).Forget();
    ObserveOwnerMissingAsync(use).Forget();
    TrackOwnerPositionAsync(use).Forget();
    MoveAsync(use).Forget();
}

const IEnemyMapHost* EnemyAttackBeamSoldierBeam::CurrentMap() const {
    const ManagerHolder* holder = GetManagerHolder();
    const auto* maps = holder ? holder->GetAs<IEnemyMapDirectory>(ManagerId::MapManager) : nullptr;
    return maps ? maps->GetCurrentEnemyMapHost() : nullptr;
}

engine::Task<void> EnemyAttackBeamSoldierBeam::ObserveMapMissingAsync(engine::CancellationToken cancel) {
    const IEnemyMapHost* map = CurrentMap();
    if (!map) co_return;
    // Only the pointers are compared; the remembered map is not read, as it may be gone by then.
    co_await engine::WaitUntil([this, map] { return CurrentMap() != map; },
                               engine::PlayerLoopTiming::FixedUpdate, cancel);
    OnRequestDestroyObject();
}

engine::Task<void> EnemyAttackBeamSoldierBeam::ObserveOwnerMissingAsync(engine::CancellationToken cancel) {
    co_await engine::WaitUntil(
        [this] {
            // The owner is asked for anew at each check, so no pointer to it is held across the
            // wait.
            const EnemyObject* owner = Owner();
            return !owner || owner->isDead;
        },
        engine::PlayerLoopTiming::FixedUpdate, cancel);
    OnRequestDestroyObject();
}

void EnemyAttackBeamSoldierBeam::PlaceAtOwner() {
    // The offset uses the present angle, so the beam's root circles the owner's centre as it
    // turns. Without an owner the beam stays where it is.
    if (EnemyObject* owner = Owner())
        transform()->SetPosition(owner->GetCenterPosition() +
                                 MathMisc::AngleToDirection(angle) * firingPointOffset);
}

engine::Task<void> EnemyAttackBeamSoldierBeam::TrackOwnerPositionAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        PlaceAtOwner();
    }
}

engine::Task<void> EnemyAttackBeamSoldierBeam::MoveAsync(engine::CancellationToken cancel) {
    // Started before the growth is awaited, so that obstacles cut a growing beam as well as a
    // turning one.
    ObserveWallHitAsync(cancel).Forget();
    co_await StreachAsync(cancel);
    for (;;) {
        angle += GetEnemyDT() * Master()->Speed();
        transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        co_await YieldPausable(cancel);
    }
}

engine::Task<void> EnemyAttackBeamSoldierBeam::StreachAsync(engine::CancellationToken cancel) {
    const float rowScale = Master()->Scale();
    float timer = 0.0f;
    // Growth and hold share this timer, so the hold counts from the start of growth. A hold of 20
    // starts the turn at about two thirds of the full length.
    while (timer <= unrotationFrame) {
        // Dividing by the row's scale cancels the object's own scale. For a length of 10 and a row
        // scale of 2, frame 15 gives 0.5 * 10 * 0.3 / 2 = 0.75.
        const float grown = std::min(timer / scaleTime, 1.0f) * unscaledBeamLength * UnitLength / rowScale;
        animationScale = engine::Vector3(originalScale.x, grown, originalScale.z);
        if (animationTarget) animationTarget->SetLocalScale(animationScale);
        transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        timer += GetEnemyDT();
        co_await YieldPausable(cancel);
    }
}

engine::Task<void> EnemyAttackBeamSoldierBeam::ObserveWallHitAsync(engine::CancellationToken cancel) {
    const float rowScale = Master()->Scale();
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::LastFixedUpdate, cancel);
        // Turns the local scale back into units: 0.75 / 0.3 * 2 = 5. An obstacle at 3 units then
        // sets the child to 3 * 0.3 / 2 = 0.45, while animationScale.y stays 0.75.
        const float length =
            CalcBeamLength(transform()->position(), angle, animationScale.y / UnitLength * rowScale);
        if (animationTarget)
            animationTarget->SetLocalScale(
                engine::Vector3(animationScale.x, length * UnitLength / rowScale, animationScale.z));
    }
}
