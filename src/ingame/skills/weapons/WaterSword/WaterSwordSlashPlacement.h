#pragma once
// What the water sword's slashes share: the turn about the screen axis their facing gives the
// damage angle (90 - angle facing right, angle - 90 facing left) with their graphics child's turn
// per facing, and their placement on the owner's centre.
#include "engine/math/Vector3.h"
#include "ingame/player/Player.h"

class AttackSkillCommonBase;
namespace engine {
class Transform;
}

namespace WaterSwordSlashPlacement {

struct OffsetAngles {
    engine::Vector3 right;
    engine::Vector3 left;
};

void ApplyAngle(AttackSkillCommonBase& slash, float damageAngle, ::Player::HorizontalDirection dir,
                engine::Transform* offset, OffsetAngles offsetAngles);
void PlaceOnOwner(AttackSkillCommonBase& slash);

}  // namespace WaterSwordSlashPlacement
