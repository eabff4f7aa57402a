#pragma once
// The gateway to the real-time room service, a manager of the root scene that lives as long as
// the process. It keeps the room status, the three party decks, this device's matching status,
// buffs and assists, and the property stocks; the host publishes the room status, the merged
// deck and the quick-match records as room properties, every device its own deck, matching
// status and buffs as player properties, and guests mirror the host.
//
// The room service is reached through IRoomService (SetRoomService); at its start the gateway
// makes the room-service client (KorvoRoomClient) of the configuration's roomServiceUrl unless one
// is installed. Without one the device is
// outside any room, as in a solo quest: the status and decks stay on the device, writes wait in
// the stocks, nothing is sent, the server clock reads 0 and there are no other players, and a
// connection is refused.
//
// The connection flows (connect, the lobby, create, join, quick match, disconnect) are awaitable
// member tasks resumed once a frame: each asks the service, then waits on what its callback object
// (NetworkManager, the child "PhotonCallBackObject") records of the service's reports, which come
// in a later frame. Failures are recorded as an error type and text; the room creation and the
// quick-match entry raise ConnectException, JoinLobbyException, CreateRoomException or
// JoinRoomException.
//
// Values that peers sent under "rs", "mi", "hd", "ld", "qmc" and "qmb" are checked before use:
// a value of the wrong type or length ("qmc" two integers, "qmb" [-1] or pairs of an actor in the
// room and a bot) is refused with one warning naming key and sender (once per
// key and sender until ResetAllData), and the old value is kept.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "multiplayer/buffs/BuffRecords.h"
#include "multiplayer/gateway/IRoomService.h"
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"
#include "multiplayer/gateway/NetworkManager.h"
#include "multiplayer/gateway/NetworkView.h"
#include "multiplayer/gateway/PropertyTable.h"
#include "multiplayer/records/KorvoPhotonManagerDefs.h"
#include "multiplayer/records/RoomRecords.h"
#include "multiplayer/serializer/CustomTypeTable.h"
#include "multiplayer/slot/PlayerDeck.h"

class PlayerDataManager;

class KorvoPhotonManager : public SingletonScenode<KorvoPhotonManager> {
  public:
    using RoomPhase = KorvoPhotonManagerDefs::RoomPhase;
    using QuestKind = KorvoPhotonManagerDefs::QuestKind;
    using MatchingStatus = KorvoPhotonManagerDefs::MatchingStatus;
    using RoomKey = KorvoPhotonCustomProperty::Room::Key::Kind;
    using PlayerKey = KorvoPhotonCustomProperty::Player::Key::Kind;

    // The actor count passed while matching is still open.
    static constexpr int UnconfirmedActorCount = 0;
    static constexpr int SoloQuestActorCount = 1;
    // The largest number of NPC partners that matching passes.
    static constexpr int DefultMaxCom = 3;
    // The room number of a room open to quick matching.
    static constexpr int EmptyRoomNumber = -1;

    enum class Request : int { None = 0, CreateRoom = 1, JoinLobby = 2, JoinRoom = 3, Disconnect = 4 };
    enum class ErrorType : int {
        None = 0,
        ErrorConnectServer = 1,
        ErrorCreateRoom = 2,
        ErrorJoinLobby = 3,
        ErrorJoinRoom = 4
    };
    // How long the service keeps the connection in the background: 10 s for Game, else 60 s.
    enum class BackgroundKeepAliveMode : int { None = 0, Initialize = 1, Game = 2 };

    // The failed steps of the room creation and the quick-match entry.
    class ConnectException : public std::exception {};
    class JoinLobbyException : public std::exception {};
    class CreateRoomException : public std::exception {};
    class JoinRoomException : public std::exception {};

    // The room the device is in.
    struct CurrentRoomInfo {
        std::string name;
        int playerCount = 0;
        bool isOpen = true;
    };

    // The lobby keys of a created room, in the order the lobby shows them.
    static const std::vector<std::string>& LobbyKeys();

    // The quick-match counter (room property "qmc"): [RealPlayerCount, FakeMaxCount].
    class QuickMatchingCounter {
      public:
        int RealPlayerCount = 0;
        int FakeMaxCount = 0;

        std::vector<std::int32_t> Serialize() const { return {RealPlayerCount, FakeMaxCount}; }
        // Needs at least two elements (ArgumentException otherwise).
        void Deserialize(const std::vector<std::int32_t>& array);
        void SetParams(int real, int fakeMax) {
            RealPlayerCount = real;
            FakeMaxCount = fakeMax;
        }
        bool IsEqual(int real, int fakeMax) const {
            return RealPlayerCount == real && FakeMaxCount == fakeMax;
        }
    };

    // The host's bot assignment (room property "qmb"): when Stabled, [actor, bot, actor, bot, ...];
    // otherwise [-1].
    class QuickMatchingBotUser {
      public:
        std::vector<int> actorIdList;
        std::vector<int> botUserIdList;
        bool Stabled = false;

        QuickMatchingBotUser() { Reset(); }
        void Reset();
        void SetBotUser(int actorId, int botUserId);
        bool ContainsBotUserId(int botUserId) const;
        const std::vector<int>& GetBotUserIdList() const { return botUserIdList; }
        std::vector<int> GetBotUserIdListForActorId(int actorId) const;
        std::vector<std::int32_t> Serialize() const;
        // [-1] leaves it not stable; anything else gives the pairs (a trailing odd element
        // ignored) and Stabled.
        void Deserialize(const std::vector<std::int32_t>& array);
    };

    // Installs the room service (null: outside any room); the callback object takes the state the
    // service is in (a service already in a room counts as connected and joined).
    void SetRoomService(std::shared_ptr<IRoomService> service);
    IRoomService* RoomService() const { return roomService_.get(); }
    NetworkManager& CallbackObject();

    // The connection flows. Each ends early with OperationCanceledException when the token fires
    // (the fire-and-forget forms use the gateway's lifetime).
    engine::Task<NetworkManager::ConnectResult> ConnectPhotonNetworkAsync(engine::CancellationToken ct = {});
    engine::Task<bool> JoinLobbyAsync(engine::CancellationToken ct = {});
    engine::Task<bool> CreateRoomAsync(std::string playerName, int questId, int iconCharacterId,
                                       int iconFrameId, int roomNumber, bool isPrivateRoom,
                                       engine::CancellationToken ct = {});
    engine::Task<bool> JoinRoomAsync(std::string joinRoomName, engine::CancellationToken ct = {});
    // Joins the first open public room of the quest in the lobby's list, or creates one.
    engine::Task<void> StartQuickMachingAsync(std::string playerName, int questId, int iconCharacterId,
                                              int iconFrameId, engine::CancellationToken ct = {});
    // The listed rooms of the number; none when the lobby is not joined.
    engine::Task<std::optional<std::vector<RoomListEntry>>> GetRoomInfoListInLobbyAsync(
        int roomId, engine::CancellationToken ct = {});
    engine::Task<void> DisconnectPhotonNetwork(engine::CancellationToken ct = {});
    // Fire-and-forget forms bound to the gateway's lifetime; the first three clear the local
    // player's properties first.
    void CreateRoom(const std::string& playerName, int questId, int iconCharacterId, int iconFrameId,
                    int roomNumber);
    void JoinLobby();
    void JoinRoom(const std::string& roomName);
    // Leaves the room service (nothing when not connected).
    void Disconnect();

    void SetKeepAliveInBackgroundByGameMoce(BackgroundKeepAliveMode mode);
    // Nobody else can join the current room.
    void CloseCurrentRoom();
    std::optional<CurrentRoomInfo> CurrentRoom() const;

    // Recorded state.
    bool IsConnectedServer() const;
    bool IsJoinedLobby() const;
    // The lobby's list when the lobby is joined, else none.
    std::optional<std::vector<RoomListEntry>> GetRoomInfoListInLobby() const;
    NetworkManager::ConnectResult GetRequestResult() const;
    void StartRequest(Request request);
    void SetRequestResultOK();
    void SetRequestResultNG(ErrorType errorType, std::string errorString);
    ErrorType GetErrorType() const { return errorType; }
    const std::string& GetErrorString() const { return errorString; }
    Request GetRequestMode() const { return requestMode; }
    const PropertyTable& CreateRoomCustomProperties() const { return createRoomCustomProperties; }

    // The sixteen custom types with their codes, in protocol order, into the gateway's table.
    void RegisterSerializers() { RegisterSerializers(customTypes_); }
    static void RegisterSerializers(Vesko::Serializer::CustomTypeTable& table);
    // The table the room-service client registers with the service.
    const Vesko::Serializer::CustomTypeTable& GetCustomTypes() const { return customTypes_; }

    // Room queries.
    bool InRoom() const;
    // A room has been joined and not left, as the callback object records it.
    bool IsJoinedRoom() const;
    // In a room and the local player is the master client.
    bool IsThisHostDevice() const;
    // The actor numbers in the service's player order; [0] outside a room.
    std::vector<int> GetActorIdList() const;
    int GetHostActorId() const;
    int GetDeviceActorID() const;
    // The shared clock (ms): 0 outside a room; the service's stamp, 0 reported as 1, inside.
    std::int32_t GetPhotonServerTimeStamp() const;

    // Property stocks: writes merge per key and wait for the late-frame send.
    void SetRoomCustomProperties(const PropertyTable& table);
    void SetPlayerCustomProperties(const PropertyTable& table);
    void SetLocalPlayerCustomProperties(const PropertyTable& table) { SetPlayerCustomProperties(table); }
    // Merges into the room stock and, in a room, also sends the table at once.
    void SetRoomCustomPropertiesAtOnce(const PropertyTable& table);
    // The current room's table; null outside a room.
    const PropertyTable* GetRoomCustomProperties() const;
    // The table of the member with the actor number; null when none (always outside a room).
    const PropertyTable* GetPLayerCustomProperties(int actorId) const;
    const std::vector<const PropertyTable*>& GetOtherPlayerCustomProperties() const {
        return otherPlayerCustomPropertyList;
    }
    void UpdateOtherPlayerCustomPropertyList();
    // Moves at each refresh of that list (once a frame, after the service delivered what arrived)
    // and at each reset, never back to an earlier value, on any gateway: a reader that indexes the
    // members' tables needs to look at them again only when it moved.
    std::uint64_t OtherPlayerCustomPropertyListRevision() const {
        return otherPlayerCustomPropertyListRevision;
    }
    void ResetCustomPropertiesStock();
    // In a room: deletes every known key of the local player in one update.
    void ResetLocalPlayerCustomProperties();
    // The late-frame send: in a room, the room stock then the player stock, each as one update.
    void SendCustomPropertiesStock();
    const PropertyTable& RoomCustomPropertiesStock() const { return roomCustomPropertiesStock; }
    const PropertyTable& PlayerCustomPropertiesStock() const { return playerCustomPropertiesStock; }

    // Why a peer's value under a checked key ("rs", "mi", "hd", "ld", "qmc", "qmb") is refused for
    // its type or length; null when it is accepted.
    static const char* PeerValueRefusal(const std::string& key, const PropertyValue& value);
    // The value under a checked room key ("rs", "hd", "qmc", "qmb") when present and acceptable;
    // null when absent, outside a room, or refused (one warning per key and sender).
    const PropertyValue* GetCheckedRoomProperty(RoomKey kind);

    // Room status.
    void UpdateHostRoomStatus(RoomPhase phase, QuestKind questKind, int actorCount, int maxCom,
                              int enableEnemy, int selectedQuestId, int selectedAreaId, int selectedWaveId,
                              int seed);
    void UpdateHostRoomStatusPhase(RoomPhase phase);
    void UpdateHostRoomStatusServerTime();
    void ResetServerTimer() { roomStatusObject.ServerTime = 0; }
    void SyncHostRoomStatus();
    void UpdateGuestRoomStatus();
    RoomStatusNetworkObject GetRoomStatus() const { return roomStatusObject; }
    RoomPhase GetRoomPhase() const { return roomStatusObject.Phase; }

    // Decks. The ApplyMyDeck family fills edit slots startIndex .. startIndex + applyCount - 1
    // from the saved deck; a deck number outside PlayerDataManager.DeckList raises
    // KeyNotFoundException naming it, nothing changed.
    // The player data the decks are read from: the process's unless set (several devices in one
    // process).
    void UsePlayerData(PlayerDataManager& playerData) { playerData_ = &playerData; }
    void ApplyMyDeck(bool statusOk, int startIndex, int applyCount);
    // The same from the given deck record (a restarted run's).
    void ApplyDeckData(const KorvoFunctionApp::ResDeckData& deck, bool statusOk, int startIndex,
                       int applyCount);
    void DamageRankingApplyMyDeck(bool statusOk, int startIndex, int applyCount);
    void UpdateLocalDeck();
    void SyncLocalPlayerDeck();
    void SetAllActorIdForLocalPlayerDeck(int actorId) { localSyncPlayerDeck.SetAllActorId(actorId); }
    // Bots into edit slots 2 to 4; a missing master row raises, the deck unchanged.
    void ApplyQuestBotForEditDeck(const std::vector<int>* questBotIdList, bool isPrivateRoom);
    void SetupMatchingDecks(int actorCount, int maxCom, int enableEnemy, int startQuestId, int startAreaId,
                            int startWaveId, RoomPhase roomPhase);
    void UpdateMatchingDecks(int maxCom);
    void UpdateHostPlayersDeck();
    void ReflectHostPlayersDeck();
    void SyncHostPlayersDeck();
    void UpdateHostPlayerDeckBySoloLocalDeck(int soloActorId);
    void EmptyHostDeck(int playerId);
    bool IsStandbyLocalDeck();
    bool IsReflectHostPlayersDeck();
    // Actor number to its published "ld", ascending; members without one or with an empty one left out.
    std::map<int, PlayerSlotArray> GetAllActorDeckDictionary();
    std::vector<std::string> GetAllPlayerName();
    // In a solo quest the host deck is the local sync deck itself.
    PlayerDeck& GetHostPlayerDeck() { return *hostDeck_; }
    PlayerDeck& GetEditPlayerDeck() { return editPlayerDeck; }
    const PlayerDeck& GetLocalSyncPlayerDeck() const { return localSyncPlayerDeck; }
    bool IsStableAllActors() const { return isStableAllActors; }
    bool IsStableAllDecks() const { return isStableAllDecks; }

    // Matching status.
    void UpdateLocalMatchingInfoObject(MatchingStatus status, bool forceUpdate);
    bool CheckAllActorsMathingInfoSpecifiedState(MatchingStatus matchingStatus);

    // Buffs: a list left absent is left out of the published table.
    void ApplyBuffInfo(std::optional<std::vector<BuffInfo>> treasureBuffList,
                       std::optional<std::vector<BuffInfo>> allCharaBuffList,
                       std::optional<std::vector<AssistCharacterInfo>> assistCharacterInfoList,
                       int totalAssistCharacterHp, int totalAssistCharacterAttack);
    void SyncLocalBuffInfo();
    const std::optional<std::vector<BuffInfo>>& TreasureBuffList() const { return treasureBuffList_; }
    const std::optional<std::vector<BuffInfo>>& AllCharaBuffList() const { return allCharaBuffList_; }
    const std::optional<std::vector<AssistCharacterInfo>>& AssistCharacterInfoList() const {
        return assistCharacterInfoList_;
    }
    int TotalAssistCharacterHp() const { return totalAssistCharacterHp_; }
    int TotalAssistCharacterAttack() const { return totalAssistCharacterAttack_; }

    // Quick matching (host, in a room only).
    void SyncMathingCountByHost(int realPlayerCount, int fakeMaxCount);
    void SyncMatchingBotUserByHost(const QuickMatchingBotUser& botUser);

    // 1 outside co-op; 2 on the host, 3 on a guest.
    int GetQuestPlayType() const;
    // Set when a multi quest starts (the scene controller reads its room status); ResetAllData and
    // Restart clear it.
    void SetMultiPlay(bool multiPlay) { isMultiPlay = multiPlay; }
    bool IsMultiPlay() const { return isMultiPlay; }

    // The room's managers: in a joined room, the templates "Manager/RPCManager" and
    // "Manager/RoomStampManager" through the room service (copies on the other devices);
    // otherwise nothing.
    static constexpr const char* kRPCManagerPath = "Manager/RPCManager";
    static constexpr const char* kRoomStampManagerPath = "Manager/RoomStampManager";
    void StartRPCManager();
    void StartRoomStampManager();
    // Makes the local object of a network object from its template path (null: it cannot be made);
    // by default the object template of that name with the installed component registry.
    using NetworkObjectFactory = std::function<engine::GameObject*(const std::string& path)>;
    void SetNetworkObjectFactory(NetworkObjectFactory factory) { networkObjectFactory_ = std::move(factory); }
    // Makes the local objects of the room's network objects not made yet and destroys those of
    // objects gone from the room (all of them outside a room). Runs in every frame.
    void SyncNetworkObjects();
    // The local object's view of a network object; null when none.
    NetworkView* FindNetworkView(int viewId) const;
    void ResetAllData();
    // Multi play off, room phase None; the room-service client is not restarted.
    void Restart();
    void SetInGameDebugMode(bool flag) { debugInGameStart = flag; }
    bool IsInGameDebugMode() const { return debugInGameStart; }

    // Frozen host deck: matching passes do nothing and the solo refresh only updates the local deck.
    bool FixedHostDeck = false;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    // The back end's login: user id and session token (empty when not logged in).
    virtual std::pair<std::string, std::string> LoginCredentials() const;

  private:
    // The application id and, when the configuration asks for custom authentication and the login
    // left both, the user id and session token as its parameters.
    RoomConnectSettings ConnectSettings() const;
    // Waits frame by frame until the service no longer reports a room, after asking it to leave.
    engine::Task<void> LeaveRoomIfInAsync(engine::CancellationToken ct);
    // Connects and joins the lobby unless connected; raises ConnectException or JoinLobbyException.
    engine::Task<void> ConnectAndJoinLobbyAsync(engine::CancellationToken ct);

    void ApplyDeck(int deckNumber, bool statusOk, int startIndex, int applyCount);
    // Merges into the room stock and, in a room, sends at once.
    void SendRoomNow(const PropertyTable& table);
    // The checked "ld" of a member; null when absent or refused.
    const PlayerSlotArray* MemberLocalDeck(const RoomMember& member);
    const MatchingInfoNetworkObject* MemberMatchingInfo(const RoomMember& member);
    // Why a bot assignment's pairs cannot stand: one names an actor not in the room; null when none.
    const char* AbsentActorRefusal(const std::vector<std::int32_t>& pairs) const;
    // value when acceptable under key, else null after the one warning for (key, sender).
    const PropertyValue* Checked(const PropertyTable* table, const std::string& key, int sender);

    engine::GameObject* MakeNetworkObject(const std::string& path);
    // The room's calls to the views of this device's objects and copies.
    void DispatchCall(const RemoteCallInfo& call);

    std::shared_ptr<IRoomService> roomService_;
    NetworkObjectFactory networkObjectFactory_;
    // View id to its local object's view; a view once made stays listed (none when destroyed)
    // until its object leaves the room, so a destroyed copy is not made again.
    std::map<int, engine::ObjectRef<NetworkView>> networkViews_;
    std::set<std::string> unmadePaths_;
    engine::ObjectRef<NetworkManager> photonObject;
    Request requestMode = Request::None;
    ErrorType errorType = ErrorType::None;
    std::string errorString;
    PropertyTable createRoomCustomProperties;
    Vesko::Serializer::CustomTypeTable customTypes_;
    bool isStableAllActors = false;
    bool isStableAllDecks = false;
    bool debugInGameStart = false;
    bool isMultiPlay = false;
    PropertyTable roomCustomPropertiesStock;
    PropertyTable playerCustomPropertiesStock;
    std::vector<const PropertyTable*> otherPlayerCustomPropertyList;
    std::uint64_t otherPlayerCustomPropertyListRevision = 0;
    void MoveOtherPlayerCustomPropertyListRevision();
    MatchingInfoNetworkObject localMatchingInfoObject;
    RoomStatusNetworkObject roomStatusObject;
    PlayerDataManager* playerData_ = nullptr;
    PlayerDataManager& DeckPlayerData() const;
    PlayerDeck editPlayerDeck;
    PlayerDeck localSyncPlayerDeck;
    PlayerDeck hostPlayersDeck;
    // hostPlayersDeck, or localSyncPlayerDeck in a solo quest.
    PlayerDeck* hostDeck_ = &hostPlayersDeck;
    std::optional<std::vector<BuffInfo>> treasureBuffList_;
    std::optional<std::vector<BuffInfo>> allCharaBuffList_;
    std::optional<std::vector<AssistCharacterInfo>> assistCharacterInfoList_;
    int totalAssistCharacterHp_ = 0;
    int totalAssistCharacterAttack_ = 0;
    // (key, sender) pairs already warned about.
    std::set<std::pair<std::string, int>> refused_;
};
