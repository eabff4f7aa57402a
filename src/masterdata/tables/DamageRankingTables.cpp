/*
 * Prepares damage-ranking event rows and picks the event that applies right now. Initialize parses
 * the list columns into vectors and must run before those are read; the period checks and the
 * event queries use only raw columns, so they do not depend on it. Each period check tests one
 * pair of dates against the clock, and the current-event queries feed those checks to
 * EarliestStarting. The queries return pointers into the caller's list, which has to outlive them.
 */
#include "masterdata/tables/DamageRankingTables.h"

#include <stdexcept>
#include <string>

#include "core/time/TimeUtility.h"
#include "engine/loop/Time.h"
#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

namespace {

using Parser = MasterDataParamReaders::ColonParamsParser;

// The parser of a per-slot column, checked to hold a value for every slot.
Parser SlotParser(const MasterEventDamageRanking& row, const char* column, const std::string& text) {
    // Surplus values are accepted and stay unread: with skill_slot_count 3, a column of two values
    // throws, while one of four passes and its last value is ignored.
    Parser parser(text);
    if (parser.Count < row.skill_slot_count)
        throw std::runtime_error("master_event_damage_rankings id " + std::to_string(row.id) + ": " + column +
                                 " holds " + std::to_string(parser.Count) +
                                 " values, fewer than skill_slot_count " +
                                 std::to_string(row.skill_slot_count));
    return parser;
}

// Takes however many values the column holds, with no check against skill_slot_count, because
// these lists are not per slot.
std::vector<int> AllInts(const std::string& text) {
    const Parser parser(text);
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(parser.Count));
    for (int i = 0; i < parser.Count; ++i)
        values.push_back(parser.GetInt(i));
    return values;
}

template <class Test>
const MasterEventDamageRanking* EarliestStarting(const MasterList<MasterEventDamageRanking>& events,
                                                 Test test) {
    const MasterEventDamageRanking* found = nullptr;
    for (const MasterEventDamageRanking& event : events) {
        // Finds the earliest start in one pass, so the list needs no sorting. Using >= keeps the
        // row already found when dates are equal, which preserves table order among ties. The
        // cheap date comparison also spares the test for events that could not win.
        if (found != nullptr && event.event_start_date >= found->event_start_date) continue;
        if (test(event)) found = &event;
    }
    return found;
}

}  // namespace

// Whole seconds (not 1/10000) times the target frame rate (not a fixed 60): both on purpose.
float MasterEventDamageRanking::CharacterChangeCoolTimeFrame() const {
    // At a target of 30 frames per second, a cool time of 5 gives 150 frames. The target is read
    // on each call, so a stored result goes stale when the frame rate setting changes.
    return static_cast<float>(character_change_cooltime_second) *
           static_cast<float>(engine::Time::targetFrameRate());
}

bool MasterEventDamageRanking::IsEventPeriod() const {
    // Despite its name, CheckExpired is used here as true while the clock is inside the period,
    // and the four checks below rely on the same meaning.
    return TimeUtility::CheckExpired(event_start_date, event_end_date);
}

bool MasterEventDamageRanking::IsEventCollectionPeriod() const {
    return TimeUtility::CheckExpired(collection_start_date, collection_end_date);
}

bool MasterEventDamageRanking::IsResultPeriod() const {
    return TimeUtility::CheckExpired(result_start_date, result_end_date);
}

bool MasterEventDamageRanking::IsShowHomeButtonPeriod() const {
    return TimeUtility::CheckExpired(home_button_start_date, home_button_end_date);
}

bool MasterEventDamageRanking::IsShowPromoPeriod() const {
    return TimeUtility::CheckExpired(promo_start_date, promo_end_date);
}

void MasterEventDamageRanking::Initialize() {
    // Has to come before the cast: a negative count converted to size_t would ask for enormous
    // vectors, and SlotParser's own check lets a negative count through.
    if (skill_slot_count < 0)
        throw std::runtime_error("master_event_damage_rankings id " + std::to_string(id) +
                                 ": skill_slot_count " + std::to_string(skill_slot_count) + " is negative");
    const auto slots = static_cast<std::size_t>(skill_slot_count);

    // All four columns are checked before a member is touched, so a short one throws with the slot
    // arrays still as they were.
    const Parser attackFlags =
        SlotParser(*this, "attack_skill_slot_input_flags", attack_skill_slot_input_flags);
    const Parser supportFlags =
        SlotParser(*this, "support_skill_slot_input_flags", support_skill_slot_input_flags);
    const Parser attackRates = SlotParser(*this, "attack_skill_attack_rate", attack_skill_attack_rate);
    const Parser stepSeconds = SlotParser(*this, "battle_step_second", battle_step_second);
    // assign sets both length and contents, so nothing from an earlier call survives.
    AttackSkillSlotInputFlagArray.assign(slots, false);
    SupportSkillSlotInputFlagArray.assign(slots, false);
    AttackSkillAttackPowerRateArray.assign(slots, 0.0f);
    BattleStepSecondArray.assign(slots, 0);
    for (int i = 0; i < skill_slot_count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Only the number 1 switches a slot on; 0, 2 or another number leaves it off.
        AttackSkillSlotInputFlagArray[at] = attackFlags.GetInt(i) == 1;
        SupportSkillSlotInputFlagArray[at] = supportFlags.GetInt(i) == 1;
        // Rates are scaled from ten-thousandths, 12000 becoming 1.2, whereas the step seconds on
        // the next line stay whole numbers.
        AttackSkillAttackPowerRateArray[at] = attackRates.GetFloatRate(i);
        BattleStepSecondArray[at] = stepSeconds.GetInt(i);
    }

    DisabledSupportSkill = AllInts(disable_supprt_skill_kinds);
    OutGameBGMIds = AllInts(outgame_bgm);
    InGameBGMIds = AllInts(ingame_bgm);
    StatusEffects = AllInts(boss_status);

    EnemyDamageAdjustRate = MasterDataParamReaders::GetFloatByInt10000(enemy_damage_adjust_rate);
}

const MasterEventDamageRanking* MasterEventDamageRanking::GetHomeButtonCurrentEvent(
    const MasterList<MasterEventDamageRanking>& events) {
    return EarliestStarting(events,
                            [](const MasterEventDamageRanking& e) { return e.IsShowHomeButtonPeriod(); });
}

const MasterEventDamageRanking* MasterEventDamageRanking::GetPromotionCurrentEvent(
    const MasterList<MasterEventDamageRanking>& events) {
    return EarliestStarting(events, [](const MasterEventDamageRanking& e) { return e.IsShowPromoPeriod(); });
}

const MasterEventDamageRanking* MasterEventDamageRanking::GetCurrentEvent(
    const MasterList<MasterEventDamageRanking>& events) {
    return EarliestStarting(events, [](const MasterEventDamageRanking& e) {
        // The periods are tested one by one, so an event sitting in a gap between two of them is
        // not current.
        return e.IsEventPeriod() || e.IsEventCollectionPeriod() || e.IsResultPeriod();
    });
}

const MasterEventDamageRanking* MasterEventDamageRanking::GetEvent(
    const MasterList<MasterEventDamageRanking>& events, int eventId) {
    // Compares ids only, so an event outside its periods is found too.
    for (const MasterEventDamageRanking& event : events)
        if (event.id == eventId) return &event;
    return nullptr;
}

}  // namespace KorvoMasterData
