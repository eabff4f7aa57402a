#pragma once
// The registry of the party's players: the flags of the quest, the loading of the character
// templates ("InGamePlayer/SD_{id:06}"), one Player per non-empty deck slot with its id, owner
// actor and control type, the current player, the per-frame caches of targetable players and the
// nearest-player queries, the level table and the team level, the quest flow's state changes and
// the stock of this device's per-player properties (flushed once a frame in network play).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/ReactiveProperty.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/IndividualPathResourcesLoader.h"
#include "ingame/core/IInGamePlayerRegistry.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/PeerValueRefusals.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerHealFieldObjectTracker.h"
#include "ingame/player/PlayerMitigationShieldManager.h"
#include "ingame/player/SkillRouletteRegister.h"
#include "ingame/player/buffs/PlayerPartyBuffParams.h"
#include "masterdata/definitions/BattleItemDefs.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"
#include "multiplayer/gateway/PropertyTable.h"
#include "multiplayer/records/RPCRecords.h"

namespace KorvoMasterData {
class MasterInGamePlayerLevel;
}

class PlayerManager : public SingletonScenode<PlayerManager>, public IInGamePlayerRegistry {
  public:
    static constexpr int MaxPlayers = 4;
    static constexpr const char* playerResourcePathPrefix = "InGamePlayer/";
    static constexpr float VirtualStickSensitivity = 0.2f;

    enum class Status : int { None = 0, WaitOtherManager = 1, Stable = 2 };
    enum class GameOverState : int {
        None = 0,
        PlayerDead = 1,
        AreaTimerOver = 2,
        Retire = 3,
        DisconnectMultiplay = 4
    };

    // --- The quest's flags (the game manager sets them from the room status).
    void SetMultiPlayFlag(bool isNetworkPlay, bool isMultiQuest, int deviceActorId);
    // True on the host device of a network quest and always in solo play; before the quest's
    // flags are given, the room gateway answers.
    bool IsHost() const;
    // The quest is played with other devices over the room service (the room gateway answers
    // before the quest's flags are given).
    bool IsNetworkPlay() const;
    bool IsMultiQuest() const { return isMultiQuest_; }
    int DeviceActorId() const { return deviceActorId_; }
    bool IsDamageRankingQuest() const;

    // --- Set-up of the party.
    // Gives weapon-less non-empty slots weapon 10000, then loads the templates of their characters.
    engine::Task<void> PrepareObjectsAsync(std::vector<InitialPlayerParamNetworkObject>& decks);
    bool IsLoadedObjects() const { return playerLoader_ && !playerLoader_->IsLoading(); }
    // One player per non-empty slot (ids from 1 in slot order, at most maxPlayer). Before it the
    // battle's rows are checked: a slot whose character, weapon, tap-skill or class burst row is
    // missing fails with one error naming slot, column and id, and so does a missing template.
    void InstancePlayers(std::span<const InitialPlayerParamNetworkObject> decks, int deviceActorId,
                         int maxPlayer);
    Player* InstancePlayer(int playerId, int actorId, int debugLocalDeckPositionId,
                           const InitialPlayerParamNetworkObject& deck, Player::ControlType controlType);
    engine::GameObject* InstantiatePlayerGameObject(int characterId);
    Player::ControlType GetPlayerControlTypeOnSoloQuest(int playerId) const;
    static std::string TemplateName(int characterId);
    // The character's small icon in the in-game small-character atlas.
    static std::string GetMiniCharaIconName(int characterId);
    // The character's icon in the out-game character icon atlas.
    static std::string GetCharactetrIcon(int characterId);
    // The icons of the pickable items, from the icon table installed for each (ItemIconTables.h);
    // null without one, for a kind outside it or a sprite not assigned.
    std::shared_ptr<const engine::Sprite> GetBattleItemIconSprite(BattleItemDefs::Kind kind) const;
    std::shared_ptr<const engine::Sprite> GetTapItemIconSprite(SkillDefs::Kind kind) const;
    std::shared_ptr<const engine::Sprite> GetItemSkillIconSprite(SkillDefs::Kind kind) const;

    // --- Registry.
    // The player this device's user plays, or null.
    Player* CurrentPlayer() const { return GetPlayerById(CurrentPlayerId); }
    Player* GetPlayerById(int id) const override;
    // Every party slot's player by player id (a destroyed player reads as null).
    const std::map<int, engine::ObjectRef<Player>>& Players() const { return players; }
    std::map<int, Player*> GetAlivedPlayers() const;
    // Files the player under its player id.
    void AddPlayer(Player* player);
    void SwitchCurrentPlayerObject(int playerId) { CurrentPlayerId = playerId; }
    bool IsHumanPlayerId(int playerId) const { return playerId <= numHumanPlayers; }
    int GetNumHumanPlayers() const { return numHumanPlayers; }
    int GetOrderBySameActors(const Player& player) const;
    const std::vector<int>& CurrentActorIdList() const { return currentActorIdList; }
    bool IsStable() const { return status == Status::Stable; }

    int CurrentPlayerId = 0;
    // The heal fields of the current area battle (the quest flow makes and disposes it).
    std::unique_ptr<::PlayerHealFieldObjectTracker> PlayerHealFieldObjectTracker;

    // --- Master data.
    // Reads the level table; a level missing between 1 and the highest id raises, naming it.
    void SetupMasterData();
    const KorvoMasterData::MasterInGamePlayerLevel& GetMasterDataCharacterLevel(int level) const;
    int PlayerMaxLevel() const { return maxLevel; }
    const KorvoMasterData::MasterBurstAttack* GetMasterPlayerBurst(::ClassType classType) const;
    const KorvoMasterData::MasterEquipment* GetMasterEquipment(int weaponId) const;
    const KorvoMasterData::MasterCharacter* GetMasterDataCharacter(int characterId) const;
    const KorvoMasterData::MasterTapSkill* GetMasterTapSkill(int tapSkillId) const;

    // --- Team experience and level.
    int GetTeamExp() const;
    int GetLevelByExp(int exp) const;
    int CurrentTeamLevel() const { return GetLevelByExp(GetTeamExp()); }
    int GetExpNeedNextLevelUp(int currentPlayerLevel) const;
    bool CheckSkillUpPauseCondition() const { return !isMultiQuest_; }

    // --- Experience pieces.
    // Frame units an uncollected piece lies; from master data (ExpObjectDisappearSecond x 60).
    float ExpObjectLifeTimeFrame = 1800.0f;
    // The magnet pulse: true and at once false again at each StartExpMagnet.
    engine::ReactiveProperty<bool>& ExpMagnetActivate() { return expMagnetActivate; }
    // Every piece that observes the pulse flies to the players; a local activation in network play
    // is also marked for the peers.
    void StartExpMagnet(bool localPlayerActivate);
    bool ExpMagnetActivateForRPC = false;

    // --- The party's buffs and the team's skill roulettes.
    PlayerPartyBuffParams& PartyBuffParams() { return partyBuffParams_; }
    const PlayerPartyBuffParams& PartyBuffParams() const { return partyBuffParams_; }
    // True when the uid is new on this device.
    bool AddSkillRouletteInfo(std::uint32_t uid, int numSkill) {
        return skillRoulettes_.AddSkillRouletteInfo(uid, numSkill);
    }
    const SkillRouletteRegister& SkillRoulettes() const { return skillRoulettes_; }
    // --- Bursts started on this device since the last send (a pending id once), for the peers.
    void AddBurstAttackPlayerId(int playerId);
    // The pending ids in order; the pool is empty afterwards.
    std::vector<std::int32_t> PullOutBurstAttackPlayerIdArray();
    // A peer's bursts shown: each id of an existing player.
    void ReflectRPCBurstAttackPlayer(std::span<const std::int32_t> playerIdArray);

    // Made when the players are instanced; null before.
    PlayerMitigationShieldManager* MitigationShieldManager() const {
        return playerMitigationShieldManager.get();
    }

    // --- Frame caches and queries.
    void CachePlayerList() override;
    const std::vector<Player*>& TargetablePlayers() const { return targetablePlayerList; }
    const std::vector<engine::Vector3>& TargetablePlayerPositionList() const {
        return targetablePlayerPositionList;
    }
    const std::vector<engine::Vector3>& GetAllPlayerPositionList() const { return allPlayerPositionList; }
    Player* GetNearPlayer(engine::Vector3 pos, float limitRadius, int ignorePlayerId) const;
    std::vector<Player*> GetNearPlayers(engine::Vector3 pos, float limitRadius, int ignorePlayerId) const;
    static Player* GetCurrentTargetPlayer(std::span<Player* const> playerList, int targetPlayerId);

    // --- The quest flow.
    void SetPlayerSate(bool localPlayer, Player::StateEventId eventId);
    bool CheckSamePhaseAllPlayers(Player::Phase phase) const;
    void ResetPlayers();

    // --- This device's per-player properties, flushed late in the frame in network play.
    using PlayerIdKind = KorvoPhotonCustomProperty::Player::PlayerIdKey::Kind;
    void SetPlayerCustomProperty(int playerId, PlayerIdKind kind, PropertyValue value);
    // An integer array, written into the stocked array's storage when there is one.
    void SetPlayerCustomIntArray(int playerId, PlayerIdKind kind, std::span<const std::int32_t> values);
    const PropertyTable& CustomPropertiesStock() const { return customPropertiesStock; }
    void FlushCustomPropertiesStock();

    // --- Peers (PlayerPeers.cpp). Every value a peer sends is checked: a malformed one, or a
    // record for a player this device does not have (or runs itself), is refused with one warning
    // per key or call, player and sender actor, and changes nothing.
    PeerValueRefusals& PeerRefusals() { return peerRefusals_; }
    // Each frame in network play until the game's end: the device the room service now names
    // master becomes the host; a peer-run player whose actor left the room (from its first map
    // start on) is switched to NPC control on the host (at its next Control state) and read from
    // the host's actor elsewhere (at once). The host's NPC control uses the installed partner AI;
    // without one the player stands, logged once.
    void SwitchingDisconnectedUsersToNPCByHost();
    // Each frame while the current player is stable: every stable peer-run player of another actor
    // takes what that actor published (map, skill levels, status record).
    void ReflectPlayersCustomProperties();
    // Each frame in network play: the roulettes peers picked ("sr") join the team's register.
    void ReflectSkillRoulette();
    // "RPCPlayerInfo": the positions of peer-run players.
    void ReflectPlayerInfo(std::span<const RPCPlayerInfoNetworkObject> infos, int senderActorId);
    // "RPCPlayerHealInfo": (player id, heal) pairs of this device's players since the last send.
    std::vector<std::int32_t> PullOutHealArray();
    void ReflectPlayerHealEffect(std::span<const std::int32_t> healInfo, int senderActorId);
    // A stamp on the player; in network play also pooled for "RPCStampInfo".
    void PlayStamp(Player& player, InGameStampDefs::Id stampId);
    std::vector<RPCStampNetworkObject> PullOutStampRPCPool();
    void ReflectStampInfo(std::span<const RPCStampNetworkObject> infos, int senderActorId);
    // Once at the quest's end in network play: one line per peer-run player with what it took.
    void ReportPeerSync() const;

    // --- Game status (PlayerGameStatus.cpp): decided by the host, published as "igs".
    GameOverState GameOverStatus = GameOverState::None;
    bool IsGameOver() const { return GameOverStatus != GameOverState::None; }
    // Game over, or the quest flow reached its clear state.
    bool IsGameEnd() const;
    // At every fixed step of the quest flow's game-over observer.
    void UpdateGameStatus();
    bool CheckGameOverByPlayerDead() const;
    // In network play: this device is no longer in the room, or it is a guest whose host (player
    // 1's device) has left it.
    bool IsDisconnectMultiplay() const;
    void ResetGameOverStatus() { GameOverStatus = GameOverState::None; }
    // This device only, never published.
    void SetGameOverToRetire() { GameOverStatus = GameOverState::Retire; }
    int GetUserPlayerCount() const;
    // Some player's published support flag holds the player's bit.
    bool IsExistRiviveSupportPlayer(int playerId) const;
    // The reduce type of the damage type's row (1 direct, 2 shot); 0, with one warning per type,
    // for a type without a row.
    int GetPlayerDamageReduceType(DamageDefs::Player damageType) const;

    // The auto-play condition of the quest flow (installed); none reads as not active.
    bool IsAutoPlayActive() const;

    // --- The team's skill points: those dropped in the quest, counted by the host and published
    // ("tds"); guests take the published total each frame.
    void AddTotalSkillPoint(int num);
    void ReflectTotalDropSkillPoint();
    int GetTeamSkillPoint() const { return totalSkillPoint; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void CheckPartyRows(std::span<const InitialPlayerParamNetworkObject> decks, int maxPlayer) const;

    Status status = Status::None;
    std::optional<ManagerHolder> managerHolder_;
    int totalSkillPoint = 0;
    std::map<int, engine::ObjectRef<Player>> players;
    std::map<int, const KorvoMasterData::MasterInGamePlayerLevel*> masterDataCharacterLevelDictionary;
    int maxLevel = 0;
    std::unique_ptr<IndividualPathResourcesLoader<>> playerLoader_;
    int numHumanPlayers = 0;
    std::vector<int> currentActorIdList;
    std::optional<bool> isNetworkPlay_;
    std::optional<bool> isHost_;
    bool isMultiQuest_ = false;
    int deviceActorId_ = 0;
    bool cachesExist_ = false;
    std::vector<Player*> targetablePlayerList;
    std::vector<engine::Vector3> targetablePlayerPositionList;
    std::vector<engine::Vector3> allPlayerPositionList;
    PropertyTable customPropertiesStock;
    PlayerPartyBuffParams partyBuffParams_;
    engine::ReactiveProperty<bool> expMagnetActivate{false};
    SkillRouletteRegister skillRoulettes_;
    std::unique_ptr<PlayerMitigationShieldManager> playerMitigationShieldManager;
    std::vector<std::int32_t> localBurstAttackPlayerIdList;
    std::vector<RPCStampNetworkObject> stampRPCPool;
    PeerValueRefusals peerRefusals_;
    bool toldNoPartnerAI_ = false;
    mutable std::set<int> warnedDamageTypes_;
};

template <>
struct ManagerSlot<PlayerManager> {
    static constexpr ManagerId id = ManagerId::PlayerManager;
};
