/*
 * Funnels particle, entering and staying contacts into the one onHitEnter callback, which can
 * therefore receive the same collider many times and has to cope with repeats; unset, contacts are
 * dropped.
 */
#include "ingame/skills/framework/AttackSkillCommonParticleCollider.h"

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"

void AttackSkillCommonParticleCollider::OnParticleCollision(engine::GameObject& other) {
    engine::Collider2D* collider = other.GetComponent<engine::Collider2D>();
    if (collider && onHitEnter) onHitEnter(*collider);
}

void AttackSkillCommonParticleCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (onHitEnter) onHitEnter(other);
}

void AttackSkillCommonParticleCollider::OnTriggerStay2D(engine::Collider2D& other) {
    if (onHitEnter) onHitEnter(other);
}
