/*
 * Runs the battle scene from start to teardown and keeps its clock. Start decides between a normal
 * start, which reads the room status and enters the in-game state at once, and a developer start,
 * which idles until a DebugUI event and reaches the same state through the start screen. In both
 * cases the play mode is written to the battle context before the in-game state hands control to
 * the scene flow. The clock steps are called from outside: the pause flag is set first, then the
 * frame and fixed steps turn engine seconds into frame units or 0.
 */
#include "ingame/core/GameManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "audio/ActionPauseSource.h"
#include "core/extensions/ScreenUtility.h"
#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/ManagerHolder.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {
// One frame at 60 Hz in seconds; dividing a frame delta by it gives frame units.
constexpr float kSecondsPerFrameUnit = 0.016666668f;
}

// The developer's start screen until a battle is started from it: 0 show the screen, 1 fill its
// quests and preset once it is stable, 2 wait for the room status InitializeInGame, 3 once the fade
// is out take the setting, save the preset, remove the screen and start the battle. It waits
// without a time-out.
class GameManager::DebugUIState final : public engine::StateMachine<GameManager, StateEventId>::State {
  protected:
    // Starts from phase 0 on each entry, with the loading indicator on until phase 1 has filled
    // the screen.
    void Enter() override {
        phase = 0;
        if (IIngameSceneFlow* flow = Context().SceneFlow()) flow->SetDebugLoading(true);
    }

    void Update() override {
        GameManager& game = Context();
        IIngameSceneFlow* flow = game.SceneFlow();
        if (!flow) return;
        switch (phase) {
            case 0:
                // A failed attempt leaves phase at 0, so creation is tried again on the next
                // update.
                if (CreateScreen(game)) ++phase;
                return;
            case 1: {
                IDebugStartScreen* screen = game.debugNetworkManagerUIObject;
                // The choices are filled before the saved settings are loaded, and the fade-in
                // comes last, so the screen is shown complete.
                if (!screen || !screen->IsStable()) return;
                std::vector<std::string> labels;
                std::vector<int> ids;
                flow->QuestNameListForDebugSelector(labels, ids);
                screen->SetDorpDownParams(labels, ids);
                screen->LoadDebugMenuSettingSaveData();
                flow->SetDebugLoading(false);
                flow->FadeIn();
                ++phase;
                return;
            }
            case 2: {
                const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
                if (!photon || photon->GetRoomPhase() != KorvoPhotonManager::RoomPhase::InitializeInGame)
                    return;
                flow->FadeOut();
                ++phase;
                return;
            }
            case 3:
                if (!flow->IsFadeStable()) return;
                // The setting is read from the screen's component, so it has to be taken before
                // the screen is destroyed.
                game.NetworkManagerSettingToDebugSetting();
                if (game.debugNetworkManagerUIObject)
                    game.debugNetworkManagerUIObject->SaveDebugMenuSettings();
                if (screenObject) engine::Object::Destroy(screenObject.Get());
                screenObject = {};
                // This is a raw pointer into the destroyed screen; clearing it makes the null
                // checks elsewhere hold.
                game.debugNetworkManagerUIObject = nullptr;
                // The room is only settled by now, so the play mode is decided here, ahead of the
                // event that starts the quest with it.
                game.SetPlayerManagerFlagsByRoomStatus();
                // Moves on to the default branch, so a further update in this state cannot start
                // the battle twice.
                ++phase;
                game.SetStateEvent(StateEventId::Ingame);
                return;
            default:
                return;
        }
    }

  private:
    // The screen under the debug canvas's "GameUI"; a missing canvas or template is a broken build
    // and keeps the state here.
    bool CreateScreen(GameManager& game) {
        const CanvasManager* canvases = CanvasManager::Instance();
        engine::Canvas* canvas =
            canvases ? canvases->GetCanvas(CanvasManager::Kind::BottomForDebug) : nullptr;
        // Each lookup depends on the one before; a null canvas gives a null parent, and one check
        // covers the whole chain.
        engine::Transform* parent = canvas ? canvas->transform()->Find("GameUI") : nullptr;
        const auto* registry = engine::Installed<const engine::ComponentRegistry>::Get();
        if (!parent || !registry) {
            ReportOnce("the debug canvas BottomForDebug/GameUI or the component registry is missing");
            return false;
        }
        engine::GameObject* made = nullptr;
        try {
            // Loading and instantiating can both throw; either failure is reported and leaves
            // nothing stored.
            made = engine::ObjectTemplate::Load(kScreenTemplate).Instantiate(*registry, parent);
        } catch (const std::exception& error) {
            ReportOnce(std::string("the template ") + kScreenTemplate + " is not usable: " + error.what());
            return false;
        }
        auto* screen = made->GetComponent<IDebugStartScreen>();
        if (!screen) {
            // The instance is destroyed before returning, otherwise every retry would leave
            // another copy under the canvas.
            engine::Object::Destroy(made);
            ReportOnce(std::string("the template ") + kScreenTemplate + " has no start screen component");
            return false;
        }
        screenObject = engine::ObjectRef<engine::GameObject>(made);
        game.debugNetworkManagerUIObject = screen;
        return true;
    }

    // Phase 0 retries on each update, so without the flag the same error would be logged again and
    // again. Only the first fault is logged, even if a later one differs.
    void ReportOnce(const std::string& fault) {
        if (reported) return;
        reported = true;
        engine::Debug::LogError("[GameManager] The debug start screen cannot open: " + fault);
    }

    static constexpr const char* kScreenTemplate = "UI/NetworkManagerUI";
    int phase = 0;
    bool reported = false;
    engine::ObjectRef<engine::GameObject> screenObject;
};

// The debug start mode's wait for its DebugUI event: the machine runs, so that it takes events.
class GameManager::WaitDebugStartState final : public engine::StateMachine<GameManager, StateEventId>::State {
};

// Starts the quest when entered; no per-frame work.
class GameManager::IngameState final : public engine::StateMachine<GameManager, StateEventId>::State {
  protected:
    // Play mode and settings must be in place before this state is entered, since the flow's task
    // starts from here. The token is the one tied to this object's destruction.
    void Enter() override {
        GameManager& game = Context();
        if (IIngameSceneFlow* flow = game.SceneFlow())
            flow->StartInGameState(game, game.GetCancellationTokenOnDestroy());
    }
};

// Any saved number other than NPC's, as well as a missing save manager, reads as User.
GameManager::AutoPlayingCondition::ControlType GameManager::AutoPlayingCondition::LoadPreviousControl() {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    const int saved = save ? save->GetInt(KorvoLocalSaveKey::PlayerPreviousControlType, 0) : 0;
    return saved == static_cast<int>(ControlType::NPC) ? ControlType::NPC : ControlType::User;
}

void GameManager::AutoPlayingCondition::SavePreviousControl(ControlType control) {
    if (LocalSaveManager* save = LocalSaveManager::Instance())
        save->SetInt(KorvoLocalSaveKey::PlayerPreviousControlType, static_cast<int>(control), true);
}

// Looked up on each call rather than kept, so callers check for null every time.
GameManager::IIngameSceneFlow* GameManager::SceneFlow() const {
    return ManagerHolder().GetAs<IIngameSceneFlow>(ManagerId::IngameManager);
}

void GameManager::Start() {
    // Without the quest library's part (developer scenes, the clock's own tests) only the clock runs.
    if (Instance() != this || !SceneFlow()) return;
    SetScreenSleep(false);
    stateMachine = std::make_unique<engine::StateMachine<GameManager, StateEventId>>(*this);
    stateMachine->AddAnyTransition<DebugUIState>(StateEventId::DebugUI);
    stateMachine->AddAnyTransition<IngameState>(StateEventId::Ingame);
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // No network manager counts as a normal start.
    if (!photon || !photon->IsInGameDebugMode()) {
        // Comes before the start state is set, because entering IngameState starts the quest with
        // this play mode.
        SetPlayerManagerFlagsByRoomStatus();
        stateMachine->SetStartState<IngameState>();
        stateMachine->Update();
        DebugSetting.reset();
        IsOutGameStart = true;
    } else {
        // The play mode is not decided in this branch; the debug state does that once the room is
        // ready.
        stateMachine->SetStartState<WaitDebugStartState>();
        stateMachine->Update();
    }
    SetupResolution();
}

// Also false when the machine exists but does not accept the event.
bool GameManager::SetStateEvent(StateEventId eventId) {
    return stateMachine && stateMachine->SendEvent(eventId);
}

// Builds a new constant object instead of changing the old one, so a holder of the earlier pointer
// keeps its values. Without a screen the current setting stays.
void GameManager::NetworkManagerSettingToDebugSetting() {
    if (debugNetworkManagerUIObject)
        DebugSetting = std::make_shared<const IngameDebugSetting>(
            debugNetworkManagerUIObject->CreateIngameDebugSetting());
}

// Checks attack, support, resonance and tap items in turn and stops at the first real choice. A
// list that is absent or holds only empty entries counts as no choice.
bool GameManager::IngameDebugSetting::HasDebugSkill() const {
    const auto anyKind = [](const std::vector<SkillList>& lists) {
        return std::ranges::any_of(lists, [](const SkillList& list) {
            return std::ranges::any_of(
                list, [](const auto& entry) { return entry.first != SkillDefs::Kind::None; });
        });
    };
    if (debugAttackSkillList && !debugAttackSkillList->empty()) {
        const std::vector<SkillList>& lists = *debugAttackSkillList;
        for (const SkillList& list : lists) {
            if (list.empty()) continue;
            // The first entry of an attack list is the weapon, for which both None and Nothing
            // mean not chosen.
            const SkillDefs::Kind weapon = list.front().first;
            if (weapon != SkillDefs::Kind::None && weapon != SkillDefs::Kind::Nothing) return true;
            if (lists.size() >= 2 && list.size() >= 2 &&
                std::any_of(list.begin() + 1, list.end(),
                            [](const auto& entry) { return entry.first != SkillDefs::Kind::None; }))
                return true;
        }
    }
    if (debugSupportSkillList && anyKind(*debugSupportSkillList)) return true;
    if (debugResonanceSkillList && anyKind(*debugResonanceSkillList)) return true;
    return debugTapItemList && std::ranges::any_of(*debugTapItemList, [](const ItemList& list) {
               return std::ranges::any_of(list, [](const auto& entry) { return entry.first != 0; });
           });
}

void GameManager::Update() {
    // The machine is absent when Start returned early, and then only the clock steps do any work.
    if (stateMachine && stateMachine->Running()) stateMachine->Update();
}

// Run once per start, before the quest begins. Without a network manager the context gets a
// default PlayMode, so nothing from an earlier decision remains.
void GameManager::SetPlayerManagerFlagsByRoomStatus() {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (photon) {
        battleContext.playMode =
            DecidePlayMode(photon->GetRoomStatus(), photon->GetHostPlayerDeck(), photon->GetDeviceActorID());
        // Quest results report a co-op play from here on.
        if (battleContext.playMode.isMultiQuest) photon->SetMultiPlay(true);
        if (battleContext.playMode.isNetworkPlay) {
            std::vector<int> actors;
            // Keeps each positive actor id once, in slot order: slots 1, 1, 0, 2 are logged as "1,
            // 2".
            for (const InitialPlayerParamNetworkObject& slot : photon->GetHostPlayerDeck().initParams)
                if (slot.ActorId > 0 && std::ranges::find(actors, slot.ActorId) == actors.end())
                    actors.push_back(slot.ActorId);
            std::string list;
            for (const int actor : actors)
                list += (list.empty() ? "" : ", ") + std::to_string(actor);
            engine::Debug::Log("[GameManager] Network play: actors " + list + "; device actor " +
                               std::to_string(battleContext.playMode.deviceActorId));
        }
    } else {
        battleContext.playMode = PlayMode{};
    }
    // Last, so that the flow receives the finished mode, including the default one.
    if (IIngameSceneFlow* flow = SceneFlow()) flow->SetMultiPlayFlag(battleContext.playMode);
}

void GameManager::SetupResolution() {
    resolutionRate = ScreenUtility::ApplyResolutionInGame();
    if (CanvasManager* canvases = CanvasManager::Instance())
        canvases->SetAllCanvasScaler(canvasReferenceResolutionX, canvasReferenceResolutionY);
}

void GameManager::SetScreenSleep(bool allowSleep) {
    engine::Screen::SetSleepTimeout(allowSleep ? engine::SleepTimeout::SystemSetting
                                               : engine::SleepTimeout::NeverSleep);
}

void GameManager::Awake() {
    // A second copy must neither take the holder's slot nor register as a pause source.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
    KorvoAudioDefinition::ActionPauseSource::Register(this, [this] { return IsActionPause(); });
}

void GameManager::OnDestroy() {
    // The machine exists only if Start got past its guard, so the sleep setting is restored only
    // where it was changed.
    if (stateMachine) {
        SetScreenSleep(true);
        engine::PlayerPrefs::Save();
    }
    // The registered callback reads the pause flag through this object, so it is removed before
    // the flag is disposed.
    KorvoAudioDefinition::ActionPauseSource::Unregister(this);
    actionPauseStatus.Dispose();
}

void GameManager::SetActionPauseStateByFirstProcessManager(bool isPause) {
    if (actionPauseStatus.Value() != isPause) {
        actionPauseStatus = isPause;
    }
}

// Adds to the elapsed time before looking at the pause, so only actionDT stops. A frame of 1/30 s
// gives 2.0 units; while paused calculatedDT is still 2.0 and actionDT is 0.
void GameManager::SetCalculatedDT() {
    const float d = engine::Time::deltaTime() / kSecondsPerFrameUnit;
    elapsedTime += d;
    calculatedDT = d;
    actionDT = IsActionPause() ? 0.0f : calculatedDT;
}

void GameManager::SetCalculatedFixedDT() {
    if (IsActionPause()) {
        actionFixedDT = 0.0f;
        return;
    }
    // Divides the fixed delta by the length of one target frame: 0.02 s at a target of 60 gives
    // 1.2 units.
    const float r = 1.0f / static_cast<float>(engine::Time::targetFrameRate());
    actionFixedDT = engine::Time::fixedDeltaTime() / r;
}
