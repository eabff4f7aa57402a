/*
 * Picks the login bonuses to show and works out how their day cells and milestone bars look. The
 * daily bonus is the first looping row whose period holds, while limited bonuses are sorted by the
 * order of their popups. Day counts from the player are mapped onto a repeating page of cells, or
 * onto the stretch between two milestones. The sorted lists hold pointers to the caller's rows and
 * leave the table itself untouched.
 */
#include "masterdata/tables/LoginBonusTables.h"

#include <algorithm>

#include "core/time/TimeUtility.h"
#include "masterdata/definitions/LoginBonusDefinitions.h"

namespace KorvoMasterData {

// The result is used without negation: despite its name, CheckExpired answers true while the clock
// is inside the period.
bool MasterLoginBonus::IsInPeriod() const {
    return TimeUtility::CheckExpired(start_datetime, end_datetime);
}

std::string MasterLoginBonus::GetTitleWithLineBreaks() const {
    std::string text;
    text.reserve(title.size());
    for (std::size_t i = 0; i < title.size(); ++i) {
        // The length test comes before the look at the next character, so a backslash at the very
        // end is copied as it is.
        if (title[i] == '\\' && i + 1 < title.size() && title[i + 1] == 'n') {
            text += '\n';
            // Skips the letter n, which would otherwise be copied after the line break.
            ++i;
        } else {
            text += title[i];
        }
    }
    return text;
}

const MasterLoginBonus* MasterLoginBonus::GetDailyLoginBonus(const MasterList<MasterLoginBonus>& bonuses) {
    for (const MasterLoginBonus& bonus : bonuses)
        if (bonus.is_loop == 1 && bonus.IsInPeriod()) return &bonus;
    return nullptr;
}

std::vector<const MasterLoginBonus*> MasterLoginBonus::OrderByDisplayOrder(
    std::vector<const MasterLoginBonus*> bonuses) {
    std::stable_sort(bonuses.begin(), bonuses.end(),
                     [](const MasterLoginBonus* a, const MasterLoginBonus* b) {
                         return a->display_order < b->display_order;
                     });
    return bonuses;
}

bool MasterLoginBonusCondition::IsComebackBonus(const MasterList<MasterLoginBonusCondition>& conditions,
                                                int loginBonusId) {
    // The first row of the bonus decides; later rows with the same login_bonus_id are not looked
    // at.
    for (const MasterLoginBonusCondition& condition : conditions)
        if (condition.login_bonus_id == loginBonusId)
            return condition.condition_type == static_cast<int>(LoginBonusConditionType::Comback);
    return false;
}

int MasterLoginBonusDetail::GetCellLoginDay(int loginDay, int cellCount) {
    if (cellCount <= 0 || loginDay < 1) return 0;
    // Shifting to a zero base keeps the last cell reachable. With 7 cells, day 7 gives 7 and day 8
    // gives 1; a plain remainder would give 0 for day 7.
    return (loginDay - 1) % cellCount + 1;
}

float MasterTotalLoginBonus::GetBarFill(int totalLoginDays, int previousLoginDay) const {
    const int span = login_day - previousLoginDay;
    // Also keeps zero and negative spans out of the division below.
    if (span <= 0) return IsReached(totalLoginDays) ? 1.0f : 0.0f;
    const float fill = static_cast<float>(totalLoginDays - previousLoginDay) / static_cast<float>(span);
    // From day 10 to a milestone at day 30, 15 days fill 5 / 20 = 0.25. A total of 5 gives -0.25
    // and 40 gives 1.5, which are held to 0 and 1.
    return std::clamp(fill, 0.0f, 1.0f);
}

std::vector<const MasterTotalLoginBonus*> MasterTotalLoginBonus::GetOrdered(
    const MasterList<MasterTotalLoginBonus>& milestones) {
    std::vector<const MasterTotalLoginBonus*> ordered;
    ordered.reserve(milestones.size());
    for (const MasterTotalLoginBonus& milestone : milestones)
        ordered.push_back(&milestone);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MasterTotalLoginBonus* a, const MasterTotalLoginBonus* b) {
                         return a->login_day < b->login_day;
                     });
    return ordered;
}

}  // namespace KorvoMasterData
