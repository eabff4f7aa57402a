#pragma once
// The shield settings of a spawner's enemies: one record per spawner whose row enables the
// shield, shared by all its enemies (the shield state reads it). Times are 60 Hz frames.
#include <cstdint>

#include "ingame/core/Element.h"

class EnemyShield {
  public:
    enum class AppearType : int { None = 0, Beginning = 1, SpecifiedTime = 2, EnemySkill = 3 };
    // Rows of the shield damage-rate table: the shield damage by relationship, and the reduction
    // of the enemy's HP damage while the shield is active.
    enum class DamageRateType : int { Advantageous = 1, Disadvantageous = 2, Even = 3, ShiledReduceRate = 4 };

    Element::Type elementType = Element::Type::None;
    // Row of the shield level table.
    std::int32_t level = 0;
    AppearType appearType = AppearType::None;
    // Frames of enemy life before the shield comes up.
    float appearTime = 0.0f;
    float durationTime = 0.0f;
    // Set by the enemy at its setup to its row's scale.
    float displayScaleRate = 1.0f;
};
