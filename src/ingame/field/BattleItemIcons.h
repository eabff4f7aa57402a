#pragma once
// The icons of the battle items (the healing foods and drink, the experience magnet), one sprite
// per BattleItem kind 0 to 5, assigned in its template (LoadedObjects::BattleItemIcons).
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "masterdata/definitions/BattleItemDefs.h"

namespace engine {
struct Sprite;
}

class BattleItemIcons : public engine::Behaviour {
  public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    BattleItemIcons() { sprites.resize(static_cast<std::size_t>(BattleItemDefs::Kind::NumItems)); }

    // The sprite at the kind's index; null outside the table or when not assigned.
    std::shared_ptr<const engine::Sprite> GetBattleItemIcon(BattleItemDefs::Kind kind) const;

    Sprites sprites;
};
