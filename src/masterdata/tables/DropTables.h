#pragma once
// Row classes of the tables of drops, tap items and experience pieces.
#include <unordered_map>
#include <vector>

#include "masterdata/columns/MasterDropItemLotteryColumns.gen.h"
#include "masterdata/columns/MasterExpPieceColumns.gen.h"
#include "masterdata/columns/MasterRecoveryHpItemColumns.gen.h"
#include "masterdata/columns/MasterTapItemColumns.gen.h"
#include "masterdata/columns/MasterTapItemLotteryColumns.gen.h"
#include "masterdata/definitions/BattleItemDefs.h"
#include "masterdata/definitions/DropItemObjectDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {

// One entry of the drop lottery of breakable objects. item_id is a battle item for kind 1 and a
// skill kind (tap item or item skill) for the other kinds.
class MasterDropItemLottery : public MasterDropItemLotteryColumns {
  public:
    // Called once per row with the heal amounts of the healing items by id. Looks at item_id
    // alone, whatever the kind.
    void Initialize(const std::unordered_map<int, int>& masterRecoveryValuesById);

    DropItemObjectDefs::Kind Kind() const { return static_cast<DropItemObjectDefs::Kind>(kind); }
    SkillDefs::Kind SkillKind() const { return static_cast<SkillDefs::Kind>(item_id); }
    BattleItemDefs::Kind BattleItemKind() const { return static_cast<BattleItemDefs::Kind>(item_id); }
    bool IsPowerupDrink() const { return SkillKind() == SkillDefs::Kind::DropItemPowerUpDrink; }
    bool IsExpMagnet() const { return IsExpMagnetItem(BattleItemKind()); }
    static bool IsExpMagnetItem(BattleItemDefs::Kind kind) { return kind == BattleItemDefs::Kind::ExpMagnet; }

    // Set by Initialize: whether item_id is a healing item, and its heal amount (else 0).
    bool IsHealingBattleItem() const { return isHealingBattleItem_; }
    int HealValue() const { return healValue_; }

  private:
    bool isHealingBattleItem_ = false;
    int healValue_ = 0;
};

// The heal amount of a healing item (id: the battle item).
class MasterRecoveryHpItem : public MasterRecoveryHpItemColumns {};

// A tap item a player can hold and use (id: its skill kind).
class MasterTapItem : public MasterTapItemColumns {
  public:
    SkillDefs::Kind Id() const { return static_cast<SkillDefs::Kind>(id); }
    int InitalFixedDamageValue() const { return initial_fixed_damage_value; }
};

// One entry of a tap-item lottery, weighted by rate.
class MasterTapItemLottery : public MasterTapItemLotteryColumns {
  public:
    // The sum of the entries' rates: the exclusive bound of the draw.
    static int TotalRate(const std::vector<const MasterTapItemLottery*>& entries);
    // The entry a draw from 0 to TotalRate (exclusive) wins: walking the entries in order and
    // subtracting each rate until the draw is below an entry's rate; the first entry when the
    // walk runs out; null for no entries.
    static const MasterTapItemLottery* Pick(const std::vector<const MasterTapItemLottery*>& entries,
                                            int draw);
};

// The experience of one experience-piece kind (id: 1 to 6, blue to big red).
class MasterExpPiece : public MasterExpPieceColumns {};

}  // namespace KorvoMasterData
