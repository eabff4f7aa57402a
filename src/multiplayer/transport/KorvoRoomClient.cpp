/*
 * Runs one connection to a Colyseus room service as a state machine over two sockets, one to the
 * lobby and one to a room. Each socket is opened in two steps: the matchmaker reserves a seat, and
 * its answer handler opens the socket. Service has to be called regularly: it polls both sockets,
 * updates state and tables, and then delivers the queued reports to the callbacks. Outgoing room
 * messages gather in frame_ until Flush sends them. The request methods return only whether a
 * request was started; its outcome comes later as a report.
 */
#include "multiplayer/transport/KorvoRoomClient.h"

#include <algorithm>
#include <utility>

#include "engine/crypto/Base64.h"
#include "engine/log/Debug.h"
#include "multiplayer/transport/LobbyListing.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace KorvoRoomWire;
using engine::WebSocketCloseCause;

constexpr std::chrono::seconds kTimeRequestPeriod{1};
// This is 2 to the power 31, so a time reduced by it fits a non-negative 32-bit integer and starts
// again at 0 after 2147483647.
constexpr std::int64_t kServerTimeModulus = 2147483648LL;
// The room service's code of a refused authentication.
constexpr int kAuthenticationRefused = 4215;
// Colyseus' close code of a consented leave.
constexpr int kConsentedClose = 4000;

// The steady clock has no relation to the calendar and does not jump when the system time is set,
// so this value is useful only together with clockOffset_.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// Transport errors and a missing cause leave the switch and share the general Exception.
RoomDisconnectCause CauseOf(WebSocketCloseCause cause) {
    switch (cause) {
        case WebSocketCloseCause::ConnectFailed:
            return RoomDisconnectCause::ExceptionOnConnect;
        case WebSocketCloseCause::ClosedByServer:
            return RoomDisconnectCause::DisconnectByServer;
        case WebSocketCloseCause::IdleTimeout:
            return RoomDisconnectCause::ClientTimeout;
        case WebSocketCloseCause::BackgroundTimeout:
            return RoomDisconnectCause::BackgroundTimeout;
        case WebSocketCloseCause::MessageTooLarge:
            return RoomDisconnectCause::MessageTooLarge;
        case WebSocketCloseCause::ClosedByClient:
            return RoomDisconnectCause::DisconnectByClient;
        case WebSocketCloseCause::TransportError:
        case WebSocketCloseCause::None:
            break;
    }
    return RoomDisconnectCause::Exception;
}

// The connection's own timers ended it (silence, the background's keep-alive): a disconnect asked
// for after that does not make it a leave.
bool EndedByItself(WebSocketCloseCause cause) {
    return cause == WebSocketCloseCause::IdleTimeout || cause == WebSocketCloseCause::BackgroundTimeout;
}

}  // namespace

// matchmaker_ reads settings_ and not the moved-from parameter, so settings_ must stay declared
// before matchmaker_ in the class: members are initialized in declaration order.
KorvoRoomClient::KorvoRoomClient(Settings settings)
    : settings_(std::move(settings)), matchmaker_(settings_.endpoint) {}

KorvoRoomClient::~KorvoRoomClient() = default;

// Only queues the report. Service runs it after the sockets have been handled, so a callback does
// not interrupt a state change halfway and may itself call the client.
void KorvoRoomClient::Report(std::function<void(IRoomServiceCallbacks&)> report) {
    reports_.push_back(std::move(report));
}

// Holds the user id alone; the session token is passed to ReserveSeat as an argument of its own.
nlohmann::json KorvoRoomClient::Credentials() const {
    nlohmann::json options = nlohmann::json::object();
    options["userId"] = userId_;
    return options;
}

// Works only from Disconnected. The credentials of an earlier connection are cleared first, so
// without custom authentication both the user id and the token are empty.
bool KorvoRoomClient::ConnectUsingSettings(const RoomConnectSettings& settings) {
    if (state_ != State::Disconnected) return false;
    userId_.clear();
    sessionToken_.clear();
    if (settings.customAuthentication) {
        for (const auto& [name, value] : settings.authParameters) {
            if (name == "userId") userId_ = value;
            if (name == "sessionToken") sessionToken_ = value;
        }
    }
    // Must be set before ReserveLobby, whose answer handler drops an answer that arrives in
    // another state.
    state_ = State::Connecting;
    reason_.clear();
    ReserveLobby();
    return true;
}

// Success here only opens the socket. The state becomes Connected later, when PumpLobby sees the
// Joined event.
void KorvoRoomClient::ReserveLobby() {
    seatRequest_ = matchmaker_.ReserveSeat(
        "joinOrCreate", kLobbyName, Credentials(), sessionToken_,
        [this](const engine::colyseus::SeatReservation* seat, const engine::colyseus::MatchmakeError* error) {
            seatRequest_.reset();
            // An answer that comes after the connection attempt was ended must not open a socket.
            if (state_ != State::Connecting) return;
            if (error) {
                reason_ = std::to_string(error->Code()) + " : " + error->Text();
                engine::Debug::LogWarning("[KorvoRoomClient] The room service refused the connection: " +
                                          reason_);
                EndConnection(error->Code() == kAuthenticationRefused
                                  ? RoomDisconnectCause::CustomAuthenticationFailed
                                  : RoomDisconnectCause::ExceptionOnConnect);
                return;
            }
            lobby_ = std::make_unique<engine::colyseus::ColyseusRoomConnection>();
            lobby_->Open(matchmaker_.SocketUrl(*seat), settings_.socket);
            // The application may have been paused while the seat request was running, when there
            // was no socket to tell, so the new socket learns it here. ReserveRoom does the same.
            if (paused_) lobby_->SetBackground(keepAlive_);
        });
}

void KorvoRoomClient::SetKeepAliveInBackground(std::chrono::milliseconds keepAlive) {
    keepAlive_ = keepAlive;
    // Runs the pause again so that sockets already in the background get the new duration.
    if (paused_) SetApplicationPaused(true);
}

void KorvoRoomClient::SetApplicationPaused(bool paused) {
    paused_ = paused;
    // An empty value tells the sockets that the application is in the foreground again.
    const std::optional<std::chrono::milliseconds> keepAlive =
        paused ? std::optional(keepAlive_) : std::nullopt;
    if (lobby_) lobby_->SetBackground(keepAlive);
    if (roomSocket_) roomSocket_->SetBackground(keepAlive);
}

// Without a socket the connection ends at once. Otherwise the state stays Disconnecting until the
// pumps have seen the open sockets close, and Service then ends the connection.
void KorvoRoomClient::Disconnect() {
    if (state_ == State::Disconnected || state_ == State::Disconnecting) return;
    if (seatRequest_) matchmaker_.Cancel(*seatRequest_);
    seatRequest_.reset();
    if (!lobby_ && !roomSocket_) {
        EndConnection(RoomDisconnectCause::DisconnectByClient);
        return;
    }
    state_ = State::Disconnecting;
    for (auto* socket : {lobby_.get(), roomSocket_.get()}) {
        if (!socket) continue;
        // A joined socket takes its leave from the service; one that has not joined yet has
        // nothing to leave and is just closed.
        if (socket->IsJoined()) {
            socket->Leave();
        } else {
            socket->Close();
        }
    }
}

// The lobby socket is already open in state Connected, so joining only asks for the room list.
// inLobby_ becomes true when the "rooms" answer arrives, and until then lobbyRequested_ blocks a
// second request.
bool KorvoRoomClient::JoinLobby() {
    if (state_ != State::Connected || inLobby_ || lobbyRequested_ || inRoom_ ||
        roomRequest_ != RoomRequest::None)
        return false;
    lobby_->SendData("filter", engine::colyseus::MsgpackTextMap({{"name", kRoomName}}));
    lobbyRequested_ = true;
    return true;
}

// Nothing is sent: clearing the flags makes HandleLobby ignore later list messages. OnLeftLobby is
// reported only if the list had arrived, so it pairs with an earlier OnJoinedLobby.
bool KorvoRoomClient::LeaveLobby() {
    if (!inLobby_ && !lobbyRequested_) return false;
    const bool wasIn = inLobby_;
    inLobby_ = false;
    lobbyRequested_ = false;
    if (wasIn) Report([](IRoomServiceCallbacks& callbacks) { callbacks.OnLeftLobby(); });
    return true;
}

bool KorvoRoomClient::CreateRoom(const RoomCreateOptions& options) {
    if (state_ != State::Connected || inRoom_ || roomRequest_ != RoomRequest::None) return false;
    LeaveLobby();
    nlohmann::json initial = nlohmann::json::object();
    // Encoding comes before roomRequest_ is set, so properties that cannot be encoded return false
    // without leaving a request pending.
    try {
        for (const auto& [key, value] : EncodeTable(options.customProperties)) {
            const Bytes bytes = ValueBytes(value);
            // The options travel as JSON, which cannot hold raw bytes in a string, hence Base64.
            initial[key] = engine::crypto::Base64Encode(engine::crypto::ByteView(bytes.data(), bytes.size()));
        }
    } catch (const RoomWireError& error) {
        engine::Debug::LogError(std::string("[KorvoRoomClient] The room's properties cannot be sent: ") +
                                error.what());
        return false;
    }
    nlohmann::json json = Credentials();
    json["properties"] = std::move(initial);
    json["lobbyKeys"] = options.lobbyKeys;
    roomRequest_ = RoomRequest::Create;
    ReserveRoom("create", kRoomName, std::move(json));
    return true;
}

bool KorvoRoomClient::JoinRoom(const std::string& roomName) {
    if (state_ != State::Connected || inRoom_ || roomRequest_ != RoomRequest::None || roomName.empty())
        return false;
    LeaveLobby();
    roomRequest_ = RoomRequest::Join;
    // The name is used as the room id here, whereas CreateRoom passes the fixed room type
    // kRoomName.
    ReserveRoom("joinById", roomName, Credentials());
    return true;
}

void KorvoRoomClient::ReserveRoom(std::string method, std::string roomName, nlohmann::json options) {
    seatRequest_ = matchmaker_.ReserveSeat(
        std::move(method), std::move(roomName), options, sessionToken_,
        [this](const engine::colyseus::SeatReservation* seat, const engine::colyseus::MatchmakeError* error) {
            seatRequest_.reset();
            // The request may have been dropped or the connection ended while the answer was on
            // its way; a room socket opened now would belong to nothing.
            if (roomRequest_ == RoomRequest::None || state_ != State::Connected) return;
            if (error) {
                RoomRequestFailed(error->Code(), error->Text());
                return;
            }
            roomId_ = seat->roomId;
            // A refusal left from an earlier attempt must not be reported as the reason if this
            // one fails.
            roomRefusal_.reset();
            // A service of several processes names the one that holds the room.
            if (!seat->publicAddress.empty())
                engine::Debug::Log("[KorvoRoomClient] The seat in room " + roomId_ + " is on " +
                                   seat->publicAddress);
            roomSocket_ = std::make_unique<engine::colyseus::ColyseusRoomConnection>();
            roomSocket_->Open(matchmaker_.SocketUrl(*seat), settings_.socket);
            if (paused_) roomSocket_->SetBackground(keepAlive_);
        });
}

// inRoom_ stays true until the socket has closed and RoomClosed reports OnLeftRoom. Until then
// leavingRoom_ refuses a second leave and marks the coming close as asked for.
bool KorvoRoomClient::LeaveRoom() {
    if (!inRoom_ || !roomSocket_ || leavingRoom_) return false;
    leavingRoom_ = true;
    roomSocket_->Leave();
    return true;
}

void KorvoRoomClient::RoomRequestFailed(int code, const std::string& message) {
    // Takes the kind of request and clears it in one step: the report still knows which callback
    // to call, and that callback may already start a new request.
    const RoomRequest request = std::exchange(roomRequest_, RoomRequest::None);
    roomSocket_.reset();
    engine::Debug::LogWarning("[KorvoRoomClient] The room service refused the room: " + std::to_string(code) +
                              " : " + message);
    const auto shortCode = static_cast<std::int16_t>(code);
    Report([request, shortCode, message](IRoomServiceCallbacks& callbacks) {
        if (request == RoomRequest::Create) {
            callbacks.OnCreateRoomFailed(shortCode, message);
        } else {
            callbacks.OnJoinRoomFailed(shortCode, message);
        }
    });
}

// Resets what belongs to one room. The actor, master, open flag and object counter are left alone
// because the next snapshot sets them again.
void KorvoRoomClient::ForgetRoom() {
    inRoom_ = false;
    leavingRoom_ = false;
    roomId_.clear();
    room_.clear();
    members_.clear();
    memberOrder_.clear();
    objects_.clear();
    // The result is dropped on purpose: messages written for this room but not yet flushed must
    // not go out in the next one.
    frame_.TakeMessages();
    timeRequests_.clear();
    clockOffset_.reset();
    // The largest value lets the first time reply in the next room set the clock, whatever its
    // round trip.
    bestRoundTrip_ = INT64_MAX;
}

// The common end of a connection, whether asked for, refused or lost. The check of the state makes
// it report once. A pending room request is dropped without a failure report of its own, so the
// caller learns of it through OnDisconnected.
void KorvoRoomClient::EndConnection(RoomDisconnectCause cause) {
    if (state_ == State::Disconnected) return;
    if (seatRequest_) matchmaker_.Cancel(*seatRequest_);
    seatRequest_.reset();
    if (roomSocket_) roomSocket_->Close();
    if (lobby_) lobby_->Close();
    roomSocket_.reset();
    lobby_.reset();
    roomRequest_ = RoomRequest::None;
    inLobby_ = false;
    lobbyRequested_ = false;
    if (inRoom_) {
        ForgetRoom();
        // Queued before OnDisconnected, so the callbacks see the room left first and the
        // connection ended second.
        Report([](IRoomServiceCallbacks& callbacks) { callbacks.OnLeftRoom(); });
    }
    state_ = State::Disconnected;
    engine::Debug::Log(std::string("[KorvoRoomClient] Disconnected: ") + ToString(cause) +
                       (reason_.empty() ? std::string() : " (" + reason_ + ")"));
    Report([cause](IRoomServiceCallbacks& callbacks) { callbacks.OnDisconnected(cause); });
}

// Sorts the end of a room socket into three cases: a request that never reached the room fails, a
// leave that was asked for gives OnLeftRoom and keeps the lobby connection, and a loss ends the
// whole connection.
void KorvoRoomClient::RoomClosed(WebSocketCloseCause cause, int closeCode, const std::string& reason) {
    roomSocket_.reset();
    // The timers count first: if the idle timeout strikes while a leave is pending, the result is
    // ClientTimeout and not an ordinary leave.
    const bool asked = !EndedByItself(cause) &&
                       (leavingRoom_ || state_ == State::Disconnecting || closeCode == kConsentedClose);
    if (!inRoom_) {
        // The service's refusal of the seat came before the close (in this poll or an earlier one).
        // A seat refused as expired carries code 0 in its error frame and its own (4002) in the close.
        std::optional<std::pair<int, std::string>> refusal = std::exchange(roomRefusal_, std::nullopt);
        // With no request pending, nobody is waiting for an answer and nothing is reported.
        if (roomRequest_ == RoomRequest::None) return;
        if (refusal)
            RoomRequestFailed(refusal->first != 0 ? refusal->first : closeCode, refusal->second);
        else
            RoomRequestFailed(0, std::string("the connection ended: ") + engine::ToString(cause));
        return;
    }
    if (asked) {
        ForgetRoom();
        Report([](IRoomServiceCallbacks& callbacks) { callbacks.OnLeftRoom(); });
        return;
    }
    // Kept so that the log line in EndConnection can show the service's own words.
    reason_ = reason;
    EndConnection(CauseOf(cause));
}

// Lists the members in memberOrder_. The entries point into members_, so a pointer must not be
// kept after its member leaves or the room is forgotten.
std::vector<RoomMember> KorvoRoomClient::Players() const {
    std::vector<RoomMember> players;
    if (!inRoom_) return players;
    for (const int actor : memberOrder_)
        players.push_back({actor, &members_.at(actor)});
    return players;
}

// Gives 0 until the first time reply has set the offset. With a local time of 5000 and an offset
// of 2147480000 the sum is 2147485000, which wraps to 1352.
std::int32_t KorvoRoomClient::ServerTimestamp() const {
    if (!inRoom_ || !clockOffset_) return 0;
    const std::int64_t server = (NowMs() + *clockOffset_) % kServerTimeModulus;
    // In C++ the remainder of a negative sum is negative, so one modulus is added to bring it back
    // into range.
    return static_cast<std::int32_t>(server < 0 ? server + kServerTimeModulus : server);
}

// Writes to the outgoing frame only. room_ does not change here; it follows the snapshot and the
// "p" messages that the service sends. The same holds for the local player's table below.
void KorvoRoomClient::SetRoomProperties(const PropertyTable& table) {
    if (!inRoom_) return;
    try {
        frame_.RoomTable(EncodeTable(table));
    } catch (const RoomWireError& error) {
        engine::Debug::LogError(std::string("[KorvoRoomClient] not sent: ") + error.what());
    }
}

void KorvoRoomClient::SetLocalPlayerProperties(const PropertyTable& table) {
    if (!inRoom_) return;
    try {
        frame_.PlayerTable(EncodeTable(table));
    } catch (const RoomWireError& error) {
        engine::Debug::LogError(std::string("[KorvoRoomClient] not sent: ") + error.what());
    }
}

int KorvoRoomClient::Instantiate(const std::string& path) {
    if (!inRoom_) return 0;
    // The actor number makes ids of different actors distinct as long as each creates fewer than
    // 1000 objects in a room: the third object of actor 2 gets 2003. The counter restarts at 1
    // with each snapshot, and 0 is returned outside a room.
    const int viewId = actor_ * 1000 + nextObject_++;
    // objects_ is not extended here; an object is listed when an "o" message or a snapshot names
    // it.
    frame_.Instantiate(viewId, path);
    return viewId;
}

std::vector<NetworkObjectInfo> KorvoRoomClient::NetworkObjects() const {
    return inRoom_ ? objects_ : std::vector<NetworkObjectInfo>{};
}

void KorvoRoomClient::Call(int viewId, const std::string& name, CallTarget target,
                           const RoomValue* argument) {
    if (!inRoom_) return;
    try {
        frame_.Call(target, viewId, name, argument);
        // Counts calls aimed at others or at a master that is another device, and only after
        // frame_.Call has accepted them, so a call that cannot be encoded is not counted. The
        // counter is the counterpart of echoedCalls_.
        if (target == CallTarget::Others || (target == CallTarget::MasterClient && master_ != actor_))
            ++ownCallsSent_;
    } catch (const RoomWireError& error) {
        engine::Debug::LogError(std::string("[KorvoRoomClient] not sent: ") + error.what());
    }
}

void KorvoRoomClient::SetRoomOpen(bool open) {
    if (inRoom_) frame_.Open(open);
}

// The pumps run first so that the steps after them see the current state: closed sockets let a
// pending disconnect finish, and its reports still go out in the same call.
void KorvoRoomClient::Service() {
    PumpLobby();
    PumpRoom();
    if (inRoom_ && roomSocket_ && Clock::now() - lastTimeRequest_ >= kTimeRequestPeriod) RequestTime();
    if (state_ == State::Disconnecting && !lobby_ && !roomSocket_)
        EndConnection(RoomDisconnectCause::DisconnectByClient);
    // The queue is swapped out before it is run, so reports added by a callback wait for the next
    // Service and do not disturb this loop. Without callbacks_ the reports are discarded.
    for (auto& report : std::exchange(reports_, {}))
        if (callbacks_) report(*callbacks_);
}

// Outside a room the gathered messages are thrown away, since they would otherwise be sent to
// whichever room comes next.
void KorvoRoomClient::Flush() {
    if (!roomSocket_ || !inRoom_) {
        frame_.TakeMessages();
        return;
    }
    for (const Bytes& message : frame_.TakeMessages()) {
        traffic_.Sent(message.size(), Clock::now());
        roomSocket_->Send("f", message);
    }
}

void KorvoRoomClient::RequestTime() {
    lastTimeRequest_ = Clock::now();
    const std::uint32_t token = nextTimeToken_++;
    // The send time is stored under the token because several requests can be open at once, and
    // each reply must be measured against its own.
    timeRequests_[token] = lastTimeRequest_;
    roomSocket_->Send("t", TimeRequest(token));
}

void KorvoRoomClient::PumpLobby() {
    if (!lobby_) return;
    for (auto& event : lobby_->Poll()) {
        if (std::holds_alternative<engine::colyseus::ColyseusRoomConnection::Joined>(event)) {
            // A join that completes after Disconnect must not turn Disconnecting back into
            // Connected.
            if (state_ != State::Connecting) continue;
            state_ = State::Connected;
            Report([](IRoomServiceCallbacks& callbacks) { callbacks.OnConnectedToMaster(); });
        } else if (const auto* data = std::get_if<engine::colyseus::DataFrame>(&event)) {
            try {
                HandleLobby(*data);
            } catch (const RoomWireError& error) {
                engine::Debug::LogWarning("[KorvoRoomClient] dropped a malformed lobby \"" + data->type +
                                          "\" message: " + error.what());
            }
        } else if (const auto* error = std::get_if<engine::colyseus::ErrorFrame>(&event)) {
            engine::Debug::LogWarning("[KorvoRoomClient] the lobby answered " + std::to_string(error->code) +
                                      " : " + error->text);
        } else if (const auto* malformed =
                       std::get_if<engine::colyseus::ColyseusRoomConnection::Malformed>(&event)) {
            engine::Debug::LogWarning("[KorvoRoomClient] dropped a malformed lobby frame: " +
                                      malformed->reason);
        } else if (const auto* closed =
                       std::get_if<engine::colyseus::ColyseusRoomConnection::Closed>(&event)) {
            lobby_.reset();
            // A lost lobby ends the whole connection, even from inside a room. During a disconnect
            // an ordinary close is left to Service, which also waits for the room socket; a
            // timer's close ends it here with its own cause.
            if (state_ != State::Disconnecting || EndedByItself(closed->cause)) {
                reason_ = closed->reason;
                EndConnection(CauseOf(closed->cause));
            }
            return;
        }
    }
}

void KorvoRoomClient::HandleLobby(const engine::colyseus::DataFrame& frame) {
    if (frame.type == "rooms") {
        // Read before the flags are checked, so a malformed list is logged even when nobody asked
        // for it.
        std::vector<RoomListEntry> rooms = KorvoLobbyListing::ReadRooms(frame.value);
        // Only the first list after JoinLobby counts as joining; later changes come as "+" and "-"
        // messages with one entry each.
        if (!lobbyRequested_ || inLobby_) return;
        inLobby_ = true;
        Report([rooms = std::move(rooms)](IRoomServiceCallbacks& callbacks) {
            callbacks.OnJoinedLobby();
            callbacks.OnRoomListUpdate(rooms);
        });
    } else if (frame.type == "+" || frame.type == "-") {
        RoomListEntry entry = frame.type == "+" ? KorvoLobbyListing::ReadAdded(frame.value)
                                                : KorvoLobbyListing::ReadRemoved(frame.value);
        if (!inLobby_) return;
        Report([entry = std::move(entry)](IRoomServiceCallbacks& callbacks) {
            callbacks.OnRoomListUpdate({entry});
        });
    } else {
        throw RoomWireError("the lobby message type is unknown");
    }
}

void KorvoRoomClient::PumpRoom() {
    if (!roomSocket_) return;
    for (auto& event : roomSocket_->Poll()) {
        if (const auto* bytes = std::get_if<engine::colyseus::BytesFrame>(&event)) {
            try {
                // Counted before parsing, so the traffic figures include messages that are then
                // dropped as malformed.
                traffic_.Received(bytes->body.size(), Clock::now());
                HandleRoom(*bytes);
            } catch (const RoomWireError& error) {
                engine::Debug::LogWarning("[KorvoRoomClient] dropped a malformed \"" + bytes->type +
                                          "\" message: " + error.what());
            }
        } else if (const auto* error = std::get_if<engine::colyseus::ErrorFrame>(&event)) {
            engine::Debug::LogWarning("[KorvoRoomClient] the room service answered " +
                                      std::to_string(error->code) + " : " + error->text);
            // Kept until the socket closes, when RoomClosed turns it into the failure report.
            // Inside a room an error is only logged.
            if (!inRoom_) roomRefusal_ = std::pair(error->code, error->text);
        } else if (const auto* malformed =
                       std::get_if<engine::colyseus::ColyseusRoomConnection::Malformed>(&event)) {
            engine::Debug::LogWarning("[KorvoRoomClient] dropped a malformed frame: " + malformed->reason);
        } else if (const auto* closed =
                       std::get_if<engine::colyseus::ColyseusRoomConnection::Closed>(&event)) {
            RoomClosed(closed->cause, closed->closeCode, closed->reason);
            return;
        }
        if (!roomSocket_) return;
    }
}

// The snapshot "j" has to come first and only once, because the other messages change tables that
// it fills. Errors thrown here are caught in PumpRoom, which drops that one message and goes on.
void KorvoRoomClient::HandleRoom(const engine::colyseus::BytesFrame& frame) {
    const std::string& type = frame.type;
    if (type == "j") {
        if (inRoom_) throw RoomWireError("a second snapshot");
        ApplySnapshot(ReadSnapshot(frame.body));
    } else if (!inRoom_) {
        throw RoomWireError("a message before the snapshot");
    } else if (type == "p") {
        ApplyChange(ReadChange(frame.body));
    } else if (type == "c") {
        KorvoRoomWire::Call call = ReadCall(frame.body);
        // The handler runs at once and not through the report queue, so a call polled together
        // with the snapshot reaches it before OnJoinedRoom does.
        if (callHandler_)
            callHandler_(
                {call.sender, call.viewId, std::move(call.name), std::move(call.argument), call.sequence});
    } else if (type == "ce") {
        // The result is unused, but if reading throws, the echo is not counted.
        ReadCall(frame.body);
        ++echoedCalls_;
    } else if (type == "in") {
        const int actor = ReadMemberJoined(frame.body);
        // A member who is already known keeps the properties received so far and the place in the
        // order.
        if (!members_.contains(actor)) {
            members_[actor] = {};
            memberOrder_.push_back(actor);
        }
    } else if (type == "out") {
        const MemberLeft left = ReadMemberLeft(frame.body);
        members_.erase(left.actor);
        std::erase(memberOrder_, left.actor);
        // The same message names the current master, so members and master are both up to date
        // when OnPlayerLeftRoom runs.
        master_ = left.master;
        Report([actor = left.actor](IRoomServiceCallbacks& callbacks) { callbacks.OnPlayerLeftRoom(actor); });
    } else if (type == "o") {
        const NetworkObject object = ReadObject(frame.body);
        objects_.push_back({object.owner, object.viewId, object.path});
    } else if (type == "x") {
        const int viewId = ReadObjectGone(frame.body);
        std::erase_if(objects_,
                      [viewId](const NetworkObjectInfo& object) { return object.viewId == viewId; });
    } else if (type == "open") {
        open_ = ReadOpen(frame.body);
    } else if (type == "t") {
        const auto [token, serverTime] = ReadTimeReply(frame.body);
        const auto sent = timeRequests_.find(token);
        // Answered tokens are erased below, so a repeated reply ends here as well and cannot shift
        // the clock.
        if (sent == timeRequests_.end()) throw RoomWireError("a time reply to no request");
        const std::int64_t roundTrip =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent->second).count();
        timeRequests_.erase(sent);
        // The best round trip so far gives the clock: the reply left half of it ago.
        if (roundTrip <= bestRoundTrip_) {
            // Sent at 1000 and answered at 1080 with server time 50000, the round trip is 80 and
            // the offset is 50000 + 40 - 1080 = 48960. An equally good later reply replaces it, a
            // slower one does not.
            bestRoundTrip_ = roundTrip;
            clockOffset_ = static_cast<std::int64_t>(serverTime) + roundTrip / 2 - NowMs();
        }
    } else if (type == "h") {
        ReadHeartbeat(frame.body);
    } else {
        throw RoomWireError("the message type is unknown");
    }
}

// Replaces the whole picture of the room and is the one place that sets inRoom_. Tables and
// counters are filled before the report is queued, so the callbacks find them complete.
void KorvoRoomClient::ApplySnapshot(const Snapshot& snapshot) {
    actor_ = snapshot.actor;
    master_ = snapshot.master;
    ownCallsSent_ = echoedCalls_ = 0;
    open_ = snapshot.open;
    room_.clear();
    members_.clear();
    memberOrder_.clear();
    Merge(room_, snapshot.room, snapshot.master);
    for (const Member& member : snapshot.members) {
        memberOrder_.push_back(member.actor);
        Merge(members_[member.actor], member.table, member.actor);
    }
    objects_.clear();
    for (const NetworkObject& object : snapshot.objects)
        objects_.push_back({object.owner, object.viewId, object.path});
    nextObject_ = 1;
    inRoom_ = true;
    engine::Debug::Log("[KorvoRoomClient] In room " + roomId_ + ": actor " + std::to_string(actor_) +
                       ", master " + std::to_string(master_));
    // Clearing the request here makes a later close count as the end of a room and not as a failed
    // request. The creator gets OnCreatedRoom first and then OnJoinedRoom.
    const RoomRequest request = std::exchange(roomRequest_, RoomRequest::None);
    Report([request](IRoomServiceCallbacks& callbacks) {
        if (request == RoomRequest::Create) callbacks.OnCreatedRoom();
        callbacks.OnJoinedRoom();
    });
    // Asks right away, without waiting for the next period, because ServerTimestamp gives 0 until
    // a reply is in.
    RequestTime();
}

void KorvoRoomClient::ApplyChange(const Change& change) {
    if (change.toRoom) {
        Merge(room_, change.table, change.sender);
        return;
    }
    const auto member = members_.find(change.sender);
    // A change from an actor who is not in the list, such as one who has left, is ignored and does
    // not create a member.
    if (member != members_.end()) Merge(member->second, change.table, change.sender);
}

// Works key by key: a value that cannot be decoded is skipped while the rest of the table is still
// applied. The sender serves only the warning.
void KorvoRoomClient::Merge(PropertyTable& into, const WireTable& table, int sender) {
    for (const auto& [key, value] : table) {
        PropertyValue decoded;
        try {
            decoded = DecodeValue(value);
        } catch (const RoomWireError& error) {
            engine::Debug::LogWarning("[KorvoRoomClient] refused \"" + key + "\" from actor " +
                                      std::to_string(sender) + ": " + error.what() +
                                      "; the last value is kept");
            continue;
        }
        // An empty value is the request to delete: a table with "a" empty and "b" set to 2 removes
        // "a", stores "b" and leaves other keys as they were.
        if (std::holds_alternative<std::monostate>(decoded)) {
            into.erase(key);
        } else {
            into[key] = std::move(decoded);
        }
    }
}
