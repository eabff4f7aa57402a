/*
 * Reserves seats in rooms over HTTP and turns a room socket's raw events into typed ones. Both
 * ways of reserving build their request in SeatRequest and read the answer in SeatOf, so they fail
 * alike. SocketUrl then gives the address for Open, after which the caller must keep calling Poll:
 * it answers the join frame and sets the joined and closed flags that decide whether messages are
 * sent.
 */
#include "engine/net/ColyseusClient.h"

#include <utility>

#include "engine/http/HttpRequest.h"

namespace engine::colyseus {

namespace {

constexpr std::chrono::milliseconds kMatchmakeTimeout{15'000};

}  // namespace

ColyseusClient::ColyseusClient(std::string endpoint) : endpoint_(std::move(endpoint)) {
    while (!endpoint_.empty() && endpoint_.back() == '/')
        endpoint_.pop_back();
    const std::size_t scheme = endpoint_.find("://");
    // The 3 skips the "://" itself; without a scheme the whole endpoint serves as the host.
    host_ = scheme == std::string::npos ? endpoint_ : endpoint_.substr(scheme + 3);
}

HttpRequest ColyseusClient::SeatRequest(const std::string& method, const std::string& roomName,
                                        const nlohmann::json& options, const std::string& bearerToken) const {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = endpoint_ + "/matchmake/" + method + "/" + roomName;
    request.SetHeader("Content-Type", "application/json");
    if (!bearerToken.empty()) request.SetHeader("Authorization", "Bearer " + bearerToken);
    // dump() throws if a string in options is not valid UTF-8. In ReserveSeat that exception
    // leaves the call itself and does not reach the callback.
    request.body = options.dump();
    request.totalTimeout = kMatchmakeTimeout;
    request.maxBodyBytes = 64u << 10;
    return request;
}

namespace {

// Turns both kinds of failure into MatchmakeError: a failed request gets code 0 here, and a
// refusal or unusable body is thrown by the parser.
SeatReservation SeatOf(const HttpResponse& response) {
    if (!response.Succeeded()) throw MatchmakeError(0, "the room service did not answer: " + response.error);
    return ParseSeatReservation(response.body);
}

}  // namespace

// Parameters are taken by value so that the coroutine frame owns them for as long as it runs.
Task<SeatReservation> ColyseusClient::ReserveSeatAsync(std::string method, std::string roomName,
                                                       nlohmann::json options, std::string bearerToken,
                                                       CancellationToken token) {
    const HttpResponse response =
        co_await http_.SendAsync(SeatRequest(method, roomName, options, bearerToken), token);
    co_return SeatOf(response);
}

RequestId ColyseusClient::ReserveSeat(std::string method, std::string roomName, const nlohmann::json& options,
                                      const std::string& bearerToken, SeatCallback onDone) {
    return http_.Send(SeatRequest(method, roomName, options, bearerToken),
                      [onDone = std::move(onDone)](const HttpResponse& response) {
                          try {
                              // The seat is a local and the error a caught exception, so the
                              // callback must copy what it wants to keep after returning. Exactly
                              // one of its pointers is non-null.
                              const SeatReservation seat = SeatOf(response);
                              onDone(&seat, nullptr);
                          } catch (const MatchmakeError& error) {
                              onDone(nullptr, &error);
                          }
                      });
}

std::string ColyseusClient::SocketUrl(const SeatReservation& seat) const {
    return SeatUrl(seat, host_);
}

// Neither flag is reset here, so an object that has joined or closed cannot start afresh; use a
// new one for another connection.
void ColyseusRoomConnection::Open(const std::string& url, WebSocketOptions options) {
    socket_->Connect(url, options);
}

std::vector<ColyseusRoomConnection::Event> ColyseusRoomConnection::Poll() {
    std::vector<Event> events;
    for (WebSocketEvent& event : socket_->TakeEvents()) {
        // Nothing is reported after Closed, even if more events were queued.
        if (closed_) break;
        if (event.kind == WebSocketEvent::Kind::Closed) {
            closed_ = true;
            events.emplace_back(Closed{event.cause, event.closeCode, std::move(event.reason)});
            continue;
        }
        if (event.kind != WebSocketEvent::Kind::Message) continue;
        try {
            ServerFrame frame = ParseServerFrame(event.data);
            if (std::holds_alternative<JoinFrame>(frame)) {
                // The throw lands in the catch below, so a repeated join is reported as Malformed
                // and not acknowledged again.
                if (joined_) throw ProtocolError("a second join frame");
                joined_ = true;
                // The acknowledgement is sent before the caller can see Joined, so it precedes any
                // message sent in response.
                socket_->Send(JoinAcknowledgement());
                events.emplace_back(Joined{});
            } else if (auto* error = std::get_if<ErrorFrame>(&frame)) {
                // Tested before joined_, so an error arriving instead of the join still reaches
                // the caller.
                events.emplace_back(std::move(*error));
            } else if (!joined_) {
                // A leave frame after the join matches no branch and yields no event.
                throw ProtocolError("a message before the join frame");
            } else if (auto* bytes = std::get_if<BytesFrame>(&frame)) {
                events.emplace_back(std::move(*bytes));
            } else if (auto* data = std::get_if<DataFrame>(&frame)) {
                events.emplace_back(std::move(*data));
            }
        } catch (const ProtocolError& error) {
            // One bad frame does not end the loop; later events are still handled.
            events.emplace_back(Malformed{error.what()});
        }
    }
    return events;
}

void ColyseusRoomConnection::Send(std::string_view type, const Bytes& body) {
    if (IsJoined()) socket_->Send(EncodeBytesMessage(type, body));
}

void ColyseusRoomConnection::SendData(std::string_view type, const Bytes& msgpackPayload) {
    if (IsJoined()) socket_->Send(EncodeDataMessage(type, msgpackPayload));
}

void ColyseusRoomConnection::Leave() {
    if (IsJoined()) socket_->Send(LeaveFrameBytes());
}

// 1000 is the WebSocket code for normal closure. closed_ stays false until Poll receives the
// socket's Closed event.
void ColyseusRoomConnection::Close() {
    socket_->Close(1000);
}

}  // namespace engine::colyseus
