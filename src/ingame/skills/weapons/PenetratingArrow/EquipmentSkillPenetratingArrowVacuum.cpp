/*
 * Pulls common enemies towards the centre of a circle, one step per contact callback, with the
 * strength and reach that Setup supplies.
 */
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowVacuum.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/EnemyObject.h"

void EquipmentSkillPenetratingArrowVacuum::Setup(float pull, float radius) {
    force = pull;
    if (engine::CircleCollider2D* circle = collider.Get()) circle->SetRadius(radius);
}

void EquipmentSkillPenetratingArrowVacuum::OnTriggerStay2D(engine::Collider2D& other) {
    // The pause is read from the arrow this child belongs to; if no ActionObject is found there,
    // the pull goes on.
    ActionObject* arrow = gameObject()->GetComponentInParent<ActionObject>();
    if (arrow && arrow->IsPause()) return;
    EnemyObject* enemy = other.gameObject()->GetComponent<EnemyObject>();
    const engine::CircleCollider2D* circle = collider.Get();
    if (!enemy || enemy->GetIsBossKind() || !circle) return;
    enemy->VacuumStep(transform()->position(), force, circle->radius());
}
