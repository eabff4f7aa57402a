// The gateway's connection flows: connecting, the lobby, creating and joining rooms, the
// quick-match selection, finding rooms by number and disconnecting, with their error records.
#include <algorithm>
#include <chrono>

#include "backend/core/AuthAccessManager.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

using ConnectResult = NetworkManager::ConnectResult;

constexpr std::chrono::milliseconds kDisconnectTimeout{10'000};
constexpr std::chrono::seconds kGameKeepAlive{10};
constexpr std::chrono::seconds kDefaultKeepAlive{60};
// A created room is given up when the server time has not come this long after the join.
constexpr std::chrono::seconds kServerTimeWait{10};
constexpr int kMaxPlayers = 4;

// These texts go into the error record through SetRequestResultNG. The create and join texts serve
// both a request the service refuses at once and one that fails later, so the text alone does not
// tell the two apart.
constexpr const char* kConnectRefused = "ConnectUsingSettings request failed.";
constexpr const char* kJoinLobbyRefused = "JoinLobbyProgress request failed.";
constexpr const char* kCreateRoomFailed = "CreateRoom request failed.";
constexpr const char* kJoinRoomFailed = "JoinRoom request failed.";

// Gives null both for an absent key and for a value that is not a 32-bit integer, so a listed room
// with an unexpected property is passed over instead of raising. The pointer refers into the table
// and must not outlive it.
const std::int32_t* IntProperty(const PropertyTable& table, const char* key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
}

}  // namespace

std::pair<std::string, std::string> KorvoPhotonManager::LoginCredentials() const {
    if (!AuthAccessManager::HasInstance()) return {};
    const auto auth = AuthAccessManager::Instance();
    return {auth->UserId().value_or(""), auth->SessionToken().value_or("")};
}

// Fills the settings in stages, and each early return keeps what was gathered so far: without a
// configuration they stay default, and without custom authentication or with only one of user id
// and session token they carry just the application id.
RoomConnectSettings KorvoPhotonManager::ConnectSettings() const {
    RoomConnectSettings settings;
    const ApplicationConfigManager* manager = ApplicationConfigManager::Instance();
    const ApplicationConfig* config = manager ? manager->ApplicationConfig().get() : nullptr;
    if (!config) return settings;
    settings.appId = config->RoomServiceAppID();
    if (!config->EnableRoomServiceCustomAuth()) return settings;
    const auto [userId, sessionToken] = LoginCredentials();
    if (userId.empty() || sessionToken.empty()) return settings;
    settings.customAuthentication = true;
    settings.authParameters = {{"userId", userId}, {"sessionToken", sessionToken}};
    return settings;
}

// CreateRoomAsync sets a starting value for each of these keys, so a key added here needs one
// there too. The room searches in this file read "lkq" and "lkn" from the lobby's list, so those
// two must stay published.
const std::vector<std::string>& KorvoPhotonManager::LobbyKeys() {
    static const std::vector<std::string> keys = {"lkp",   "lki",    "lkf",  "lkq",  "lkn",     "ipr",
                                                  "pcdat", "ppgtat", "klst", "pcnt", "reqready"};
    return keys;
}

// Always starts from a fresh connection: an existing one is dropped first. A refused request
// returns Disconnected and leaves an error record; a failure the service reports later is only
// returned, and the caller has to act on it.
engine::Task<NetworkManager::ConnectResult> KorvoPhotonManager::ConnectPhotonNetworkAsync(
    engine::CancellationToken ct) {
    NetworkManager& callbacks = CallbackObject();
    if (roomService_ && roomService_->IsConnected()) {
        co_await DisconnectPhotonNetwork(ct);
        // DisconnectPhotonNetwork waits on the callback object's record, this wait on the
        // service's own state. The service is tested for null again because it can be replaced
        // while the task is suspended.
        co_await engine::WaitUntil([this] { return !roomService_ || !roomService_->IsConnected(); }, ct);
    }
    roomStatusObject = RoomStatusNetworkObject{};
    if (roomService_) roomService_->SetDisconnectTimeout(kDisconnectTimeout);
    SetKeepAliveInBackgroundByGameMoce(BackgroundKeepAliveMode::Initialize);
    const bool requested = roomService_ && roomService_->ConnectUsingSettings(ConnectSettings());
    if (!requested) {
        SetRequestResultNG(ErrorType::ErrorConnectServer, kConnectRefused);
        co_return ConnectResult::Disconnected;
    }
    // Clearing after the request works because the service reports in a later frame; a suspension
    // between the two lines could wipe out the new result. Without the clearing, the result of an
    // earlier connection would end the wait at once.
    callbacks.ResetConnectResult();
    co_await engine::WaitUntil([&callbacks] { return callbacks.connectResult != ConnectResult::None; }, ct);
    co_return callbacks.connectResult;
}

// Returns false without an error record when there is no connection; a refused request is recorded
// and also ends the connection. A lobby already joined is left first, so the awaited result
// belongs to this join.
engine::Task<bool> KorvoPhotonManager::JoinLobbyAsync(engine::CancellationToken ct) {
    NetworkManager& callbacks = CallbackObject();
    if (!roomService_ || !roomService_->IsConnected()) co_return false;
    if (roomService_->InLobby()) {
        roomService_->LeaveLobby();
        co_await engine::WaitUntil([this] { return !roomService_ || !roomService_->InLobby(); }, ct);
    }
    if (!roomService_ || !roomService_->JoinLobby()) {
        SetRequestResultNG(ErrorType::ErrorJoinLobby, kJoinLobbyRefused);
        co_await DisconnectPhotonNetwork(ct);
        co_return false;
    }
    callbacks.ResetJoinLobbyResult();
    // The connection test is the way out when the link drops before any lobby report: the result
    // then stays None, and the comparison below returns false.
    co_await engine::WaitUntil(
        [&callbacks] {
            return callbacks.joinRobbyResult != NetworkManager::JoinLobbyResult::None ||
                   !callbacks.IsConnectedServer();
        },
        ct);
    co_return callbacks.joinRobbyResult == NetworkManager::JoinLobbyResult::OK;
}

engine::Task<void> KorvoPhotonManager::LeaveRoomIfInAsync(engine::CancellationToken ct) {
    if (!roomService_ || !roomService_->InRoom()) co_return;
    roomService_->LeaveRoom();
    co_await engine::WaitUntil([this] { return !roomService_ || !roomService_->InRoom(); }, ct);
}

// Turns the two results into exceptions. It does not test for a connection itself, and
// ConnectPhotonNetworkAsync drops an existing one, so a caller that wants to keep its connection
// must check first, as CreateRoomAsync does.
engine::Task<void> KorvoPhotonManager::ConnectAndJoinLobbyAsync(engine::CancellationToken ct) {
    const ConnectResult connected = co_await ConnectPhotonNetworkAsync(ct);
    if (connected != ConnectResult::OK) throw ConnectException();
    const bool inLobby = co_await JoinLobbyAsync(ct);
    if (!inLobby) throw JoinLobbyException();
}

engine::Task<bool> KorvoPhotonManager::CreateRoomAsync(std::string playerName, int questId,
                                                       int iconCharacterId, int iconFrameId, int roomNumber,
                                                       bool isPrivateRoom, engine::CancellationToken ct) {
    NetworkManager& callbacks = CallbackObject();
    // After StartQuickMachingAsync the device is already connected and in the lobby, so this step
    // is skipped there. A failure in it leaves as an exception, while the failures further down
    // return false.
    if (!callbacks.IsConnectedServer()) co_await ConnectAndJoinLobbyAsync(ct);
    co_await LeaveRoomIfInAsync(ct);
    // "lkq" and "lkn" must remain integers, since IntProperty ignores other types and the room
    // would then never match a search. The table is kept as a member so that
    // CreateRoomCustomProperties can show what was asked for.
    createRoomCustomProperties = {
        {"lkp", playerName}, {"lki", iconCharacterId}, {"lkf", iconFrameId},
        {"lkq", questId},    {"lkn", roomNumber},      {"ipr", isPrivateRoom ? 1 : 0},
        {"pcdat", -1},       {"ppgtat", -1},           {"klst", std::string()},
        {"pcnt", 0},         {"reqready", 0},
    };
    // Cleared before the request, as an NG left from an earlier attempt would end the wait below
    // immediately.
    callbacks.ResetCreateRoomResult();
    RoomCreateOptions options;
    options.maxPlayers = kMaxPlayers;
    options.customProperties = createRoomCustomProperties;
    options.lobbyKeys = LobbyKeys();
    if (!roomService_ || !roomService_->CreateRoom(options)) {
        SetRequestResultNG(ErrorType::ErrorCreateRoom, kCreateRoomFailed);
        co_await DisconnectPhotonNetwork(ct);
        co_return false;
    }
    co_await engine::WaitUntil(
        [&callbacks] {
            return callbacks.IsJoinedRoom() || !callbacks.IsConnectedServer() ||
                   callbacks.GetCreateRoomResult() == NetworkManager::CreateRoomResult::NG;
        },
        ct);
    // The wait ends on a join, a lost connection or a reported failure, and only the join counts
    // as success. The disconnect is skipped when the connection is already gone.
    if (!callbacks.IsJoinedRoom()) {
        SetRequestResultNG(ErrorType::ErrorCreateRoom, kCreateRoomFailed);
        if (callbacks.IsConnectedServer()) co_await DisconnectPhotonNetwork(ct);
        co_return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kServerTimeWait;
    // Being in the room does not yet mean its clock is running. The raw stamp is read here because
    // GetPhotonServerTimeStamp reports 0 as 1 inside a room and would hide that the time is still
    // missing.
    co_await engine::WaitUntil(
        [this, deadline] {
            return !roomService_ || !roomService_->InRoom() || roomService_->ServerTimestamp() != 0 ||
                   std::chrono::steady_clock::now() > deadline;
        },
        ct);
    // Tests the state again because the wait also ends when the service or room is gone or the
    // deadline has passed. A stamp that arrives just at the deadline still counts.
    if (!roomService_ || !roomService_->InRoom() || roomService_->ServerTimestamp() == 0) {
        engine::Debug::LogWarning("[KorvoPhotonManager] The room's server time did not come within 10 s");
        SetRequestResultNG(ErrorType::ErrorCreateRoom, kCreateRoomFailed);
        co_await DisconnectPhotonNetwork(ct);
        co_return false;
    }
    UpdateHostRoomStatusServerTime();
    engine::Debug::Log("[KorvoPhotonManager] Created room " + roomService_->RoomName() + ": actor " +
                       std::to_string(GetDeviceActorID()) + (IsThisHostDevice() ? ", master" : ""));
    co_return true;
}

// Makes no connection of its own, unlike CreateRoomAsync, so the caller connects beforehand. A
// room the device is still in is left before the new one is requested.
engine::Task<bool> KorvoPhotonManager::JoinRoomAsync(std::string joinRoomName, engine::CancellationToken ct) {
    NetworkManager& callbacks = CallbackObject();
    co_await LeaveRoomIfInAsync(ct);
    callbacks.ResetJoinRoomResult();
    if (!roomService_ || !roomService_->JoinRoom(joinRoomName)) {
        SetRequestResultNG(ErrorType::ErrorJoinRoom, kJoinRoomFailed);
        co_await DisconnectPhotonNetwork(ct);
        co_return false;
    }
    co_await engine::WaitUntil(
        [&callbacks] {
            return callbacks.joinRoomResult != NetworkManager::JoinRoomResult::None ||
                   !callbacks.IsConnectedServer();
        },
        ct);
    switch (callbacks.joinRoomResult) {
        case NetworkManager::JoinRoomResult::OK:
            SetRequestResultOK();
            requestMode = Request::None;
            engine::Debug::Log("[KorvoPhotonManager] Joined room " + roomService_->RoomName() + ": actor " +
                               std::to_string(GetDeviceActorID()) + ", master " +
                               std::to_string(GetHostActorId()));
            co_return true;
        case NetworkManager::JoinRoomResult::NG:
            // Joins the service's code and message: code 5 with message "full" is recorded as "5 :
            // full".
            SetRequestResultNG(ErrorType::ErrorJoinRoom, std::to_string(callbacks.GetJoinRoomFailCode()) +
                                                             " : " + callbacks.GetJoinRoomFailMessage());
            co_await DisconnectPhotonNetwork(ct);
            co_return false;
        // Reached with the result still None, when the connection was lost during the wait; there
        // is nothing left to disconnect.
        default:
            SetRequestResultNG(ErrorType::ErrorJoinRoom, kJoinRoomFailed);
            co_return false;
    }
}

// Clears stocks and data before connecting, so nothing from an earlier room is carried into the
// new one. Each failed step raises its own exception type, and the error record holds the text
// where the step wrote one.
engine::Task<void> KorvoPhotonManager::StartQuickMachingAsync(std::string playerName, int questId,
                                                              int iconCharacterId, int iconFrameId,
                                                              engine::CancellationToken ct) {
    ResetCustomPropertiesStock();
    ResetAllData();
    co_await ConnectAndJoinLobbyAsync(ct);
    std::optional<std::string> chosen;
    // A joined lobby without a recorded list yields an empty one, which leads to creating a room
    // just as when no entry matches.
    if (const auto listed = GetRoomInfoListInLobby()) {
        for (const RoomListEntry& entry : *listed) {
            const std::int32_t* quest = IntProperty(entry.customProperties, "lkq");
            const std::int32_t* number = IntProperty(entry.customProperties, "lkn");
            // With questId 12, an open entry with "lkq" 12 and "lkn" -1 is taken; one with "lkn"
            // 345 was made under a room number and is skipped, as is an entry lacking either
            // property.
            if (quest && number && entry.isOpen && *quest == questId && *number == EmptyRoomNumber) {
                chosen = entry.name;
                break;
            }
        }
    }
    if (chosen) {
        const bool joined = co_await JoinRoomAsync(*chosen, ct);
        if (!joined) throw JoinRoomException();
    } else {
        // The new room carries EmptyRoomNumber, which lets the search above find it from the next
        // device looking for the same quest.
        const bool created = co_await CreateRoomAsync(std::move(playerName), questId, iconCharacterId,
                                                      iconFrameId, EmptyRoomNumber, false, ct);
        if (!created) throw CreateRoomException();
    }
}

// Drops unsent property writes and reconnects on each call, so it also takes the device out of a
// room it is in. Connection and lobby failures raise; an empty vector means the lobby lists no
// room of that number.
engine::Task<std::optional<std::vector<RoomListEntry>>> KorvoPhotonManager::GetRoomInfoListInLobbyAsync(
    int roomId, engine::CancellationToken ct) {
    ResetCustomPropertiesStock();
    co_await ConnectAndJoinLobbyAsync(ct);
    if (!IsJoinedLobby()) co_return std::nullopt;
    std::vector<RoomListEntry> found;
    for (const RoomListEntry& entry : GetRoomInfoListInLobby().value_or(std::vector<RoomListEntry>{})) {
        const std::int32_t* number = IntProperty(entry.customProperties, "lkn");
        if (number && *number == roomId) found.push_back(entry);
    }
    co_return found;
}

// Returns at once when not connected, so the flows can call it on any failure path. Otherwise it
// waits for the callback object to record the loss, with no time limit besides the token.
engine::Task<void> KorvoPhotonManager::DisconnectPhotonNetwork(engine::CancellationToken ct) {
    if (!roomService_ || !roomService_->IsConnected()) co_return;
    NetworkManager& callbacks = CallbackObject();
    roomService_->Disconnect();
    co_await engine::WaitUntil([&callbacks] { return !callbacks.IsConnectedServer(); }, ct);
}

// Always creates a public room. The task takes its strings by value, so the caller's playerName
// may go out of scope while the flow is still running.
void KorvoPhotonManager::CreateRoom(const std::string& playerName, int questId, int iconCharacterId,
                                    int iconFrameId, int roomNumber) {
    ResetLocalPlayerCustomProperties();
    CreateRoomAsync(playerName, questId, iconCharacterId, iconFrameId, roomNumber, false,
                    GetCancellationTokenOnDestroy())
        .Forget();
}

void KorvoPhotonManager::JoinLobby() {
    ResetLocalPlayerCustomProperties();
    JoinLobbyAsync(GetCancellationTokenOnDestroy()).Forget();
}

void KorvoPhotonManager::JoinRoom(const std::string& roomName) {
    ResetLocalPlayerCustomProperties();
    JoinRoomAsync(roomName, GetCancellationTokenOnDestroy()).Forget();
}

void KorvoPhotonManager::Disconnect() {
    DisconnectPhotonNetwork(GetCancellationTokenOnDestroy()).Forget();
}

// None and Initialize both give 60 s. ConnectPhotonNetworkAsync sets Initialize each time, so Game
// has to be chosen again after a reconnection.
void KorvoPhotonManager::SetKeepAliveInBackgroundByGameMoce(BackgroundKeepAliveMode mode) {
    if (!roomService_) return;
    roomService_->SetKeepAliveInBackground(mode == BackgroundKeepAliveMode::Game
                                               ? std::chrono::milliseconds(kGameKeepAlive)
                                               : std::chrono::milliseconds(kDefaultKeepAlive));
}

// Quick matching passes over entries that are not open, so a closed room is no longer chosen
// there.
void KorvoPhotonManager::CloseCurrentRoom() {
    if (InRoom()) roomService_->SetRoomOpen(false);
}

std::optional<KorvoPhotonManager::CurrentRoomInfo> KorvoPhotonManager::CurrentRoom() const {
    if (!InRoom()) return std::nullopt;
    return CurrentRoomInfo{roomService_->RoomName(), static_cast<int>(roomService_->Players().size()),
                           roomService_->IsRoomOpen()};
}

// Reads the recorded object directly, and answers false as long as there is no callback object.
bool KorvoPhotonManager::IsConnectedServer() const {
    const NetworkManager* callbacks = photonObject.Get();
    return callbacks && callbacks->IsConnectedServer();
}

bool KorvoPhotonManager::IsJoinedLobby() const {
    const NetworkManager* callbacks = photonObject.Get();
    return callbacks && callbacks->IsJoinedLobby();
}

// IsJoinedLobby is true only when the callback object exists, which is why it is used below
// without a test. An absent list becomes an empty vector, keeping the absent result for a lobby
// not joined.
std::optional<std::vector<RoomListEntry>> KorvoPhotonManager::GetRoomInfoListInLobby() const {
    if (!IsJoinedLobby()) return std::nullopt;
    return photonObject.Get()->GetRoomInfoList().value_or(std::vector<RoomListEntry>{});
}

// Covers the connection step alone; lobby and room failures show in GetErrorType and
// GetErrorString.
NetworkManager::ConnectResult KorvoPhotonManager::GetRequestResult() const {
    const NetworkManager* callbacks = photonObject.Get();
    return callbacks ? callbacks->connectResult : ConnectResult::None;
}

// Clears the previous error, so a later reading of the record belongs to this request. A
// successful JoinRoomAsync sets the mode back to None.
void KorvoPhotonManager::StartRequest(Request request) {
    requestMode = request;
    SetRequestResultOK();
}

void KorvoPhotonManager::SetRequestResultOK() {
    errorType = ErrorType::None;
    errorString.clear();
}

// Keeps only the latest failure and leaves requestMode as it is, so a reader can still see which
// request was under way.
void KorvoPhotonManager::SetRequestResultNG(ErrorType type, std::string text) {
    errorType = type;
    errorString = std::move(text);
}
