/*
 * Turns a party's deck slots into numbered players and answers questions about them for the rest
 * of the battle. PrepareObjectsAsync loads the character templates, InstancePlayers then checks
 * the rows and creates the players, and ResetPlayers undoes both. The player map is the base that
 * experience sums, phase checks and state changes walk over, while the nearest-player queries read
 * lists that CachePlayerList last built from it. Update waits for stable master data, reads the
 * level table once and from then on runs the peer steps. Property writes collect in a stock that
 * LateUpdate hands to the room gateway.
 */
#include "ingame/player/PlayerManager.h"

#include "ingame/player/PlayerReviveManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>

#include "core/errors/StandardErrors.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/player/ItemIconTables.h"
#include "ingame/player/hud/PlayerHudPieces.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

// Replaces WeaponId 0 both when the decks are prepared and when the rows are checked, so the two
// steps agree on the weapon of a slot that names none.
constexpr int kDefaultWeaponId = 10000;

// Hides master data that is still loading: an instance that is not yet stable reads as null, just
// like a missing one. Set-up code throws on that null, the row lookups pass it on to their caller.
const MasterDataManager* StableMaster() {
    const MasterDataManager* master = MasterDataManager::Instance();
    return master && master->IsStable() ? master : nullptr;
}

// Leaves z out, so a difference in depth does not affect ranges or who is nearest.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void PlayerManager::SetMultiPlayFlag(bool isNetworkPlay, bool isMultiQuest, int deviceActorId) {
    isNetworkPlay_ = isNetworkPlay;
    isMultiQuest_ = isMultiQuest;
    deviceActorId_ = deviceActorId;
}

// Once SetMultiPlayFlag has run, its value wins over the gateway, so leaving the room in mid-quest
// does not turn this answer to false.
bool PlayerManager::IsNetworkPlay() const {
    if (isNetworkPlay_) return *isNetworkPlay_;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon && photon->InRoom();
}

// isHost_ stays empty until InstancePlayers or a later step decides it; up to then the answer is
// worked out afresh at each call.
bool PlayerManager::IsHost() const {
    if (isHost_) return *isHost_;
    // Without a room gateway nobody else plays: the device is its own host.
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return !IsNetworkPlay() || !photon || photon->IsThisHostDevice();
}

bool PlayerManager::IsDamageRankingQuest() const {
    const InGameBridgeManager* bridge = InGameBridgeManager::Instance();
    return bridge && bridge->IsDamageRankingEvent;
}

bool PlayerManager::IsAutoPlayActive() const {
    const IAutoPlayingCondition* autoPlay = Installed<IAutoPlayingCondition>::Get();
    return autoPlay && autoPlay->IsActive();
}

std::string PlayerManager::GetMiniCharaIconName(int characterId) {
    return "SD_character_icon_M_" + std::to_string(characterId);
}

std::string PlayerManager::GetCharactetrIcon(int characterId) {
    return "character_icon_" + std::to_string(characterId);
}

std::shared_ptr<const engine::Sprite> PlayerManager::GetBattleItemIconSprite(
    BattleItemDefs::Kind kind) const {
    const IBattleItemIconTable* table = Installed<IBattleItemIconTable>::Get();
    return table ? table->GetBattleItemIcon(kind) : nullptr;
}

std::shared_ptr<const engine::Sprite> PlayerManager::GetTapItemIconSprite(SkillDefs::Kind kind) const {
    const ITapItemIconTable* table = Installed<ITapItemIconTable>::Get();
    return table ? table->GetTapItemIcon(kind) : nullptr;
}

std::shared_ptr<const engine::Sprite> PlayerManager::GetItemSkillIconSprite(SkillDefs::Kind kind) const {
    const IItemSkillIconTable* table = Installed<IItemSkillIconTable>::Get();
    return table ? table->GetItemSkillIcon(kind) : nullptr;
}

// Pads the id with zeros to six digits: 1234 gives SD_001234. Longer ids are not cut, and 32
// characters hold the prefix with the longest int.
std::string PlayerManager::TemplateName(int characterId) {
    char name[32];
    std::snprintf(name, sizeof name, "SD_%06d", characterId);
    return name;
}

// Changes the caller's decks in place. The templates of a previous call are disposed before the
// new loader takes over, so IsLoadedObjects then speaks of this load.
engine::Task<void> PlayerManager::PrepareObjectsAsync(std::vector<InitialPlayerParamNetworkObject>& decks) {
    std::vector<int> characters;
    std::unordered_map<int, std::string> paths;
    for (InitialPlayerParamNetworkObject& slot : decks) {
        if (slot.IsEmpty()) continue;
        if (slot.WeaponId == 0) slot.WeaponId = kDefaultWeaponId;
        // emplace reports false for a character already filed, so two slots with the same
        // character request its template once.
        if (paths.emplace(slot.CharacterId, TemplateName(slot.CharacterId)).second)
            characters.push_back(slot.CharacterId);
    }
    if (playerLoader_) playerLoader_->Dispose();
    playerLoader_ = std::make_unique<IndividualPathResourcesLoader<>>();
    return playerLoader_->LoadResourcesAsync(paths, characters, playerResourcePathPrefix, "",
                                             GetCancellationTokenOnDestroy());
}

// Runs before the first object is created, so a bad slot throws while no player of the new party
// exists yet.
void PlayerManager::CheckPartyRows(std::span<const InitialPlayerParamNetworkObject> decks,
                                   int maxPlayer) const {
    const MasterDataManager* master = StableMaster();
    if (!master) throw InvalidOperationException("PlayerManager: the party needs the master data");
    int playerId = 0;
    // Counts players and not slots, to cover the slots that InstancePlayers will use. With slots
    // A, empty, B, C and maxPlayer 2, A and B are checked and the loop ends before C; an error in
    // B names slot 3, because empty slots count in the message.
    for (std::size_t slot = 0; slot < decks.size() && playerId < maxPlayer; ++slot) {
        const InitialPlayerParamNetworkObject& deck = decks[slot];
        if (deck.IsEmpty()) continue;
        ++playerId;
        const std::string where = "PlayerManager: slot " + std::to_string(slot + 1) + ": ";
        const KorvoMasterData::MasterCharacter* character = master->GetCharacter(deck.CharacterId);
        if (!character)
            throw KeyNotFoundException(where + "CharacterId " + std::to_string(deck.CharacterId) +
                                       " has no master_characters row");
        const int weaponId = deck.WeaponId == 0 ? kDefaultWeaponId : deck.WeaponId;
        if (!master->GetEquipmentByWeaponID(weaponId))
            throw KeyNotFoundException(where + "WeaponId " + std::to_string(weaponId) +
                                       " has no master_equipments row");
        if (!GetMasterTapSkill(character->tap_skill_id))
            throw KeyNotFoundException(where + "tap_skill_id " + std::to_string(character->tap_skill_id) +
                                       " of character " + std::to_string(deck.CharacterId) +
                                       " has no master_tap_skills row");
        if (!GetMasterPlayerBurst(character->ClassType()))
            throw KeyNotFoundException(where + "class_type " + std::to_string(character->class_type) +
                                       " of character " + std::to_string(deck.CharacterId) +
                                       " has no master_burst_attacks row");
        // InstantiatePlayerGameObject uses the loader without a null check and relies on this test
        // having passed.
        if (!playerLoader_ || !playerLoader_->ContainsKey(deck.CharacterId))
            throw KeyNotFoundException(where + "the character template " +
                                       std::string(playerResourcePathPrefix) +
                                       TemplateName(deck.CharacterId) + " is not loaded");
    }
}

// The damage ranking test comes first, so in such a quest each id is user-controlled even while
// auto play is active. Otherwise auto play decides for player 1 alone, and the others are NPCs.
Player::ControlType PlayerManager::GetPlayerControlTypeOnSoloQuest(int playerId) const {
    if (IsDamageRankingQuest()) return Player::ControlType::User;
    if (playerId == 1) return IsAutoPlayActive() ? Player::ControlType::NPC : Player::ControlType::User;
    return Player::ControlType::NPC;
}

// Needs the templates from PrepareObjectsAsync. Multi-quest example: slots of actors 5, 7, 5, 7 on
// the device of actor 7 give ids 1 to 4. Player 2 becomes the current one and gets User control
// unless auto play is active; player 4 is this device's second, an NPC. Their local positions are
// 1 and 2, while players 1 and 3 get 0. numHumanPlayers is 2, and the device is not the host
// because its first player is not id 1.
void PlayerManager::InstancePlayers(std::span<const InitialPlayerParamNetworkObject> decks, int deviceActorId,
                                    int maxPlayer) {
    CheckPartyRows(decks, maxPlayer);
    PlayerHudPieces::CheckTemplates(ManagerHolder(), !IsDamageRankingQuest());
    int nextId = 1;
    int localCounter = 0;
    if (isMultiQuest_) {
        // A set counts an actor with several slots once. The count is taken ahead of the creation
        // loop, so it is already valid while each player's Setup runs.
        std::set<int> actors;
        for (const InitialPlayerParamNetworkObject& slot : decks)
            if (!slot.IsEmpty()) actors.insert(slot.ActorId);
        numHumanPlayers = static_cast<int>(actors.size());
    } else {
        CurrentPlayerId = 1;
    }
    bool currentFound = false;
    for (const InitialPlayerParamNetworkObject& slot : decks) {
        if (slot.IsEmpty()) continue;
        const int id = nextId++;
        if (!isMultiQuest_) {
            InstancePlayer(id, 0, id, slot, GetPlayerControlTypeOnSoloQuest(id));
        } else {
            const bool local = slot.ActorId == deviceActorId;
            // The first slot of this device's actor decides the current player and the host role.
            // Both are set before InstancePlayer, so Setup of that player and of later ones sees
            // them.
            if (local && !currentFound) {
                currentFound = true;
                CurrentPlayerId = id;
                isHost_ = id == 1;
            }
            const Player::ControlType control = local && id == CurrentPlayerId && !IsAutoPlayActive()
                                                    ? Player::ControlType::User
                                                    : Player::ControlType::NPC;
            InstancePlayer(id, slot.ActorId, local ? ++localCounter : 0, slot, control);
            // Keeps the list free of duplicates, in the order in which the actors first appear in
            // the decks.
            if (std::find(currentActorIdList.begin(), currentActorIdList.end(), slot.ActorId) ==
                currentActorIdList.end())
                currentActorIdList.push_back(slot.ActorId);
        }
        if (id == maxPlayer) break;
    }
    // Solo players are all created with actor id 0, so that one id stands for the whole party in
    // the actor list.
    if (!isMultiQuest_) {
        isHost_ = true;
        numHumanPlayers = 1;
        currentActorIdList.push_back(0);
    }
    // CachePlayerList clears and refills these lists; with room for MaxPlayers entries a normal
    // party causes no new allocation. The flag below is what lets it start working.
    targetablePlayerList.reserve(MaxPlayers);
    targetablePlayerPositionList.reserve(MaxPlayers);
    allPlayerPositionList.reserve(MaxPlayers);
    cachesExist_ = true;
    // Looked up first, so that instancing another party on the same object does not stack a second
    // component.
    if (!gameObject()->GetComponent<PlayerReviveManager>()) gameObject()->AddComponent<PlayerReviveManager>();
    playerMitigationShieldManager = std::make_unique<PlayerMitigationShieldManager>();
    playerMitigationShieldManager->Setup(ManagerHolder());
    if (SkillManager* skills = SkillManager::Instance()) skills->InitializeSkillUpProcessers();
}

engine::GameObject* PlayerManager::InstantiatePlayerGameObject(int characterId) {
    const engine::ComponentRegistry* registry = Installed<const engine::ComponentRegistry>::Get();
    if (!registry) throw InvalidOperationException("PlayerManager: no component registry is installed");
    return playerLoader_->GetGameObject(characterId)->Instantiate(*registry);
}

// Setup receives the id before AddPlayer reads PlayerId as the map key, so the order matters.
// Until AddPlayer has run, GetPlayerById does not find the new player, not even from within its
// own Setup.
Player* PlayerManager::InstancePlayer(int playerId, int actorId, int debugLocalDeckPositionId,
                                      const InitialPlayerParamNetworkObject& deck,
                                      Player::ControlType controlType) {
    engine::GameObject* object = InstantiatePlayerGameObject(deck.CharacterId);
    object->SetName("Player" + std::to_string(playerId));
    Player* player = object->GetComponent<Player>();
    if (!player)
        throw InvalidOperationException("PlayerManager: the template " + TemplateName(deck.CharacterId) +
                                        " has no Player component");
    object->SetActive(true);
    player->Setup(playerId, actorId, debugLocalDeckPositionId, deck, controlType, 1);
    AddPlayer(player);
    return player;
}

// Null covers both an id that was never filed and a filed player whose object has since been
// destroyed.
Player* PlayerManager::GetPlayerById(int id) const {
    const auto found = players.find(id);
    return found == players.end() ? nullptr : found->second.Get();
}

// Builds a new map at each call; a player who dies afterwards stays in the copy the caller holds.
std::map<int, Player*> PlayerManager::GetAlivedPlayers() const {
    std::map<int, Player*> alive;
    for (const auto& [id, ref] : players)
        if (Player* player = ref.Get(); player && !player->IsDead()) alive.emplace(id, player);
    return alive;
}

// A second player with the same id replaces the entry; the earlier object is not destroyed here.
void PlayerManager::AddPlayer(Player* player) {
    players[player->PlayerId] = player;
}

// Counts from 1 through the map, which is sorted by player id. With players 1 to 4 owned by actors
// 5, 7, 5, 7, player 4 gets 2. A player who is not in the registry gets 0.
int PlayerManager::GetOrderBySameActors(const Player& player) const {
    int order = 0;
    for (const auto& [id, ref] : players) {
        const Player* other = ref.Get();
        if (!other || other->PhotonActorId != player.PhotonActorId) continue;
        ++order;
        if (other == &player) return order;
    }
    return 0;
}

// Builds the table aside and moves it into the member after the gap check, so a throw leaves the
// previous levels in place. The entries point into the master data's own rows, which must outlive
// them.
void PlayerManager::SetupMasterData() {
    const MasterDataManager* master = StableMaster();
    const auto* levels = master ? master->GetInGamePlayerLevels() : nullptr;
    if (!levels) throw InvalidOperationException("PlayerManager: master_in_game_player_levels is not loaded");
    std::map<int, const KorvoMasterData::MasterInGamePlayerLevel*> table;
    // emplace keeps the first row when an id occurs twice.
    for (const KorvoMasterData::MasterInGamePlayerLevel& row : *levels)
        table.emplace(row.id, &row);
    const int highest = table.empty() ? 0 : table.rbegin()->first;
    // GetLevelByExp walks down from maxLevel and looks up each level, so a gap would make it throw
    // in mid-battle. Ids 1, 2 and 4 fail here on level 3.
    for (int level = 1; level <= highest; ++level)
        if (!table.contains(level))
            throw KeyNotFoundException("PlayerManager: master_in_game_player_levels has no level " +
                                       std::to_string(level) + " (levels run 1 to " +
                                       std::to_string(highest) + ")");
    masterDataCharacterLevelDictionary = std::move(table);
    maxLevel = highest;
    ExpObjectLifeTimeFrame =
        master
            ->GetMasterInGameCommon(
                KorvoMasterData::MasterInGameCommon::CommonParameter::ExpObjectDisappearSecond)
            .ReadFrames();
}

// Going back to false at once means the next call is a change from false to true again. A call
// with false leaves the mark for the peers as it was.
void PlayerManager::StartExpMagnet(bool localPlayerActivate) {
    expMagnetActivate = true;
    expMagnetActivate = false;
    if (localPlayerActivate && IsNetworkPlay()) ExpMagnetActivateForRPC = true;
}

// Throws on an unknown level, where the other row lookups return null. Before SetupMasterData has
// succeeded the table is empty and each level throws.
const KorvoMasterData::MasterInGamePlayerLevel& PlayerManager::GetMasterDataCharacterLevel(int level) const {
    const auto found = masterDataCharacterLevelDictionary.find(level);
    if (found == masterDataCharacterLevelDictionary.end())
        throw KeyNotFoundException("PlayerManager: no level row " + std::to_string(level));
    return *found->second;
}

// The numeric value of the class is the row id, so the enum and the table must keep the same
// numbering.
const KorvoMasterData::MasterBurstAttack* PlayerManager::GetMasterPlayerBurst(::ClassType classType) const {
    const MasterDataManager* master = StableMaster();
    const auto* rows = master ? master->GetMasterBurstAttacks() : nullptr;
    if (!rows) return nullptr;
    for (const KorvoMasterData::MasterBurstAttack& row : *rows)
        if (row.id == static_cast<int>(classType)) return &row;
    return nullptr;
}

const KorvoMasterData::MasterTapSkill* PlayerManager::GetMasterTapSkill(int tapSkillId) const {
    const MasterDataManager* master = StableMaster();
    const auto* rows = master ? master->GetTapSkills() : nullptr;
    if (!rows) return nullptr;
    for (const KorvoMasterData::MasterTapSkill& row : *rows)
        if (row.id == tapSkillId) return &row;
    return nullptr;
}

const KorvoMasterData::MasterEquipment* PlayerManager::GetMasterEquipment(int weaponId) const {
    const MasterDataManager* master = StableMaster();
    return master ? master->GetEquipmentByWeaponID(weaponId) : nullptr;
}

const KorvoMasterData::MasterCharacter* PlayerManager::GetMasterDataCharacter(int characterId) const {
    const MasterDataManager* master = StableMaster();
    return master ? master->GetCharacter(characterId) : nullptr;
}

// Dead players still count, because there is no IsDead test; a destroyed player adds nothing.
int PlayerManager::GetTeamExp() const {
    int sum = 0;
    for (const auto& [id, ref] : players)
        if (const Player* player = ref.Get()) sum += player->GetExp();
    return sum;
}

// Takes the highest level whose total is already reached, which relies on totals that rise with
// the level. With totals 0, 100 and 250, 120 experience fails level 3 and returns 2. An empty
// table, or experience below the first total, gives 1.
int PlayerManager::GetLevelByExp(int exp) const {
    for (int level = maxLevel; level >= 1; --level)
        if (GetMasterDataCharacterLevel(level).total_exp <= exp) return level;
    return 1;
}

// The total is for the whole team, not one player. With totals 0, 100 and 250 and 120 team
// experience, level 2 needs 250 - 120 = 130. At the highest level the row is that level's own, so
// the result is zero or less once its total is reached.
int PlayerManager::GetExpNeedNextLevelUp(int currentPlayerLevel) const {
    return GetMasterDataCharacterLevel(std::min(maxLevel, currentPlayerLevel + 1)).total_exp - GetTeamExp();
}

// The targetable players and their positions are filled together, so index i means the same player
// in both; the queries below depend on that. They see positions as of the last call here, not live
// ones.
void PlayerManager::CachePlayerList() {
    if (!cachesExist_) return;
    targetablePlayerList.clear();
    targetablePlayerPositionList.clear();
    allPlayerPositionList.clear();
    const bool damageRanking = IsDamageRankingQuest();
    for (const auto& [id, ref] : players) {
        Player* player = ref.Get();
        if (!player) continue;
        const engine::Vector3 centre = player->GetCenterPosition();
        allPlayerPositionList.push_back(centre);
        // In a damage ranking quest a player whose object is inactive is not a target, yet its
        // position stays in the list of all positions.
        if (player->IsTargetable() && (!damageRanking || player->gameObject()->activeInHierarchy())) {
            targetablePlayerList.push_back(player);
            targetablePlayerPositionList.push_back(centre);
        }
    }
}

// A limitRadius of zero or less means no limit, and an ignorePlayerId below 1 excludes nobody. A
// player exactly on the limit counts. On equal distances the lower id wins, because the list
// follows the map's order and only a shorter distance replaces the best.
Player* PlayerManager::GetNearPlayer(engine::Vector3 pos, float limitRadius, int ignorePlayerId) const {
    Player* nearest = nullptr;
    float best = 0.0f;
    for (std::size_t i = 0; i < targetablePlayerList.size(); ++i) {
        Player* player = targetablePlayerList[i];
        if (ignorePlayerId >= 1 && player->PlayerId == ignorePlayerId) continue;
        const float distance = PlaneDistance(pos, targetablePlayerPositionList[i]);
        if (limitRadius > 0.0f && distance > limitRadius) continue;
        if (!nearest || distance < best) {
            nearest = player;
            best = distance;
        }
    }
    return nearest;
}

// Here limitRadius is always applied, unlike in GetNearPlayer: 0 matches just players at the very
// point, and a negative value gives an empty list. The result is in id order, not sorted by
// distance.
std::vector<Player*> PlayerManager::GetNearPlayers(engine::Vector3 pos, float limitRadius,
                                                   int ignorePlayerId) const {
    std::vector<Player*> near;
    for (std::size_t i = 0; i < targetablePlayerList.size(); ++i) {
        Player* player = targetablePlayerList[i];
        if (ignorePlayerId >= 1 && player->PlayerId == ignorePlayerId) continue;
        if (PlaneDistance(pos, targetablePlayerPositionList[i]) <= limitRadius) near.push_back(player);
    }
    return near;
}

// Starts at the wanted id and tries the following ones, wrapping from MaxPlayers to 1. For target
// 3 in a list of players 1 and 2 it tries 3, 4, then 5 - 4 = 1 and returns player 1. Expects a
// target id from 1 to MaxPlayers; null entries are skipped.
Player* PlayerManager::GetCurrentTargetPlayer(std::span<Player* const> playerList, int targetPlayerId) {
    if (playerList.empty()) return nullptr;
    for (int step = 0; step < MaxPlayers; ++step) {
        int id = targetPlayerId + step;
        if (id > MaxPlayers) id -= MaxPlayers;
        for (Player* player : playerList)
            if (player && player->PlayerId == id) return player;
    }
    return nullptr;
}

void PlayerManager::SetPlayerSate(bool localPlayer, Player::StateEventId eventId) {
    for (const auto& [id, ref] : players) {
        Player* player = ref.Get();
        if (!player || (localPlayer && !player->IsLocalPlayer())) continue;
        // A player already in the wanted state is left alone, so repeated calls do not set that
        // state again.
        if (player->GetCurrentStateEventId() != eventId) player->SetStateByPlayerManager(eventId);
    }
}

// Destroyed players do not hold the others up, and an empty registry counts as agreement.
bool PlayerManager::CheckSamePhaseAllPlayers(Player::Phase phase) const {
    for (const auto& [id, ref] : players)
        if (const Player* player = ref.Get(); player && player->StatusesPhase() != phase) return false;
    return true;
}

// The level table, the status and the quest flags stay, so the manager remains stable for a next
// party, which has to go through PrepareObjectsAsync again because the templates are released.
void PlayerManager::ResetPlayers() {
    for (const auto& [id, ref] : players)
        if (Player* player = ref.Get()) engine::GameObject::Destroy(player->gameObject());
    players.clear();
    currentActorIdList.clear();
    currentActorIdList.reserve(MaxPlayers);
    customPropertiesStock.clear();
    if (playerLoader_) playerLoader_->Dispose();
    playerLoader_.reset();
    // These lists hold plain pointers to the players destroyed above, so they are emptied here.
    // With cachesExist_ off, CachePlayerList does nothing until InstancePlayers has built a new
    // party.
    targetablePlayerList.clear();
    targetablePlayerPositionList.clear();
    allPlayerPositionList.clear();
    cachesExist_ = false;
    GameOverStatus = GameOverState::None;
    stampRPCPool.clear();
    peerRefusals_.Clear();
    toldNoPartnerAI_ = false;
    if (playerMitigationShieldManager) playerMitigationShieldManager->DisappearGeneratedMitigationShields();
    if (PlayerReviveManager* revive = gameObject()->GetComponent<PlayerReviveManager>())
        engine::Object::Destroy(revive);
}

// A later write to the same player and kind replaces the stocked one, so one flush sends just the
// last value.
void PlayerManager::SetPlayerCustomProperty(int playerId, PlayerIdKind kind, PropertyValue value) {
    customPropertiesStock[KorvoPhotonCustomProperty::Player::PlayerIdKey::GetKey(playerId, kind)] =
        std::move(value);
}

void PlayerManager::SetPlayerCustomIntArray(int playerId, PlayerIdKind kind,
                                            std::span<const std::int32_t> values) {
    // The index operator creates the entry if it is missing. An array already there is overwritten
    // within its own storage; a value of another type is replaced by a new array.
    PropertyValue& slot =
        customPropertiesStock[KorvoPhotonCustomProperty::Player::PlayerIdKey::GetKey(playerId, kind)];
    if (auto* array = std::get_if<std::vector<std::int32_t>>(&slot))
        array->assign(values.begin(), values.end());
    else
        slot = std::vector<std::int32_t>(values.begin(), values.end());
}

void PlayerManager::FlushCustomPropertiesStock() {
    // Outside network play the stock is kept, with the last value per key, and not emptied.
    if (customPropertiesStock.empty() || !IsNetworkPlay()) return;
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetPlayerCustomProperties(customPropertiesStock);
    customPropertiesStock = PropertyTable();
}

// The base call settles which object is the instance; an object that did not become it must not
// overwrite the manager in the holder.
void PlayerManager::Awake() {
    SingletonScenode<PlayerManager>::Awake();
    if (Instance() == this) ManagerHolder::Fill(this);
}

void PlayerManager::Start() {
    managerHolder_.emplace();
    status = Status::WaitOtherManager;
}

// Waits in WaitOtherManager until the master data is stable, then sets up and becomes Stable; the
// peer steps begin with the next Update. If SetupMasterData throws, the status stays None and
// neither branch runs again.
void PlayerManager::Update() {
    if (status == Status::Stable) {
        SwitchingDisconnectedUsersToNPCByHost();
        ReflectPlayersCustomProperties();
        ReflectSkillRoulette();
        ReflectTotalDropSkillPoint();
        return;
    }
    if (status != Status::WaitOtherManager || !StableMaster()) return;
    // A faulty level table is reported once (to the critical-error hub) and not read again.
    status = Status::None;
    SetupMasterData();
    status = Status::Stable;
}

// Flushing after Update lets values stocked there go out together in the same frame.
void PlayerManager::LateUpdate() {
    FlushCustomPropertiesStock();
}

void PlayerManager::OnDestroy() {
    // No loader exists before PrepareObjectsAsync or after ResetPlayers, hence the test.
    if (playerLoader_) playerLoader_->Dispose();
    expMagnetActivate.Dispose();
}
