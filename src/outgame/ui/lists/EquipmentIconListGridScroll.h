#pragma once
// The recycling grid of equipment icons: one item per owned piece, each cell an equipment icon set
// up for the piece and its master row, not selected, not grey and without actions.
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "outgame/ui/equipment/EquipmentIconInfo.h"
#include "outgame/ui/lists/KorvoGridScroll.h"

class EquipmentIcon;

class EquipmentIconListGridScrollCellItem {
  public:
    explicit EquipmentIconListGridScrollCellItem(std::shared_ptr<const EquipmentIconInfo> setDisplayIconInfo)
        : DisplayIconInfo(std::move(setDisplayIconInfo)) {}

    std::shared_ptr<const EquipmentIconInfo> DisplayIconInfo;
};

class EquipmentIconListGridScrollContext : public KorvoGridScrollContext {};

class EquipmentIconListGridScrollCell
    : public KorvoGridScrollCell<EquipmentIconListGridScrollCellItem, EquipmentIconListGridScrollContext> {
  public:
    engine::ObjectRef<EquipmentIcon> equipmentIcon;

    // An item without a piece or a master row leaves the icon as it was.
    void UpdateContent(const EquipmentIconListGridScrollCellItem& item) override;
};

class EquipmentIconListGridScrollView
    : public KorvoGridScroll<EquipmentIconListGridScrollCell, EquipmentIconListGridScrollCellItem,
                             EquipmentIconListGridScrollContext> {
  public:
    engine::ObjectRef<engine::GameObject> cellPrefab;

    // The first call also collects the cells for the entry.
    void UpdateContents(std::vector<EquipmentIconListGridScrollCellItem> items) override;

  protected:
    void SetupCellTemplate() override { Setup(cellPrefab.Get()); }

  private:
    bool isInitialized = false;
};
