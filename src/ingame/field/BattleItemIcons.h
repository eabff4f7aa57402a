#pragma once
// The icons of the battle items (the healing foods and drink, the experience magnet), one sprite
// per BattleItem kind 0 to 5, assigned in its template (LoadedObjects::BattleItemIcons); the
// player manager's table of them while it lives.
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/services/Installed.h"
#include "ingame/player/ItemIconTables.h"
#include "masterdata/definitions/BattleItemDefs.h"

namespace engine {
struct Sprite;
}

class BattleItemIcons : public engine::Behaviour, public IBattleItemIconTable {
  public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    BattleItemIcons() { sprites.resize(static_cast<std::size_t>(BattleItemDefs::Kind::NumItems)); }

    // The sprite at the kind's index; null outside the table or when not assigned.
    std::shared_ptr<const engine::Sprite> GetBattleItemIcon(BattleItemDefs::Kind kind) const override;

    Sprites sprites;

  protected:
    void Awake() override { installation_.Install(*this); }

  private:
    engine::Installed<IBattleItemIconTable>::Installation installation_;
};
