#pragma once
// The big penetrating arrow's vacuum (a child of its template): while a common enemy keeps touching
// its circle outside the action pause, the enemy is pulled towards the circle's centre
// (EnemyObject::VacuumStep with its force and radius). Bosses are never pulled.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"

class EquipmentSkillPenetratingArrowVacuum final : public engine::Behaviour,
                                                   public engine::ITriggerStay2DHandler {
  public:
    void Setup(float force, float radius);
    void OnTriggerStay2D(engine::Collider2D& other) override;

    float Force() const { return force; }

    // Template field: the pulling circle.
    engine::ObjectRef<engine::CircleCollider2D> collider;

  private:
    float force = 5000.0f;
};
