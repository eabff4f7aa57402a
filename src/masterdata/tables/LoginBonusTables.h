#pragma once
// Row classes of the tables of login bonuses.
#include <string>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterLoginBonusColumns.gen.h"
#include "masterdata/columns/MasterLoginBonusConditionColumns.gen.h"
#include "masterdata/columns/MasterLoginBonusDetailColumns.gen.h"
#include "masterdata/columns/MasterLoginBonusRewardColumns.gen.h"
#include "masterdata/columns/MasterTotalLoginBonusColumns.gen.h"
#include "masterdata/columns/MasterTotalLoginRewardColumns.gen.h"

namespace KorvoMasterData {

// One login bonus: the daily bonus (is_loop 1) or a limited bonus with its own popup.
class MasterLoginBonus : public MasterLoginBonusColumns {
  public:
    // [start_datetime, end_datetime) holds on the JST game clock.
    bool IsInPeriod() const;
    // A limited bonus shown in the fourteen-day popup (ui_type 1) rather than the limited popup.
    bool IsFourteenDayPopup() const { return ui_type == 1; }
    // The title with each backslash followed by the letter n turned into a line break.
    std::string GetTitleWithLineBreaks() const;

    // The daily bonus shown: the first row in load order with is_loop 1 whose period holds, or null.
    static const MasterLoginBonus* GetDailyLoginBonus(const MasterList<MasterLoginBonus>& bonuses);
    // Limited bonuses in the order their popups open: display_order ascending (given order among
    // equal values).
    static std::vector<const MasterLoginBonus*> OrderByDisplayOrder(
        std::vector<const MasterLoginBonus*> bonuses);
};

class MasterLoginBonusCondition : public MasterLoginBonusConditionColumns {
  public:
    // The bonus's first condition row in load order is of type Comback.
    static bool IsComebackBonus(const MasterList<MasterLoginBonusCondition>& conditions, int loginBonusId);
};

// One day cell of a bonus.
class MasterLoginBonusDetail : public MasterLoginBonusDetailColumns {
  public:
    // Received once the player's login day has reached the cell's day.
    bool IsReceived(int playerLoginDay) const { return login_day <= playerLoginDay; }
    // The login_day of the cell that login day `loginDay` (from 1) falls on in a page of
    // `cellCount` cells: ((loginDay - 1) mod cellCount) + 1. 0 when the page has no cells or the
    // day is before day 1.
    static int GetCellLoginDay(int loginDay, int cellCount);
};

class MasterLoginBonusReward : public MasterLoginBonusRewardColumns {};

// One milestone of total login days.
class MasterTotalLoginBonus : public MasterTotalLoginBonusColumns {
  public:
    bool IsReached(int totalLoginDays) const { return totalLoginDays >= login_day; }
    // The fill of the bar towards this milestone, 0 to 1: (total - previous) / (login_day -
    // previous), `previousLoginDay` being the previous milestone's login_day (0 before the first).
    // A milestone no further than the previous one is full once reached, else empty.
    float GetBarFill(int totalLoginDays, int previousLoginDay) const;
    // The milestones as the tab shows them: login_day ascending (load order among equal values).
    static std::vector<const MasterTotalLoginBonus*> GetOrdered(
        const MasterList<MasterTotalLoginBonus>& milestones);
};

class MasterTotalLoginReward : public MasterTotalLoginRewardColumns {};

}  // namespace KorvoMasterData
