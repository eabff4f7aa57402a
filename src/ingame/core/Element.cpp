/*
 * Rates an attack through a single table of which element beats which, read once from the target's
 * side and once from the attack's.
 */
#include "ingame/core/Element.h"

Element::Relationship Element::CheckRelationship(Type target, Type attack) {
    const int targetBeater = GetRecommendElement(target);
    const int attackBeater = GetRecommendElement(attack);
    // The zero checks keep an element without a beater from matching a type numbered 0. Water on a
    // Fire target: Fire's beater is Water, so Disadvantageous and rate 1.3.
    if (targetBeater != 0 && static_cast<int>(attack) == targetBeater) return Relationship::Disadvantageous;
    if (attackBeater != 0 && static_cast<int>(target) == attackBeater) return Relationship::Advantageous;
    return Relationship::Even;
}

float Element::DamageRateByRelationship(Relationship type) {
    switch (type) {
        case Relationship::Advantageous:
            return 0.7f;
        case Relationship::Disadvantageous:
            return 1.3f;
        default:
            return 1.0f;
    }
}

int Element::GetRecommendElement(Type element) {
    switch (element) {
        case Type::Fire:
            return static_cast<int>(Type::Water);
        case Type::Water:
            return static_cast<int>(Type::Wood);
        case Type::Wood:
            return static_cast<int>(Type::Fire);
        default:
            return 0;
    }
}
