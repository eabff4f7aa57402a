#include "ingame/catalogue/signs/AttackSignMarkers.h"

#include "engine/object/Transform.h"

engine::Vector3 AttackSignShape::GetCenterPosition() const {
    return transform()->position();
}
