/*
 * Turns the packed text columns of a quest area row into per-wave data and answers queries from
 * it: camera margins, experience caps, experience piece lotteries and attack rates. Initialize has
 * to run before the queries that read parsed fields; it tries the strictly checked columns through
 * CheckTextColumns first and fills the fields afterwards. Parsers report bad text by throwing
 * std::invalid_argument, to which the wave number and then the row id and column name are added on
 * the way out. Wave numbers start at 1 and come from a group's position in its text.
 */
#include "masterdata/tables/QuestAreaTables.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace KorvoMasterData {

namespace {

using Parser = MasterDataParamReaders::ColonParamsParser;
// Key of the wave-end point in a curve. As the largest int it sorts behind every in-wave point,
// and GetCurrentReguratedExp recognises it and uses the time limit in its place.
constexpr int kWaveEndSec = INT_MAX;

std::string_view Trim(std::string_view text) {
    return Parser::Trim(text);
}

// Missing, empty or white space only: every text column reads such a text as empty.
bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

// Every piece between separators, empty pieces kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The result has at least one piece, even for empty text, so callers may read the first piece
    // unchecked. The pieces are views into `text` and must not outlive it.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The text as one integer (sign and surrounding white space allowed), as the colon lists read it.
std::optional<int> ReadInt(std::string_view text) {
    const Parser parser(text);
    // More than one colon-separated value is refused, so "3:4" gives no integer instead of 3.
    if (parser.Count != 1 || !parser.CanUseIndex(0)) return std::nullopt;
    return parser.GetInt(0);
}

// Throws the one exception type that ColumnError and the per-wave handlers catch, so a parser
// needs to describe only its own problem. Being noreturn, it lets callers go on as if the checked
// condition held.
[[noreturn]] void Malformed(const std::string& message) {
    throw std::invalid_argument(message);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

int TotalExp(const MasterQuestAreaResource::PlayerLevels& levels, int level) {
    const auto found = levels.find(level);
    // A level present with a null row is treated like a missing one, which keeps the dereference
    // below valid.
    if (found == levels.end() || found->second == nullptr)
        Malformed("level " + std::to_string(level) + " is not in master_in_game_player_levels");
    return found->second->total_exp;
}

// The exact error text of one column, or none.
template <class Parse>
std::optional<std::string> ColumnError(const MasterQuestAreaResource& row, const char* column, Parse parse) {
    // Only std::invalid_argument becomes an error text; other exceptions pass through. Nested
    // messages read from outside to inside, such as "master_quest_area_resources id 7:
    // exp_regurations: wave 2: level 99 is not in master_in_game_player_levels".
    try {
        parse();
    } catch (const std::invalid_argument& e) {
        return "master_quest_area_resources id " + std::to_string(row.id) + ": " + column + ": " + e.what();
    }
    return std::nullopt;
}

std::vector<float> WaveRates(const std::string& text, int numWave) {
    const Parser parser(IsBlank(text) ? std::string_view() : std::string_view(text));
    std::vector<float> rates;
    // The list gets one rate per wave whatever the text holds: with numWave 3 and two values the
    // third wave gets 1.0, and values beyond numWave are ignored.
    for (int i = 0; i < numWave; ++i)
        rates.push_back(parser.Count > i ? parser.GetFloatRate(i) : 1.0f);
    return rates;
}

// The margins of an area without its own: Up 8, the others 5.
const std::unordered_map<MasterQuestAreaResource::CameraClipDirection, int>& DefaultCameraClipValues() {
    using Direction = MasterQuestAreaResource::CameraClipDirection;
    static const std::unordered_map<Direction, int> defaultCameraClipValueDictionary = {
        {Direction::Up, 8},
        {Direction::Down, 5},
        {Direction::Right, 5},
        {Direction::Left, 5},
    };
    return defaultCameraClipValueDictionary;
}

void CheckCameraClip(const std::string& text) {
    if (IsBlank(text)) return;
    const Parser parser(text);
    // Only the number of margins is checked here, not whether each is an integer. More than four
    // are accepted, and the extra ones are not read.
    if (parser.Count < 4)
        Malformed(Quoted(text) + " holds " + std::to_string(parser.Count) +
                  " margins, not Up:Down:Right:Left");
}

}  // namespace

MasterQuestAreaResource::ExpRegurationOfWave::ExpRegurationOfWave(
    std::map<int, ExpRegurationPart> regurationsBySec)
    : regurationsBySec_(std::move(regurationsBySec)) {
    // The check reads the member because the parameter has already been moved from. A curve is
    // therefore never constructed without points, which the wave-end lookup depends on.
    if (regurationsBySec_.empty())
        throw std::invalid_argument("an experience curve needs its wave-end point");
}

bool MasterQuestAreaResource::IsExistExpReguration(int waveNo) const {
    return ExpRegurationsByWave.has_value() && ExpRegurationsByWave->count(waveNo) != 0;
}

// Runs the same parsers as Initialize but discards their results, so a row can be checked without
// being changed. Columns are tried in a fixed order and only the first error is returned.
std::optional<std::string> MasterQuestAreaResource::CheckTextColumns(
    const PlayerLevels& playerLevelMastersByLevel) const {
    if (auto error = ColumnError(*this, "camera_clip_values", [&] { CheckCameraClip(camera_clip_values); }))
        return error;
    if (auto error = ColumnError(*this, "exp_regurations",
                                 [&] { ParseExpReguration(exp_regurations, playerLevelMastersByLevel); }))
        return error;
    if (auto error = ColumnError(*this, "auto_exp_loto_settings",
                                 [&] { ParseAutoExpLotoSettings(auto_exp_loto_settings); }))
        return error;
    return ColumnError(*this, "ap_adjust_rate_by_seconds",
                       [&] { ParseAttackAdjustersByTime(ap_adjust_rate_by_seconds); });
}

void MasterQuestAreaResource::Initialize(const PlayerLevels& playerLevelMastersByLevel) {
    // Checking before the first assignment means that a row with malformed text throws while its
    // fields still hold their earlier values. The parser calls further down get the same texts and
    // levels that passed here.
    if (const auto error = CheckTextColumns(playerLevelMastersByLevel)) throw std::runtime_error(*error);

    // The lists are cleared first so that a repeated Initialize replaces the old entries instead
    // of adding to them.
    lichAppearSecondAtLastWaveList_.clear();
    if (!IsBlank(lich_appear_second)) {
        const Parser seconds(lich_appear_second);
        for (int i = 0; i < seconds.Count; ++i)
            lichAppearSecondAtLastWaveList_.push_back(seconds.GetInt(i));
    }

    cameraClipValueDictionary_.clear();
    if (!IsBlank(camera_clip_values)) {
        const Parser margins(camera_clip_values);
        // The numeric value of the direction doubles as the position of its margin in the text.
        // CheckCameraClip has already made sure that four margins are there.
        for (int d = 0; d < static_cast<int>(CameraClipDirection::numDirection); ++d)
            cameraClipValueDictionary_[static_cast<CameraClipDirection>(d)] = margins.GetInt(d);
    }

    AreaAttackAdjusterRate = MasterDataParamReaders::GetFloatByInt10000(ap_adjust_rate);
    AreaHpAdjusterRate = MasterDataParamReaders::GetFloatByInt10000(hp_adjust_rate);
    waveHpAdjusterRateList_ = WaveRates(hp_adjust_rate_for_waves, num_wave);
    waveAttackAdjusterRateList_ = WaveRates(ap_adjust_rate_for_waves, num_wave);

    ExpRegurationsByWave = ParseExpReguration(exp_regurations, playerLevelMastersByLevel);
    AutoExpLotoSettingsByWaveNo = ParseAutoExpLotoSettings(auto_exp_loto_settings);
    AttackRateTimeAdjustersByWave = ParseAttackAdjustersByTime(ap_adjust_rate_by_seconds);
    InitializeRandomAreaPrameters();
}

void MasterQuestAreaResource::InitializeRandomAreaPrameters() {
    RandomAreaWeightList.clear();
    RandomAreaQuestIdList.clear();
    if (IsBlank(random_quest_id)) return;
    const Parser candidates(random_quest_id);
    // Candidates are separated by colons, each a quest id with an optional weight after a slash:
    // "12/3:15" gives ids 12 and 15 with weights 3 and 1. Both lists grow together, so an index
    // refers to the same candidate in each. A number that can't be read becomes 0 instead of an
    // error; only an absent weight counts as 1.
    for (const std::string& candidate : candidates.values) {
        const std::vector<std::string_view> parts = Split(Trim(candidate), '/');
        RandomAreaQuestIdList.push_back(ReadInt(parts[0]).value_or(0));
        RandomAreaWeightList.push_back(parts.size() < 2 ? 1 : ReadInt(parts[1]).value_or(0));
    }
}

int MasterQuestAreaResource::CameraClipValue(CameraClipDirection dir) const {
    // The defaults replace the whole set, never single margins: with fewer than four entries, all
    // directions use the default table.
    const auto& values =
        cameraClipValueDictionary_.size() < 4 ? DefaultCameraClipValues() : cameraClipValueDictionary_;
    const auto found = values.find(dir);
    return found == values.end() ? 0 : found->second;
}

EnemyManagerDefs::ExpPieceKind MasterQuestAreaResource::LotoExpPieceByAutoSetting(
    int waveNo, const WeightLottery& lotteryByWeights) const {
    // Blue is the fallback when the column is blank or has nothing for this wave; the lottery is
    // not called then.
    if (!AutoExpLotoSettingsByWaveNo) return EnemyManagerDefs::ExpPieceKind::Blue;
    const auto wave = AutoExpLotoSettingsByWaveNo->find(waveNo);
    if (wave == AutoExpLotoSettingsByWaveNo->end() || wave->second.empty())
        return EnemyManagerDefs::ExpPieceKind::Blue;
    std::vector<float> weights;
    weights.reserve(wave->second.size());
    // Weights keep the order of the wave's entries, so the index drawn by the lottery can be used
    // directly to find the kind.
    for (const auto& [kind, weight] : wave->second)
        weights.push_back(static_cast<float>(weight));
    int index = lotteryByWeights(weights);
    // An index outside the list, negative ones included, selects the last entry. The list is known
    // to be non-empty here, so that entry exists.
    if (index < 0 || index >= static_cast<int>(weights.size())) index = static_cast<int>(weights.size()) - 1;
    return wave->second[static_cast<std::size_t>(index)].first;
}

MasterQuestAreaResource::AttackRateDetail MasterQuestAreaResource::DamageRankingAttackRateDetail(
    int currentBattleStepCount, float elapsedSecInWave) const {
    AttackRateDetail detail;
    if (!AttackRateTimeAdjustersByWave.empty()) {
        const auto adjuster = AttackRateTimeAdjustersByWave.find(currentBattleStepCount);
        // The battle step count serves as the wave number. A wave without an adjuster leaves
        // timeRate at its initial value.
        if (adjuster != AttackRateTimeAdjustersByWave.end())
            detail.timeRate = GetAttackAdjusterRate(adjuster->second, elapsedSecInWave);
    }
    detail.areaRate = AreaAttackAdjusterRate;
    // Waves count from 1 while the rate list counts from 0. A step outside the list gets the
    // neutral rate 1.0 instead of an invalid access.
    const bool hasWave = currentBattleStepCount >= 1 &&
                         currentBattleStepCount <= static_cast<int>(waveAttackAdjusterRateList_.size());
    detail.waveRate =
        hasWave ? waveAttackAdjusterRateList_[static_cast<std::size_t>(currentBattleStepCount - 1)] : 1.0f;
    // The time rate is added, not multiplied: time 0.5, area 1.2 and wave 1.5 give 0.5 + 1.8 =
    // 2.3.
    detail.actualRate = detail.timeRate + detail.areaRate * detail.waveRate;
    return detail;
}

bool MasterQuestAreaResource::IsOverReguratedExp(const MasterQuestAreaResource& master, int wave,
                                                 int currentExp, float elapsedSec, int timeLimit) {
    // A wave without a curve has no cap, so no amount of experience is over it. This check also
    // guards the at() call below.
    if (!master.IsExistExpReguration(wave)) return false;
    const float regurated =
        GetCurrentReguratedExp(master.ExpRegurationsByWave->at(wave), elapsedSec, timeLimit);
    // The cap loses its fraction before the comparison, and equality is still within it: a cap of
    // 150.9 allows 150 and is exceeded at 151. Comparing as double keeps every int exact, which
    // float could not do for large totals.
    return static_cast<double>(std::trunc(regurated)) < static_cast<double>(currentExp);
}

float MasterQuestAreaResource::GetCurrentReguratedExp(const ExpRegurationOfWave& regurations,
                                                      float elapsedSec, int timeLimit) {
    const float previous = static_cast<float>(regurations.PreviousWaveExp);
    const float waveEnd = static_cast<float>(regurations.WaveEnd().exp);
    // The slopes below divide by the limit, so a limit of 0 or less returns the wave-end total at
    // once.
    if (timeLimit <= 0) return waveEnd;
    const float limit = static_cast<float>(timeLimit);
    // Time past the limit counts as the limit, so the cap stops rising at the wave-end total.
    const float t = std::min(elapsedSec, limit);
    const auto& points = regurations.RegurationsBySec();
    // With the wave-end point alone, the cap is one straight line over the wave: from 100 to 300
    // in 200 seconds, second 50 gives 150.
    if (points.size() < 2) return previous + t * (waveEnd - previous) / limit;

    // The range the second lies in ends at the first point at or after it.
    auto range = points.begin();
    while (range != points.end() && static_cast<float>(range->first) < t)
        ++range;
    if (range == points.begin()) {
        // Before the first in-wave point: from the start of the wave at the previous wave's end.
        const float rangeSec = static_cast<float>(range->first);
        // A first point at second 0 would make the division below divide by zero; the cap is then
        // still the previous wave's end.
        if (range->first <= 0) return previous;
        return previous + t * (static_cast<float>(range->second.exp) - previous) / rangeSec;
    }
    const ExpRegurationPart& before = std::prev(range)->second;
    const float beforeSec = static_cast<float>(before.sec);
    const float beforeExp = static_cast<float>(before.exp);
    // The last stretch runs to the time limit, not to the INT_MAX key. From 100 at second 60 to
    // 300 at a limit of 180, second 120 gives 200. The earlier point lies before t and t is at
    // most the limit, so the divisor is above 0.
    if (range->first == kWaveEndSec)
        return beforeExp + (waveEnd - beforeExp) / (limit - beforeSec) * (t - beforeSec);
    // Between two in-wave points: the straight line from the earlier to the later.
    return beforeExp + (static_cast<float>(range->second.exp) - beforeExp) /
                           (static_cast<float>(range->first) - beforeSec) * (t - beforeSec);
}

std::optional<std::map<int, MasterQuestAreaResource::ExpRegurationOfWave>>
MasterQuestAreaResource::ParseExpReguration(const std::string& sourceText, const PlayerLevels& levels) {
    if (IsBlank(sourceText)) return std::nullopt;
    const std::vector<std::string_view> groups = Split(Trim(sourceText), '>');
    std::map<int, ExpRegurationOfWave> waves;
    // Groups are separated by '>' and numbered by position, so an empty group among several is an
    // error: skipping it would leave its wave without a cap unnoticed.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int waveNo = static_cast<int>(i) + 1;
        std::optional<ExpRegurationOfWave> wave;
        try {
            wave = ParseExpRegurationOfEachWave(std::string(groups[i]), levels);
        } catch (const std::invalid_argument& e) {
            Malformed("wave " + std::to_string(waveNo) + ": " + e.what());
        }
        if (!wave) {
            if (groups.size() > 1) Malformed("wave " + std::to_string(waveNo) + " is empty");
            continue;
        }
        waves.emplace(waveNo, std::move(*wave));
    }
    // Each curve starts where the wave before it ended: if wave 1 ends at 300 experience, wave 2
    // gets 300 as PreviousWaveExp. Wave 1 has no predecessor and keeps its initial value.
    for (auto& [waveNo, wave] : waves) {
        const auto before = waves.find(waveNo - 1);
        if (before != waves.end()) wave.PreviousWaveExp = before->second.WaveEnd().exp;
    }
    return waves;
}

std::optional<MasterQuestAreaResource::ExpRegurationOfWave>
MasterQuestAreaResource::ParseExpRegurationOfEachWave(const std::string& text, const PlayerLevels& levels) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;

    // For "20|5:60/10:120" the wave ends at level 20, with level 5 at second 60 and level 10 at
    // second 120. The map sorts by second, so the points may be written in any order. Without a
    // bar the text is just the end level.
    std::map<int, ExpRegurationPart> points;
    std::string_view endLevelText = trimmed;
    if (trimmed.find('|') != std::string_view::npos) {
        // Split and read two: parts after the second are ignored.
        const std::vector<std::string_view> parts = Split(trimmed, '|');
        endLevelText = parts[0];
        for (std::string_view point : Split(parts[1], '/')) {
            const auto [level, sec] = ParseLevelAndSec(std::string(point));
            // Checked explicitly because emplace would silently keep the first of two points at
            // the same second.
            if (points.count(sec) != 0) Malformed("two points at second " + std::to_string(sec));
            points.emplace(sec, ExpRegurationPart{sec, level, TotalExp(levels, level)});
        }
    }
    const std::optional<int> endLevel = ReadInt(endLevelText);
    if (!endLevel) Malformed("the wave-end level " + Quoted(Trim(endLevelText)) + " is not an integer");
    if (points.count(kWaveEndSec) != 0) Malformed("two points at second " + std::to_string(kWaveEndSec));
    // The end point goes in for every non-blank group, which is what makes the curve valid for the
    // ExpRegurationOfWave constructor.
    points.emplace(kWaveEndSec, GetWeveEndReguration(*endLevel, TotalExp(levels, *endLevel)));
    return ExpRegurationOfWave(std::move(points));
}

MasterQuestAreaResource::ExpRegurationPart MasterQuestAreaResource::GetWeveEndReguration(int level,
                                                                                         int totalExp) {
    return ExpRegurationPart{kWaveEndSec, level, totalExp};
}

std::pair<int, int> MasterQuestAreaResource::ParseLevelAndSec(const std::string& text) {
    const Parser parser(Trim(text));  // parts after the second are ignored
    if (!parser.CanUseIndex(0) || !parser.CanUseIndex(1))
        Malformed("the point " + Quoted(Trim(text)) + " is not \"level:second\" in integers");
    return {parser.GetInt(0), parser.GetInt(1)};
}

std::optional<std::map<int, MasterQuestAreaResource::ExpPieceWeights>>
MasterQuestAreaResource::ParseAutoExpLotoSettings(const std::string& text) {
    if (IsBlank(text)) return std::nullopt;
    // Waves are split at '>' and entries at '/': "1:70/2:30>1:100" gives wave 1 the kinds 1 and 2
    // with weights 70 and 30, and wave 2 only kind 1.
    const std::vector<std::string_view> groups = Split(Trim(text), '>');
    std::map<int, ExpPieceWeights> waves;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string wavePrefix = "wave " + std::to_string(i + 1) + ": ";
        ExpPieceWeights weights;
        for (std::string_view entry : Split(groups[i], '/')) {
            std::pair<EnemyManagerDefs::ExpPieceKind, int> kindAndWeight;
            try {
                kindAndWeight = ParseExpKindAndWaight(std::string(entry));
            } catch (const std::invalid_argument& e) {
                Malformed(wavePrefix + e.what());
            }
            // The weights form a list in text order, not a map, so duplicate kinds have to be
            // searched for. The same kind may appear again in another wave.
            for (const auto& [kind, weight] : weights)
                if (kind == kindAndWeight.first)
                    Malformed(wavePrefix + "kind " + std::to_string(static_cast<int>(kind)) +
                              " is given twice");
            weights.push_back(kindAndWeight);
        }
        waves.emplace(static_cast<int>(i) + 1, std::move(weights));
    }
    return waves;
}

std::pair<EnemyManagerDefs::ExpPieceKind, int> MasterQuestAreaResource::ParseExpKindAndWaight(
    const std::string& text) {
    const Parser parser(Trim(text));  // parts after the second are ignored
    if (!parser.CanUseIndex(0) || !parser.CanUseIndex(1))
        Malformed("the entry " + Quoted(Trim(text)) + " is not \"kind:weight\" in integers");
    // The kind number is cast without checking that it names an enumerator, and the weight's range
    // is not checked either.
    return {static_cast<EnemyManagerDefs::ExpPieceKind>(parser.GetInt(0)), parser.GetInt(1)};
}

std::map<int, MasterQuestAreaResource::AttackAdjusterByTime>
MasterQuestAreaResource::ParseAttackAdjustersByTime(const std::string& text) {
    std::map<int, AttackAdjusterByTime> waves;
    // Blank text gives an empty map here, not an absent optional; DamageRankingAttackRateDetail
    // tests for that with empty().
    if (IsBlank(text)) return waves;
    const std::vector<std::string_view> groups = Split(Trim(text), ':');
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string wavePrefix = "wave " + std::to_string(i + 1) + ": ";
        const std::optional<AttackAdjusterByTime> adjuster =
            ParseAttackAdjusterByTime(std::string(groups[i]));
        if (!adjuster)
            Malformed(wavePrefix + Quoted(Trim(groups[i])) +
                      " is not \"base/interval/begin/end\" in integers");
        // GetAttackAdjusterRate divides by the interval, so 0 must be refused here. An end equal
        // to the beginning is allowed and gives a single step.
        if (!(adjuster->intervalSec > 0.0f)) Malformed(wavePrefix + "the interval is not above 0");
        if (adjuster->endingSec < adjuster->beginingWaveSec)
            Malformed(wavePrefix + "the end is before the beginning");
        waves.emplace(static_cast<int>(i) + 1, *adjuster);
    }
    return waves;
}

std::optional<MasterQuestAreaResource::AttackAdjusterByTime>
MasterQuestAreaResource::ParseAttackAdjusterByTime(const std::string& group) {
    if (group.empty() || group.find('/') == std::string::npos) return std::nullopt;
    const std::vector<std::string_view> parts = Split(Trim(group), '/');
    // Unlike the experience parsers, which ignore extra parts, this one needs the exact number of
    // values.
    if (parts.size() != AttackAdjusterByTime::RequiredParameterNum) return std::nullopt;
    float values[AttackAdjusterByTime::RequiredParameterNum] = {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = ReadInt(parts[i]);
        if (!value) return std::nullopt;
        // All four values go through the same fixed-point conversion, the times as well as the
        // base rate.
        values[i] = MasterDataParamReaders::GetFloatByInt10000(*value);
    }
    return AttackAdjusterByTime{values[0], values[1], values[2], values[3]};
}

float MasterQuestAreaResource::GetAttackAdjusterRate(const AttackAdjusterByTime& adjuster, float t) {
    if (t < adjuster.beginingWaveSec) return 0.0f;
    const float span = adjuster.endingSec - adjuster.beginingWaveSec;
    float elapsed = t - adjuster.beginingWaveSec;
    // Capping the elapsed time freezes the rate once the end is reached, instead of dropping it
    // back to 0.
    if (elapsed > span) elapsed = span;
    if (elapsed < 0.0f) elapsed = 0.0f;
    // The first step counts from the beginning itself. With base 0.2, interval 10, begin 30 and
    // end 60, second 30 gives 0.2, second 45 gives 0.4, and from second 60 on it stays at 0.8.
    const float steps = std::floor(elapsed / adjuster.intervalSec) + 1.0f;
    // Scaling by 10 lets the rounding below keep one decimal. A base of 0.25 at one step makes
    // 2.5, which rounds to 2 and gives 0.2.
    const float tenths = adjuster.baseRate * steps * 10.0f;
    // Nearest integer with halves to even (the default rounding mode).
    return std::nearbyint(tenths) / 10.0f;
}

}  // namespace KorvoMasterData
