/*
 * Turns an area's condition text into a table per wave, then decides frame by frame whether the
 * running wave is cleared or lost. Setup stores the text, InitConditionListDictionary parses it,
 * StartConditionCounts notes the counters' values for one wave and sets Progress, and Update runs
 * the check in that status alone. Conditions are measured against those noted values through Rest,
 * which the check and the enemy queries share. Wave lookups go through Wave, which throws before
 * the parse and for an unknown wave.
 */
#include "ingame/field/GateOpenConditionProcesser.h"

#include <algorithm>
#include <charconv>

namespace {

using Condition = GateOpenConditionProcesser::Condition;

// Keeps empty parts, which is how Initialize notices an empty condition: "a//b" split at "/" gives
// "a", "" and "b", and an empty text gives one empty part. The parts are views into the caller's
// text, so that text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

int ParseInt(std::string_view text, std::string_view what, std::string_view condition) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12s" stops before the "s" and is refused, as are "+5"
    // and a value too large for int. A negative number passes.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ConditionTextError("the " + std::string(what) + " of \"" + std::string(condition) +
                                 "\" is not an integer");
    return value;
}

// The match is case-sensitive, and an unknown letter is not refused but becomes None. Apart from
// "E", whose head goes on with the enemy id, letters after the first are ignored, so "Time:60"
// reads as "T:60".
Condition::Kind KindOfLetter(char letter) {
    switch (letter) {
        case 'E':
            return Condition::Kind::KillEnemies;
        case 'T':
            return Condition::Kind::SurvivalTime;
        case 'L':
            return Condition::Kind::LichAppearTime;
        case 'G':
            return Condition::Kind::GameOverTime;
        default:
            return Condition::Kind::None;
    }
}

}  // namespace

// WaveClear marks the kinds that hold a group open until they are met, and GameOver the kind that
// loses the battle when met. LichAppearTime falls to None: unmet, it does not hold its group open.
Condition::ClearAction Condition::ClearActionByConditionKnd(Kind kind) {
    switch (kind) {
        case Kind::KillEnemies:
        case Kind::SurvivalTime:
            return ClearAction::WaveClear;
        case Kind::GameOverTime:
            return ClearAction::GameOver;
        default:
            return ClearAction::None;
    }
}

// Appends to the lists, so each object is meant for one wave text. "E101:5/T:60|T:90" gives two
// groups, the first with 5 kills of enemy 101 and 60 seconds, the second with 90 seconds;
// existIndicativeList becomes true, false, and the time limit ends at 90 because the later "T"
// replaces the earlier.
void GateOpenConditionProcesser::WaveClearConditions::Initialize(std::string_view waveText) {
    for (std::string_view groupText : Split(waveText, '|')) {
        std::vector<Condition>& group = conditionLists.emplace_back();
        bool indicative = false;
        for (std::string_view raw : Split(groupText, '/')) {
            const std::string_view text = Trim(raw);
            if (text.empty())
                throw ConditionTextError("an empty condition in \"" + std::string(waveText) + "\"");
            // The first colon splits the condition, so "T:6:0" leaves "6:0" as its value and is
            // refused by ParseInt.
            const std::size_t colon = text.find(':');
            if (colon == std::string_view::npos)
                throw ConditionTextError("the condition \"" + std::string(text) + "\" has no ':'");
            const std::string_view head = Trim(text.substr(0, colon));
            if (head.empty())
                throw ConditionTextError("the condition \"" + std::string(text) + "\" has no kind");
            const int need = ParseInt(Trim(text.substr(colon + 1)), "value", text);
            const Condition::Kind kind = KindOfLetter(head.front());
            // The id is not trimmed after the letter, so "E 101:5" is refused. The other kinds
            // take target 0, which makes two "T" in one group the same key, while "T" in two
            // groups is allowed.
            const int target =
                kind == Condition::Kind::KillEnemies ? ParseInt(head.substr(1), "enemy id", text) : 0;
            // GetConditionCount looks a need up by kind and target and returns the first match, so
            // a repeated key would hide the second need.
            for (const Condition& other : group)
                if (other.ConditionKind == kind && other.TargetId == target)
                    throw ConditionTextError("the condition \"" + std::string(text) +
                                             "\" repeats a key of its group");
            group.emplace_back(kind, target, need);
            if (kind == Condition::Kind::KillEnemies) indicative = true;
            // After "L:120" a later "T:60" leaves the limit at 120, since the branch below yields
            // to a Lich timer already chosen.
            if (kind == Condition::Kind::LichAppearTime) {
                timeLimitSecond = need;
                PrimaryTimerKind = kind;
            } else if (kind == Condition::Kind::SurvivalTime &&
                       PrimaryTimerKind != Condition::Kind::LichAppearTime) {
                timeLimitSecond = need;
                PrimaryTimerKind = kind;
            }
        }
        existIndicativeList.push_back(indicative);
    }
}

bool GateOpenConditionProcesser::WaveClearConditions::IsExistIndicativeCondition(int index) const {
    return index >= 0 && index < static_cast<int>(existIndicativeList.size()) &&
           existIndicativeList[static_cast<std::size_t>(index)];
}

std::map<int, GateOpenConditionProcesser::WaveClearConditions> GateOpenConditionProcesser::ParseConditionText(
    std::string_view text, int numTotalWave) {
    const std::vector<std::string_view> parts = Split(text, '>');
    // An empty text still splits into one part, so with one wave it passes here and fails in
    // Initialize as an empty condition.
    if (static_cast<int>(parts.size()) < numTotalWave)
        throw ConditionTextError("the text has " + std::to_string(parts.size()) + " wave part(s) for " +
                                 std::to_string(numTotalWave) + " waves");
    std::map<int, WaveClearConditions> waves;
    for (int wave = 1; wave <= numTotalWave; ++wave) {
        try {
            waves[wave].Initialize(parts[static_cast<std::size_t>(wave - 1)]);
        } catch (const ConditionTextError& error) {
            // Adds the wave number, counted from 1, to the message. The half-filled map is dropped
            // with the exception, so a caller gets a full table or none.
            throw ConditionTextError("wave " + std::to_string(wave) + ": " + error.what());
        }
    }
    return waves;
}

std::vector<std::string> GateOpenConditionProcesser::GroupsWithoutHold(
    const std::map<int, WaveClearConditions>& waves) {
    std::vector<std::string> groups;
    for (const auto& [wave, conditions] : waves)
        for (int index = 0; index < conditions.GetCountORCondition(); ++index) {
            const std::vector<Condition>& group = conditions.GetListORCondition(index);
            // A single kill or survival condition is enough to hold a group, so "G:300/E5:1" is
            // not listed while "G:300" alone is.
            const bool holds = std::any_of(group.begin(), group.end(), [](const Condition& condition) {
                return Condition::ClearActionByConditionKnd(condition.ConditionKind) ==
                       Condition::ClearAction::WaveClear;
            });
            if (!holds)
                groups.push_back("wave " + std::to_string(wave) + " group " + std::to_string(index + 1));
        }
    return groups;
}

void GateOpenConditionProcesser::Setup(int totalWave, std::string parameter,
                                       const IWaveConditionCounts* owner, float delay) {
    numTotalWave = totalWave;
    conditionParameter = std::move(parameter);
    // Kept as a plain pointer and read at every check, so the owner must outlive the counting.
    // Null is accepted: counts then read as 0.
    mapObj = owner;
    delayTime = delay;
}

void GateOpenConditionProcesser::InitConditionListDictionary() {
    // The parse finishes before the assignment, so when it throws, the previous table and status
    // stay as they were.
    waveClearConditionDictionary = ParseConditionText(conditionParameter, numTotalWave);
    status = Status::Idle;
}

void GateOpenConditionProcesser::Start() {
    // Skips the parse when it was already done by hand; running it again would set a wave in
    // progress back to Idle.
    if (!IsStable()) InitConditionListDictionary();
}

void GateOpenConditionProcesser::Update() {
    if (status == Status::Progress) CheckConditionCountProgress();
}

// The reference points into the parsed table, so it must not be kept across another
// InitConditionListDictionary.
const GateOpenConditionProcesser::WaveClearConditions& GateOpenConditionProcesser::Wave(int wave) const {
    if (!waveClearConditionDictionary)
        throw std::out_of_range("GateOpenConditionProcesser: the conditions are not parsed");
    const auto found = waveClearConditionDictionary->find(wave);
    if (found == waveClearConditionDictionary->end())
        throw std::out_of_range("GateOpenConditionProcesser: no conditions for wave " + std::to_string(wave) +
                                " of " + std::to_string(numTotalWave));
    return found->second;
}

void GateOpenConditionProcesser::StartConditionCounts(int wave) {
    // Looked up first: an unknown wave throws before any running state is changed.
    const WaveClearConditions& conditions = Wave(wave);
    // Must be set before the counts are taken below, because GetTargetCurrentCount asks for kills
    // of currentWave.
    currentWave = wave;
    clearByHost = false;
    remainSecond = 0;
    startCountForConditionsList.clear();
    for (const std::vector<Condition>& group : conditions.conditionLists) {
        // One entry per group in the same order as conditionLists, so an index into one list is
        // valid for the other in Rest.
        CountAtStartForWaveConditions& counts = startCountForConditionsList.emplace_back();
        for (const Condition& condition : group) {
            const Key key{condition.ConditionKind, condition.TargetId};
            counts.AddCount(key, mapObj ? GetTargetCurrentCount(*mapObj, key) : 0);
            if (Condition::IsKindUITimerDisplay(condition.ConditionKind))
                remainSecond = conditions.timeLimitSecond;
        }
    }
    status = Status::Progress;
}

// Need less progress since the wave began: a need of 5, a start count of 2 and a current count of
// 4 leave 3. The result goes below zero when the need is exceeded.
int GateOpenConditionProcesser::Rest(int orGroupIndex, const std::pair<Key, int>& startCount) const {
    const int progress = (mapObj ? GetTargetCurrentCount(*mapObj, startCount.first) : 0) - startCount.second;
    return GetConditionCount(orGroupIndex, startCount.first) - progress;
}

void GateOpenConditionProcesser::CheckConditionCountProgress() {
    clearedByTime = false;
    // Does not return, so the groups are still walked: the remaining time is refreshed, and a "G"
    // condition that is met can still turn the status into GameOver.
    if (clearByHost || (mapObj && mapObj->IsWipedOut())) status = Status::WaveCleared;
    const Condition::Kind timer = Wave(currentWave).PrimaryTimerKind;
    for (int index = 0; index < static_cast<int>(startCountForConditionsList.size()); ++index) {
        // Starts as true and is withdrawn by an unmet kill or survival condition, which makes the
        // conditions of a group an AND.
        bool satisfied = true;
        bool byTime = false;
        for (const auto& startCount :
             startCountForConditionsList[static_cast<std::size_t>(index)].GetTargetCountDictionary()) {
            const Condition::Kind kind = startCount.first.first;
            const Condition::ClearAction action = Condition::ClearActionByConditionKnd(kind);
            const int rest = Rest(index, startCount);
            if (rest <= 0) {
                // Ends the check at once, whatever the rest of the group says. Groups are tried in
                // text order, so an earlier satisfied group has already cleared the wave before
                // this is reached.
                if (action == Condition::ClearAction::GameOver) {
                    status = Status::GameOver;
                    return;
                }
                if (kind == timer) remainSecond = 0;
                if (kind == Condition::Kind::SurvivalTime) byTime = true;
            } else {
                if (action == Condition::ClearAction::WaveClear) satisfied = false;
                if (kind == timer) {
                    // waveStartTime shortens the primary timer: with 10 seconds left and a start
                    // time of 10, r is 0 and the timer counts as run out. This must follow the
                    // WaveClear test above, which has just set satisfied to false for a survival
                    // timer. With a start time of 0, r is at least 1 here.
                    const int r = rest - waveStartTime;
                    remainSecond = std::max(r, 0);
                    if (r < 1) satisfied = byTime = true;
                }
            }
        }
        // The first satisfied group clears the wave, and later groups are not looked at.
        if (satisfied) {
            status = Status::WaveCleared;
            clearedByTime = byTime;
            return;
        }
    }
}

int GateOpenConditionProcesser::GetRemainSecond() const {
    // In this quest type the time covers the waves still to come as well: 30 seconds left in wave
    // 1, with limits of 60 and 90 for waves 2 and 3, give 180.
    if (mapObj && mapObj->IsDamageRankingQuest()) return remainSecond + CalcRemainSecUnclearedAllWave();
    return remainSecond;
}

int GateOpenConditionProcesser::CalcRemainSecUnclearedAllWave() const {
    int sum = 0;
    for (int wave = currentWave + 1; wave <= numTotalWave; ++wave)
        sum += CalcRemainSec(wave);
    return sum;
}

int GateOpenConditionProcesser::CalcRemainSec(int wave) const {
    const WaveClearConditions& conditions = Wave(wave);
    for (const std::vector<Condition>& group : conditions.conditionLists)
        for (const Condition& condition : group)
            if (Condition::IsKindUITimerDisplay(condition.ConditionKind)) return conditions.timeLimitSecond;
    return 0;
}

int GateOpenConditionProcesser::GetProgressSecond(int wave) const {
    if (status == Status::Idle) return 0;
    // A limit of 90 with 30 left gives 60. remainSecond belongs to the current wave, so the result
    // is meaningful for that wave.
    return Wave(wave).timeLimitSecond - remainSecond;
}

// Kills are counted per wave, but the three time kinds read one clock for the whole map, hence the
// start values subtracted in Rest.
int GateOpenConditionProcesser::GetTargetCurrentCount(const IWaveConditionCounts& counts, Key key) const {
    switch (key.first) {
        case Condition::Kind::KillEnemies:
            return counts.GetKillCountByEnmeyKind(currentWave, key.second);
        case Condition::Kind::SurvivalTime:
        case Condition::Kind::LichAppearTime:
        case Condition::Kind::GameOverTime:
            return counts.GetMapProgressTime();
        default:
            return 0;
    }
}

int GateOpenConditionProcesser::GetConditionCount(int orGroupIndex, Key key) const {
    const WaveClearConditions& conditions = Wave(currentWave);
    if (orGroupIndex < 0 || orGroupIndex >= conditions.GetCountORCondition()) return 0;
    for (const Condition& condition : conditions.GetListORCondition(orGroupIndex))
        if (condition.ConditionKind == key.first && condition.TargetId == key.second)
            return condition.NeedCount;
    return 0;
}

// Asks only whether the current wave names the enemy, even when its kills are complete;
// IsClearConditionEnemy also looks at what is left.
bool GateOpenConditionProcesser::IsConditionEnemy(int enemyId) const {
    for (const std::vector<Condition>& group : Wave(currentWave).conditionLists)
        for (const Condition& condition : group)
            if (condition.ConditionKind == Condition::Kind::KillEnemies && condition.TargetId == enemyId)
                return true;
    return false;
}

bool GateOpenConditionProcesser::IsClearConditionEnemy(int enemyId, int spawnedWave) const {
    // Kill counts are kept by the wave an enemy spawned in, so one left over from another wave
    // cannot help the current one.
    if (spawnedWave != currentWave) return false;
    const Key key{Condition::Kind::KillEnemies, enemyId};
    for (int index = 0; index < static_cast<int>(startCountForConditionsList.size()); ++index)
        for (const auto& startCount :
             startCountForConditionsList[static_cast<std::size_t>(index)].GetTargetCountDictionary())
            if (startCount.first == key) return Rest(index, startCount) > 0;
    return false;
}

std::set<int> GateOpenConditionProcesser::GetClearConditionEnemyList(int spawnedWave) const {
    std::set<int> enemies;
    if (spawnedWave != currentWave) return enemies;
    for (int index = 0; index < static_cast<int>(startCountForConditionsList.size()); ++index)
        for (const auto& startCount :
             startCountForConditionsList[static_cast<std::size_t>(index)].GetTargetCountDictionary())
            if (startCount.first.first == Condition::Kind::KillEnemies && Rest(index, startCount) > 0)
                enemies.insert(startCount.first.second);
    return enemies;
}
