/*
 * Uses the item kind as a table index, checked while signed so a negative kind is refused before
 * the cast.
 */
#include "ingame/field/BattleItemIcons.h"

std::shared_ptr<const engine::Sprite> BattleItemIcons::GetBattleItemIcon(BattleItemDefs::Kind kind) const {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}
