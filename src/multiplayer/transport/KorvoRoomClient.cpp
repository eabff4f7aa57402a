#include "multiplayer/transport/KorvoRoomClient.h"

#include <algorithm>
#include <utility>

#include "engine/crypto/Base64.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace KorvoRoomWire;

// The server time must be known this long after the join, or creation fails.
constexpr std::chrono::seconds kServerTimeWait{10};
constexpr std::chrono::seconds kTimeRequestPeriod{1};
constexpr std::int64_t kServerTimeModulus = 2147483648LL;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

KorvoRoomClient::KorvoRoomClient(Settings settings)
    : settings_(std::move(settings)), matchmaker_(settings_.endpoint) {}

KorvoRoomClient::~KorvoRoomClient() = default;

engine::Task<void> KorvoRoomClient::CreateRoomAsync(PropertyTable properties,
                                                    std::vector<std::string> lobbyKeys,
                                                    engine::CancellationToken token) {
    nlohmann::json initial = nlohmann::json::object();
    for (const auto& [key, value] : EncodeTable(properties)) {
        const Bytes bytes = ValueBytes(value);
        initial[key] = engine::crypto::Base64Encode(engine::crypto::ByteView(bytes.data(), bytes.size()));
    }
    nlohmann::json options = nlohmann::json::object();
    options["properties"] = std::move(initial);
    options["lobbyKeys"] = std::move(lobbyKeys);
    co_await EnterAsync("create", std::move(options), token);
}

engine::Task<void> KorvoRoomClient::JoinRoomAsync(std::string roomId, engine::CancellationToken token) {
    roomId_ = std::move(roomId);
    co_await EnterAsync("joinById", nlohmann::json::object(), token);
}

engine::Task<void> KorvoRoomClient::EnterAsync(std::string method, nlohmann::json options,
                                               engine::CancellationToken token) {
    options["userId"] = settings_.userId;
    const std::string roomName = method == "joinById" ? roomId_ : std::string(kRoomName);
    engine::colyseus::SeatReservation seat;
    try {
        seat = co_await matchmaker_.ReserveSeatAsync(method, roomName, std::move(options),
                                                     settings_.sessionToken, token);
    } catch (const engine::colyseus::MatchmakeError& error) {
        throw RoomRequestError(error.Code(), error.Text());
    }
    roomId_ = seat.roomId;
    connection_ = std::make_unique<engine::colyseus::ColyseusRoomConnection>();
    connection_->Open(matchmaker_.SocketUrl(seat), settings_.socket);
    const engine::WaitResult joined = co_await engine::WaitUntil(
                                          [this] {
                                              Pump();
                                              return inRoom_ || closed_;
                                          },
                                          token)
                                          .OrCanceled();
    if (joined == engine::WaitResult::Canceled) throw engine::OperationCanceledException();
    if (!inRoom_) {
        if (refusal_) throw RoomRequestError(refusal_->first, refusal_->second);
        throw RoomRequestError(0, std::string("the connection ended: ") + engine::ToString(cause_));
    }
    const Clock::time_point deadline = Clock::now() + kServerTimeWait;
    const engine::WaitResult timed =
        co_await engine::WaitUntil(
            [this, deadline] {
                Service();
                return clockOffset_.has_value() || closed_ || Clock::now() > deadline;
            },
            token)
            .OrCanceled();
    if (timed == engine::WaitResult::Canceled) throw engine::OperationCanceledException();
    if (!clockOffset_) {
        Disconnect();
        throw RoomRequestError(0, "the server time did not come within 10 s");
    }
}

std::vector<RoomMember> KorvoRoomClient::Players() const {
    std::vector<RoomMember> players;
    if (!inRoom_) return players;
    for (const int actor : memberOrder_)
        players.push_back({actor, &members_.at(actor)});
    return players;
}

std::int32_t KorvoRoomClient::ServerTimestamp() const {
    if (!inRoom_ || !clockOffset_) return 0;
    const std::int64_t server = (NowMs() + *clockOffset_) % kServerTimeModulus;
    return static_cast<std::int32_t>(server < 0 ? server + kServerTimeModulus : server);
}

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
    const int viewId = actor_ * 1000 + nextObject_++;
    frame_.Instantiate(viewId, path);
    return viewId;
}

void KorvoRoomClient::Call(int viewId, const std::string& name, CallTarget target,
                           const RoomValue* argument) {
    if (!inRoom_) return;
    try {
        frame_.Call(target, viewId, name, argument);
    } catch (const RoomWireError& error) {
        engine::Debug::LogError(std::string("[KorvoRoomClient] not sent: ") + error.what());
    }
}

void KorvoRoomClient::SetRoomOpen(bool open) {
    if (inRoom_) frame_.Open(open);
}

void KorvoRoomClient::SetPaused(bool paused, std::chrono::milliseconds keepAlive) {
    if (connection_) connection_->SetBackground(paused ? std::optional(keepAlive) : std::nullopt);
}

void KorvoRoomClient::Disconnect() {
    if (connection_ && !closed_) connection_->Leave();
}

void KorvoRoomClient::Service() {
    Pump();
    if (inRoom_ && Clock::now() - lastTimeRequest_ >= kTimeRequestPeriod) RequestTime();
}

void KorvoRoomClient::Flush() {
    if (!connection_ || !inRoom_) {
        frame_.TakeMessages();
        return;
    }
    for (const Bytes& message : frame_.TakeMessages())
        connection_->Send("f", message);
}

void KorvoRoomClient::RequestTime() {
    lastTimeRequest_ = Clock::now();
    const std::uint32_t token = nextTimeToken_++;
    timeRequests_[token] = lastTimeRequest_;
    connection_->Send("t", TimeRequest(token));
}

void KorvoRoomClient::Pump() {
    if (!connection_) return;
    for (auto& event : connection_->Poll()) {
        if (const auto* bytes = std::get_if<engine::colyseus::BytesFrame>(&event)) {
            try {
                Handle(*bytes);
            } catch (const RoomWireError& error) {
                engine::Debug::LogWarning("[KorvoRoomClient] dropped a malformed \"" + bytes->type +
                                          "\" message: " + error.what());
            }
        } else if (const auto* error = std::get_if<engine::colyseus::ErrorFrame>(&event)) {
            engine::Debug::LogWarning("[KorvoRoomClient] the room service answered " +
                                      std::to_string(error->code) + " : " + error->text);
            if (!inRoom_) refusal_ = std::pair(error->code, error->text);
        } else if (const auto* malformed =
                       std::get_if<engine::colyseus::ColyseusRoomConnection::Malformed>(&event)) {
            engine::Debug::LogWarning("[KorvoRoomClient] dropped a malformed frame: " + malformed->reason);
        } else if (const auto* closed =
                       std::get_if<engine::colyseus::ColyseusRoomConnection::Closed>(&event)) {
            closed_ = true;
            inRoom_ = false;
            cause_ = closed->cause;
            reason_ = closed->reason;
            engine::Debug::Log(std::string("[KorvoRoomClient] Disconnected: ") + engine::ToString(cause_) +
                               " (code " + std::to_string(closed->closeCode) + ")");
        }
    }
}

void KorvoRoomClient::Handle(const engine::colyseus::BytesFrame& frame) {
    const std::string& type = frame.type;
    if (type == "j") {
        ApplySnapshot(ReadSnapshot(frame.body));
    } else if (!inRoom_) {
        throw RoomWireError("a message before the snapshot");
    } else if (type == "p") {
        ApplyChange(ReadChange(frame.body));
    } else if (type == "c") {
        KorvoRoomWire::Call call = ReadCall(frame.body);
        if (callHandler_)
            callHandler_({call.sender, call.viewId, std::move(call.name), std::move(call.argument)});
    } else if (type == "ce") {
        ReadCall(frame.body);
        ++echoedCalls_;
    } else if (type == "in") {
        const int actor = ReadMemberJoined(frame.body);
        if (!members_.contains(actor)) {
            members_[actor] = {};
            memberOrder_.push_back(actor);
        }
    } else if (type == "out") {
        const MemberLeft left = ReadMemberLeft(frame.body);
        members_.erase(left.actor);
        std::erase(memberOrder_, left.actor);
        master_ = left.master;
    } else if (type == "o") {
        objects_.push_back(ReadObject(frame.body));
    } else if (type == "x") {
        const int viewId = ReadObjectGone(frame.body);
        std::erase_if(objects_, [viewId](const NetworkObject& object) { return object.viewId == viewId; });
    } else if (type == "open") {
        open_ = ReadOpen(frame.body);
    } else if (type == "t") {
        const auto [token, serverTime] = ReadTimeReply(frame.body);
        const auto sent = timeRequests_.find(token);
        if (sent == timeRequests_.end()) throw RoomWireError("a time reply to no request");
        const std::int64_t roundTrip =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent->second).count();
        timeRequests_.erase(sent);
        // The best round trip so far gives the clock: the reply left half of it ago.
        if (roundTrip <= bestRoundTrip_) {
            bestRoundTrip_ = roundTrip;
            clockOffset_ = static_cast<std::int64_t>(serverTime) + roundTrip / 2 - NowMs();
        }
    } else if (type == "h") {
        ReadHeartbeat(frame.body);
    } else {
        throw RoomWireError("the message type is unknown");
    }
}

void KorvoRoomClient::ApplySnapshot(const Snapshot& snapshot) {
    actor_ = snapshot.actor;
    master_ = snapshot.master;
    open_ = snapshot.open;
    room_.clear();
    members_.clear();
    memberOrder_.clear();
    Merge(room_, snapshot.room, snapshot.master);
    for (const Member& member : snapshot.members) {
        memberOrder_.push_back(member.actor);
        Merge(members_[member.actor], member.table, member.actor);
    }
    objects_ = snapshot.objects;
    inRoom_ = true;
    engine::Debug::Log("[KorvoRoomClient] In room " + roomId_ + ": actor " + std::to_string(actor_) +
                       ", master " + std::to_string(master_));
    RequestTime();
}

void KorvoRoomClient::ApplyChange(const Change& change) {
    if (change.toRoom) {
        Merge(room_, change.table, change.sender);
        return;
    }
    const auto member = members_.find(change.sender);
    if (member != members_.end()) Merge(member->second, change.table, change.sender);
}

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
        if (std::holds_alternative<std::monostate>(decoded)) {
            into.erase(key);
        } else {
            into[key] = std::move(decoded);
        }
    }
}
