#pragma once
// Row classes of the tables of gacha.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterAssistGachaEffectColumns.gen.h"
#include "masterdata/columns/MasterGachaButtonColumns.gen.h"
#include "masterdata/columns/MasterGachaColumns.gen.h"
#include "masterdata/columns/MasterGachaRateColumns.gen.h"
#include "masterdata/columns/MasterGachaResourceColumns.gen.h"
#include "masterdata/columns/MasterGachaTypeColumns.gen.h"
#include "masterdata/columns/MasterTreasureGachaColumns.gen.h"

namespace KorvoMasterData {

class MasterGachaResource;

// One draw box of the shop.
class MasterGacha : public MasterGachaColumns {
  public:
    // pickup_bg1 to pickup_bg5 in that order, empty names in their places.
    std::array<std::string, 5> GetPickupBackgrounds() const;
    // The ":"-separated lists, one element per value (0 for a value that is not a number); empty
    // for an empty text.
    std::vector<int> GetSelectWeaponIds() const;  // equipment ids of the wish list
    std::vector<int> GetSelectArmorIds() const;   // armor series ids of the wish list
    std::vector<int> GetPickupRates() const;      // whole percentages per pick-up step
    // The wish-listed item's percentage at pick-up step `step` (from 1); absent outside the list.
    std::optional<int> GetPickupRate(int step) const;
    // The panel plays its pick-up animation.
    bool IsPickUp() const { return pick_up_flag > 0; }

    // The entries of a draw pool in load order; empty for a pool id that no entry carries.
    static std::vector<const MasterGachaResource*> GetPool(const MasterList<MasterGachaResource>& resources,
                                                           int rateId);
};

class MasterGachaButton : public MasterGachaButtonColumns {};
class MasterGachaResource : public MasterGachaResourceColumns {};
class MasterGachaRate : public MasterGachaRateColumns {};
class MasterGachaType : public MasterGachaTypeColumns {};

// One special opening of the assist-character draw presentation.
class MasterAssistGachaEffect : public MasterAssistGachaEffectColumns {
  public:
    // The chance in whole percent for a draw holding `ssrCount` SSR results: ssr0 to ssr2 for 0 to
    // 2, ssr3 for three or more (and ssr0 below 0).
    int GetChance(int ssrCount) const;
};

// One level of the treasure-box draw; id is the level.
class MasterTreasureGacha : public MasterTreasureGachaColumns {
  public:
    // The chance in 1/10000 of a treasure rarity (1 N to 9 LR) at this level; 0 for other values.
    int GetRarityRate(int treasureRarity) const;

    // The maximum level: the highest id in the table; 0 for an empty table.
    static int GetMaxLevel(const MasterList<MasterTreasureGacha>& levels);
    // The row whose level-up columns are the cost of rising from `level`: the first with id
    // level + 1, or null at the maximum level.
    static const MasterTreasureGacha* GetLevelUpCost(const MasterList<MasterTreasureGacha>& levels,
                                                     int level);
};

}  // namespace KorvoMasterData
