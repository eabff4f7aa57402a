/*
 * Puts a heal floor at its player's centre, turns it to its hit angle when played and starts its
 * ending animation on request, leaving the rest to the common skill base.
 */
#include "ingame/skills/kinds/BuffFloors/BuffSkillObjectFloors.h"

#include "engine/object/Transform.h"
#include "ingame/player/Player.h"

void BuffSkillObjectHealHpFloor::Setup(int playerId, const ::Skill::LevelParams* param,
                                       float playerAttackPower, float playerShieldDamageRate) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f, false,
                                 false, true, false, nullptr, nullptr, false);
    if (const ::Player* owner = Player()) transform()->SetPosition(owner->GetCenterPosition());
}

void BuffSkillObjectHealHpFloor::Play() {
    AttackSkillCommonBase::Play();
    // The base's Play can leave the object released, and a released one is not turned.
    if (IsReleased()) return;
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle));
}

void BuffSkillObjectHealHpFloor::BeginEndingEffect() {
    if (engine::SpriteAnimator* anim = animator.Get()) anim->SetTrigger(hashEndTrigger);
}
