#pragma once
// The icon tables of the tap items: TapItemIcons (the six tap items, its sprites made with length
// 6) and ItemSkillIcons (the drink drop). Each maps a kind to an index into its sprites; the
// sprites are assigned where the table is made (the template's art, or placeholders). Each is the
// player manager's table of its kind while it lives.
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/services/Installed.h"
#include "ingame/player/ItemIconTables.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace engine {
struct Sprite;
}

class SkillIconTable : public engine::Behaviour {
  public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;
    using Kind = SkillDefs::Kind;

    // The sprite of the kind; null for a kind outside the table or a sprite not assigned.
    std::shared_ptr<const engine::Sprite> GetTapItemIcon(Kind kind) const;
    // The index of the kind in the table, or -1.
    virtual int IndexOf(Kind kind) const = 0;

    Sprites sprites;
};

class TapItemIcons final : public SkillIconTable, public ITapItemIconTable {
  public:
    static constexpr std::pair<Kind, int> kIndexByKind[] = {
        {Kind::TapItemTatsumaki, 0},     {Kind::TapItemBomb, 1},  {Kind::TapItemBarrier, 2},
        {Kind::TapItemCrystalTurret, 3}, {Kind::TapItemTorch, 4}, {Kind::TapItemPowerUpDrink, 5},
    };
    TapItemIcons() { sprites.resize(6); }
    int IndexOf(Kind kind) const override;
    std::shared_ptr<const engine::Sprite> GetTapItemIcon(Kind kind) const override {
        return SkillIconTable::GetTapItemIcon(kind);
    }

  protected:
    void Awake() override { installation_.Install(*this); }

  private:
    engine::Installed<ITapItemIconTable>::Installation installation_;
};

class ItemSkillIcons final : public SkillIconTable, public IItemSkillIconTable {
  public:
    static constexpr std::pair<Kind, int> kIndexByKind[] = {{Kind::DropItemPowerUpDrink, 0}};
    ItemSkillIcons() { sprites.resize(1); }
    int IndexOf(Kind kind) const override;
    std::shared_ptr<const engine::Sprite> GetItemSkillIcon(Kind kind) const override {
        return GetTapItemIcon(kind);
    }

  protected:
    void Awake() override { installation_.Install(*this); }

  private:
    engine::Installed<IItemSkillIconTable>::Installation installation_;
};
