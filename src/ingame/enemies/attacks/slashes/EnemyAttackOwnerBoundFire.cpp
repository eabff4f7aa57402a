/*
 * Ties a simple bullet's life to its owner: Setup registers a callback on the owner's cancellation
 * token, and that callback ends the bullet through the usual destroy request. The request can thus
 * come from inside the callback or from elsewhere, and ownerGone_ tells the two apart.
 */
#include "ingame/enemies/attacks/slashes/EnemyAttackOwnerBoundFire.h"

#include "ingame/enemies/core/EnemyObject.h"

void EnemyAttackOwnerBoundFire::Setup(float shotAngle, int power, float npcRate, float autoPlayingNpcRate,
                                      float speed, float life, ElementDefs::Type element, WallAction wall,
                                      bool penetrationFlg, InGameBuffDefs::Kind buff, float sizeRate,
                                      int eraseSetting, bool barrier, std::optional<float> mutekiFrame,
                                      bool autoLife, PositionCallback onDestroy, PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(
        shotAngle, power, npcRate, autoPlayingNpcRate, speed, life, element, wall, penetrationFlg, buff,
        sizeRate, eraseSetting, barrier, mutekiFrame, autoLife, std::move(onDestroy), std::move(onHitWall));
    // Drops the watch of an earlier use first, so that a former owner cannot end this one.
    cancellationTokenRegistration.reset();
    ownerGone_ = false;
    const EnemyObject* owner = Owner();
    if (!owner) return;
    ownerToken_ = owner->CancelByReleaseOrDestroy();
    cancellationTokenRegistration.emplace(ownerToken_, [this] {
        // Set before the request, which would otherwise reset the registration while its callback
        // is still running.
        ownerGone_ = true;
        OnRequestDestroyObject();
    });
}

void EnemyAttackOwnerBoundFire::OnRequestDestroyObject() {
    if (!ownerGone_) cancellationTokenRegistration.reset();
    if (IsReleased()) return;
    EnemyAttackSimpleBulletBaseObject::OnRequestDestroyObject();
}
