#pragma once
// The quest's statistics for the result record: deaths of the user's player and of NPC partners
// per area, the clear time of each area and of the quest, and the player's final skills. The
// in-game manager holds a NullAnalysisCollector until the HUD step installs an AnalysisSystem.
// Durations are measured on a monotonic clock (a clock change mid-quest cannot make them
// negative), with the time spent in the action pause taken out (of a pause that began before the
// quest's or an area's start, only the part after it), and reported in whole seconds.
// Main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/Subscription.h"
#include "ingame/core/IAnalysisPlayerSkills.h"
#include "ingame/core/ManagerHolder.h"

namespace InGame::Analysis::Definition {
struct SkillInfo {
    int SkillKind = 0;
    int SkillLevel = 0;
    int SkillId() const { return SkillKind; }
};
struct DeadCountInfo {
    int AreaNo = 0;
    int DeadCount = 0;
    int NpcDeadCount = 0;
};
struct ClearTimeInfo {
    int AreaNo = 0;
    int ClearTimeSecond = 0;
};
}  // namespace InGame::Analysis::Definition

class IAnalysisCollector {
  public:
    using SkillPairs = std::vector<std::pair<int, int>>;

    virtual ~IAnalysisCollector() = default;
    virtual void Setup(int areaCount, engine::CancellationToken token) = 0;
    virtual void CollectPlayerSkillInfo(const IAnalysisPlayerSkills& player) = 0;
    virtual void IncrementPlayerDeadCount() = 0;
    virtual void IncrementNpcDeadCount() = 0;
    virtual void RegisterQuestStartTime() = 0;
    virtual void RegisterQuestClearTime() = 0;
    virtual void RegisterAreaStartTime(int areaNo) = 0;
    virtual void RegisterAreaClearTime(int areaNo) = 0;
    virtual SkillPairs GetSkillInfo() const = 0;
    virtual std::vector<int> GetAreaNoList() const = 0;
    virtual int GetPlayerDeadCount(int areaNo) const = 0;
    virtual int GetNpcDeadCount(int areaNo) const = 0;
    virtual int GetAreaClearTimeSecond(int areaNo) const = 0;
    virtual int GetQuestClearTimeSecond() const = 0;
};

// Records nothing; empty lists and zeros.
class NullAnalysisCollector final : public IAnalysisCollector {
  public:
    void Setup(int, engine::CancellationToken) override {}
    void CollectPlayerSkillInfo(const IAnalysisPlayerSkills&) override {}
    void IncrementPlayerDeadCount() override {}
    void IncrementNpcDeadCount() override {}
    void RegisterQuestStartTime() override {}
    void RegisterQuestClearTime() override {}
    void RegisterAreaStartTime(int) override {}
    void RegisterAreaClearTime(int) override {}
    SkillPairs GetSkillInfo() const override { return {}; }
    std::vector<int> GetAreaNoList() const override { return {}; }
    int GetPlayerDeadCount(int) const override { return 0; }
    int GetNpcDeadCount(int) const override { return 0; }
    int GetAreaClearTimeSecond(int) const override { return 0; }
    int GetQuestClearTimeSecond() const override { return 0; }
};

class AnalysisSystem final : public IAnalysisCollector {
  public:
    using SkillInfo = InGame::Analysis::Definition::SkillInfo;
    using DeadCountInfo = InGame::Analysis::Definition::DeadCountInfo;
    using ClearTimeInfo = InGame::Analysis::Definition::ClearTimeInfo;
    // Seconds on a monotonic clock.
    using Clock = std::function<double()>;

    // currentMapId: the map manager's current map id (deaths count there). The clock defaults to
    // the engine's real time since start-up.
    explicit AnalysisSystem(std::function<int()> currentMapId, Clock clock = {});
    ~AnalysisSystem() override;

    // Areas 1 .. areaCount; the pause subscription ends when the token is cancelled.
    void Setup(int areaCount, engine::CancellationToken token) override;
    void CollectPlayerSkillInfo(const IAnalysisPlayerSkills& player) override;
    void IncrementPlayerDeadCount() override;
    void IncrementNpcDeadCount() override;
    void RegisterQuestStartTime() override;
    void RegisterQuestClearTime() override;
    void RegisterAreaStartTime(int areaNo) override;
    void RegisterAreaClearTime(int areaNo) override;
    SkillPairs GetSkillInfo() const override;
    std::vector<int> GetAreaNoList() const override;
    int GetPlayerDeadCount(int areaNo) const override;
    int GetNpcDeadCount(int areaNo) const override;
    int GetAreaClearTimeSecond(int areaNo) const override;
    int GetQuestClearTimeSecond() const override;

  private:
    void OnPauseChanged(bool paused);

    std::function<int()> currentMapId_;
    Clock now_;
    std::unique_ptr<ManagerHolder> managerHolder;
    std::vector<SkillInfo> playerSkillList;
    std::map<int, DeadCountInfo> deadCountInfoDict;
    std::map<int, ClearTimeInfo> clearTimeInfoDict;
    double questStartTime = 0.0;
    int questClearTimeSecond = 0;
    double currentAreaStartTime = 0.0;
    // The start of the action pause in progress; none while the action runs.
    std::optional<double> pauseStartTime;
    double totalPauseDuration = 0.0;
    double currentAreaPauseDuration = 0.0;
    engine::Subscription pauseSubscription_;
    std::unique_ptr<engine::CancellationRegistration> tokenRegistration_;
};
