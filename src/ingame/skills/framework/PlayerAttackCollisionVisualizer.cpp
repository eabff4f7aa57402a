/*
 * Holds its attack object through a reference resolved at each request, so the caller must expect
 * null.
 */
#include "ingame/skills/framework/PlayerAttackCollisionVisualizer.h"

#include "ingame/skills/framework/AttackSkillObject.h"

PlayerAttackCollisionVisualizer::PlayerAttackCollisionVisualizer(AttackSkillObject& attackSkillObject)
    : attackSkillObject(&attackSkillObject) {}

AttackSkillObject* PlayerAttackCollisionVisualizer::AttackObject() const {
    return attackSkillObject.Get();
}
