/*
 * Finds a kind's index in the table of the concrete class and turns it into a sprite.
 */
#include "ingame/tap/ui/TapItemIcons.h"

#include <span>

namespace {

int Find(std::span<const std::pair<SkillDefs::Kind, int>> table, SkillDefs::Kind kind) {
    for (const auto& [entry, index] : table)
        if (entry == kind) return index;
    return -1;
}

}  // namespace

std::shared_ptr<const engine::Sprite> SkillIconTable::GetTapItemIcon(Kind kind) const {
    const int index = IndexOf(kind);
    // The index table and the sprite vector are filled separately, so an index past the vector's
    // end also gives null.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

int TapItemIcons::IndexOf(Kind kind) const {
    return Find(kIndexByKind, kind);
}

int ItemSkillIcons::IndexOf(Kind kind) const {
    return Find(kIndexByKind, kind);
}
