#pragma once
// Row classes of the tables of quest areas.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterQuestAreaResourceColumns.gen.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyManagerDefs.h"

namespace KorvoMasterData {

class MasterInGamePlayerLevel;

// One area of a quest: its map, waves, enemy rates and the per-wave regulations. Initialize parses
// the text columns once; the row never changes after it.
//
// Text columns (white space around every part is ignored, ASCII and Unicode; a text of white space
// only counts as empty in every column; in exp_regurations and auto_exp_loto_settings parts after
// the second of a '|' or ':' split are ignored):
//   random_quest_id            candidates "quest/weight:quest/weight", a missing weight is 1
//   hp_/ap_adjust_rate_for_waves  one rate in 1/10000 per wave, "12000:8000"; missing waves are 1.0
//   lich_appear_second         seconds into the last wave, "30:60"
//   camera_clip_values         empty, or four margins "Up:Down:Right:Left"
//   exp_regurations            one group per wave separated by '>': "L" (the wave-end level) or
//                              "L|level:second/level:second" (with in-wave points)
//   auto_exp_loto_settings     one group per wave separated by '>': "kind:weight/kind:weight"
//   ap_adjust_rate_by_seconds  one group per wave separated by ':': "base/interval/begin/end", each
//                              in 1/10000 (rates and seconds)
// "Reguration" is the file's spelling of regulation; the derived names keep it on purpose.
class MasterQuestAreaResource : public MasterQuestAreaResourceColumns {
  public:
    enum class CameraClipDirection : int {
        Up = 0,
        Down = 1,
        Right = 2,
        Left = 3,
        numDirection = 4,
    };

    // A point of a wave's experience curve: at second sec the party may have reached level, whose
    // total experience is exp. sec 2147483647 marks the end of the wave.
    struct ExpRegurationPart {
        int sec = 0;
        int level = 0;
        int exp = 0;
    };

    // The experience curve of one wave: its points ascending by second, the last one the wave end.
    class ExpRegurationOfWave {
      public:
        explicit ExpRegurationOfWave(std::map<int, ExpRegurationPart> regurationsBySec);

        // The wave-end experience of the wave before (0 for wave 1).
        int PreviousWaveExp = 0;
        const std::map<int, ExpRegurationPart>& RegurationsBySec() const { return regurationsBySec_; }
        const ExpRegurationPart& WaveEnd() const { return regurationsBySec_.rbegin()->second; }

      private:
        std::map<int, ExpRegurationPart> regurationsBySec_;
    };

    // A step-wise growing attack rate over the time of a wave (seconds).
    struct AttackAdjusterByTime {
        static constexpr int RequiredParameterNum = 4;
        float baseRate = 0.0f;
        float intervalSec = 0.0f;
        float beginingWaveSec = 0.0f;
        float endingSec = 0.0f;
    };

    struct AttackRateDetail {
        float actualRate = 0.0f;
        float areaRate = 0.0f;
        float waveRate = 0.0f;
        float timeRate = 0.0f;
    };

    // The weights of the experience-piece lottery of one wave, in text order.
    using ExpPieceWeights = std::vector<std::pair<EnemyManagerDefs::ExpPieceKind, int>>;
    // Draws an index into the weights (the in-game lottery by weights, on the engine's generator).
    using WeightLottery = std::function<int(const std::vector<float>& weights)>;
    // The in-game player levels by level.
    using PlayerLevels = MasterDictionary<int, MasterInGamePlayerLevel>;

    EnemyDefs::GroundKind GroundKind() const { return static_cast<EnemyDefs::GroundKind>(ground_kind); }
    bool IsExistLich() const { return lich_id != 0; }
    bool EnableWipeoutWaveClearCheck() const { return enable_wipeout_wave_clear == 1; }

    // Set by Initialize.
    const std::vector<int>& LichAppearSecondAtLastWaveList() const { return lichAppearSecondAtLastWaveList_; }
    float AreaHpAdjusterRate = 0.0f;
    float AreaAttackAdjusterRate = 0.0f;
    // Exactly num_wave entries; entry i belongs to wave i + 1.
    const std::vector<float>& WaveHpAdjusterRateList() const { return waveHpAdjusterRateList_; }
    const std::vector<float>& WaveAttackAdjusterRateList() const { return waveAttackAdjusterRateList_; }
    // By wave number; none when exp_regurations is empty.
    std::optional<std::map<int, ExpRegurationOfWave>> ExpRegurationsByWave;
    // By wave number; none when auto_exp_loto_settings is empty.
    std::optional<std::map<int, ExpPieceWeights>> AutoExpLotoSettingsByWaveNo;
    // By wave number; empty when ap_adjust_rate_by_seconds is empty.
    std::map<int, AttackAdjusterByTime> AttackRateTimeAdjustersByWave;
    // The candidates of random_quest_id, index for index.
    std::vector<int> RandomAreaQuestIdList;
    std::vector<int> RandomAreaWeightList;

    bool HasExpReguration() const { return ExpRegurationsByWave.has_value(); }
    bool IsExistExpReguration(int waveNo) const;
    bool HasAutoExpLotoSetting() const { return AutoExpLotoSettingsByWaveNo.has_value(); }
    bool IsExistRandomArea() const { return !RandomAreaQuestIdList.empty(); }

    // Parses the text columns. Throws std::runtime_error naming the table, the row and the column
    // when a text is malformed (see CheckTextColumns).
    void Initialize(const PlayerLevels& playerLevelMastersByLevel);
    void InitializeRandomAreaPrameters();
    // The error Initialize would raise for the text columns, or none. Malformed: a non-empty
    // camera_clip_values with fewer than four entries; in exp_regurations a level or second that is
    // not an integer, a level the level table does not hold, two points of a wave at one second, an
    // empty wave among several; in auto_exp_loto_settings an entry that is not two integers or a
    // kind twice in a wave; in ap_adjust_rate_by_seconds a wave that is not four integers separated
    // by '/', or whose interval is not above 0 or whose end is before its beginning.
    std::optional<std::string> CheckTextColumns(const PlayerLevels& playerLevelMastersByLevel) const;

    // The camera margin in a direction: the row's four values, or Up 8 and 5 for the others when
    // the row has none.
    int CameraClipValue(CameraClipDirection dir) const;

    // The piece kind drawn by the wave's weights; Blue for a wave without weights.
    EnemyManagerDefs::ExpPieceKind LotoExpPieceByAutoSetting(int waveNo,
                                                             const WeightLottery& lotteryByWeights) const;

    // The attack rates of a damage-ranking battle at a battle step (its wave) and second. A step
    // without a time adjuster has time rate 0; a step beyond num_wave has wave rate 1.0.
    AttackRateDetail DamageRankingAttackRateDetail(int currentBattleStepCount, float elapsedSecInWave) const;

    // True when the regulated experience of the wave at elapsedSec, truncated toward zero, is
    // below currentExp. False for a wave without regulation.
    static bool IsOverReguratedExp(const MasterQuestAreaResource& master, int wave, int currentExp,
                                   float elapsedSec, int timeLimit);
    // The experience the party may have at elapsedSec of a wave of timeLimit seconds: straight
    // lines from (0, PreviousWaveExp) through the in-wave points to (timeLimit, wave-end exp). The
    // wave-end experience when timeLimit is not above 0.
    static float GetCurrentReguratedExp(const ExpRegurationOfWave& regurations, float elapsedSec,
                                        int timeLimit);

    // The text parsers. They throw std::invalid_argument describing the fault of a malformed text.
    static std::optional<std::map<int, ExpRegurationOfWave>> ParseExpReguration(const std::string& sourceText,
                                                                                const PlayerLevels& levels);
    static std::optional<ExpRegurationOfWave> ParseExpRegurationOfEachWave(const std::string& text,
                                                                           const PlayerLevels& levels);
    static ExpRegurationPart GetWeveEndReguration(int level, int totalExp);
    // "level:second" as (level, second).
    static std::pair<int, int> ParseLevelAndSec(const std::string& text);
    static std::optional<std::map<int, ExpPieceWeights>> ParseAutoExpLotoSettings(const std::string& text);
    // "kind:weight" as (kind, weight).
    static std::pair<EnemyManagerDefs::ExpPieceKind, int> ParseExpKindAndWaight(const std::string& text);
    static std::map<int, AttackAdjusterByTime> ParseAttackAdjustersByTime(const std::string& text);
    // None unless the group is four integers separated by '/'.
    static std::optional<AttackAdjusterByTime> ParseAttackAdjusterByTime(const std::string& group);

    static bool IsBeganAttackAdjusterByTime(const AttackAdjusterByTime& adjuster, float t) {
        return adjuster.beginingWaveSec <= t;
    }
    // One baseRate at beginingWaveSec, one more every intervalSec up to endingSec, rounded to one
    // decimal place (halves to even); 0 before beginingWaveSec.
    static float GetAttackAdjusterRate(const AttackAdjusterByTime& adjuster, float t);

  private:
    std::vector<int> lichAppearSecondAtLastWaveList_;
    std::vector<float> waveHpAdjusterRateList_;
    std::vector<float> waveAttackAdjusterRateList_;
    std::unordered_map<CameraClipDirection, int> cameraClipValueDictionary_ =
        std::unordered_map<CameraClipDirection, int>(4);
};

}  // namespace KorvoMasterData
