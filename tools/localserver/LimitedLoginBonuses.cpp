#include "LimitedLoginBonuses.h"

#include <algorithm>
#include <optional>

#include "RewardGrant.h"

namespace localserver {

namespace {

namespace records = KorvoFunctionApp;

// LoginBonusConditionType.Comback.
constexpr int kConditionComeback = 1;
// The game day of the player's last Home call (count: the days with a Home call).
constexpr const char* kLoginDayCounter = "login.day";

std::string ProgressCounter(int bonusId) {
    return "loginBonus." + std::to_string(bonusId);
}

bool IsRunning(const MasterLoginBonus& bonus, std::int64_t now) {
    return bonus.enable != 0 && bonus.is_loop == 0 && bonus.start_datetime <= now && now < bonus.end_datetime;
}

// Every condition of the bonus holds; one of a type this server does not know never holds.
bool MayJoin(const ServerMasterData& master, int bonusId, std::int64_t daysAway) {
    for (const MasterLoginBonusCondition& condition : master.LoginBonusConditions()) {
        if (condition.login_bonus_id != bonusId || condition.enable == 0) continue;
        if (condition.condition_type != kConditionComeback || daysAway < condition.condition_value)
            return false;
    }
    return true;
}

const MasterLoginBonusDetail* DayCell(const ServerMasterData& master, int bonusId, int loginDay) {
    const auto& cells = master.LoginBonusDetails();
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const MasterLoginBonusDetail& row) {
        return row.enable != 0 && row.login_bonus_id == bonusId && row.login_day == loginDay;
    });
    return cell == cells.end() ? nullptr : &*cell;
}

// The cell's rewards granted to a copy of the wallet; none (the wallet unchanged) when one of them
// cannot be granted.
std::optional<std::vector<records::RewardItem>> GrantCell(Wallet& wallet, const ServerMasterData& master,
                                                          const MasterLoginBonusDetail& cell) {
    Wallet granted = wallet;
    std::vector<records::RewardItem> items;
    for (const MasterLoginBonusReward& reward : master.LoginBonusRewards()) {
        if (reward.login_bonus_detail_id != cell.id || reward.enable == 0) continue;
        if (!Grant(granted, master, reward.unit_type, reward.item_id, reward.rarity, reward.item_num).empty())
            return std::nullopt;
        items.push_back({cell.login_day, reward.item_id, reward.item_num, reward.unit_type, reward.rarity});
    }
    wallet = std::move(granted);
    return items;
}

}  // namespace

void SetLastLoginDay(BackendStore& store, const std::string& userId, std::int64_t day) {
    store.SetDailyCounter(userId, kLoginDayCounter, {1, day});
}

LimitedLoginBonusState AdvanceLimitedLoginBonuses(BackendStore& store, const ServerMasterData& master,
                                                  const std::string& userId, std::int64_t now,
                                                  std::int64_t today) {
    LimitedLoginBonusState state;
    const BackendStore::DailyCount lastLogin = store.DailyCounter(userId, kLoginDayCounter);
    const bool firstToday = lastLogin.day != today;
    const std::int64_t daysAway = lastLogin.day == 0 ? 0 : today - lastLogin.day;
    std::optional<Wallet> wallet;
    for (const MasterLoginBonus& bonus : master.LoginBonuses()) {
        if (!IsRunning(bonus, now)) continue;
        const std::string counter = ProgressCounter(bonus.id);
        BackendStore::DailyCount progress = store.DailyCounter(userId, counter);
        if (firstToday && (progress.count > 0 || MayJoin(master, bonus.id, daysAway))) {
            if (const MasterLoginBonusDetail* cell = DayCell(master, bonus.id, progress.count + 1)) {
                if (!wallet) wallet = Wallet{*store.Player(userId), store.Holdings(userId)};
                if (std::optional<std::vector<records::RewardItem>> items =
                        GrantCell(*wallet, master, *cell)) {
                    progress = {progress.count + 1, today};
                    store.SetDailyCounter(userId, counter, progress);
                    state.rewards.push_back({bonus.id, progress.count, std::move(items)});
                }
            }
        }
        if (progress.count == 0) continue;
        const MasterLoginBonusDetail* reached = DayCell(master, bonus.id, progress.count);
        state.days.push_back({bonus.id, progress.count, reached ? reached->id : 0});
    }
    if (wallet) Write(store, userId, *wallet, now);
    if (firstToday) store.SetDailyCounter(userId, kLoginDayCounter, {lastLogin.count + 1, today});
    return state;
}

}  // namespace localserver
