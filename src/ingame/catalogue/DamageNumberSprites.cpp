/*
 * Picks one sprite of a number from the row of its type.
 */
#include "ingame/catalogue/DamageNumberSprites.h"

#include "engine/render/Sprite.h"

std::shared_ptr<const engine::Sprite> DamageNumberSprites::GetNumberSprite(int number,
                                                                           DamageNumberType type) const {
    const int typeIndex = static_cast<int>(type);
    // Types start at 1, so row 0 is free to serve as the fallback.
    const Row& row = typeIndex >= 1 && typeIndex < static_cast<int>(rows.size()) ? rows[typeIndex] : rows[0];
    if (number < 0 || number >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<std::size_t>(number)];
}
