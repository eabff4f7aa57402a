#pragma once
// The in-game scene controller's clock: frame units of a 60 Hz clock (1.0 = 1/60 s whatever the
// frame rate), the pause request of the game's flows and the action pause flag. Only
// FirstProcessManager writes the clock and the flag; everyone else reads. Registered with the
// audio players' pause source while it exists. Main thread.
#include <optional>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/task/ReactiveProperty.h"
#include "masterdata/definitions/SkillDefs.h"

class GameManager : public SingletonScenode<GameManager> {
  public:
    // The developer start settings of a battle; per player (in player order) a list of pairs, a
    // missing list counting as empty. Partial: only the lists the pool set-up reads.
    struct IngameDebugSetting {
        using SkillList = std::vector<std::pair<SkillDefs::Kind, int>>;
        std::optional<std::vector<SkillList>> debugAttackSkillList;
        std::optional<std::vector<SkillList>> debugSupportSkillList;
        std::optional<std::vector<SkillList>> debugResonanceSkillList;
        // Pairs (item skill kind, number).
        std::optional<std::vector<std::vector<std::pair<int, int>>>> debugTapItemList;
    };

    // The action pause flag; assigned only on a change, inside a fixed step.
    engine::ReactiveProperty<bool> actionPauseStatus{false};
    // The pause the flows want (the last writer wins); taken into the flag at the next fixed step.
    bool requestActionPause = false;
    bool gameExitButton = false;
    // Frame units since creation, paused time included.
    float elapsedTime = 0.0f;
    // The current frame in frame units.
    float calculatedDT = 1.0f;
    // calculatedDT, or 0 while paused.
    float actionDT = 1.0f;
    // One fixed step in frame units, or 0 while paused.
    float actionFixedDT = 1.0f;

    float GetGameManagerDT() const { return calculatedDT; }
    float GetActionDT() const { return actionDT; }
    float GetFixedActionDT() const { return actionFixedDT; }
    float GetElapsedTime() const { return elapsedTime; }
    bool IsActionPause() const { return actionPauseStatus.Value(); }
    engine::ReactiveProperty<bool>& IsPaused() { return actionPauseStatus; }
    void RequestPauseStatus(bool status) { requestActionPause = status; }
    bool GetActionPauseRequestForFirstProcessManager() const { return requestActionPause; }
    // Assigns (and so publishes) the flag only when it differs from isPause.
    void SetActionPauseStateByFirstProcessManager(bool isPause);
    // Per-frame clock step, from the engine's frame delta.
    void SetCalculatedDT();
    // Fixed-step clock step, from the engine's fixed delta.
    void SetCalculatedFixedDT();
    void PushExitButton() { gameExitButton = true; }
    bool GetExitButtonStatus() const { return gameExitButton; }

  protected:
    void Awake() override;
    void OnDestroy() override;
};
