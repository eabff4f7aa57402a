#pragma once
// The gateway to the real-time room service, a manager of the root scene that lives as long as
// the process. It keeps the room status, the three party decks, this device's matching status,
// buffs and assists, and the property stocks; the host publishes the room status, the merged
// deck and the quick-match records as room properties, every device its own deck, matching
// status and buffs as player properties, and guests mirror the host.
//
// The room service is reached through IRoomService (SetRoomService). Without one the device is
// outside any room, as in a solo quest: the status and decks stay on the device, writes wait in
// the stocks, nothing is sent, the server clock reads 0 and there are no other players.
//
// Values that peers sent under "rs", "mi", "hd", "ld", "qmc" and "qmb" are checked before use:
// a value of the wrong type or length is refused with one warning naming key and sender (once per
// key and sender until ResetAllData), and the old value is kept.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "multiplayer/buffs/BuffRecords.h"
#include "multiplayer/gateway/IRoomService.h"
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"
#include "multiplayer/gateway/PropertyTable.h"
#include "multiplayer/records/KorvoPhotonManagerDefs.h"
#include "multiplayer/records/RoomRecords.h"
#include "multiplayer/serializer/CustomTypeTable.h"
#include "multiplayer/slot/PlayerDeck.h"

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

    // Installs the room service (null: outside any room).
    void SetRoomService(std::shared_ptr<IRoomService> service) { roomService_ = std::move(service); }

    // The sixteen custom types with their codes, in protocol order, into the gateway's table.
    void RegisterSerializers() { RegisterSerializers(customTypes_); }
    static void RegisterSerializers(Vesko::Serializer::CustomTypeTable& table);
    // The table the room-service client registers with the service.
    const Vesko::Serializer::CustomTypeTable& GetCustomTypes() const { return customTypes_; }

    // Room queries.
    bool InRoom() const;
    bool IsJoinedRoom() const { return InRoom(); }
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
    void ResetCustomPropertiesStock();
    // In a room: deletes every known key of the local player in one update.
    void ResetLocalPlayerCustomProperties();
    // The late-frame send: in a room, the room stock then the player stock, each as one update.
    void SendCustomPropertiesStock();
    const PropertyTable& RoomCustomPropertiesStock() const { return roomCustomPropertiesStock; }
    const PropertyTable& PlayerCustomPropertiesStock() const { return playerCustomPropertiesStock; }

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
    void ApplyMyDeck(bool statusOk, int startIndex, int applyCount);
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
    void ResetAllData();
    // Multi play off, room phase None; the room-service client is not restarted.
    void Restart();
    // Leaves the room service (nothing outside a room).
    void Disconnect();
    void SetInGameDebugMode(bool flag) { debugInGameStart = flag; }
    bool IsInGameDebugMode() const { return debugInGameStart; }

    // Frozen host deck: matching passes do nothing and the solo refresh only updates the local deck.
    bool FixedHostDeck = false;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void ApplyDeck(int deckNumber, bool statusOk, int startIndex, int applyCount);
    // Merges into the room stock and, in a room, sends at once.
    void SendRoomNow(const PropertyTable& table);
    // The checked "ld" of a member; null when absent or refused.
    const PlayerSlotArray* MemberLocalDeck(const RoomMember& member);
    const MatchingInfoNetworkObject* MemberMatchingInfo(const RoomMember& member);
    // value when acceptable under key, else null after the one warning for (key, sender).
    const PropertyValue* Checked(const PropertyTable* table, const std::string& key, int sender);

    std::shared_ptr<IRoomService> roomService_;
    Vesko::Serializer::CustomTypeTable customTypes_;
    bool isStableAllActors = false;
    bool isStableAllDecks = false;
    bool debugInGameStart = false;
    bool isMultiPlay = false;
    PropertyTable roomCustomPropertiesStock;
    PropertyTable playerCustomPropertiesStock;
    std::vector<const PropertyTable*> otherPlayerCustomPropertyList;
    MatchingInfoNetworkObject localMatchingInfoObject;
    RoomStatusNetworkObject roomStatusObject;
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
