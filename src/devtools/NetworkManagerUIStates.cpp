// The debug start screen's state machine. Solo: PushConnectServer (Solo clicked) ->
// CharacterSelect -> Ingame. Co-op: Recruit connects and creates a room (WaitCreateRoom), Join
// connects and joins the lobby (WaitJoinLobby), then picks a room of the lobby's list
// (PushJoinRoom); in the room WaitStartButton follows the decks until the host starts, and
// CharacterSelect fixes them and writes InitializeInGame. A connection, creation or join that
// ends Disconnected returns to PushConnectServer (also before a room was reached).
#include <limits>
#include <string>

#include "audio/AudioManager.h"
#include "devtools/DebugRoomSelectorUI.h"
#include "devtools/NetworkManagerUI.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "ingame/core/CanvasManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using RoomPhase = KorvoPhotonManager::RoomPhase;
using QuestKind = KorvoPhotonManager::QuestKind;

// The first two are the idle labels and kWaitText replaces the label of the button that was
// clicked. The last two take over the same buttons inside a room, where recruiting becomes
// stopping and joining becomes leaving.
constexpr const char* kRecruitText = "Recruit Multi";
constexpr const char* kJoinText = "Join Multi";
constexpr const char* kWaitText = "wait ...";
constexpr const char* kStopRecruitText = "Stop Recruit";
constexpr const char* kLeaveRoomText = "Leave Room";
// The room a developer device creates: the creator's name and profile icon.
constexpr const char* kHostPlayerName = "テスト名";
constexpr int kHostIconCharacterId = 610007;
// CreateSelector loads this template and looks for a DebugRoomSelectorUI on the object it makes,
// so the template's root has to carry that component.
constexpr const char* kRoomSelectorTemplate = "UI/DebugRoomSelectorUI";

// May be null. The helpers below turn that into neutral answers (not in a room, no actors, result
// None), so states that poll them simply keep waiting.
KorvoPhotonManager* Photon() {
    return KorvoPhotonManager::Instance();
}

bool InRoom() {
    const KorvoPhotonManager* photon = Photon();
    return photon && photon->InRoom();
}

int ActorCount() {
    const KorvoPhotonManager* photon = Photon();
    return photon ? static_cast<int>(photon->GetActorIdList().size()) : 0;
}

void SetInteractable(const engine::ObjectRef<KorvoButton>& button, bool interactable) {
    if (KorvoButton* shown = button.Get()) shown->SetButtonEnable(interactable);
}

// None is also returned when there is no manager, so None must not be read as success. States that
// need a room ask for OK explicitly.
NetworkManager::ConnectResult RequestResult() {
    const KorvoPhotonManager* photon = Photon();
    return photon ? photon->GetRequestResult() : NetworkManager::ConnectResult::None;
}

bool Disconnected() {
    return RequestResult() == NetworkManager::ConnectResult::Disconnected;
}

}  // namespace

void NetworkManagerUI::SetButtonTexts(const char* recruit, const char* join) {
    if (engine::Text* text = recruitMultButtonText.Get()) text->SetText(recruit);
    if (engine::Text* text = joinMultButtonText.Get()) text->SetText(join);
}

void NetworkManagerUI::SetButtonsInteractable(bool recruit, bool join, bool multi, bool solo) {
    SetInteractable(recruitMultButton, recruit);
    SetInteractable(joinMultButton, join);
    SetInteractable(startMultiButton, multi);
    SetInteractable(startSoloButton, solo);
}

void NetworkManagerUI::SetRoomStatusText(const std::string& text) {
    if (engine::Text* shown = roomStatusText.Get()) shown->SetText(text);
}

// Publishes the current selections of the screen together with a phase and returns the seed sent
// along. Phase and kind arrive as integers and are cast back here. Without a manager nothing is
// published and the result is 0.
int NetworkManagerUI::WriteRoomStatus(int phase, int questKind, int actorCount) {
    KorvoPhotonManager* photon = Photon();
    if (!photon) return 0;
    // Drawn anew on each call. A solo start calls this twice, for CharacterSelect and for
    // InitializeInGame, so the two statuses carry separate seeds and the log shows the second.
    const int seed = engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    photon->UpdateHostRoomStatus(static_cast<RoomPhase>(phase), static_cast<QuestKind>(questKind), actorCount,
                                 MaxCom(), EnableEnemy() ? 1 : 0, GetSelectedQuestId(), GetSelectedAreaId(),
                                 GetSelectedWaveId(), seed);
    return seed;
}

// Idle: waits for a button; Recruit and Join connect first.
class NetworkManagerUI::PushConnectServerState : public Machine::State {
  public:
    // WaitButton looks at clicks, the two connect phases wait for the connection and differ only
    // in what they ask for next. None is the value before Enter has run and does nothing.
    enum class Phase : int { None = 0, WaitButton = 1, WaitConnectHost = 2, WaitConnectGuest = 3 };

    void Enter() override {
        NetworkManagerUI& ui = Context();
        ui.currentState = StateEventId::PushConnectServer;
        ui.SetButtonTexts(kRecruitText, kJoinText);
        // Recruit, join and solo are open; the co-op start stays closed because it needs a room.
        ui.SetButtonsInteractable(true, true, false, true);
        // Every click flag: a join click left over from a room would start a new connection.
        ui.IsClickRecruitMultiButton = false;
        ui.IsClickJoinMultiButton = false;
        ui.IsClickMultiStartButton = false;
        ui.IsClickSoloStartButton = false;
        ui.SetRoomStatusText("");
        // Cleared on entry so that the end of an earlier connection is not taken for the end of
        // the next one.
        ui.finishedConnectToServer = false;
        phase = Phase::WaitButton;
    }

    // Polled: clicks arrive as flags set elsewhere and are consumed here by resetting them.
    // Recruit wins if both co-op flags are set.
    void Update() override {
        NetworkManagerUI& ui = Context();
        KorvoPhotonManager* photon = Photon();
        switch (phase) {
            case Phase::WaitButton:
                if (ui.IsClickRecruitMultiButton || ui.IsClickJoinMultiButton) {
                    // Remembered before the flags are cleared, since the labels and the next phase
                    // below depend on which button it was.
                    const bool host = ui.IsClickRecruitMultiButton;
                    ui.IsClickRecruitMultiButton = false;
                    ui.IsClickJoinMultiButton = false;
                    if (!photon) return;
                    ui.ConnectToServer();
                    ui.SetButtonTexts(host ? kWaitText : kRecruitText, host ? kJoinText : kWaitText);
                    // All four buttons are closed while connecting, which keeps a second click
                    // from starting another connection or a solo game in between.
                    ui.SetButtonsInteractable(false, false, false, false);
                    phase = host ? Phase::WaitConnectHost : Phase::WaitConnectGuest;
                } else if (ui.IsClickSoloStartButton) {
                    ui.IsClickSoloStartButton = false;
                    // Solo writes the same kind of status as a host, only with the fixed solo
                    // actor count instead of the number of actors in a room. CharacterSelectState
                    // later sees that there is no room and takes its solo branch.
                    ui.WriteRoomStatus(static_cast<int>(RoomPhase::CharacterSelect),
                                       static_cast<int>(QuestKind::Solo),
                                       KorvoPhotonManager::SoloQuestActorCount);
                    StateMachine().SendEvent(StateEventId::CharacterSelect);
                }
                return;
            case Phase::WaitConnectHost:
                // The flag says only that the connection attempt has ended, not how. Success or
                // failure is judged by the next state through the request result.
                if (!ui.finishedConnectToServer || !photon) return;
                photon->CreateRoom(kHostPlayerName, ui.GetSelectedQuestId(), kHostIconCharacterId, 0,
                                   ui.GetRoomNumber());
                StateMachine().SendEvent(StateEventId::WaitCreateRoom);
                return;
            case Phase::WaitConnectGuest:
                if (!ui.finishedConnectToServer || !photon) return;
                // Rooms can be listed only from the lobby, so a guest goes there first and the
                // list opens once the lobby has been reached.
                photon->JoinLobby();
                StateMachine().SendEvent(StateEventId::WaitJoinLobby);
                return;
            case Phase::None:
                return;
        }
    }

  private:
    Phase phase = Phase::None;
};

// A room was asked for; the host waits until it is in one (a creation that ends the connection
// goes back to the idle state).
class NetworkManagerUI::WaitCreateRoomState : public Machine::State {
  public:
    void Enter() override { Context().currentState = StateEventId::WaitCreateRoom; }
    void Update() override {
        // The lost connection is tested first, so it takes precedence over anything the room says.
        // Going on needs both being in a room and the result OK; either one alone keeps the state
        // waiting.
        if (Disconnected()) {
            StateMachine().SendEvent(StateEventId::PushConnectServer);
        } else if (InRoom() && RequestResult() == NetworkManager::ConnectResult::OK) {
            StateMachine().SendEvent(StateEventId::WaitStartButton);
        }
    }
};

// A guest waits for the lobby.
class NetworkManagerUI::WaitJoinLobbyState : public Machine::State {
  public:
    void Enter() override { Context().currentState = StateEventId::WaitJoinLobby; }
    void Update() override {
        const KorvoPhotonManager* photon = Photon();
        // The service is reached through the manager and either may be null. In that case neither
        // branch is taken and the state tries again on the next update.
        const IRoomService* service = photon ? photon->RoomService() : nullptr;
        if (Disconnected()) {
            StateMachine().SendEvent(StateEventId::PushConnectServer);
        } else if (service && service->InLobby()) {
            StateMachine().SendEvent(StateEventId::PushJoinRoom);
        }
    }
};

// A guest picks a room of the lobby's list.
class NetworkManagerUI::PushJoinRoomState : public Machine::State {
  public:
    // Both co-op buttons are closed while the list is open, so the way back leads through the
    // list's own cancel. The click flags are cleared to keep older clicks from acting later.
    void Enter() override {
        NetworkManagerUI& ui = Context();
        ui.currentState = StateEventId::PushJoinRoom;
        ui.SetButtonTexts(kRecruitText, kWaitText);
        SetInteractable(ui.recruitMultButton, false);
        SetInteractable(ui.joinMultButton, false);
        ui.IsClickRecruitMultiButton = false;
        ui.IsClickJoinMultiButton = false;
        ui.SetRoomStatusText("");
        selector = CreateSelector();
        phase = 1;
    }

    // Phase 1 waits for a choice in the list, phase 2 for the end of the connection after a
    // cancel, phase 3 for the result of joining the chosen room.
    void Update() override {
        KorvoPhotonManager* photon = Photon();
        DebugRoomSelectorUI* list = selector.Get();
        switch (phase) {
            case 1:
                if (!photon || !list) return;
                // Cancel is tested before decide. Each choice is acted on once, because the phase
                // changes right away and the list is not asked again.
                if (list->IsCancel()) {
                    photon->Disconnect();
                    phase = 2;
                } else if (list->IsDecide()) {
                    photon->JoinRoom(list->GetDecideRoomName());
                    phase = 3;
                }
                return;
            case 2:
                // Any result other than None ends the wait, not just Disconnected, since after a
                // cancel there is nothing left to tell apart.
                if (RequestResult() != NetworkManager::ConnectResult::None)
                    StateMachine().SendEvent(StateEventId::PushConnectServer);
                return;
            case 3:
                // A failed join goes back to the idle state rather than to the list, so the guest
                // has to connect again. Success needs both OK and actually being in the room.
                if (Disconnected()) {
                    StateMachine().SendEvent(StateEventId::PushConnectServer);
                } else if (RequestResult() == NetworkManager::ConnectResult::OK && InRoom()) {
                    StateMachine().SendEvent(StateEventId::WaitStartButton);
                }
                return;
            default:
                return;
        }
    }

    // Removes the list whichever way the state is left, by cancel, by a lost connection or by
    // entering the room. The reference is checked because creating the list may have failed.
    void Exit() override {
        if (DebugRoomSelectorUI* list = selector.Get()) engine::Object::Destroy(list->gameObject());
        selector = {};
    }

  private:
    // The room list under the canvas GameNotice; none (logged) when the canvas or the template is
    // missing, which keeps the state waiting.
    static engine::ObjectRef<DebugRoomSelectorUI> CreateSelector() {
        const CanvasManager* canvases = CanvasManager::Instance();
        engine::Canvas* canvas = canvases ? canvases->GetCanvas(CanvasManager::Kind::GameNotice) : nullptr;
        const auto* registry = engine::Installed<const engine::ComponentRegistry>::Get();
        // The missing canvas or registry is thrown inside the block so that it ends in the same
        // log line and empty result as a template that fails to load or to be instantiated.
        try {
            if (!canvas || !registry)
                throw std::runtime_error("the canvas GameNotice or the registry is missing");
            // Instantiated directly under the canvas, which makes the list part of that canvas's
            // hierarchy from the start.
            engine::GameObject* made = engine::ObjectTemplate::Load(kRoomSelectorTemplate)
                                           .Instantiate(*registry, canvas->transform());
            return made->GetComponent<DebugRoomSelectorUI>();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[NetworkManagerUI] The room list cannot open: ") +
                                    error.what());
            return {};
        }
    }

    int phase = 0;
    engine::ObjectRef<DebugRoomSelectorUI> selector;
};

// A guest waits to be in the room it asked for.
class NetworkManagerUI::WaitJoinRoomState : public Machine::State {
  public:
    void Enter() override {
        NetworkManagerUI& ui = Context();
        ui.currentState = StateEventId::WaitJoinRoom;
        if (engine::Text* text = ui.joinMultButtonText.Get()) text->SetText(kJoinText);
        SetInteractable(ui.joinMultButton, false);
        SetInteractable(ui.startMultiButton, false);
        phase = 1;
    }
    void Update() override {
        NetworkManagerUI& ui = Context();
        if (phase != 1) return;
        if (ui.IsClickRecruitMultiButton) {
            if (KorvoPhotonManager* photon = Photon()) photon->Disconnect();
            StateMachine().SendEvent(StateEventId::PushConnectServer);
        } else if (InRoom()) {
            StateMachine().SendEvent(StateEventId::WaitStartButton);
        }
    }

  private:
    int phase = 0;
};

// In a room: the decks follow the rows until the co-op start.
class NetworkManagerUI::WaitStartButtonState : public Machine::State {
  public:
    // Chooses the two ways out by role: the host can only stop recruiting, a guest can only leave.
    // The start button is not set here; Update decides about it on each pass.
    void Enter() override {
        NetworkManagerUI& ui = Context();
        ui.currentState = StateEventId::WaitStartButton;
        KorvoPhotonManager* photon = Photon();
        const bool host = photon && photon->IsThisHostDevice();
        if (host) {
            ui.SetButtonTexts(kStopRecruitText, kJoinText);
            SetInteractable(ui.recruitMultButton, true);
            SetInteractable(ui.joinMultButton, false);
        } else {
            ui.SetButtonTexts(kRecruitText, kLeaveRoomText);
            SetInteractable(ui.recruitMultButton, false);
            SetInteractable(ui.joinMultButton, true);
        }
        // Cleared on entry because Update reads these flags at once: a leftover join click would
        // be taken for leaving the room.
        ui.IsClickJoinMultiButton = false;
        ui.IsClickMultiStartButton = false;
        ui.IsClickRecruitMultiButton = false;
        if (photon)
            photon->SetupMatchingDecks(ActorCount(), ui.MaxCom(), ui.EnableEnemy() ? 1 : 0,
                                       ui.GetSelectedQuestId(), ui.GetSelectedAreaId(),
                                       ui.GetSelectedWaveId(), RoomPhase::Matching);
    }

    // The order of the branches is the priority: leaving, then the start button, then the phase
    // published by the host, and only otherwise the ongoing deck update.
    void Update() override {
        NetworkManagerUI& ui = Context();
        KorvoPhotonManager* photon = Photon();
        if (!photon) return;
        const bool host = photon->IsThisHostDevice();
        // Just one of the two buttons is open, depending on the role, so either flag means leaving
        // the room, and both roles disconnect in the same way.
        if (ui.IsClickRecruitMultiButton || ui.IsClickJoinMultiButton) {
            photon->Disconnect();
            StateMachine().SendEvent(StateEventId::PushConnectServer);
        } else if (ui.IsClickMultiStartButton) {
            // Only the host publishes the phase, which is what moves the guests on: they see it in
            // the branch below.
            if (host)
                ui.WriteRoomStatus(static_cast<int>(RoomPhase::CharacterSelect),
                                   static_cast<int>(QuestKind::Multi), ActorCount());
            StateMachine().SendEvent(StateEventId::CharacterSelect);
        } else if (photon->GetRoomPhase() == RoomPhase::CharacterSelect) {
            StateMachine().SendEvent(StateEventId::CharacterSelect);
        } else {
            // The partners chosen in the dropdown plus one for the player: with 3 partners, 4
            // decks are updated. The screen's decks are brought up to date before the manager
            // updates the matching decks.
            ui.UpdateEditPlayerDecks(ui.isFixedPlayerType, ui.MaxCom() + 1);
            photon->UpdateMatchingDecks(ui.MaxCom());
            // Re-evaluated on each pass, so the button closes again when an actor stops being
            // stable, for instance after someone new has come in. Guests never get it.
            SetInteractable(ui.startMultiButton, host && photon->IsStableAllActors());
            // Rebuilt from nothing each time, with one line per occupied entry, for example
            // "PlayerID:1 ActorId:2 CharId:5". With only empty entries the text becomes empty.
            std::string status;
            for (const InitialPlayerParamNetworkObject& entry : photon->GetHostPlayerDeck().initParams)
                if (!entry.IsEmpty())
                    status += "PlayerID:" + std::to_string(entry.PlayerId) +
                              " ActorId:" + std::to_string(entry.ActorId) +
                              " CharId:" + std::to_string(entry.CharacterId) + "\n";
            ui.SetRoomStatusText(status);
        }
    }
};

// Fixes the decks and writes the room status InitializeInGame.
class NetworkManagerUI::CharacterSelectState : public Machine::State {
  public:
    // Marks the player types as fixed; the co-op branch of Update hands this flag to the deck
    // update. The phase is reset because the state can be entered more than once.
    void Enter() override {
        NetworkManagerUI& ui = Context();
        ui.currentState = StateEventId::CharacterSelect;
        ui.isFixedPlayerType = true;
        phase = 0;
    }

    void Update() override {
        NetworkManagerUI& ui = Context();
        KorvoPhotonManager* photon = Photon();
        if (!photon) return;
        const int joinNum = ui.MaxCom() + 1;
        // The first pass only fixes the decks and updates the local one. The return puts the start
        // itself on a later pass, after that update has been made.
        if (phase == 0) {
            ui.UpdateEditPlayerDecks(true, joinNum);
            photon->UpdateLocalDeck();
            phase = 1;
            return;
        }
        // Being in a room is what separates co-op from solo here; no other marker is carried over
        // from the state that led here. Everything below the block is the solo path.
        if (photon->InRoom()) {
            // The decks stay ready: published ready for one frame only, the host would start
            // only if it saw every device's ready deck in the same frame.
            ui.UpdateEditPlayerDecks(ui.isFixedPlayerType, joinNum);
            photon->UpdateMatchingDecks(ui.MaxCom());
            if (!photon->IsThisHostDevice()) {
                // A guest decides nothing itself. It follows once the host has published
                // InitializeInGame and until then keeps its decks updated.
                if (photon->GetRoomPhase() == RoomPhase::InitializeInGame)
                    StateMachine().SendEvent(StateEventId::Ingame);
            } else if (photon->IsStableAllDecks()) {
                // Applied before the status is written, because the status is the signal on which
                // the guests go in-game.
                ui.ApplyDamageRankinsSkillList();
                ui.WriteRoomStatus(static_cast<int>(RoomPhase::InitializeInGame),
                                   static_cast<int>(QuestKind::Multi), ActorCount());
                StateMachine().SendEvent(StateEventId::Ingame);
            }
            return;
        }
        // Solo has no other device to wait for, so decks, ranking skills, status and the change of
        // state all happen in a single pass.
        ui.UpdateEditPlayerDecks(true, joinNum);
        ui.ApplyDamageRankinsSkillList();
        const int seed =
            ui.WriteRoomStatus(static_cast<int>(RoomPhase::InitializeInGame),
                               static_cast<int>(QuestKind::Solo), KorvoPhotonManager::SoloQuestActorCount);
        engine::Debug::Log("[NetworkManagerUI] Solo start: quest " + std::to_string(ui.GetSelectedQuestId()) +
                           " area " + std::to_string(ui.GetSelectedAreaId()) + " wave " +
                           std::to_string(ui.GetSelectedWaveId()) + ", partners " +
                           std::to_string(ui.MaxCom()) + ", enemies " + (ui.EnableEnemy() ? "on" : "off") +
                           ", room seed " + std::to_string(seed));
        StateMachine().SendEvent(StateEventId::Ingame);
    }

  private:
    int phase = 0;
};

// Last state of the machine: it has no Update and sends no event, so nothing in it leads back to
// the start screen. Audio is set up on entry if its manager exists.
class NetworkManagerUI::IngameState : public Machine::State {
  public:
    void Enter() override {
        Context().currentState = StateEventId::Ingame;
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->InitialzieAudio();
    }
};

void NetworkManagerUI::ConnectToServer() {
    // Has to come before the call: if the task finishes without suspending, it sets the flag
    // during that call, and clearing it afterwards would leave the connect phases waiting forever.
    finishedConnectToServer = false;
    ConnectToServerAsync().Forget();
}

engine::Task<void> NetworkManagerUI::ConnectToServerAsync() {
    KorvoPhotonManager* photon = Photon();
    if (!photon) co_return;
    // The token ends the wait when this object is destroyed, which matters because the next line
    // writes to one of its members.
    co_await photon->ConnectPhotonNetworkAsync(GetCancellationTokenOnDestroy());
    finishedConnectToServer = true;
}

// Each state is registered as reachable from any other, so the order of the flow is decided solely
// by the SendEvent calls in the states. A new state needs its own StateEventId and a line here.
void NetworkManagerUI::StartStateMachine() {
    stateMachine = std::make_unique<Machine>(*this);
    stateMachine->AddAnyTransition<PushConnectServerState>(StateEventId::PushConnectServer);
    stateMachine->AddAnyTransition<WaitCreateRoomState>(StateEventId::WaitCreateRoom);
    stateMachine->AddAnyTransition<WaitJoinLobbyState>(StateEventId::WaitJoinLobby);
    stateMachine->AddAnyTransition<PushJoinRoomState>(StateEventId::PushJoinRoom);
    stateMachine->AddAnyTransition<WaitJoinRoomState>(StateEventId::WaitJoinRoom);
    stateMachine->AddAnyTransition<WaitStartButtonState>(StateEventId::WaitStartButton);
    stateMachine->AddAnyTransition<CharacterSelectState>(StateEventId::CharacterSelect);
    stateMachine->AddAnyTransition<IngameState>(StateEventId::Ingame);
    stateMachine->SetStartState<PushConnectServerState>();
    // Gives the machine a first pass right away instead of leaving it to the next regular update.
    stateMachine->Update();
}
