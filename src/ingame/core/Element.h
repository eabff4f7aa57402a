#pragma once
// The three elements: water beats fire, fire beats wood, wood beats water. The relationship is
// named from the target's side: Disadvantageous means the attack is strong against the target.
#include "masterdata/definitions/ElementDefs.h"

class Element {
  public:
    using Type = ElementDefs::Type;
    enum class Relationship : int { Advantageous = 1, Disadvantageous = 2, Even = 3 };

    static Relationship CheckRelationship(Type target, Type attack);
    // Advantageous 0.7, Disadvantageous 1.3, otherwise 1.
    static float DamageRateByRelationship(Relationship type);
    static bool IsWeak(Type target, Type attack) {
        return CheckRelationship(target, attack) == Relationship::Disadvantageous;
    }
    // The element that beats the given one, as its number; 0 for none.
    static int GetRecommendElement(Type element);
};
