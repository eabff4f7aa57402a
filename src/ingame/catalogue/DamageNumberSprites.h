#pragma once
// Partial: the digit sprite sheet of floating numbers (the battle HUD completes it). One row per
// number type: the digits 0 to 9, then the suffixes K, M, B (10, 11, 12).
#include <array>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {
struct Sprite;
}

class DamageNumberSprites : public engine::Behaviour {
  public:
    enum class DamageNumberType : int {
        Damage = 1,
        Healing = 2,
        Resistance = 3,
        Weakness = 4,
        DebuffDamage = 5,
    };
    using Row = std::vector<std::shared_ptr<const engine::Sprite>>;

    // The sprite at `number` in the row of the type (the plain row for any other type); nullptr
    // when the row has no such sprite.
    std::shared_ptr<const engine::Sprite> GetNumberSprite(int number, DamageNumberType type) const;

    // The plain row, then the rows of Damage to DebuffDamage.
    std::array<Row, 6> rows;
};
