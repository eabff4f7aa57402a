#pragma once
// What the start-up sequence needs of subsystems that come later: the tutorial, the room manager,
// the out-game manager and the looping notification text. Each has the least behaviour the title
// needs until its own subsystem installs a full one. Main thread only.
#include <cstdint>

#include "core/singletons/Installed.h"
#include "engine/task/Task.h"

class ITitleNeighbours {
  public:
    virtual ~ITitleNeighbours() = default;

    // The player's tutorial progress; 0 without a user record.
    virtual std::int32_t GetTutorialProgress() = 0;
    // Completes at once without effect.
    virtual engine::Task<void> SkipTutorialIfNeeded() = 0;
    // Starts the first tutorial quest when the progress is 0; true when it started one.
    virtual engine::Task<bool> StartFirstQuestTutorialIfNeeded() = 0;
    // The next out-game entry makes its home request again.
    virtual void ClearCalledHomeApi() = 0;
    virtual void HideLoopText() = 0;
    // The room manager's preparation of a solo restart of questId with the given seed: the fixed
    // host deck cleared, the host room status set, the pending deck applied. False when the run
    // cannot be restarted (nothing written).
    virtual bool PrepareSoloRestart(std::int32_t questId, std::int32_t randomSeed) = 0;
};

// The least forms: progress from the player cache, no tutorial quest to start (there is no
// in-game tutorial yet), the out-game stand-in's Home flag cleared, the solo restart written by
// QuestUtility, the rest logged.
class DefaultTitleNeighbours final : public ITitleNeighbours {
  public:
    std::int32_t GetTutorialProgress() override;
    engine::Task<void> SkipTutorialIfNeeded() override;
    engine::Task<bool> StartFirstQuestTutorialIfNeeded() override;
    void ClearCalledHomeApi() override;
    void HideLoopText() override;
    bool PrepareSoloRestart(std::int32_t questId, std::int32_t randomSeed) override;
};

// The default ones until a full one is installed (Installed<ITitleNeighbours>).
template <>
struct engine::InstalledDefault<ITitleNeighbours> {
    static ITitleNeighbours* Get();
};
