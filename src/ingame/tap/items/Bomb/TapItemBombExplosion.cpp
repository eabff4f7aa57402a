/*
 * Sets up and plays the bomb's blast. Setup passes the sub-effect row to the common attack base
 * and stores the landed-damage rate that Play later uses, so Setup must come first.
 */
#include "ingame/tap/items/Bomb/TapItemBombExplosion.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/TapItemObject.h"

TapItemBombExplosion::ExtraParam TapItemBombExplosion::CreateExtraParam(
    const ::Skill::LevelParams& levelParams) {
    return {ReadItemVersatile(levelParams.VersatileParams(), kVersatile[0])};
}

void TapItemBombExplosion::Setup(int ownerPlayerId, const ::Skill::LevelParams& param, float attackPower,
                                 float shieldDamageRate, int fixedDamage) {
    AttackSkillCommonBase::Setup(ownerPlayerId, &param, attackPower, shieldDamageRate, 0.0f, false, true,
                                 true, true, nullptr, nullptr, false);
    extraParam = CreateExtraParam(param);
    // Not among the base Setup's arguments, so the bomb's fixed damage is handed over separately.
    SetFixedDamageValue(fixedDamage);
}

void TapItemBombExplosion::Play() {
    AttackSkillCommonBase::Play();
    // If the object is already released after the base Play, neither the shake nor the landed
    // damage happens.
    if (IsReleased()) return;
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
            follower->Shake(PlayerCamera::ShakePower::Small);
    ActivateLandedDamage(extraParam.LandedDamageRate);
}

void TapItemBombExplosion::Reset() {
    AttackSkillCommonBase::Reset();
    extraParam = {};
}
