#pragma once
// The tap-item lottery as the player's slots draw from it (the tap library's TapItemManager
// implements it); found in the holder's TapItemManager slot (ManagerHolder::GetAs).
namespace KorvoMasterData {
class MasterTapItemLottery;
}

class ITapItemLottery {
  public:
    virtual ~ITapItemLottery() = default;
    // A row of the lottery drawn by rate; null when the lottery has no rows.
    virtual const KorvoMasterData::MasterTapItemLottery* LotTapItem(int lotId) = 0;
};
