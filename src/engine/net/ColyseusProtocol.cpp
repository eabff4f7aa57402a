/*
 * Translates between bytes and the messages of a Colyseus room, and reads the JSON answer of a
 * seat reservation. ParseServerFrame picks a layout by the first byte and hands a shared offset to
 * the readers, each of which checks the remaining length and then moves the offset past what it
 * took. Type and error fields use little-endian lengths, whereas msgpack payloads are big-endian,
 * hence two separate readers. Bad frames raise ProtocolError, bad reservations MatchmakeError. The
 * encoders build the client's frames from the same codes.
 */
#include "engine/net/ColyseusProtocol.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"

namespace engine::colyseus {

namespace {

// These codes are the first byte of a frame; the encoders below write the same values that
// ParseServerFrame switches on.
constexpr std::uint8_t kJoinRoom = 10;
constexpr std::uint8_t kError = 11;
constexpr std::uint8_t kLeaveRoom = 12;
constexpr std::uint8_t kRoomData = 13;
constexpr std::uint8_t kRoomDataBytes = 17;
constexpr int kMaxDepth = 32;

// Subtracting after the offset check avoids an offset + count that could wrap around. With 10
// bytes, offset 8 and count 3, only 2 remain and it throws; a count of 0 at the very end passes.
void Need(const Bytes& bytes, std::size_t offset, std::size_t count, const char* what) {
    if (offset > bytes.size() || bytes.size() - offset < count)
        throw ProtocolError(std::string(what) + " needs " + std::to_string(count) + " bytes at offset " +
                            std::to_string(offset));
}

// Count may be at most 8, the width of the result. Bytes 01 02 read as 513 in little-endian order
// and 258 in big-endian order.
std::uint64_t ReadEndian(const Bytes& bytes, std::size_t& offset, std::size_t count, bool little,
                         const char* what) {
    Need(bytes, offset, count, what);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Widened to 64 bits first, since the shift can reach 56.
        const std::uint64_t byte = bytes[offset + i];
        value |= little ? byte << (8 * i) : byte << (8 * (count - 1 - i));
    }
    offset += count;
    return value;
}

std::string ReadText(const Bytes& bytes, std::size_t& offset, std::size_t count, const char* what) {
    Need(bytes, offset, count, what);
    std::string text(reinterpret_cast<const char*>(bytes.data() + offset), count);
    offset += count;
    if (!engine::text::IsValidUtf8(text)) throw ProtocolError(std::string(what) + " is not UTF-8");
    return text;
}

// A type or error field of Colyseus' own encoding: a msgpack string or number head with its
// lengths and numbers little-endian.
std::variant<std::string, std::int64_t> ReadField(const Bytes& bytes, std::size_t& offset, const char* what) {
    Need(bytes, offset, 1, what);
    const std::uint8_t head = bytes[offset++];
    // The low five bits are the length: 0xa5 announces five bytes of text.
    if (head >= 0xa0 && head <= 0xbf) return ReadText(bytes, offset, head & 0x1f, what);
    // The offset is passed by reference, so reading the length has already moved it past the
    // length bytes when ReadText's body runs. Passing it by value would break this.
    if (head == 0xd9) return ReadText(bytes, offset, ReadEndian(bytes, offset, 1, true, what), what);
    if (head == 0xda) return ReadText(bytes, offset, ReadEndian(bytes, offset, 2, true, what), what);
    if (head == 0xdb) return ReadText(bytes, offset, ReadEndian(bytes, offset, 4, true, what), what);
    if (head <= 0x7f) return std::int64_t{head};
    // The head is itself a negative number: 0xff is -1 and 0xe0 is -32.
    if (head >= 0xe0) return std::int64_t{static_cast<std::int8_t>(head)};
    if (head == 0xcc) return static_cast<std::int64_t>(ReadEndian(bytes, offset, 1, true, what));
    if (head == 0xcd) return static_cast<std::int64_t>(ReadEndian(bytes, offset, 2, true, what));
    if (head == 0xce) return static_cast<std::int64_t>(ReadEndian(bytes, offset, 4, true, what));
    // The narrow signed cast restores the sign before widening: byte 0xfb is 251 unsigned and
    // becomes -5.
    if (head == 0xd0) return std::int64_t{static_cast<std::int8_t>(ReadEndian(bytes, offset, 1, true, what))};
    if (head == 0xd1)
        return std::int64_t{static_cast<std::int16_t>(ReadEndian(bytes, offset, 2, true, what))};
    if (head == 0xd2)
        return std::int64_t{static_cast<std::int32_t>(ReadEndian(bytes, offset, 4, true, what))};
    // Reached by containers, floats and 64-bit integers too, which this field encoding does not
    // accept here.
    throw ProtocolError(std::string(what) + " has the unknown head " + std::to_string(head));
}

// Numeric types become decimal text, so type 7 and type "7" look the same to the receiver of the
// frame.
std::string FieldText(const std::variant<std::string, std::int64_t>& field) {
    if (const auto* text = std::get_if<std::string>(&field)) return *text;
    return std::to_string(std::get<std::int64_t>(field));
}

// Declared ahead because arrays and maps read their elements through it, and it in turn calls
// them.
MsgpackValue ReadValue(const Bytes& bytes, std::size_t& offset, int depth);

MsgpackValue ReadArray(const Bytes& bytes, std::size_t& offset, std::uint64_t count, int depth) {
    // Each element takes at least one byte: a larger count cannot be honest.
    if (count > bytes.size() - offset) throw ProtocolError("a msgpack array counts more elements than bytes");
    MsgpackValue::Array array;
    // The check above caps this allocation by the bytes really left in the frame, whatever count
    // was sent.
    array.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i)
        array.push_back(ReadValue(bytes, offset, depth + 1));
    return {std::move(array)};
}

MsgpackValue ReadMap(const Bytes& bytes, std::size_t& offset, std::uint64_t count, int depth) {
    // An entry needs at least a byte for the key and one for the value, so 10 remaining bytes
    // allow at most 5 entries.
    if (count > (bytes.size() - offset) / 2)
        throw ProtocolError("a msgpack map counts more entries than bytes");
    MsgpackValue::Map map;
    map.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Key and value are read in separate statements because both move the offset; as arguments
        // of one call their order would be unspecified. Keys may be of any type, and duplicates
        // are kept.
        MsgpackValue key = ReadValue(bytes, offset, depth + 1);
        MsgpackValue value = ReadValue(bytes, offset, depth + 1);
        map.emplace_back(std::move(key), std::move(value));
    }
    return {std::move(map)};
}

MsgpackValue ReadBinary(const Bytes& bytes, std::size_t& offset, std::size_t count) {
    Need(bytes, offset, count, "msgpack bytes");
    Bytes part(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
    offset += count;
    return {std::move(part)};
}

// The count covers the data only, so the type byte is checked and skipped separately.
MsgpackValue ReadExtension(const Bytes& bytes, std::size_t& offset, std::size_t count) {
    Need(bytes, offset, 1, "msgpack extension type");
    ++offset;
    return ReadBinary(bytes, offset, count);
}

MsgpackValue ReadValue(const Bytes& bytes, std::size_t& offset, int depth) {
    // The outermost value has depth 0, so a value inside 32 containers is still read and one
    // inside 33 throws. The limit bounds the recursion, and with it the stack a frame can use.
    if (depth > kMaxDepth) throw ProtocolError("msgpack nests deeper than 32");
    Need(bytes, offset, 1, "msgpack value");
    const std::uint8_t head = bytes[offset++];
    // Big-endian, as msgpack prescribes, unlike the little-endian numbers in ReadField.
    const auto be = [&](std::size_t count) {
        return ReadEndian(bytes, offset, count, false, "msgpack value");
    };
    if (head <= 0x7f) return {std::int64_t{head}};
    if (head >= 0xe0) return {std::int64_t{static_cast<std::int8_t>(head)}};
    // Short containers keep their count in the low four bits of the head: 0x82 is a map of two
    // entries.
    if (head >= 0x80 && head <= 0x8f) return ReadMap(bytes, offset, head & 0x0f, depth);
    if (head >= 0x90 && head <= 0x9f) return ReadArray(bytes, offset, head & 0x0f, depth);
    if (head >= 0xa0 && head <= 0xbf) return {ReadText(bytes, offset, head & 0x1f, "msgpack string")};
    switch (head) {
        case 0xc0:
            return {};
        case 0xc2:
            return {false};
        case 0xc3:
            return {true};
        case 0xc4:
            return ReadBinary(bytes, offset, be(1));
        case 0xc5:
            return ReadBinary(bytes, offset, be(2));
        case 0xc6:
            return ReadBinary(bytes, offset, be(4));
        case 0xca:
            // The four bytes are reinterpreted as a float, not converted as a number, and then
            // widened without loss.
            return {static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(be(4))))};
        case 0xcb:
            return {std::bit_cast<double>(be(8))};
        case 0xcc:
            return {static_cast<std::int64_t>(be(1))};
        case 0xcd:
            return {static_cast<std::int64_t>(be(2))};
        case 0xce:
            return {static_cast<std::int64_t>(be(4))};
        case 0xcf: {
            const std::uint64_t value = be(8);
            // Values above 9223372036854775807 do not fit the signed type and become a double,
            // which may round them.
            if (value > static_cast<std::uint64_t>(INT64_MAX)) return {static_cast<double>(value)};
            return {static_cast<std::int64_t>(value)};
        }
        case 0xd0:
            return {std::int64_t{static_cast<std::int8_t>(be(1))}};
        case 0xd1:
            return {std::int64_t{static_cast<std::int16_t>(be(2))}};
        case 0xd2:
            return {std::int64_t{static_cast<std::int32_t>(be(4))}};
        case 0xd3:
            return {static_cast<std::int64_t>(be(8))};
        case 0xd9:
            return {ReadText(bytes, offset, be(1), "msgpack string")};
        case 0xda:
            return {ReadText(bytes, offset, be(2), "msgpack string")};
        case 0xdb:
            return {ReadText(bytes, offset, be(4), "msgpack string")};
        case 0xdc:
            return ReadArray(bytes, offset, be(2), depth);
        case 0xdd:
            return ReadArray(bytes, offset, be(4), depth);
        case 0xde:
            return ReadMap(bytes, offset, be(2), depth);
        case 0xdf:
            return ReadMap(bytes, offset, be(4), depth);
        // Extensions (a date, for one) read as their data; their type byte is dropped.
        case 0xd4:
        case 0xd5:
        case 0xd6:
        case 0xd7:
        case 0xd8:
            // The five fixed sizes double with each head: 0xd4 has 1 data byte, 0xd6 has 4 and
            // 0xd8 has 16.
            return ReadExtension(bytes, offset, std::size_t{1} << (head - 0xd4));
        case 0xc7:
            return ReadExtension(bytes, offset, be(1));
        case 0xc8:
            return ReadExtension(bytes, offset, be(2));
        case 0xc9:
            return ReadExtension(bytes, offset, be(4));
        // Only 0xc1 gets here, the one head that msgpack leaves unused.
        default:
            throw ProtocolError("msgpack head " + std::to_string(head) + " is not supported");
    }
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: a space gives
// %20 and é gives %C3%A9.
std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // isalnum requires a value in the unsigned char range; a plain char may be negative for
        // bytes above 0x7f.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        }
    }
    return encoded;
}

// Returns null both when the member is absent and when it is not a string. The pointer refers into
// the JSON object, which must outlive it.
const std::string* TextMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

// A msgpack text of at most 255 bytes (longer ones are cut).
void PutMsgpackText(Bytes& out, std::string_view text) {
    text = text.substr(0, std::min<std::size_t>(text.size(), 255));
    // Lengths below 32 fit in the head: "chat" starts with 0xa4, while 40 bytes start with 0xd9
    // 0x28. A one-byte length has no byte order, so the result suits both type fields and msgpack
    // payloads.
    if (text.size() < 32) {
        out.push_back(static_cast<std::uint8_t>(0xa0 | text.size()));
    } else {
        out.push_back(0xd9);
        out.push_back(static_cast<std::uint8_t>(text.size()));
    }
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

// what() joins code and message, as in "404 : text", while text_ keeps the message alone.
MatchmakeError::MatchmakeError(int code, const std::string& message)
    : std::runtime_error(std::to_string(code) + " : " + message), code_(code), text_(message) {}

// Searches in order and returns the first match, skipping keys that are not text. The result is
// null for a missing key or a value that is no map, and otherwise points into this value.
const MsgpackValue* MsgpackValue::Find(std::string_view key) const {
    const Map* map = AsMap();
    if (!map) return nullptr;
    for (const auto& [entryKey, entryValue] : *map) {
        const std::string* text = entryKey.AsString();
        if (text && *text == key) return &entryValue;
    }
    return nullptr;
}

// Leaves the offset just after the value, so the caller can detect leftover bytes.
MsgpackValue ReadMsgpack(const Bytes& bytes, std::size_t& offset) {
    return ReadValue(bytes, offset, 0);
}

SeatReservation ParseSeatReservation(std::string_view body) {
    // Parsing without exceptions yields a discarded value for bad JSON; it is no object and so
    // ends as malformed below.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_object() && !answer.contains("room")) {
        const auto code = answer.find("code");
        const std::string* error = TextMember(answer, "error");
        if (code != answer.end() && code->is_number_integer() && error) {
            const auto value = code->get<std::int64_t>();
            // Keeps the narrowing to int exact and reserves 0 for failures without a server code.
            // A code outside the range falls through to the malformed error.
            if (value > 0 && value < 100000)
                throw MatchmakeError(static_cast<int>(value), engine::text::Printable(*error));
        }
    }
    const auto malformed = [] { return MatchmakeError(0, "malformed seat reservation"); };
    if (!answer.is_object()) throw malformed();
    const auto room = answer.find("room");
    if (room == answer.end() || !room->is_object()) throw malformed();
    SeatReservation seat;
    const std::string* roomId = TextMember(*room, "roomId");
    const std::string* sessionId = TextMember(answer, "sessionId");
    // Both ids are required and must be non-empty, since SeatUrl builds the address from them.
    if (!roomId || roomId->empty() || !sessionId || sessionId->empty()) throw malformed();
    seat.roomId = *roomId;
    seat.sessionId = *sessionId;
    // The remaining members are optional; when absent or not text, the field keeps its default.
    if (const std::string* processId = TextMember(*room, "processId")) seat.processId = *processId;
    if (const std::string* name = TextMember(*room, "name")) seat.roomName = *name;
    if (const std::string* address = TextMember(*room, "publicAddress")) seat.publicAddress = *address;
    return seat;
}

// An address named in the seat takes precedence over the host the client was configured with. The
// ids are escaped, so a room id "r 2" appears as r%202 in the path.
std::string SeatUrl(const SeatReservation& seat, std::string_view host) {
    const std::string authority = seat.publicAddress.empty() ? std::string(host) : seat.publicAddress;
    return "ws://" + authority + "/" + PercentEncode(seat.processId) + "/" + PercentEncode(seat.roomId) +
           "?sessionId=" + PercentEncode(seat.sessionId);
}

ServerFrame ParseServerFrame(const Bytes& frame) {
    if (frame.empty()) throw ProtocolError("an empty frame");
    // Skips the frame code, which the switch reads directly.
    std::size_t offset = 1;
    switch (frame[0]) {
        case kJoinRoom: {
            JoinFrame join;
            // Each length is a single byte, so token and serializer id hold at most 255 bytes.
            // Anything after the serializer id is left unread.
            const std::size_t tokenLength = ReadEndian(frame, offset, 1, false, "reconnection token");
            join.reconnectionToken = ReadText(frame, offset, tokenLength, "reconnection token");
            const std::size_t serializerLength = ReadEndian(frame, offset, 1, false, "serializer id");
            join.serializerId = ReadText(frame, offset, serializerLength, "serializer id");
            return join;
        }
        case kError: {
            ErrorFrame error;
            const auto code = ReadField(frame, offset, "error code");
            // The code must be numeric, whereas the text may also arrive as a number and is then
            // turned into decimal text.
            if (!std::holds_alternative<std::int64_t>(code))
                throw ProtocolError("the error code is no number");
            error.code = static_cast<int>(std::get<std::int64_t>(code));
            const auto text = ReadField(frame, offset, "error text");
            error.text = FieldText(text);
            return error;
        }
        case kLeaveRoom:
            return LeaveFrame{};
        case kRoomData: {
            DataFrame data;
            data.type = FieldText(ReadField(frame, offset, "message type"));
            // A message may consist of its type alone; value then stays at its default.
            if (offset < frame.size()) {
                data.value = ReadMsgpack(frame, offset);
                // The payload must be exactly one msgpack value, so a second value or stray bytes
                // reject the frame.
                if (offset != frame.size()) throw ProtocolError("bytes after the msgpack value");
            }
            return data;
        }
        case kRoomDataBytes: {
            BytesFrame data;
            data.type = FieldText(ReadField(frame, offset, "message type"));
            // The body has no length of its own: it is everything after the type, possibly
            // nothing.
            data.body.assign(frame.begin() + static_cast<std::ptrdiff_t>(offset), frame.end());
            return data;
        }
        default:
            throw ProtocolError("unknown frame code " + std::to_string(frame[0]));
    }
}

Bytes JoinAcknowledgement() {
    return {kJoinRoom};
}

Bytes LeaveFrameBytes() {
    return {kLeaveRoom};
}

// Type "hi" with body 01 02 becomes 17, 0xa2, 'h', 'i', 01, 02. The body must come last because
// nothing marks where it ends.
Bytes EncodeBytesMessage(std::string_view type, const Bytes& body) {
    Bytes message{kRoomDataBytes};
    PutMsgpackText(message, type);
    message.insert(message.end(), body.begin(), body.end());
    return message;
}

// The payload is appended as given, so the caller must supply a complete msgpack value, such as
// one from MsgpackTextMap.
Bytes EncodeDataMessage(std::string_view type, const Bytes& msgpackPayload) {
    Bytes message{kRoomData};
    PutMsgpackText(message, type);
    message.insert(message.end(), msgpackPayload.begin(), msgpackPayload.end());
    return message;
}

Bytes MsgpackTextMap(const std::vector<std::pair<std::string, std::string>>& entries) {
    Bytes out;
    // The one-byte map head has four bits for the count, so entries after the fifteenth are left
    // out. Two entries give the head 0x82, followed by key, value, key, value.
    const std::size_t count = std::min<std::size_t>(entries.size(), 15);
    out.push_back(static_cast<std::uint8_t>(0x80 | count));
    for (std::size_t i = 0; i < count; ++i) {
        PutMsgpackText(out, entries[i].first);
        PutMsgpackText(out, entries[i].second);
    }
    return out;
}

}  // namespace engine::colyseus
