#pragma once
// The stamps partners send by themselves in a co-op quest: each partner keeps one of two patterns
// for the quest, a moment's row of master_npc_auto_stamps gives its stamp, a cool time per
// partner and moment stops repeats, and partners answering one moment together are spread one
// row start delay apart. Only the device that drives a partner sends its stamps
// (PlayerManager.PlayStamp carries them to the peers). Counts stand still in the action pause.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "ingame/quest/IAutoStampTaskManager.h"
#include "masterdata/definitions/InGameStampDefs.h"

namespace KorvoMasterData {
class MasterNpcAutoStamp;
}

class ActorAIAutoStampTaskManager final : public IAutoStampTaskManager {
  public:
    using AutoStampTiming = ActorAIDefs::AutoStampTiming;
    enum class AutoStampPattern : int { None = 0, PatternA = 1, PatternB = 2, Max = 3 };
    static constexpr float TargetFrameRate = 60.0f;

    // Spacing windows per moment and cool times per partner and moment, in frames.
    class AutoStampPlayHistory {
      public:
        bool IsPossiblePlayStamp(AutoStampTiming timing) const {
            return !stampPlayHistoryDict.contains(timing);
        }
        float GetRemainRecastTime(int playerId, AutoStampTiming timing) const;
        void AddPlayHistory(int playerId, AutoStampTiming timing, float stampStartDelaySecond,
                            float coolTimeSecond);
        float GetCurrentStampStartDelaySecond(AutoStampTiming timing) const;
        void HistoryProgress(float deltaTime);

      private:
        std::map<AutoStampTiming, float> stampPlayHistoryDict;
        std::set<AutoStampTiming> historyRemoveTargetStampTiming;
        std::map<std::pair<int, AutoStampTiming>, float> coolTimeByPlayerIdAndStampTiming;
    };
    struct StampData {
        InGameStampDefs::Id stampId = InGameStampDefs::Id::None;
        float startDelaySecond = 0.0f;
        float coolTimeSecond = 0.0f;
    };

    ~ActorAIAutoStampTaskManager() override { Dispose(); }

    // Draws every player's pattern, checks the rows and starts the count-down loop.
    void Setup();
    void Dispose() override;
    void RequestPlayStamp(int playerId, AutoStampTiming timing, float startDelaySecond) override;

    AutoStampPattern GetAutoStampPattern(int playerId) const;
    StampData GetTargetStampData(AutoStampTiming timing, AutoStampPattern pattern);
    const AutoStampPlayHistory& History() const { return autoStampPlayHistory; }
    // The warnings of the row check at the set-up.
    const std::vector<std::string>& RowWarnings() const { return rowWarnings_; }

    // One warning per stamp id of the rows outside 1-12 (0 is no stamp), naming row and column.
    static std::vector<std::string> CheckRows(const KorvoMasterData::MasterNpcAutoStamp& row);
    static AutoStampPattern LotteryAutoStampPattern();
    // Installs the in-game manager's factory.
    static void Install();

  private:
    const KorvoMasterData::MasterNpcAutoStamp* GetMasterNpcAutoStamp(AutoStampTiming timing);

    bool disposed_ = true;
    std::map<AutoStampTiming, const KorvoMasterData::MasterNpcAutoStamp*>
        cachedMasterNpcAutoStampByAutoStampTiming;
    std::map<int, AutoStampPattern> autoStampPatternByPlayerId;
    AutoStampPlayHistory autoStampPlayHistory;
    std::optional<engine::CancellationTokenSource> autoStampTaskCancellationTokenSource;
    std::vector<std::string> rowWarnings_;
};
