#pragma once
// The out-game owner of one co-op room: its state machine (RoomState), the update loop that runs
// one pass a frame while the room screen is open, the room's shared properties (count-down
// stamps, public flag, player count, readiness demand, kick list), the queries over the merged
// deck, the bot choice and the host's bot fill-in.
//
// Every device in the room runs its own copy. The host alone merges the decks, closes the room,
// adds bots and publishes the room status; every device computes the count-downs from the two
// stamps the host writes. The device is the process's gateway and player data unless UseDevice
// names others (several devices in one process).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/QuestRecords.h"
#include "core/singletons/Singleton.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/ClassType.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"
#include "outgame/home/QuestStageSelect.h"

class PlayerDataManager;
namespace KorvoMasterData {
class MasterQuestBot;
}

class OutGameRoomManager : public Singleton<OutGameRoomManager>,
                           public std::enable_shared_from_this<OutGameRoomManager> {
  public:
    enum class RoomState : int {
        none = 0,
        normal = 1,
        creating = 2,
        created = 3,
        joining = 4,
        joined = 5,
        preparing = 6,
        require_ready = 7,
        require_ready_finish_select = 8,
        confirming_ready = 9,
        ready = 10,
        ready_all_confirm = 11,
        matching = 12,
        countdown_to_ingame = 13,
        countdown_to_ingame_ready = 14,
    };
    enum class MatchingResult : int { None = 0, Ok = 1, ErrorDisconected = 2, ErrorLessPlayer = 3 };
    using MatchingStatus = InitialPlayerParamNetworkObject::PrivateRoomMatchingStatusEnum;
    using RoomKey = KorvoPhotonManager::RoomKey;
    using QuickMatchingBotUser = KorvoPhotonManager::QuickMatchingBotUser;
    // Player name, character id, battle power, status, editing-deck status, matching status.
    using SlotSummary = std::tuple<std::string, int, int, int, int, int>;
    using Callback = std::function<void()>;

    static constexpr const char* KICK_SEPERATOR = "##[kickseperator]##";
    static constexpr int FREE_ROOM_ID = 10000;
    static constexpr int countDownTimeMatching = 60;
    static constexpr int closeRoomAt = 8;
    static constexpr int addBotAtXSecLeft = 5;
    static constexpr int countDownTimeToIngame = 15;
    static constexpr int countDownTimeToIngameSkip = 3;

    bool isHost = false;
    int mySlotId = 1;
    bool IsUsingRoomUI = false;
    RoomState CurrentState = RoomState::none;
    int CurrentRoomNumber = 0;
    int CurrentQuestId = 0;
    Callback OnPreparingState, OnReadyState, OnMatchingState, OnCountingDownToInGameState,
        OnReadyAllConfirmState, OnRequireReadyState;
    std::function<void(int)> OnMatchingStateUpdate;
    std::function<void(int)> OnCountingDownToInGameUpdate;
    std::function<engine::Task<void>(int, InitialPlayerParamNetworkObject)> SetRoomCharacterAction;
    std::function<void(int, int)> ShowStampAction;

    OutGameRoomManager();
    ~OutGameRoomManager();

    // The device this manager acts for: its gateway and player data.
    void UseDevice(KorvoPhotonManager& gateway, PlayerDataManager& playerData);

    // Stores the state, then runs its entry action.
    void ChangeState(RoomState state);
    bool isUseRoom() const {
        return CurrentState == RoomState::creating || CurrentState == RoomState::joining;
    }

    // The update loop; ends when cancelled, the connection is lost, the date changed or a pass
    // failed (one error, the room left, the toast, Home).
    engine::Task<void> Update(engine::CancellationToken cancellation);
    // Starts the loop on the current cancellation, not awaited.
    void StartUpdating();
    bool IsUpdating() const { return updating_; }
    // One pass of the loop without its frame wait; false when the loop ends here.
    engine::Task<bool> UpdatePass(engine::CancellationToken cancellation);

    // Room properties (nothing, or the default, outside a room).
    void SetToPublicRoom();
    bool IsCurrentRoomIsPrivate() const;
    void SetPrivateRoomCountDownAt(RoomKey kind);
    std::pair<int, int> GetPrivateRoomCountDownTime() const;
    int GetRemainSecond(int countDownTime, int countDownStartAt) const;
    // The remaining whole seconds at server time now: a 32-bit wrapping difference.
    static int RemainSecondAt(int countDownTime, std::int32_t countDownStartAt, std::int32_t now);
    int GetRemainMatchingTime() const;
    int GetRemainToInGameTime(bool isSkip) const;
    void SetCurrentPlayerRoom();
    void SetCurrentRoomRequireReady();
    bool IsCurrentRoomRequireReady() const;
    void Kick(const std::string& playerName);
    std::vector<std::string> KickList() const;
    bool IsHostAlive() const;

    // Merged-deck queries (false or 0 without a connection).
    int CurrentPlayerAndBotCount() const;
    bool isAllReady() const;
    bool isCoundownAllReady() const;
    bool isCurrentPlayerReady() const;
    bool IsMyDeckSet() const;

    // The local player's own slot (slot 1 of the edit deck), then published.
    void ApplyMyPrivateRoomMatchingStatus(MatchingStatus myStatus);
    void SetMyEditingFlag(bool isEditting);

    engine::Task<void> ReloadAllRoomCharacter();

    // The bot choice over the master data's quest bots and characters.
    static QuickMatchingBotUser SelectBotUsers(int questId, int roomPlayerCount,
                                               const std::map<int, PlayerSlotArray>& actorDecks);
    // The same over the given rows; classOf gives a character's class, Common when it has no row.
    static QuickMatchingBotUser SelectBotUsers(int questId, int roomPlayerCount,
                                               const std::map<int, PlayerSlotArray>& actorDecks,
                                               const std::vector<KorvoMasterData::MasterQuestBot>& questBots,
                                               const std::function<ClassType(int)>& classOf);
    engine::Task<void> SetBotUsersByHost(engine::CancellationToken cancellation);

    // The back end's quest start with the other party members, then the in-game scene; a refused
    // start changes nothing.
    engine::Task<void> StartQuestAsync();
    // The party members other than the user: every bot, each other user once.
    static std::vector<KorvoFunctionApp::MultiPlayerRequestInfo> OtherPartyMembers(
        const std::array<InitialPlayerParamNetworkObject, 4>& slots, const std::string& myUserId);

    // The entries into the room screen. A failed one shows its toast and leaves the manager as it
    // stands (a failed creation back in creating).
    // The host: a private room under the number (FREE_ROOM_ID for any), the room screen.
    engine::Task<void> CreateRoomAcync(QuestStageSelectCellData cellData, int roomNumber,
                                       engine::CancellationToken cancellation = {});
    // A guest: the named room found under the number; a join refused after entering leaves it.
    engine::Task<void> JoinRoomAcync(std::string roomName, int roomNumber, int questId,
                                     engine::CancellationToken cancellation = {});
    // Every device of a quick-matched room, already in it: the room screen in its count-down.
    engine::Task<void> JoinRoomNonPrivate(int questId);
    // The quest's cell of a room: its row, its schedule in force and the player's event stage;
    // none when one is missing.
    std::optional<QuestStageSelectCellData> RoomCellData(int questId) const;

    // Saves as DeckSelectNumber the first usable deck, trying the saved number, then 0 to 4: a deck
    // of the list with a character whose first such member reaches the quest's require_force.
    // Nothing changes for a quest without a row or when no deck is usable.
    void setDeckSelectNumber(int questId);

    // The message popup of the two keys' out-game texts, awaited until it closes or the
    // cancellation ends it; nothing without a popup manager.
    static engine::Task<void> OpenMessagePopup(std::string titleKey, std::string bodyKey,
                                               engine::CancellationToken cancellation);

    // Host alone in the room (bots only): leaves the room service.
    void disconnentIfOfflineMode();
    void StopUpdating();
    void ResetData();
    static void DestroyInstance();
    // The singleton's end: the loop stopped, the room left.
    void Dispose();

    const std::array<SlotSummary, 4>& BufferDeckData() const { return bufferDeckData; }

  private:
    KorvoPhotonManager* Gateway() const;
    PlayerDataManager& PlayerData() const;
    std::string LocalPlayerName() const;
    std::string LocalUserId() const;
    const PropertyTable* RoomProperties() const;
    const std::int32_t* RoomInt(RoomKey kind) const;
    void WriteRoom(const PropertyTable& table);
    const std::array<InitialPlayerParamNetworkObject, 4>& MergedSlots() const;
    // The room's "qmb" read back; none when absent.
    std::optional<QuickMatchingBotUser> StoredBotUsers() const;

    void requireReadyCheck();
    void MatchingStateCheck();
    void ReadyStateCheck();
    void checkAlivePlayer();
    void kickDuplicateDeck();
    engine::Task<void> StateUpdateCheck(engine::CancellationToken cancellation);
    engine::Task<void> MatchingStep(engine::CancellationToken cancellation);
    engine::Task<void> CountDownStep(engine::CancellationToken cancellation);
    engine::Task<MatchingResult> GetMatchingResult(engine::CancellationToken cancellation);
    void UpdateDeck();
    // Whether the created room is there: its server time seen within 10 s while connected.
    engine::Task<bool> UpdatePlayerNumAsync(engine::CancellationToken cancellation);
    void CreateFailed();
    void JoinFailed();
    engine::Task<void> OpenRoomScreen(QuestStageSelectCellData cellData, bool notUsingRoomId);
    // The slot of the room entered by number, logged once it is known.
    void AnnounceSlot();
    // The toast of the key (held 5 s when holdToast), then the Home screen.
    void LeaveToHome(const std::string& toastKey, bool holdToast);
    static engine::Task<void> RunLoop(std::shared_ptr<OutGameRoomManager> self,
                                      engine::CancellationToken cancellation);

    std::array<SlotSummary, 4> bufferDeckData;
    std::unique_ptr<engine::CancellationTokenSource> updateCt;
    KorvoPhotonManager* gateway_ = nullptr;
    PlayerDataManager* playerData_ = nullptr;
    bool updating_ = false;
    bool slotAnnounced_ = false;
};
