#pragma once
// Colyseus 0.16's wire protocol as its rooms speak it, read and written without any state.
//
// Matchmaking: POST /matchmake/{create|joinById|joinOrCreate}/{room} with the options as JSON
// answers {room: {roomId, processId, ...[, publicAddress]}, sessionId} or {code, error}. The seat is
// taken at ws://<publicAddress|host>/<processId>/<roomId>?sessionId=... within 15 s.
//
// Room frames (one WebSocket message each): the server's first is [10][len][reconnection
// token][len][serializer id] (the client answers [10]); [17][type][bytes] carries bytes both ways,
// [13][type][msgpack] a msgpack value from the server, [11][code][text] an error, and [12] from
// the client leaves. A type is a string or number of Colyseus' own encoding: msgpack heads with
// little-endian lengths and numbers.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::colyseus {

using Bytes = std::vector<std::uint8_t>;

// A frame or answer that does not have its form; the text names what was wrong.
class ProtocolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A matchmaking failure: the server's code and text, or code 0 for an answer that is no seat.
class MatchmakeError : public std::runtime_error {
  public:
    MatchmakeError(int code, const std::string& message);
    int Code() const { return code_; }
    const std::string& Text() const { return text_; }

  private:
    int code_;
    std::string text_;
};

struct SeatReservation {
    std::string roomId;
    std::string processId;
    std::string roomName;
    std::string publicAddress;
    std::string sessionId;
};

// The seat of a matchmaking answer; its {code, error} form raises MatchmakeError with them, any
// other answer (not JSON, no roomId or sessionId) MatchmakeError(0, "malformed seat reservation").
SeatReservation ParseSeatReservation(std::string_view body);
// ws://<publicAddress or host>/<processId>/<roomId>?sessionId=<sessionId>; the ids percent-encoded.
std::string SeatUrl(const SeatReservation& seat, std::string_view host);

// A msgpack value as the lobby sends it. Maps keep their keys' order of arrival.
struct MsgpackValue {
    using Array = std::vector<MsgpackValue>;
    using Map = std::vector<std::pair<MsgpackValue, MsgpackValue>>;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Bytes, Array, Map> value;

    bool IsNil() const { return std::holds_alternative<std::monostate>(value); }
    const std::string* AsString() const { return std::get_if<std::string>(&value); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&value); }
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    const Map* AsMap() const { return std::get_if<Map>(&value); }
    // The value of a string key of a map; null when absent or not a map.
    const MsgpackValue* Find(std::string_view key) const;
};

// One msgpack value at offset (big-endian, as msgpack is); raises ProtocolError past the end, for
// an unknown head, a count above the bytes left or a nesting deeper than 32.
MsgpackValue ReadMsgpack(const Bytes& bytes, std::size_t& offset);

struct JoinFrame {
    std::string reconnectionToken;
    std::string serializerId;
};
struct ErrorFrame {
    int code = 0;
    std::string text;
};
struct LeaveFrame {};
struct DataFrame {
    std::string type;
    MsgpackValue value;
};
struct BytesFrame {
    std::string type;
    Bytes body;
};
using ServerFrame = std::variant<JoinFrame, ErrorFrame, LeaveFrame, DataFrame, BytesFrame>;

// One server frame; raises ProtocolError for anything else. Numeric message types read as their
// decimal text.
ServerFrame ParseServerFrame(const Bytes& frame);

Bytes JoinAcknowledgement();
Bytes LeaveFrameBytes();
// [17][type][body]
Bytes EncodeBytesMessage(std::string_view type, const Bytes& body);
// [13][type][msgpack payload]
Bytes EncodeDataMessage(std::string_view type, const Bytes& msgpackPayload);
// The msgpack form of a map of text keys to text values, in the order given.
Bytes MsgpackTextMap(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace engine::colyseus
