/*
 * Writes a slash's turn and position separately and keeps no state, so a caller can renew the
 * position at each step without disturbing the turn.
 */
#include "ingame/skills/weapons/WaterSword/WaterSwordSlashPlacement.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

namespace WaterSwordSlashPlacement {

void ApplyAngle(AttackSkillCommonBase& slash, float damageAngle, ::Player::HorizontalDirection dir,
                engine::Transform* offset, OffsetAngles offsetAngles) {
    const bool right = dir == ::Player::HorizontalDirection::Right;
    // The two facings mirror each other: a damage angle of 30 gives 60 facing right and -60 facing
    // left, while 90 gives 0 for both.
    slash.transform()->SetLocalEulerAngles(
        engine::Vector3(0.0f, 0.0f, right ? 90.0f - damageAngle : damageAngle - 90.0f));
    if (offset) offset->SetLocalEulerAngles(right ? offsetAngles.right : offsetAngles.left);
}

void PlaceOnOwner(AttackSkillCommonBase& slash) {
    // Without an owner the slash stays where it is.
    if (const ::Player* owner = slash.Player()) slash.transform()->SetPosition(owner->GetCenterPosition());
}

}  // namespace WaterSwordSlashPlacement
