#pragma once
// The in-game scene controller: it reads the room status when the scene starts, decides the play
// mode, starts the quest through the in-game state and leaves the scene when the quest is over
// (the libraries above this one do that part through IIngameSceneFlow, which the quest registers
// in its manager's holder slot; without it only the clock runs). It also owns the clock: frame
// units of a 60 Hz clock (1.0 = 1/60 s whatever the frame rate), the pause request of the game's
// flows and the action pause flag. Only FirstProcessManager writes the clock and the flag;
// everyone else reads. Registered with the audio players' pause source while it exists. Main
// thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/fsm/StateMachine.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/ReactiveProperty.h"
#include "ingame/core/BattleContext.h"
#include "masterdata/definitions/NetworkManagerUIDefs.h"
#include "masterdata/definitions/SkillDefs.h"
#include "multiplayer/buffs/BuffRecords.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

class GameManager : public SingletonScenode<GameManager> {
  public:
    // The developer's choices of the debug start screen for one battle, filled once. Per player
    // (in row-slot order, slot 1 first) a list of pairs; a list the screen's panel never made is
    // none.
    struct IngameDebugSetting {
        // The invincibility of a player row (PlayerDebugFunction.InvincibleType: None 0,
        // Invincible 1, RemainOneHP 2).
        struct PlayerSetting {
            int invincivleType = 0;
        };
        using SkillList = std::vector<std::pair<SkillDefs::Kind, int>>;
        using ItemList = std::vector<std::pair<int, int>>;

        bool debugSpawnerDebugLine = false;
        bool debugUseUnpauseSkillUp = false;
        bool debugRealTimeDebugUI = false;
        // By row slot 1 to 4.
        std::map<int, PlayerSetting> debugPlayerSettings;
        // The deck entries by row slot, the device's participant first.
        std::vector<std::pair<int, InitialPlayerParamNetworkObject>> orderedDebugPlayersById;
        // The screen's test mode.
        NetworkManagerUIDefs::DebugDropDown debugDropDown = NetworkManagerUIDefs::DebugDropDown::None;
        // Seconds the start wave counts as already passed, 0 to 999.
        int debugQuestWaveStartTime = 0;
        std::optional<std::vector<SkillList>> debugAttackSkillList;
        std::optional<std::vector<SkillList>> debugSupportSkillList;
        std::optional<std::vector<SkillList>> debugResonanceSkillList;
        // Pairs (item skill kind, number).
        std::optional<std::vector<ItemList>> debugTapItemList;
        std::optional<std::vector<AssistCharacterInfo>> debugAssists;
        std::optional<std::map<int, int>> DebugAreaEnemyHpRateDictionary;
        std::optional<std::map<int, int>> DebugAreaEnemyAttackRateDictionary;
        std::optional<std::map<int, std::vector<int>>> DebugWaveEnemyHpRateDictionary;
        std::optional<std::map<int, std::vector<int>>> DebugWaveEnemyAttackRateDictionary;
        std::optional<std::map<int, int>> DebugRandomAreaSelectedIndexDictionary;

        // Whether any skill or tap item is chosen.
        bool HasDebugSkill() const;
    };

    // Result and FinishIngame have no transition.
    enum class StateEventId : int { None = 0, DebugUI = 1, Ingame = 2, Result = 3, FinishIngame = 4 };

    // The developer's start screen as the debug state drives it; the screen's template
    // "UI/NetworkManagerUI" carries a component that implements it.
    class IDebugStartScreen {
      public:
        virtual ~IDebugStartScreen() = default;
        virtual bool IsStable() const = 0;
        virtual void SetDorpDownParams(const std::vector<std::string>& labels,
                                       const std::vector<int>& questIds) = 0;
        virtual void LoadDebugMenuSettingSaveData() = 0;
        virtual void SaveDebugMenuSettings() = 0;
        // The screen's choices as a battle's setting.
        virtual IngameDebugSetting CreateIngameDebugSetting() const = 0;
    };

    // Whether auto play is allowed for the quest and deck, and whether it is active.
    struct AutoPlayingCondition {
        // The control type of a player: the user's or the partner AI's.
        enum class ControlType : int { User = 0, NPC = 1 };

        bool available = false;
        int battlePower = 0;
        // The quest's auto_require_force.
        int requiredBattlePower = 0;
        bool isLoopPlaying = false;

        ControlType PreviousControl() const { return available ? LoadPreviousControl() : ControlType::User; }
        bool IsPreviousControlNpc() const { return available && LoadPreviousControl() == ControlType::NPC; }
        bool IsAutoPlayActive() const {
            if (!available) return false;
            return LoadPreviousControl() == ControlType::NPC || isLoopPlaying;
        }
        bool HasBattlePowerSetting() const { return requiredBattlePower > 0; }

        // The saved control (key PlayerPreviousControlType), User without a saved value.
        static ControlType LoadPreviousControl();
        // Saves at once.
        static void SavePreviousControl(ControlType control);
    };

    // What the scene controller asks of the quest library above it; the in-game manager
    // implements it and is found in the holder's IngameManager slot.
    class IIngameSceneFlow {
      public:
        virtual ~IIngameSceneFlow() = default;
        // Hands the play mode to the player registry.
        virtual void SetMultiPlayFlag(const PlayMode& mode) = 0;
        // The in-game state's task (started, not awaited, when the state is entered).
        virtual void StartInGameState(GameManager& game, engine::CancellationToken token) = 0;
        // What the debug state needs of the libraries above: the quests for the start screen
        // (labels "id:name" in the quests' order), the back end's loading indicator and the
        // screen fade.
        virtual void QuestNameListForDebugSelector(std::vector<std::string>& labels,
                                                   std::vector<int>& questIds) const = 0;
        virtual void SetDebugLoading(bool loading) = 0;
        virtual void FadeIn() = 0;
        virtual void FadeOut() = 0;
        virtual bool IsFadeStable() const = 0;
    };

    static constexpr float canvasReferenceResolutionX = 1080.0f;
    static constexpr float canvasReferenceResolutionY = 2160.0f;

    // Developer settings of a developer start; none in every other start.
    std::shared_ptr<const IngameDebugSetting> DebugSetting;
    // The start screen while the debug state shows it.
    IDebugStartScreen* debugNetworkManagerUIObject = nullptr;
    // The quest was started by the normal flow (out-game or room start).
    bool IsOutGameStart = false;
    float resolutionRate = 1.0f;
    // The shared pop-in of the HUD's notices: 0 to 1 in, a scale factor out (overshooting a little
    // before it settles at 1).
    engine::AnimationCurve PopupCurve{
        {{0.0f, 0.0f, 0.0f, 3.0f}, {0.7f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    // The play mode and the rest of what the battle reads.
    BattleContext battleContext;

    // Reads the room status and the host deck: the play mode into the battle context and to the
    // player registry.
    void SetPlayerManagerFlagsByRoomStatus();
    // Applies the battle resolution; every canvas's reference resolution becomes 1080 x 2160.
    void SetupResolution();
    float GetResolutionRate() const { return resolutionRate; }
    // allowSleep: the screen follows the system's setting; else it never sleeps.
    static void SetScreenSleep(bool allowSleep);
    void ClearDebugInfo() { DebugSetting.reset(); }
    // The setting of the coming battle from the shown start screen.
    void NetworkManagerSettingToDebugSetting();
    // Sends an event to the scene's state machine (DebugUI or Ingame); false before the machine
    // exists (the scene's first frame) or without the quest library.
    bool SetStateEvent(StateEventId eventId);
    // The quest library's part; null when none registered.
    IIngameSceneFlow* SceneFlow() const;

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
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    class IngameState;
    class DebugUIState;
    class WaitDebugStartState;
    std::unique_ptr<engine::StateMachine<GameManager, StateEventId>> stateMachine;
};
