#pragma once
// An element's icon: the fire, water or tree object shown for its element (1, 2, 3); any other
// value (none, all) shows none. AttackTypeIcon only marks the class icon's object in templates.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class AttributeIcon : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::GameObject> attributeIconFire;
    engine::ObjectRef<engine::GameObject> attributeIconWater;
    engine::ObjectRef<engine::GameObject> attributeIconTree;

    void SetType(int type);
};

class AttackTypeIcon : public engine::Behaviour {};
