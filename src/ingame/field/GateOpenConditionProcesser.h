#pragma once
// The clear conditions of one area's waves. The area row's text (column wave_clear_condition)
// holds one part per wave, split at ">"; a wave's part holds OR-groups split at "|", each of
// AND-conditions split at "/"; a condition is a head and a need count split at ":", the head's
// first letter its kind: "E<enemy id>" kills of that enemy spawned in the wave, "T" seconds
// survived, "L" seconds until the Lich (clears nothing), "G" seconds until the game is lost.
// "L" wins the wave's timer over "T" wherever it stands; of several "T" the last one wins.
//
// A malformed text (a condition without ":" or with an empty head, an empty condition, a value
// or enemy id that is not an integer, fewer parts than waves, a key twice in one group) is
// refused as a whole with ConditionTextError naming wave and condition: the map manager checks
// every area's text when the quest starts. Main thread only.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"

class ConditionTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the conditions count: the owning map object.
class IWaveConditionCounts {
  public:
    virtual ~IWaveConditionCounts() = default;
    // Kills of the enemy among the enemies spawned in the wave.
    virtual int GetKillCountByEnmeyKind(int wave, int enemyId) const = 0;
    // Whole seconds of the map's wave-battle progress clock.
    virtual int GetMapProgressTime() const = 0;
    virtual bool IsWipedOut() const = 0;
    virtual bool IsDamageRankingQuest() const = 0;
};

class GateOpenConditionProcesser : public engine::Behaviour {
  public:
    enum class Status : int { None = 0, Idle = 1, Progress = 2, WaveCleared = 3, GameOver = 4 };

    class Condition {
      public:
        enum class Kind : int {
            None = 0,
            KillEnemies = 1,
            SurvivalTime = 2,
            LichAppearTime = 3,
            GameOverTime = 4
        };
        enum class ClearAction : int { None = 0, WaveClear = 1, GameOver = 2 };

        Condition(Kind kind, int targetId, int needCount)
            : ConditionKind(kind), TargetId(targetId), NeedCount(needCount) {}

        static bool IsKindUITimerDisplay(Kind kind) {
            return kind == Kind::SurvivalTime || kind == Kind::LichAppearTime;
        }
        static ClearAction ClearActionByConditionKnd(Kind kind);

        Kind ConditionKind;
        int TargetId;
        int NeedCount;
        bool Cleared = false;
    };
    using Key = std::pair<Condition::Kind, int>;

    class WaveClearConditions {
      public:
        // Parses one wave's text; ConditionTextError for a malformed one.
        void Initialize(std::string_view waveText);
        const std::vector<std::vector<Condition>>& GetListAllCondition() const { return conditionLists; }
        int GetCountORCondition() const { return static_cast<int>(conditionLists.size()); }
        const std::vector<Condition>& GetListORCondition(int index) const { return conditionLists.at(index); }
        bool IsExistTimeLimit() const { return timeLimitSecond > 0; }
        int GetTimeLimitSecond() const { return timeLimitSecond; }
        bool IsExistIndicativeCondition(int index) const;
        Condition::Kind PrimaryTimerKind = Condition::Kind::None;

        std::vector<std::vector<Condition>> conditionLists;
        std::vector<bool> existIndicativeList;
        int timeLimitSecond = 0;
    };

    // One OR-group's counts at wave start, in text order.
    class CountAtStartForWaveConditions {
      public:
        void AddCount(Key key, int count) { targetCounts.emplace_back(key, count); }
        const std::vector<std::pair<Key, int>>& GetTargetCountDictionary() const { return targetCounts; }

      private:
        std::vector<std::pair<Key, int>> targetCounts;
    };

    // Parses the text of an area with numTotalWave waves; ConditionTextError naming the wave and
    // the fault when malformed. Parts beyond numTotalWave are ignored.
    static std::map<int, WaveClearConditions> ParseConditionText(std::string_view text, int numTotalWave);
    // The groups that nothing holds open (only "G" and "L" conditions, or none with a clear
    // action), as "wave w group g" texts: such a group is satisfied at the first check.
    static std::vector<std::string> GroupsWithoutHold(const std::map<int, WaveClearConditions>& waves);

    void Setup(int numTotalWave, std::string parameter, const IWaveConditionCounts* mapObj, float delayTime);
    // Parses the conditions and goes Idle (at the component's start, or before when called).
    void InitConditionListDictionary();
    bool IsStable() const { return waveClearConditionDictionary.has_value(); }

    void StartConditionCounts(int wave);
    // The check of one frame while Progress.
    void CheckConditionCountProgress();
    void SetClearFlagByHost(bool flag) { clearByHost = flag; }
    void SetStartWaveTime(int seconds) { waveStartTime = seconds; }

    bool WaveCleared() const { return status == Status::WaveCleared; }
    bool IsGameOver() const { return status == Status::GameOver; }
    bool NowIdeling() const { return status == Status::Idle; }
    bool NowProgressing() const { return status == Status::Progress; }
    int CurrentWave() const { return currentWave; }
    Status GetStatus() const { return status; }
    // The last clear came from a met survival timer (not from kills, the host or a wipe-out).
    bool ClearedByTime() const { return clearedByTime; }

    // The wave queries need a parsed wave (std::out_of_range otherwise).
    const WaveClearConditions& GetWaveConditions(int wave) const { return Wave(wave); }
    bool IsExistTimeLimit(int wave) const { return Wave(wave).IsExistTimeLimit(); }
    int GetInitialTimeLimitSecond(int wave) const { return Wave(wave).timeLimitSecond; }
    int GetRemainSecond() const;
    int CalcRemainSecUnclearedAllWave() const;
    int CalcRemainSec(int wave) const;
    int GetProgressSecond(int wave) const;

    int GetTargetCurrentCount(const IWaveConditionCounts& counts, Key key) const;
    int GetConditionCount(int orGroupIndex, Key key) const;
    bool IsConditionEnemy(int enemyId) const;
    bool IsClearConditionEnemy(int enemyId, int spawnedWave) const;
    std::set<int> GetClearConditionEnemyList(int spawnedWave) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    const WaveClearConditions& Wave(int wave) const;
    int Rest(int orGroupIndex, const std::pair<Key, int>& startCount) const;

    Status status = Status::None;
    float delayTime = 0.0f;
    int remainSecond = 0;
    int waveStartTime = 0;
    std::optional<std::map<int, WaveClearConditions>> waveClearConditionDictionary;
    std::vector<CountAtStartForWaveConditions> startCountForConditionsList;
    std::string conditionParameter;
    int numTotalWave = 0;
    int currentWave = 0;
    bool clearByHost = false;
    bool clearedByTime = false;
    const IWaveConditionCounts* mapObj = nullptr;
};
