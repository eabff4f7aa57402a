#pragma once
// One reward of the result's grid and the clock its icons pop in by.
#include <vector>

namespace KorvoMasterData {
class MasterEquipment;
}

// The drop type of a reward.
enum class GameResultGetRewardType : int {
    Normal = 0,
    FirstClear = 1,
    MultiParticipation = 2,
    ExtraReward = 3
};

// The shared animation clock of a grid's icons (the result panel provides it).
class IGameResultGetRewardGridScrollCell {
  public:
    virtual ~IGameResultGetRewardGridScrollCell() = default;
    // Unscaled engine seconds at which the grid laid its cell template out.
    virtual double AnimationStartTime() const = 0;
    // Engine seconds of the first request: every pick-up highlight runs in its phase.
    virtual float ParticleStartTime() = 0;
    // Milliseconds between two icons' pop-ins.
    virtual double IconAnimationInterval() const = 0;
};

class GameResultGetRewardGridScrollCellItem {
  public:
    GameResultGetRewardGridScrollCellItem(
        const KorvoMasterData::MasterEquipment* setMasterEquipment, int setRarity, int setItemId,
        int setItemAmount, int setUnitType, int setRewardSort, GameResultGetRewardType setDropType,
        bool isPickUp, bool isDoubleAp,
        IGameResultGetRewardGridScrollCell* _IGameResultGetRewardGridScrollCell, int index, bool isExpUp)
        : masterEquipment(setMasterEquipment),
          Rarity(setRarity),
          ItemId(setItemId),
          ItemAmount(setItemAmount),
          UnitType(setUnitType),
          RewardSort(setRewardSort),
          IsDoubleAp(isDoubleAp),
          DropType(setDropType),
          IsPickUp(isPickUp),
          IGameResultGetRewardGridScrollCell(_IGameResultGetRewardGridScrollCell),
          Index(index),
          IsExpUp(isExpUp) {}

    // The equipment row when the reward is equipment with a row.
    const KorvoMasterData::MasterEquipment* masterEquipment;
    int Rarity;
    int ItemId;
    int ItemAmount;
    // The UnitType value as stored.
    int UnitType;
    // reward_sort of the item or equipment row; 0 without a row.
    int RewardSort;
    bool IsDoubleAp;
    GameResultGetRewardType DropType;
    bool IsPickUp;
    // The owning panel; may be null (no clock: every icon completes at once).
    ::IGameResultGetRewardGridScrollCell* IGameResultGetRewardGridScrollCell;
    // Position in the final list, 0-based.
    int Index;
    bool IsExpUp;
};
