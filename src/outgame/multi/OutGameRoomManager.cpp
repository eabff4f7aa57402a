/*
 * Carries a co-op room from waiting through matching and count-down to the quest start, or back to
 * the Home screen. StartUpdating launches Update, which runs UpdatePass once a frame: the pass
 * refreshes the merged slots, lets the check methods move CurrentState, then runs the step that
 * belongs to that state. Guests follow the matching status in the first slot, which is the host's.
 * The loop's life hangs on the token source in updateCt, which StopUpdating cancels and replaces.
 * ResetData returns the shared state to its start and must come before a new room's values are
 * set.
 */
#include "outgame/multi/OutGameRoomManager.h"

#include <exception>
#include <set>

#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/QuestStart.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "ingame/core/IngameSceneServices.h"
#include "ingame/quest/QuestStartSelection.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using State = OutGameRoomManager::RoomState;
using Phase = KorvoPhotonManager::RoomPhase;
using KorvoAudioDefinition::AudioManager;
using GoQuestSound = KorvoAudioDefinition::OutGameSound::Kind;

// Calling an empty std::function throws, and ResetData empties most callbacks, so the test is
// needed for a state change without a screen.
void Raise(const OutGameRoomManager::Callback& callback) {
    if (callback) callback();
}

// These are the fields whose change makes UpdatePass redraw the characters. A change in another
// slot field, such as the rank, does not trigger a redraw unless it is added here.
OutGameRoomManager::SlotSummary Summary(const InitialPlayerParamNetworkObject& slot) {
    return {slot.PlayerName,
            slot.CharacterId,
            slot.BattlePower,
            static_cast<int>(slot.Status()),
            slot.PrivateRoomEditingDeckStatus,
            static_cast<int>(slot.PrivateRoomMatchingStatus())};
}

}  // namespace

// The source exists from the start, so StartUpdating can take its token without a null test.
OutGameRoomManager::OutGameRoomManager() : updateCt(std::make_unique<engine::CancellationTokenSource>()) {}

OutGameRoomManager::~OutGameRoomManager() {
    StopUpdating();
}

// Both objects are kept as plain pointers and are not owned, so they must outlive the manager.
void OutGameRoomManager::UseDevice(KorvoPhotonManager& gateway, PlayerDataManager& playerData) {
    gateway_ = &gateway;
    playerData_ = &playerData;
    gateway.UsePlayerData(playerData);
}

// The process-wide gateway is looked up on each call and may be null, so callers test it or rely
// on a test made earlier in the same pass.
KorvoPhotonManager* OutGameRoomManager::Gateway() const {
    return gateway_ ? gateway_ : KorvoPhotonManager::Instance();
}

PlayerDataManager& OutGameRoomManager::PlayerData() const {
    // This dereferences the instance directly: player data must exist before a method of the
    // manager is used.
    return playerData_ ? *playerData_ : *PlayerDataManager::Instance();
}

std::string OutGameRoomManager::LocalUserId() const {
    const auto& data = PlayerData().PlayerData;
    return data && data->userID ? *data->userID : std::string();
}

std::string OutGameRoomManager::LocalPlayerName() const {
    const auto& data = PlayerData().PlayerData;
    return data && data->name ? *data->name : std::string();
}

void OutGameRoomManager::ChangeState(RoomState state) {
    // The state is stored before the callback runs, so a callback that reads CurrentState sees the
    // new value. Setting the same state again repeats its entry action, which is why the check
    // methods test the current state first.
    CurrentState = state;
    switch (state) {
        case State::preparing:
            Raise(OnPreparingState);
            break;
        case State::require_ready:
            Raise(OnRequireReadyState);
            break;
        case State::ready:
            Raise(OnReadyState);
            break;
        case State::ready_all_confirm:
            Raise(OnReadyAllConfirmState);
            break;
        case State::matching:
            Raise(OnMatchingState);
            // The host opens the room to the public before it publishes Matching, the status that
            // makes the guests follow in MatchingStateCheck.
            if (isHost) SetToPublicRoom();
            ApplyMyPrivateRoomMatchingStatus(MatchingStatus::Matching);
            break;
        case State::countdown_to_ingame: {
            Raise(OnCountingDownToInGameState);
            KorvoPhotonManager* gateway = Gateway();
            const std::string name = LocalPlayerName();
            for (int slot = 1; gateway && slot <= 4; ++slot) {
                // The player's slot is looked up by name and the first match wins; for the name B
                // in slots A, B, C it is 2. Without a match mySlotId keeps its earlier value.
                if (MergedSlots()[slot - 1].PlayerName == name) {
                    mySlotId = slot;
                    break;
                }
            }
            // CountDownStep runs on a device only once the host's slot shows this status, so the
            // host's own call here starts the count-down for the party.
            ApplyMyPrivateRoomMatchingStatus(MatchingStatus::PrepareGoToIngame);
            break;
        }
        default:
            break;
    }
}

void OutGameRoomManager::StartUpdating() {
    // The token is taken from the current source, so the next StopUpdating ends this loop. A
    // second start without a stop in between would run two loops side by side.
    RunLoop(shared_from_this(), updateCt->Token()).Forget();
}

engine::Task<void> OutGameRoomManager::RunLoop(std::shared_ptr<OutGameRoomManager> self,
                                               engine::CancellationToken cancellation) {
    // The shared pointer sits in this coroutine's frame, so the manager stays alive until Update
    // returns, even when a pass destroys the singleton.
    co_await self->Update(cancellation);
}

engine::Task<void> OutGameRoomManager::Update(engine::CancellationToken cancellation) {
    updating_ = true;
    try {
        while (true) {
            const bool goesOn = co_await UpdatePass(cancellation);
            if (!goesOn) break;
            // A cancellation during the frame wait comes back as a result. One raised inside a
            // pass arrives as an exception and is swallowed below as a normal end.
            const engine::WaitResult waited = co_await engine::NextFrame(cancellation).OrCanceled();
            if (waited == engine::WaitResult::Canceled) break;
        }
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // A failed pass ends the loop and the room: the device leaves it and goes Home.
        engine::Debug::LogError(std::string("[OutGameRoomManager] Room loop failed: ") + error.what());
        if (KorvoPhotonManager* gateway = Gateway()) gateway->Disconnect();
        LeaveToHome("KEY_MATCHING_ROOM_DISCONNECTED_BODY", true);
    }
    updating_ = false;
}

engine::Task<bool> OutGameRoomManager::UpdatePass(engine::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) co_return false;
    KorvoPhotonManager* gateway = Gateway();
    // The connection is tested first, because the rest of the pass uses the gateway without asking
    // again.
    if (!gateway || !gateway->IsConnectedServer()) {
        LeaveToHome("KEY_MATCHING_ROOM_DISCONNECTED_BODY", true);
        co_return false;
    }
    if (TimeUtility::CheckChangeDate()) {
        // Only the manager that is the singleton may destroy it. One created for a separate device
        // closes its own room instead, and leaves the process's instance alone.
        if (HasInstance() && Instance().get() == this) {
            DestroyInstance();
        } else {
            Dispose();
        }
        co_return false;
    }
    // The merged decks are refreshed before the slots are read, so the comparison and the checks
    // below work on this frame's party.
    gateway->UpdateMatchingDecks(3);
    bool changed = false;
    const std::string name = LocalPlayerName();
    for (int slot = 1; slot <= 4; ++slot) {
        const InitialPlayerParamNetworkObject& record = MergedSlots()[slot - 1];
        SlotSummary summary = Summary(record);
        // The comparison has to come before the assignment, which moves the summary into the
        // buffer.
        if (summary != bufferDeckData[slot - 1]) changed = true;
        bufferDeckData[slot - 1] = std::move(summary);
        if (!record.PlayerName.empty() && record.PlayerName == name) {
            mySlotId = slot;
            AnnounceSlot();
        }
    }
    if (changed) {
        co_await ReloadAllRoomCharacter();
        // The redraw can take many frames, and StopUpdating may have been called during it, so the
        // token is asked again before the room is changed.
        if (cancellation.IsCancellationRequested()) co_return false;
    }
    const std::optional<KorvoPhotonManager::CurrentRoomInfo> room = gateway->CurrentRoom();
    gateway->SyncMathingCountByHost(room ? room->playerCount : 0, CurrentPlayerAndBotCount());
    // The checks run in the order of the states, so one pass can go from
    // require_ready_finish_select to ready and on to ready_all_confirm. When checkAlivePlayer
    // leaves the room it cancels this pass's token, and StateUpdateCheck then returns at once.
    requireReadyCheck();
    MatchingStateCheck();
    ReadyStateCheck();
    checkAlivePlayer();
    kickDuplicateDeck();
    co_await StateUpdateCheck(cancellation);
    co_return !cancellation.IsCancellationRequested();
}

void OutGameRoomManager::requireReadyCheck() {
    // The comparison relies on the numeric order of RoomState: it covers the values 0 to 6, from
    // none to preparing. A state inserted into the enum must keep that order.
    if (static_cast<int>(CurrentState) <= static_cast<int>(State::preparing)) {
        if (IsCurrentRoomRequireReady() && !IsMyDeckSet()) ChangeState(State::require_ready);
        return;
    }
    // This method does not leave require_ready by itself; ready is reached only after something
    // else has set require_ready_finish_select.
    if (CurrentState == State::require_ready_finish_select && IsCurrentRoomRequireReady() && IsMyDeckSet()) {
        ChangeState(State::ready);
    }
}

void OutGameRoomManager::MatchingStateCheck() {
    const InitialPlayerParamNetworkObject& host = MergedSlots()[0];
    // The host is left out because its own status is the signal. Excluding a device already in
    // matching keeps the entry action from running again each frame.
    if (!host.PlayerName.empty() && !isHost && CurrentState != State::matching &&
        host.PrivateRoomMatchingStatus() == MatchingStatus::Matching) {
        ChangeState(State::matching);
    }
}

void OutGameRoomManager::ReadyStateCheck() {
    if (CurrentState == State::ready && isAllReady()) ChangeState(State::ready_all_confirm);
    // The confirmation is taken back as soon as one player is no longer ready, so
    // ready_all_confirm holds only while the whole party agrees.
    if (CurrentState == State::ready_all_confirm && !isAllReady()) ChangeState(State::ready);
}

void OutGameRoomManager::checkAlivePlayer() {
    KorvoPhotonManager* gateway = Gateway();
    const std::vector<std::string> kicked = KickList();
    const auto isKicked = [&kicked](const std::string& name) {
        return std::find(kicked.begin(), kicked.end(), name) != kicked.end();
    };
    if (!isHost) {
        if (IsHostAlive() && !isKicked(LocalPlayerName())) return;
        // Stopping first cancels the token of the running pass, so no later step acts on a room
        // this device has left.
        StopUpdating();
        if (gateway->InRoom() && gateway->RoomService()) gateway->RoomService()->LeaveRoom();
        LeaveToHome("KEY_ROOM_DISMISS_MESSAGE", false);
        return;
    }
    const std::vector<std::string> present = gateway->GetAllPlayerName();
    // The ids are collected first and emptied afterwards, so the walk over the merged slots is
    // finished before one of them changes.
    std::vector<int> gone;
    for (int slot = 2; slot <= 4; ++slot) {
        const InitialPlayerParamNetworkObject& record = MergedSlots()[slot - 1];
        // A bot has no player behind it in the list of present names and would be removed as gone
        // if it were not skipped.
        if (record.IsBot == 1 || record.PlayerName.empty()) continue;
        const bool there = std::find(present.begin(), present.end(), record.PlayerName) != present.end();
        if (!there || isKicked(record.PlayerName)) gone.push_back(record.PlayerId);
    }
    for (int playerId : gone)
        gateway->EmptyHostDeck(playerId);
}

void OutGameRoomManager::kickDuplicateDeck() {
    KorvoPhotonManager* gateway = Gateway();
    if (!isHost || !gateway->IsConnectedServer()) return;
    std::set<std::string> seen;
    for (int slot = 1; slot <= 4; ++slot) {
        const InitialPlayerParamNetworkObject& record = MergedSlots()[slot - 1];
        if (record.PlayerName.empty()) continue;
        // The first slot with a name stays and later ones are emptied: for A, B, A, C it is the
        // third. Empty slots are skipped above, since they all share the same empty name.
        if (!seen.insert(record.PlayerName).second) gateway->EmptyHostDeck(record.PlayerId);
    }
}

engine::Task<void> OutGameRoomManager::StateUpdateCheck(engine::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) co_return;
    // The steps below run only when the host's status fits the device's own state, so a device
    // that is ahead of the host waits.
    const MatchingStatus hostStatus = MergedSlots()[0].PrivateRoomMatchingStatus();
    switch (CurrentState) {
        case State::preparing:
        case State::require_ready:
        case State::require_ready_finish_select:
        case State::ready:
        case State::ready_all_confirm:
            SetCurrentPlayerRoom();
            co_return;
        case State::matching:
            if (hostStatus == MatchingStatus::Matching) co_await MatchingStep(cancellation);
            co_return;
        case State::countdown_to_ingame:
        case State::countdown_to_ingame_ready:
            if (hostStatus == MatchingStatus::PrepareGoToIngame ||
                hostStatus == MatchingStatus::PrepareGoToIngame_ready) {
                co_await CountDownStep(cancellation);
            }
            co_return;
        default:
            co_return;
    }
}

engine::Task<void> OutGameRoomManager::MatchingStep(engine::CancellationToken cancellation) {
    KorvoPhotonManager* gateway = Gateway();
    const int remain = GetRemainMatchingTime();
    if (OnMatchingStateUpdate) OnMatchingStateUpdate(remain);
    const std::optional<KorvoPhotonManager::CurrentRoomInfo> room = gateway->CurrentRoom();
    // With 8 seconds left the host closes the room, and from 5 seconds on it fills free places
    // with bots, so newcomers are shut out before the bots are counted. The isOpen test avoids
    // closing it again each frame.
    if (isHost && remain <= closeRoomAt && room && room->isOpen) gateway->CloseCurrentRoom();
    if (isHost && remain <= addBotAtXSecLeft && CurrentPlayerAndBotCount() != 4) {
        co_await SetBotUsersByHost(cancellation);
    }
    // The count is read again because the bot fill-in may have changed it. A party still short of
    // four waits for the next pass.
    if (CurrentPlayerAndBotCount() != 4) co_return;
    // A party can be complete well before the 8 second mark, and then the room is closed here.
    if (isHost) gateway->CloseCurrentRoom();
    const MatchingResult result = co_await GetMatchingResult(cancellation);
    if (result == MatchingResult::Ok) {
        if (ServerAccessManager* backend = ServerAccessManager::Instance())
            co_await backend->MatchingStandbyAsync(CurrentQuestId);
        ChangeState(State::countdown_to_ingame);
        co_return;
    }
    const bool disconnected = result == MatchingResult::ErrorDisconected;
    engine::Debug::LogWarning(std::string("[OutGameRoomManager] Matching ended: ") +
                              (disconnected ? "disconnected" : "party broke up"));
    // The room is dropped before the popup opens, so the player's time at the message does not
    // hold a seat.
    gateway->Disconnect();
    co_await OpenMessagePopup(
        disconnected ? "KEY_MATCHING_ROOM_DISCONNECTED_TITLE" : "KEY_MATCHING_PARTY_BROKE_UP_TITLE",
        disconnected ? "KEY_MATCHING_ROOM_DISCONNECTED_BODY" : "KEY_MATCHING_PARTY_BROKE_UP_BODY",
        cancellation);
    if (OutGameManager* screens = OutGameManager::Instance())
        screens->ChangeMenu(OutGameManager::MenuCategory::Home);
}

engine::Task<void> OutGameRoomManager::OpenMessagePopup(std::string titleKey, std::string bodyKey,
                                                        engine::CancellationToken cancellation) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) co_return;
    auto param =
        std::make_shared<MessagePopupParam>(GameTextStringExtensions::GetOutGameLocalizedString(titleKey),
                                            GameTextStringExtensions::GetOutGameLocalizedString(bodyKey));
    PopupControllerBase* popup = co_await popups->OpenPopupAsync(PopupDefinition::PopupCategory::MessagePopup,
                                                                 std::move(param), cancellation);
    // Waiting for the close lets the caller change the screen only after the player has dismissed
    // the message.
    if (popup) co_await popup->WaitUntilClosePopup(cancellation);
}

engine::Task<void> OutGameRoomManager::CountDownStep(engine::CancellationToken cancellation) {
    if (isHost && CurrentPlayerAndBotCount() != 4) co_await SetBotUsersByHost(cancellation);
    // Readiness is asked anew on each pass, so the remaining time can drop suddenly when the last
    // player confirms.
    const int remain = GetRemainToInGameTime(isCoundownAllReady());
    if (OnCountingDownToInGameUpdate) OnCountingDownToInGameUpdate(remain);
    // A late frame can give a negative value, so everything at or below 0 starts the quest.
    if (remain > 0) co_return;
    engine::Debug::Log("[OutGameRoomManager] Quest " + std::to_string(CurrentQuestId) +
                       " begins: " + std::to_string(CurrentPlayerAndBotCount()) + " in the party");
    // From here on nothing is cancelled: the loop ends after this pass.
    StopUpdating();
    if (isHost) disconnentIfOfflineMode();
    if (PopupManager* popups = PopupManager::Instance()) popups->ForceClosePopupAll();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayOneShotOutGameSound(GoQuestSound::GoQuest);
        // The wait lasts as long as the sound and takes no token, in keeping with the rule above.
        co_await engine::Delay(audio->GetOutgameSoundLength(GoQuestSound::GoQuest), true);
    }
    if (KorvoPhotonManager* gateway = Gateway()) QuestUtility::ApplySelectedDeckBuffs(*gateway);
    co_await StartQuestAsync();
    // StartQuestAsync still reads the quest id and the room UI flag, so the reset has to wait
    // until it is done.
    ResetData();
}

std::vector<KorvoFunctionApp::MultiPlayerRequestInfo> OutGameRoomManager::OtherPartyMembers(
    const std::array<InitialPlayerParamNetworkObject, 4>& slots, const std::string& myUserId) {
    std::vector<KorvoFunctionApp::MultiPlayerRequestInfo> others;
    for (const InitialPlayerParamNetworkObject& slot : slots) {
        if (slot.UserId == myUserId) continue;
        const bool listed = std::any_of(others.begin(), others.end(), [&slot](const auto& other) {
            return other.userID && *other.userID == slot.UserId;
        });
        // Duplicates are dropped only for real ids; entries with a blank id are all kept. For user
        // u1 and slots u1, u2, blank, u2 the result is u2 and the blank one.
        if (listed && !slot.UserId.empty()) continue;
        KorvoFunctionApp::MultiPlayerRequestInfo info;
        info.userName = slot.PlayerName;
        info.userID = slot.UserId;
        info.userRank = slot.Rank;
        info.characterId = slot.CharacterId;
        others.push_back(std::move(info));
    }
    return others;
}

engine::Task<void> OutGameRoomManager::StartQuestAsync() {
    KorvoPhotonManager* gateway = Gateway();
    ServerAccessManager* server = ServerAccessManager::Instance();
    if (!gateway || !server) {
        engine::Debug::LogError(
            "[OutGameRoomManager] The quest start needs the room gateway and the back end");
        co_return;
    }
    // The party is copied before the first await, so the request describes the members as they
    // stood when the count-down ended.
    const std::vector<KorvoFunctionApp::MultiPlayerRequestInfo> others =
        OtherPartyMembers(MergedSlots(), LocalUserId());
    gateway->GetHostPlayerDeck().DebugOutputForProductionLog("end matching", 1);
    const std::optional<KorvoPhotonManager::CurrentRoomInfo> room = gateway->CurrentRoom();
    const KorvoFunctionApp::API::QuestStartRequestParameter param(
        CurrentQuestId, PlayerData().GetPlayerSelectedDeckNumber(), others,
        room ? std::optional<std::string>(room->name) : std::nullopt);
    // An exception drops the connection and is passed on; under the room loop Update catches it,
    // logs it and goes Home. A refusal without an exception only returns below.
    try {
        co_await server->QuestStartAsync(param, IsUsingRoomUI);
    } catch (...) {
        gateway->Disconnect();
        throw;
    }
    if (!server->IsSuccess()) co_return;
    // The start data is stored before the scene change, so it is in place when the in-game scene
    // begins.
    QuestStartRecord::Current() = PlayerData().QuestStartData;
    gateway->SetMultiPlay(true);
    if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync({});
    if (IIngameSceneServices* scenes = Installed<IIngameSceneServices>::Get()) scenes->GoToIngameScene(false);
}

engine::Task<OutGameRoomManager::MatchingResult> OutGameRoomManager::GetMatchingResult(
    engine::CancellationToken cancellation) {
    KorvoPhotonManager* gateway = Gateway();
    const std::optional<KorvoPhotonManager::CurrentRoomInfo> room = gateway->CurrentRoom();
    // The room's player count at entry is the measure for both checks. If it is 3 and only 2
    // actors are listed, the result is ErrorLessPlayer.
    const int expected = room ? room->playerCount : 0;
    const auto inRoomNow = [gateway] { return static_cast<int>(gateway->GetActorIdList().size()); };
    constexpr float limitSeconds = 5.0f;
    float waited = 0.0f;
    if (gateway->IsThisHostDevice()) {
        const int actors = inRoomNow();
        if (actors != expected) co_return MatchingResult::ErrorLessPlayer;
        // The host's status update carries the phase that the loop below waits for, so a party
        // that is already short never gets the signal. The lowest int is written as a subtraction
        // because 2147483648 does not fit a 32-bit int.
        gateway->UpdateHostRoomStatus(Phase::InitializeInGame, KorvoPhotonManager::QuestKind::Multi, actors,
                                      KorvoPhotonManager::DefultMaxCom, 1, CurrentQuestId, 1, 1,
                                      engine::Random::Range(-2147483647 - 1, 2147483647));
    }
    while (gateway->GetRoomPhase() != Phase::InitializeInGame) {
        // Five seconds without the phase count as a disconnection, even if the connection itself
        // still stands.
        if (waited >= limitSeconds) co_return MatchingResult::ErrorDisconected;
        co_await engine::NextFrame(cancellation);
        waited += engine::Time::deltaTime();
    }
    gateway->ResetServerTimer();
    // The second count catches a player who left while the phase was on its way.
    co_return inRoomNow() == expected ? MatchingResult::Ok : MatchingResult::ErrorLessPlayer;
}

engine::Task<void> OutGameRoomManager::ReloadAllRoomCharacter() {
    // The callback is empty after ResetData, and without one there is nothing to draw. It takes
    // slots from 0 to 3, while mySlotId counts from 1.
    if (!SetRoomCharacterAction) co_return;
    std::vector<engine::Task<void>> redraws;
    for (int slot = 0; slot < 4; ++slot)
        redraws.push_back(SetRoomCharacterAction(slot, MergedSlots()[slot]));
    co_await engine::WhenAll(std::move(redraws));
}

void OutGameRoomManager::disconnentIfOfflineMode() {
    KorvoPhotonManager* gateway = Gateway();
    // Fewer than two actors means that the host is the only person present, so the room service is
    // no longer needed.
    if (gateway && gateway->IsThisHostDevice() && gateway->GetActorIdList().size() < 2) gateway->Disconnect();
}

// This does not end the loop: a caller inside a pass must also return false or call StopUpdating.
void OutGameRoomManager::LeaveToHome(const std::string& toastKey, bool holdToast) {
    const std::string text = GameTextStringExtensions::GetOutGameLocalizedString(toastKey);
    if (holdToast) {
        UINotificationTextOnly::ShowAndPause(text, 5.0f).Forget();
    } else {
        UINotificationTextOnly::Show(text).Forget();
    }
    if (OutGameManager* screens = OutGameManager::Instance())
        screens->ChangeMenu(OutGameManager::MenuCategory::Home);
}

void OutGameRoomManager::StopUpdating() {
    // A cancelled source stays cancelled, so it is replaced at once. Old tokens remain cancelled
    // while the next StartUpdating gets a live one.
    if (updateCt) updateCt->Cancel();
    updateCt = std::make_unique<engine::CancellationTokenSource>();
}

void OutGameRoomManager::ResetData() {
    StopUpdating();
    CurrentState = State::none;
    CurrentRoomNumber = 0;
    CurrentQuestId = 0;
    OnPreparingState = nullptr;
    OnReadyState = nullptr;
    OnMatchingState = nullptr;
    OnCountingDownToInGameState = nullptr;
    OnReadyAllConfirmState = nullptr;
    OnMatchingStateUpdate = nullptr;
    OnCountingDownToInGameUpdate = nullptr;
    SetRoomCharacterAction = nullptr;
    // With an empty buffer the first pass of the next room sees a filled slot as changed and
    // redraws the characters.
    bufferDeckData = {};
    isHost = false;
    IsUsingRoomUI = false;
    slotAnnounced_ = false;
}

void OutGameRoomManager::Dispose() {
    // The loop is stopped before the room is left, so no later pass takes the departure for a lost
    // connection.
    StopUpdating();
    KorvoPhotonManager* gateway = Gateway();
    if (gateway && gateway->InRoom() && gateway->RoomService()) gateway->RoomService()->LeaveRoom();
}

void OutGameRoomManager::DestroyInstance() {
    Singleton<OutGameRoomManager>::Destroy();
}
