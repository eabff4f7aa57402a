/*
 * Connects the game to a room service: it mirrors the room's network objects as local views,
 * routes remote calls to them, and exchanges room and player properties. Each frame, Update lets
 * the service run and then refreshes the local copies, while LateUpdate sends the writes collected
 * in two stock tables and flushes. Values read through Checked are tested for shape first, and a
 * refused one reads as absent, so callers keep what they had. Without a service or a room most
 * queries fall back to neutral values, with 0 standing for the local actor.
 */
#include "multiplayer/gateway/KorvoPhotonManager.h"

#include <algorithm>

#include "core/configuration/ApplicationConfigManager.h"
#include "core/errors/StandardErrors.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "multiplayer/buffs/InGameBattlePowerUtility.h"
#include "multiplayer/records/RPCRecords.h"
#include "multiplayer/transport/KorvoRoomClient.h"

namespace {

using Key = KorvoPhotonCustomProperty::Room::Key;
using PKey = KorvoPhotonCustomProperty::Player::Key;

// The map is built once, on the first call, so the returned reference stays valid afterwards. None
// and NumKind have no entry and make at() throw std::out_of_range.
const std::string& RoomKeyText(Key::Kind kind) {
    static const std::map<Key::Kind, std::string> keys = [] {
        std::map<Key::Kind, std::string> built;
        for (int kind = 1; kind < static_cast<int>(Key::Kind::NumKind); ++kind) {
            built[Key::Kind(kind)] = Key::GetKey(Key::Kind(kind));
        }
        return built;
    }();
    return keys.at(kind);
}

// An empty array passes, since all_of is true when there is nothing to test.
bool HoldsSlotsWithIds(const PlayerSlotArray& slots) {
    return std::all_of(slots.begin(), slots.end(),
                       [](const auto& slot) { return slot.PlayerId >= 1 && slot.PlayerId <= 4; });
}

// Null goes in and null comes out, and a value of another type also gives null, so the result of
// Checked can be passed in directly.
template <class T>
const T* As(const PropertyValue* value) {
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

// Returns null when the value is acceptable, otherwise a literal with the reason for the log. Keys
// not named here are accepted whatever type they hold.
const char* KorvoPhotonManager::PeerValueRefusal(const std::string& key, const PropertyValue& value) {
    if (key == "rs")
        return std::holds_alternative<RoomStatusNetworkObject>(value) ? nullptr
                                                                      : "not a RoomStatusNetworkObject";
    if (key == "mi")
        return std::holds_alternative<MatchingInfoNetworkObject>(value) ? nullptr
                                                                        : "not a MatchingInfoNetworkObject";
    if (key == "hd" || key == "ld") {
        const auto* slots = std::get_if<PlayerSlotArray>(&value);
        if (!slots) return "not an array of InitialPlayerParamNetworkObject";
        // This is an upper bound; a shorter array is accepted.
        if (slots->size() > PlayerDeck::SlotCount) return "more than four slots";
        if (key == "hd" && !HoldsSlotsWithIds(*slots)) return "a slot outside player ids 1 to 4";
        return nullptr;
    }
    if (key == "qmc" || key == "qmb") {
        const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
        if (!array) return "not an integer array";
        if (key == "qmc" && array->size() != 2) return "not two integers";
        // A lone -1 is what QuickMatchingBotUser::Serialize writes before the list is settled, so
        // it is exempt from the even-length rule. {1, 7, 2, 9} and {} pass, {5} is refused.
        const bool unsettled = array->size() == 1 && (*array)[0] == -1;
        if (key == "qmb" && !unsettled && array->size() % 2 != 0) return "an odd number of integers";
        return nullptr;
    }
    return nullptr;
}

// The size is tested before either field is written, so a throw leaves the counter unchanged.
// Elements after the second are ignored.
void KorvoPhotonManager::QuickMatchingCounter::Deserialize(const std::vector<std::int32_t>& array) {
    if (array.size() < 2) throw ArgumentException("[QuickMatchingCounter] needs two integers", "array");
    RealPlayerCount = array[0];
    FakeMaxCount = array[1];
}

// Clearing Stabled matters as much as clearing the lists: Serialize then writes {-1} instead of an
// empty settled list.
void KorvoPhotonManager::QuickMatchingBotUser::Reset() {
    actorIdList.clear();
    botUserIdList.clear();
    Stabled = false;
}

// The two lists are parallel: index i in both describes one pair, so they must grow together.
// Duplicates are not filtered.
void KorvoPhotonManager::QuickMatchingBotUser::SetBotUser(int actorId, int botUserId) {
    actorIdList.push_back(actorId);
    botUserIdList.push_back(botUserId);
}

bool KorvoPhotonManager::QuickMatchingBotUser::ContainsBotUserId(int botUserId) const {
    return std::find(botUserIdList.begin(), botUserIdList.end(), botUserId) != botUserIdList.end();
}

// With actors {1, 2, 1} and bots {7, 8, 9}, actor 1 gets {7, 9}; an unknown actor gets an empty
// list.
std::vector<int> KorvoPhotonManager::QuickMatchingBotUser::GetBotUserIdListForActorId(int actorId) const {
    std::vector<int> bots;
    for (std::size_t i = 0; i < actorIdList.size() && i < botUserIdList.size(); ++i) {
        if (actorIdList[i] == actorId) bots.push_back(botUserIdList[i]);
    }
    return bots;
}

// Flattens the pairs as actor, bot, actor, bot. {-1} means not settled yet, which differs from {},
// a settled list without bots.
std::vector<std::int32_t> KorvoPhotonManager::QuickMatchingBotUser::Serialize() const {
    if (!Stabled) return {-1};
    std::vector<std::int32_t> array;
    for (std::size_t i = 0; i < actorIdList.size() && i < botUserIdList.size(); ++i) {
        array.push_back(actorIdList[i]);
        array.push_back(botUserIdList[i]);
    }
    return array;
}

// Reverses Serialize: {1, 7, 2, 9} becomes the pairs (1, 7) and (2, 9).
void KorvoPhotonManager::QuickMatchingBotUser::Deserialize(const std::vector<std::int32_t>& array) {
    Reset();
    // Returns with Stabled still false from Reset, whereas an empty array goes on and ends up
    // settled with no bots.
    if (array.size() == 1 && array[0] == -1) return;
    // Comparing i + 1 with the size keeps the second read in range and skips an unpaired last
    // element.
    for (std::size_t i = 0; i + 1 < array.size(); i += 2)
        SetBotUser(array[i], array[i + 1]);
    Stabled = true;
}

// Pairs each record type with its own number. The run skips 74, 80 and 81, so a number cannot be
// worked out from a line's position.
void KorvoPhotonManager::RegisterSerializers(Vesko::Serializer::CustomTypeTable& t) {
    using Vesko::Serializer::Serializer;
    Serializer::RegisterCustomType<MatchingInfoNetworkObject>(t, 65);
    Serializer::RegisterCustomType<RoomStatusNetworkObject>(t, 66);
    Serializer::RegisterCustomType<RPCPlayerInfoNetworkObject>(t, 67);
    Serializer::RegisterCustomType<RPCEnemyDamageInfoNetworkObject>(t, 68);
    Serializer::RegisterCustomType<InitialPlayerParamNetworkObject>(t, 69);
    Serializer::RegisterCustomType<RPCBossEnemyStateNetworkObject>(t, 70);
    Serializer::RegisterCustomType<RPCTapSkillNetworkObject>(t, 71);
    Serializer::RegisterCustomType<RPCSkillNetworkObject>(t, 72);
    Serializer::RegisterCustomType<RPCTapSkillCutInNetworkObject>(t, 73);
    Serializer::RegisterCustomType<RPCBurstDamageNetworkObject>(t, 75);
    Serializer::RegisterCustomType<RPCEnemyAttackProcessNetworkObject>(t, 76);
    Serializer::RegisterCustomType<RPCAppearEnemyNetworkObject>(t, 77);
    Serializer::RegisterCustomType<RPCEnemyHealHpNetworkObject>(t, 78);
    Serializer::RegisterCustomType<RPCBossEnemySpecialAttackCutInNetworkObject>(t, 79);
    Serializer::RegisterCustomType<RPCEnemyShieldDamageNetworkObject>(t, 82);
    Serializer::RegisterCustomType<RPCStampNetworkObject>(t, 83);
}

void KorvoPhotonManager::Awake() {
    SingletonScenode<KorvoPhotonManager>::Awake();
    CallbackObject();
}

// Makes the callback child on first use and returns the same one afterwards. Both Awake and
// SetRoomService come through here, so either may run first.
NetworkManager& KorvoPhotonManager::CallbackObject() {
    if (NetworkManager* made = photonObject.Get()) return *made;
    engine::GameObject* child = engine::GameObject::Create("PhotonCallBackObject", transform());
    NetworkManager* callbacks = child->AddComponent<NetworkManager>();
    // The gateway is set before the service receives the pointer, so a callback cannot arrive at
    // an object that has no gateway.
    callbacks->SetGateway(this);
    photonObject = callbacks;
    if (roomService_) roomService_->SetCallbacks(callbacks);
    return *callbacks;
}

// Replaces the service; null is allowed and leaves the gateway without one. The old service is
// detached first because others may still share it, and it would otherwise keep calling into this
// gateway.
void KorvoPhotonManager::SetRoomService(std::shared_ptr<IRoomService> service) {
    if (roomService_) {
        roomService_->SetCallbacks(nullptr);
        roomService_->SetCallHandler(nullptr);
    }
    roomService_ = std::move(service);
    NetworkManager& callbacks = CallbackObject();
    if (!roomService_) return;
    roomService_->SetCallbacks(&callbacks);
    // The lambda holds a bare this, which is why OnDestroy and the next SetRoomService clear the
    // handler.
    roomService_->SetCallHandler([this](const RemoteCallInfo& call) { DispatchCall(call); });
    // A service can be handed over already connected or already in a room, so the callbacks are
    // brought up to that state here.
    if (roomService_->IsConnected()) callbacks.OnConnectedToMaster();
    if (roomService_->InRoom()) callbacks.AdoptJoinedRoom();
}

// Asks NetworkManager whether the join is complete, not the service's own InRoom, and does nothing
// before that.
void KorvoPhotonManager::StartRPCManager() {
    if (IsJoinedRoom() && roomService_) roomService_->Instantiate(kRPCManagerPath);
}

void KorvoPhotonManager::StartRoomStampManager() {
    if (IsJoinedRoom() && roomService_) roomService_->Instantiate(kRoomStampManagerPath);
}

// An installed factory takes precedence over the templates. Null means no component registry is
// installed; loading may also throw, which SyncNetworkObjects catches.
engine::GameObject* KorvoPhotonManager::MakeNetworkObject(const std::string& path) {
    if (networkObjectFactory_) return networkObjectFactory_(path);
    const auto* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    if (!registry) return nullptr;
    return engine::ObjectTemplate::Load(path).Instantiate(*registry);
}

// Brings the local views in line with the service's object list: ids not seen before are made, and
// ids no longer listed are destroyed. If views 1 and 2 exist and the list holds 2 and 3, then 3 is
// made and 1 destroyed. Outside a room the list is empty, so all views go.
void KorvoPhotonManager::SyncNetworkObjects() {
    const std::vector<NetworkObjectInfo> objects =
        InRoom() ? roomService_->NetworkObjects() : std::vector<NetworkObjectInfo>{};
    std::set<int> alive;
    const int self = GetDeviceActorID();
    for (const NetworkObjectInfo& object : objects) {
        alive.insert(object.viewId);
        // Ids whose object could not be made are in the map too, with a null view, so they are not
        // tried again each frame.
        if (networkViews_.contains(object.viewId)) continue;
        engine::GameObject* made = nullptr;
        try {
            made = MakeNetworkObject(object.path);
        } catch (const std::exception& error) {
            // insert reports true for a new path alone, so many objects with the same broken path
            // log one error.
            if (unmadePaths_.insert(object.path).second)
                engine::Debug::LogError("[KorvoPhotonManager] The network object \"" + object.path +
                                        "\" cannot be made: " + error.what());
        }
        if (!made) {
            // Remembers the failure until the id leaves the service's list.
            networkViews_[object.viewId] = nullptr;
            continue;
        }
        NetworkView* view = made->GetComponent<NetworkView>();
        // A template need not carry a NetworkView of its own; one is added when it is missing.
        if (!view) view = made->AddComponent<NetworkView>();
        view->Setup(this, object.viewId, object.owner, object.owner == self);
        networkViews_[object.viewId] = view;
    }
    for (auto it = networkViews_.begin(); it != networkViews_.end();) {
        if (alive.contains(it->first)) {
            ++it;
            continue;
        }
        // The handle may be empty, either from a failed creation or because the object is already
        // gone, so it is tested before use.
        if (NetworkView* view = it->second.Get()) engine::Object::Destroy(view->gameObject());
        // erase returns the next iterator; advancing the erased one would be invalid.
        it = networkViews_.erase(it);
    }
}

// Gives null both for an unknown id and for a known id without a live view.
NetworkView* KorvoPhotonManager::FindNetworkView(int viewId) const {
    const auto found = networkViews_.find(viewId);
    return found == networkViews_.end() ? nullptr : found->second.Get();
}

void KorvoPhotonManager::DispatchCall(const RemoteCallInfo& call) {
    // A call may come in the frame its object arrived.
    if (!networkViews_.contains(call.viewId)) SyncNetworkObjects();
    // If there is still no view after the sync, the call is dropped and not queued.
    if (NetworkView* view = FindNetworkView(call.viewId)) view->Receive(call);
}

bool KorvoPhotonManager::IsJoinedRoom() const {
    const NetworkManager* callbacks = photonObject.Get();
    return callbacks && callbacks->IsJoinedRoom();
}

// The service is shared and may outlive this object, so the raw callback pointer and the lambda
// holding this must be taken out of it.
void KorvoPhotonManager::OnDestroy() {
    if (!roomService_) return;
    roomService_->SetCallbacks(nullptr);
    roomService_->SetCallHandler(nullptr);
}

void KorvoPhotonManager::OnApplicationPause(bool paused) {
    if (roomService_) roomService_->SetApplicationPaused(paused);
}

// A service set before Start is kept; otherwise one is created when the configuration gives a
// non-empty address. With neither, the gateway runs without a service.
void KorvoPhotonManager::Start() {
    RegisterSerializers();
    if (!roomService_) {
        const ApplicationConfigManager* manager = ApplicationConfigManager::Instance();
        const ApplicationConfig* config = manager ? manager->ApplicationConfig().get() : nullptr;
        if (config && !config->RoomServiceUrl().empty())
            SetRoomService(
                std::make_shared<KorvoRoomClient>(KorvoRoomClient::Settings{config->RoomServiceUrl(), {}}));
    }
    // Comes last so that a service created just above also receives the nickname set in the reset.
    ResetAllData();
}

// The service runs first, so the views, the guest's room status and the list of other players
// reflect what it took in during this frame.
void KorvoPhotonManager::Update() {
    if (roomService_) roomService_->Service();
    SyncNetworkObjects();
    UpdateGuestRoomStatus();
    UpdateOtherPlayerCustomPropertyList();
}

// Runs after the frame's Update calls, so their property writes leave together, with repeated
// writes to a key reduced to the last one. Flush must follow the stock, or these values would miss
// it.
void KorvoPhotonManager::LateUpdate() {
    SendCustomPropertiesStock();
    if (roomService_) roomService_->Flush();
}

// True implies that roomService_ is set, which the other methods rely on when they dereference it
// after this test.
bool KorvoPhotonManager::InRoom() const {
    return roomService_ && roomService_->InRoom();
}

bool KorvoPhotonManager::IsThisHostDevice() const {
    return InRoom() && roomService_->LocalActorNumber() == roomService_->MasterClientActorNumber();
}

// Outside a room the result is {0}, matching the 0 from GetDeviceActorID and GetHostActorId, so
// code that loops over actors still finds the local one.
std::vector<int> KorvoPhotonManager::GetActorIdList() const {
    if (!InRoom()) return {0};
    std::vector<int> actors;
    for (const RoomMember& member : roomService_->Players())
        actors.push_back(member.actorNumber);
    return actors;
}

int KorvoPhotonManager::GetHostActorId() const {
    return InRoom() ? roomService_->MasterClientActorNumber() : 0;
}

int KorvoPhotonManager::GetDeviceActorID() const {
    return InRoom() ? roomService_->LocalActorNumber() : 0;
}

std::int32_t KorvoPhotonManager::GetPhotonServerTimeStamp() const {
    if (!InRoom()) return 0;
    const std::int32_t stamp = roomService_->ServerTimestamp();
    // 0 already means "not in a room", so a real stamp of 0 is moved to 1.
    return stamp == 0 ? 1 : stamp;
}

// Merges into the stock: a later value for a key replaces the earlier one, and other waiting keys
// stay. Nothing is sent here, and outside a room the stock waits until one is joined or it is
// reset.
void KorvoPhotonManager::SetRoomCustomProperties(const PropertyTable& table) {
    for (const auto& [key, value] : table)
        roomCustomPropertiesStock[key] = value;
}

void KorvoPhotonManager::SetPlayerCustomProperties(const PropertyTable& table) {
    for (const auto& [key, value] : table)
        playerCustomPropertiesStock[key] = value;
}

void KorvoPhotonManager::SetRoomCustomPropertiesAtOnce(const PropertyTable& table) {
    SendRoomNow(table);
}

// The values go into the stock as well as straight to the service. Outside a room the stock alone
// keeps them; inside, the next LateUpdate sends them again unless the stock is reset first.
void KorvoPhotonManager::SendRoomNow(const PropertyTable& table) {
    SetRoomCustomProperties(table);
    if (InRoom()) roomService_->SetRoomProperties(table);
}

const PropertyTable* KorvoPhotonManager::GetRoomCustomProperties() const {
    return InRoom() ? roomService_->RoomProperties() : nullptr;
}

// The pointer leads into the service's data and is not a copy. Null means no room or no such
// actor.
const PropertyTable* KorvoPhotonManager::GetPLayerCustomProperties(int actorId) const {
    if (!InRoom()) return nullptr;
    for (const RoomMember& member : roomService_->Players()) {
        if (member.actorNumber == actorId) return member.properties;
    }
    return nullptr;
}

void KorvoPhotonManager::MoveOtherPlayerCustomPropertyListRevision() {
    // One count for every gateway, so a reader never meets a revision it saw on another one.
    static std::uint64_t revisions = 0;
    // Incremented before it is assigned, so the first revision handed out is 1 and never 0.
    otherPlayerCustomPropertyListRevision = ++revisions;
}

// Rebuilds the list from scratch, leaving out this device. The revision moves even when there is
// no room, so readers also notice that the list was emptied. The entries are pointers into the
// service's tables, hence the rebuild on each Update.
void KorvoPhotonManager::UpdateOtherPlayerCustomPropertyList() {
    MoveOtherPlayerCustomPropertyListRevision();
    otherPlayerCustomPropertyList.clear();
    if (!InRoom()) return;
    const int self = roomService_->LocalActorNumber();
    for (const RoomMember& member : roomService_->Players()) {
        if (member.actorNumber != self) otherPlayerCustomPropertyList.push_back(member.properties);
    }
}

void KorvoPhotonManager::ResetCustomPropertiesStock() {
    roomCustomPropertiesStock = {};
    playerCustomPropertiesStock = {};
}

// Sends an empty value for each listed player key, the marker that Checked reads as absent. This
// bypasses the stock, so player values still waiting there go out later.
void KorvoPhotonManager::ResetLocalPlayerCustomProperties() {
    if (!InRoom()) return;
    PropertyTable deletions;
    for (const std::string& key : KorvoPhotonCustomProperty::Player::GetPlayerCustomPropertyAllKey()) {
        deletions[key] = std::monostate{};
    }
    roomService_->SetLocalPlayerProperties(deletions);
}

void KorvoPhotonManager::SendCustomPropertiesStock() {
    if (!InRoom()) return;
    if (!roomCustomPropertiesStock.empty()) {
        // The stock is emptied before the service is called, so a write made during that call
        // lands in the new stock and is not lost.
        const PropertyTable sent = std::exchange(roomCustomPropertiesStock, {});
        roomService_->SetRoomProperties(sent);
    }
    if (!playerCustomPropertiesStock.empty()) {
        const PropertyTable sent = std::exchange(playerCustomPropertiesStock, {});
        roomService_->SetLocalPlayerProperties(sent);
    }
}

// Returns the value under the key, or null if it is missing, deleted or refused. The result points
// into the given table, so copy it if it must outlast that table.
const PropertyValue* KorvoPhotonManager::Checked(const PropertyTable* table, const std::string& key,
                                                 int sender) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    if (found == table->end() || std::holds_alternative<std::monostate>(found->second)) return nullptr;
    const char* refusal = PeerValueRefusal(key, found->second);
    // This order is required: PeerValueRefusal has already established that "qmb" holds an integer
    // array, so std::get cannot throw here.
    if (!refusal && key == "qmb")
        refusal = AbsentActorRefusal(std::get<std::vector<std::int32_t>>(found->second));
    if (!refusal) return &found->second;
    // Values are read again each frame, so a warning is logged once per key and sender until
    // ResetAllData clears the record.
    if (refused_.emplace(key, sender).second) {
        engine::Debug::LogWarning("[KorvoPhotonManager] refused \"" + key + "\" from actor " +
                                  std::to_string(sender) + ": " + refusal + "; the last value is kept");
    }
    return nullptr;
}

// Looks at the first number of each pair. With actors 1 and 2 in the room, {2, 7, 5, 9} is refused
// because of actor 5. {-1} and {} hold no pair and pass.
const char* KorvoPhotonManager::AbsentActorRefusal(const std::vector<std::int32_t>& pairs) const {
    if (pairs.size() < 2 || !roomService_) return nullptr;
    const std::vector<RoomMember> members = roomService_->Players();
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const bool present = std::any_of(members.begin(), members.end(), [&](const RoomMember& member) {
            return member.actorNumber == pairs[i];
        });
        if (!present) return "a pair naming an actor not in the room";
    }
    return nullptr;
}

// The master client is named as the sender, so a refused room value is logged against whoever is
// host at that moment.
const PropertyValue* KorvoPhotonManager::GetCheckedRoomProperty(RoomKey kind) {
    if (!InRoom()) return nullptr;
    return Checked(roomService_->RoomProperties(), RoomKeyText(kind),
                   roomService_->MasterClientActorNumber());
}

const PlayerSlotArray* KorvoPhotonManager::MemberLocalDeck(const RoomMember& member) {
    return As<PlayerSlotArray>(Checked(member.properties, "ld", member.actorNumber));
}

const MatchingInfoNetworkObject* KorvoPhotonManager::MemberMatchingInfo(const RoomMember& member) {
    return As<MatchingInfoNetworkObject>(Checked(member.properties, "mi", member.actorNumber));
}

// Fills the whole status except ServerTime, which has its own update. The actor count, MaxCom and
// EnableEnemy are narrowed to eight bits, so they must lie between 0 and 255. A Multi quest
// publishes the status; other kinds refresh the host deck from the local one instead.
void KorvoPhotonManager::UpdateHostRoomStatus(RoomPhase phase, QuestKind questKind, int actorCount,
                                              int maxCom, int enableEnemy, int selectedQuestId,
                                              int selectedAreaId, int selectedWaveId, int seed) {
    roomStatusObject.Phase = phase;
    roomStatusObject.InitialActorCount = static_cast<std::uint8_t>(actorCount);
    roomStatusObject.MaxCom = static_cast<std::uint8_t>(maxCom);
    roomStatusObject.QuestKind = questKind;
    roomStatusObject.QuestId = selectedQuestId;
    roomStatusObject.AreaId = selectedAreaId;
    roomStatusObject.EnableEnemy = static_cast<std::uint8_t>(enableEnemy);
    roomStatusObject.WaveId = selectedWaveId;
    roomStatusObject.RandomSeed = seed;
    if (questKind == QuestKind::Multi) {
        SyncHostRoomStatus();
    } else {
        UpdateHostPlayerDeckBySoloLocalDeck(-1);
    }
}

void KorvoPhotonManager::UpdateHostRoomStatusPhase(RoomPhase phase) {
    roomStatusObject.Phase = phase;
    SyncHostRoomStatus();
}

// Stores the stamp as the service gives it, without the shift from 0 to 1 made by
// GetPhotonServerTimeStamp.
void KorvoPhotonManager::UpdateHostRoomStatusServerTime() {
    roomStatusObject.ServerTime = InRoom() ? roomService_->ServerTimestamp() : 0;
    SyncHostRoomStatus();
}

// The complete object goes into the stock, so changing one field publishes the others too, and
// several changes in a frame become one send.
void KorvoPhotonManager::SyncHostRoomStatus() {
    if (InRoom()) SetRoomCustomProperties({{"rs", roomStatusObject}});
}

// The host is left out because its own object is the source; copying the room's value back could
// undo a change still waiting in the stock. If the value is missing or refused, a guest keeps the
// last status.
void KorvoPhotonManager::UpdateGuestRoomStatus() {
    if (!InRoom() || IsThisHostDevice()) return;
    if (const auto* status = As<RoomStatusNetworkObject>(GetCheckedRoomProperty(RoomKey::RoomStatus))) {
        roomStatusObject = *status;
    }
}

void KorvoPhotonManager::UpdateLocalMatchingInfoObject(MatchingStatus status, bool forceUpdate) {
    // An unchanged status is not sent again unless forced, for example to publish other fields of
    // the object.
    if (status == localMatchingInfoObject.Status && !forceUpdate) return;
    localMatchingInfoObject.Status = status;
    SetPlayerCustomProperties({{"mi", localMatchingInfoObject}});
}

// The comparison is "at least", so a member already past the requested status counts. A member
// whose info is missing or refused does not, and holds the result at false. Outside a room there
// is nobody to wait for, so the answer is true.
bool KorvoPhotonManager::CheckAllActorsMathingInfoSpecifiedState(MatchingStatus matchingStatus) {
    if (!InRoom()) return true;
    const std::vector<RoomMember> members = roomService_->Players();
    std::size_t reached = 0;
    for (const RoomMember& member : members) {
        const auto* info = MemberMatchingInfo(member);
        if (info && info->Status >= matchingStatus) ++reached;
    }
    return reached == members.size();
}

// An absent list and an empty one differ: SyncLocalBuffInfo skips the former but serializes and
// publishes the latter.
void KorvoPhotonManager::ApplyBuffInfo(
    std::optional<std::vector<BuffInfo>> treasureBuffList,
    std::optional<std::vector<BuffInfo>> allCharaBuffList,
    std::optional<std::vector<AssistCharacterInfo>> assistCharacterInfoList, int totalAssistCharacterHp,
    int totalAssistCharacterAttack) {
    treasureBuffList_ = std::move(treasureBuffList);
    allCharaBuffList_ = std::move(allCharaBuffList);
    assistCharacterInfoList_ = std::move(assistCharacterInfoList);
    totalAssistCharacterHp_ = totalAssistCharacterHp;
    totalAssistCharacterAttack_ = totalAssistCharacterAttack;
    SyncLocalBuffInfo();
}

void KorvoPhotonManager::SyncLocalBuffInfo() {
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> lists;
    if (treasureBuffList_)
        lists.emplace_back("tbl", InGameBattlePowerUtility::SerializeBuffInfoList(*treasureBuffList_));
    if (allCharaBuffList_)
        lists.emplace_back("abl", InGameBattlePowerUtility::SerializeBuffInfoList(*allCharaBuffList_));
    if (assistCharacterInfoList_) {
        lists.emplace_back(
            "asl", InGameBattlePowerUtility::SerializeAssistCharacterInfoList(
                       *assistCharacterInfoList_, totalAssistCharacterHp_, totalAssistCharacterAttack_));
    }
    // A list the service already holds for this device, or one already waiting to go, is not sent
    // again: a screen that applies its buffs every frame sends them once.
    const PropertyTable* published = nullptr;
    // Stays null outside a room, so a list that is not already waiting is then put in the stock.
    if (InRoom())
        for (const RoomMember& member : roomService_->Players())
            if (member.actorNumber == roomService_->LocalActorNumber()) published = member.properties;
    const auto holds = [](const PropertyTable* table, const std::string& key,
                          const std::vector<std::int32_t>& list) {
        if (!table) return false;
        const auto found = table->find(key);
        const auto* held =
            found == table->end() ? nullptr : std::get_if<std::vector<std::int32_t>>(&found->second);
        return held && *held == list;
    };
    PropertyTable table;
    for (auto& [key, list] : lists) {
        const bool waiting = playerCustomPropertiesStock.contains(key);
        // A waiting value takes precedence because it will replace the published one. If A is
        // published, B is waiting and A is applied again, A must be stocked, or B would still go
        // out.
        if (waiting ? holds(&playerCustomPropertiesStock, key, list) : holds(published, key, list)) continue;
        table[key] = std::move(list);
    }
    if (!table.empty()) SetPlayerCustomProperties(table);
}

// Compares with the counter the room shows and sends nothing if both numbers match. A missing or
// refused counter counts as different, so a fresh one is sent at once.
void KorvoPhotonManager::SyncMathingCountByHost(int realPlayerCount, int fakeMaxCount) {
    if (!InRoom()) return;
    if (const auto* shown =
            As<std::vector<std::int32_t>>(GetCheckedRoomProperty(RoomKey::QuickMatchingCounter))) {
        QuickMatchingCounter counter;
        counter.Deserialize(*shown);
        if (counter.IsEqual(realPlayerCount, fakeMaxCount)) return;
    }
    QuickMatchingCounter counter;
    counter.SetParams(realPlayerCount, fakeMaxCount);
    SendRoomNow({{"qmc", counter.Serialize()}});
}

// Sends on each call without comparing. A list that is not settled goes out as {-1}.
void KorvoPhotonManager::SyncMatchingBotUserByHost(const QuickMatchingBotUser& botUser) {
    if (InRoom()) SendRoomNow({{"qmb", botUser.Serialize()}});
}

// 1 is not multiplayer, 2 is multiplayer as host and 3 is multiplayer otherwise, which includes
// having no room, since IsThisHostDevice is then false.
int KorvoPhotonManager::GetQuestPlayType() const {
    if (!isMultiPlay) return 1;
    return IsThisHostDevice() ? 2 : 3;
}

// Returns the gateway to its starting state without leaving the room or dropping the service.
// Unsent properties are discarded, and of the room status the phase alone is reset.
void KorvoPhotonManager::ResetAllData() {
    if (roomService_) roomService_->SetNickName("Hoge");
    if (InRoom()) {
        const PropertyTable* own = GetPLayerCustomProperties(roomService_->LocalActorNumber());
        // The deletion goes straight to the service, because the stock is emptied just below and
        // would lose it.
        if (own && own->contains("ld")) roomService_->SetLocalPlayerProperties({{"ld", std::monostate{}}});
    }
    ResetCustomPropertiesStock();
    roomStatusObject.Phase = RoomPhase::None;
    editPlayerDeck = PlayerDeck();
    editPlayerDeck.Initialize();
    // The other decks are copied after Initialize, so all three start equal yet change
    // independently.
    localSyncPlayerDeck = editPlayerDeck;
    hostPlayersDeck = editPlayerDeck;
    hostDeck_ = &hostPlayersDeck;
    isMultiPlay = false;
    isStableAllActors = false;
    isStableAllDecks = false;
    otherPlayerCustomPropertyList.clear();
    MoveOtherPlayerCustomPropertyListRevision();
    // Lets a sender refused earlier be logged again.
    refused_.clear();
}

// Much lighter than ResetAllData: decks, waiting properties and the record of refusals stay as
// they are.
void KorvoPhotonManager::Restart() {
    isMultiPlay = false;
    roomStatusObject.Phase = RoomPhase::None;
}
