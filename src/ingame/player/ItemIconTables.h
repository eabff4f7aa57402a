#pragma once
// The icon tables the player manager gives the pickable items their icons from
// (PlayerManager::GetBattleItemIconSprite and its two neighbours): the battle items' (the field's
// BattleItemIcons), the tap items' (TapItemIcons) and the item skills' (ItemSkillIcons). Each
// table installs itself for its lifetime (engine::Installed); with none installed an item has no
// icon.
#include <memory>

#include "masterdata/definitions/BattleItemDefs.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace engine {
struct Sprite;
}

class IBattleItemIconTable {
  public:
    virtual ~IBattleItemIconTable() = default;
    // Null for a kind outside the table or a sprite not assigned.
    virtual std::shared_ptr<const engine::Sprite> GetBattleItemIcon(BattleItemDefs::Kind kind) const = 0;
};

class ITapItemIconTable {
  public:
    virtual ~ITapItemIconTable() = default;
    // Null for a kind outside the table or a sprite not assigned.
    virtual std::shared_ptr<const engine::Sprite> GetTapItemIcon(SkillDefs::Kind kind) const = 0;
};

class IItemSkillIconTable {
  public:
    virtual ~IItemSkillIconTable() = default;
    // Null for a kind outside the table or a sprite not assigned.
    virtual std::shared_ptr<const engine::Sprite> GetItemSkillIcon(SkillDefs::Kind kind) const = 0;
};
