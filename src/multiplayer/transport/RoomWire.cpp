/*
 * Translates between property values, their tagged byte form and the room messages. EncodeValue
 * and DecodeValue handle one value as a kind byte plus serializer bytes. The Read functions walk a
 * received body with Reader and must end exactly at its last byte; tables they return hold values
 * still undecoded, so a caller can refuse one entry and keep the others. FrameWriter queues
 * outgoing operations, and TakeMessages packs them into messages within its limit. The
 * serializer's read errors and the record errors are rethrown as RoomWireError.
 */
#include "multiplayer/transport/RoomWire.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/text/Utf8.h"
#include "multiplayer/records/RoomRecords.h"
#include "multiplayer/serializer/NetworkRecordError.h"

namespace KorvoRoomWire {

namespace {

using Vesko::Serializer::Serializer;

constexpr std::uint8_t kMatchingInfoCode = 65;
constexpr std::uint8_t kRoomStatusCode = 66;
constexpr std::uint8_t kPlayerSlotCode = 69;

// First byte of an operation written by FrameWriter. The numbers are part of the wire format, so
// they cannot be changed on this side alone.
enum class Operation : std::uint8_t { RoomTable = 1, PlayerTable = 2, Call = 3, Instantiate = 4, Open = 5 };

// Forward-only cursor over a received body. It keeps a reference, so the bytes must outlive it.
// Reads go through Need before the offset moves, and a short body throws with the field's name and
// offset.
class Reader {
  public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
    void Need(std::size_t count, const char* what) const {
        // offset_ never passes the size, so this subtraction cannot wrap, while offset_ + count
        // could where std::size_t has 32 bits and a sent length is near its maximum.
        if (bytes_.size() - offset_ < count)
            throw RoomWireError(std::string(what) + " needs " + std::to_string(count) + " bytes at offset " +
                                std::to_string(offset_));
    }
    // Most significant byte first: the bytes 01 02 read as 1 * 256 + 2 = 258. More than 8 bytes
    // would push the first ones out of the value.
    std::uint64_t Number(std::size_t count, const char* what) {
        Need(count, what);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value = (value << 8) | bytes_[offset_ + i];
        offset_ += count;
        return value;
    }
    std::uint8_t U8(const char* what) { return static_cast<std::uint8_t>(Number(1, what)); }
    std::uint16_t U16(const char* what) { return static_cast<std::uint16_t>(Number(2, what)); }
    std::uint32_t U32(const char* what) { return static_cast<std::uint32_t>(Number(4, what)); }
    // Takes the same 32 bits as two's complement, so FF FF FF FF reads as -1.
    std::int32_t I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }
    Bytes Take(std::size_t count, const char* what) {
        Need(count, what);
        Bytes part(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(offset_ + count));
        offset_ += count;
        return part;
    }
    // One length byte, then that many bytes of UTF-8; length 0 is a valid empty text.
    std::string Text(const char* what) {
        const std::size_t length = U8(what);
        const Bytes raw = Take(length, what);
        std::string text(raw.begin(), raw.end());
        if (!engine::text::IsValidUtf8(text)) throw RoomWireError(std::string(what) + " is not UTF-8");
        return text;
    }
    // Values are only cut out here, not decoded, so a kind this client does not know passes until
    // DecodeValue. A repeated key is not refused either: both entries stay, in the order sent.
    WireTable Table() {
        const std::size_t count = U16("table count");
        WireTable table;
        for (std::size_t i = 0; i < count; ++i) {
            std::string key = Text("table key");
            // The length includes the kind byte: a null value has length 1, an integer 1 + 4 = 5,
            // and 0 cannot occur.
            const std::size_t length = U32("table value");
            if (length < 1) throw RoomWireError("the value of \"" + key + "\" has no kind byte");
            table.emplace_back(std::move(key), ValueFromBytes(Take(length, "table value")));
        }
        return table;
    }
    // Leftover bytes are an error, so a message that gains a field at its end is refused until its
    // Read function takes that field too.
    void End(const char* what) const {
        if (offset_ != bytes_.size()) throw RoomWireError(std::string("bytes after the ") + what);
    }

  private:
    const Bytes& bytes_;
    std::size_t offset_ = 0;
};

// Counterpart of Reader::Number: 258 with count 2 gives the bytes 01 02. Bits above count bytes
// are dropped, so count must be wide enough for the value.
void Put(Bytes& out, std::uint64_t value, std::size_t count) {
    for (std::size_t i = count; i-- > 0;)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The length has to fit one byte and counts bytes, not characters. A longer text throws before
// anything is appended to out.
void PutText(Bytes& out, const std::string& text) {
    if (text.size() > 255) throw RoomWireError("\"" + text.substr(0, 32) + "...\" is longer than 255 bytes");
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void PutTable(Bytes& out, const WireTable& table) {
    Put(out, table.size(), 2);
    for (const auto& [key, value] : table) {
        PutText(out, key);
        // Plus one for the kind byte, as Reader::Table expects.
        Put(out, value.bytes.size() + 1, 4);
        out.push_back(value.kind);
        out.insert(out.end(), value.bytes.begin(), value.bytes.end());
    }
}

// Reads exactly one value with read; the bytes must be used up.
template <class F>
auto Exactly(const Bytes& bytes, const char* what, F read) {
    // read moves offset through its reference, and a value is accepted only if that ends at the
    // last byte. Both foreign error types are converted with the value's description in front, so
    // callers need to handle only one.
    int offset = 0;
    try {
        auto value = read(bytes, offset);
        if (offset != static_cast<int>(bytes.size()))
            throw RoomWireError(std::string(what) + " has bytes after it");
        return value;
    } catch (const Vesko::Serializer::SerializerReadError& error) {
        throw RoomWireError(std::string(what) + ": " + error.what());
    } catch (const NetworkRecordError& error) {
        throw RoomWireError(std::string(what) + ": " + error.what());
    }
}

// Undoes Single: the payload is a byte array holding the record, so it is unwrapped first and
// parsed second. Exactly covers just the unwrapping, which is why errors from parsing the record
// are converted again here.
template <class T>
T ReadSingleRecord(const RoomValue& value) {
    const Bytes record = Exactly(value.bytes, T::RecordName, [](const Bytes& b, int& o) {
        return Serializer::DeserializeByteArray(b, o);
    });
    try {
        return T::Deserialize(record);
    } catch (const NetworkRecordError& error) {
        throw RoomWireError(error.what());
    } catch (const Vesko::Serializer::SerializerReadError& error) {
        throw RoomWireError(std::string(T::RecordName) + ": " + error.what());
    }
}

PropertyIntMap ReadIntMap(const Bytes& bytes, int& offset) {
    // The count comes from a peer and is held against the bytes left before the loop runs: 20
    // bytes have room for 2 entries, so a count of 3 throws. A count of zero or less gives an
    // empty map.
    const std::int32_t count = Serializer::DeserializeInt(bytes, offset);
    // Each entry takes 8 bytes.
    if (count > 0 && static_cast<std::size_t>(count) > (bytes.size() - static_cast<std::size_t>(offset)) / 8)
        throw RoomWireError("an integer map counts more entries than bytes");
    PropertyIntMap map;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t key = Serializer::DeserializeInt(bytes, offset);
        const std::int32_t entry = Serializer::DeserializeInt(bytes, offset);
        // The map is a sequence of pairs that would accept a repeated key, so each new key is
        // compared with those already read.
        if (std::any_of(map.begin(), map.end(), [key](const auto& e) { return e.first == key; }))
            throw RoomWireError("an integer map holds the key " + std::to_string(key) + " twice");
        map.emplace_back(key, entry);
    }
    return map;
}

// Wraps the serialized record in a byte array, the form ReadSingleRecord unwraps, with the
// record's code as the kind.
template <class T>
RoomValue Single(std::uint8_t code, const T& record) {
    RoomValue value{code, {}};
    Serializer::Serialize(T::Serialize(record), value.bytes);
    return value;
}

}  // namespace

// The branch is picked at compile time from the type held. The last one takes whatever type is
// left, the player slot array, so a new alternative in PropertyValue needs its own branch before
// it and a case in DecodeValue.
RoomValue EncodeValue(const PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> RoomValue {
            using V = std::decay_t<decltype(v)>;
            RoomValue out;
            if constexpr (std::is_same_v<V, std::monostate>) {
                out.kind = static_cast<std::uint8_t>(ValueKind::Null);
            } else if constexpr (std::is_same_v<V, std::int32_t>) {
                out.kind = static_cast<std::uint8_t>(ValueKind::Int);
                Serializer::Serialize(v, out.bytes);
            } else if constexpr (std::is_same_v<V, std::string>) {
                out.kind = static_cast<std::uint8_t>(ValueKind::String);
                Serializer::Serialize(v, out.bytes);
            } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) {
                out.kind = static_cast<std::uint8_t>(ValueKind::IntArray);
                Serializer::Serialize(v, out.bytes);
            } else if constexpr (std::is_same_v<V, PropertyIntMap>) {
                out.kind = static_cast<std::uint8_t>(ValueKind::IntMap);
                // Count first, then key and value in turn, the layout ReadIntMap reads: two
                // entries take 4 + 2 * 8 = 20 bytes.
                Serializer::Serialize(static_cast<std::int32_t>(v.size()), out.bytes);
                for (const auto& [key, entry] : v) {
                    Serializer::Serialize(key, out.bytes);
                    Serializer::Serialize(entry, out.bytes);
                }
            } else if constexpr (std::is_same_v<V, MatchingInfoNetworkObject>) {
                out = Single(kMatchingInfoCode, v);
            } else if constexpr (std::is_same_v<V, RoomStatusNetworkObject>) {
                out = Single(kRoomStatusCode, v);
            } else {
                out = EncodeRecordArray(kPlayerSlotCode, v);
            }
            return out;
        },
        value);
}

// Inverse of EncodeValue for bytes that may come from a peer: the payload must match its kind
// exactly, and a kind without a case throws instead of becoming a null value.
PropertyValue DecodeValue(const RoomValue& value) {
    switch (value.kind) {
        case static_cast<std::uint8_t>(ValueKind::Null):
            if (!value.bytes.empty()) throw RoomWireError("a null value has bytes");
            return std::monostate{};
        case static_cast<std::uint8_t>(ValueKind::Int):
            return Exactly(value.bytes, "an integer",
                           [](const Bytes& b, int& o) { return Serializer::DeserializeInt(b, o); });
        case static_cast<std::uint8_t>(ValueKind::String):
            return Exactly(value.bytes, "a string", [](const Bytes& b, int& o) {
                std::string text = Serializer::DeserializeString(b, o);
                if (!engine::text::IsValidUtf8(text)) throw RoomWireError("a string is not UTF-8");
                return text;
            });
        case static_cast<std::uint8_t>(ValueKind::IntArray):
            return Exactly(value.bytes, "an integer array",
                           [](const Bytes& b, int& o) { return Serializer::DeserializeIntArray(b, o); });
        case static_cast<std::uint8_t>(ValueKind::IntMap):
            return Exactly(value.bytes, "an integer map", ReadIntMap);
        case kMatchingInfoCode:
            return ReadSingleRecord<MatchingInfoNetworkObject>(value);
        case kRoomStatusCode:
            return ReadSingleRecord<RoomStatusNetworkObject>(value);
        // Player slots are accepted only as an array, whose kind is the record code plus
        // kRecordArrayOffset. A part that fails to parse refuses the whole array, so slots are not
        // silently missing or shifted.
        case kPlayerSlotCode + kRecordArrayOffset: {
            PlayerSlotArray slots;
            for (const Bytes& part : RecordArrayParts(value, kPlayerSlotCode)) {
                try {
                    slots.push_back(InitialPlayerParamNetworkObject::Deserialize(part));
                } catch (const NetworkRecordError& error) {
                    throw RoomWireError(error.what());
                } catch (const Vesko::Serializer::SerializerReadError& error) {
                    throw RoomWireError(std::string("InitialPlayerParamNetworkObject: ") + error.what());
                }
            }
            return slots;
        }
        default:
            throw RoomWireError("kind " + std::to_string(value.kind) + " is no property value");
    }
}

// Splits the array without parsing the records; the caller deserializes each part. With 10 bytes
// left after the count at most 10 / 4 = 2 parts can fit, so a count of 3 is refused before the
// loop. Zero or less gives no parts.
std::vector<Bytes> RecordArrayParts(const RoomValue& value, std::uint8_t code) {
    if (value.kind != code + kRecordArrayOffset)
        throw RoomWireError("kind " + std::to_string(value.kind) + " is not an array of records " +
                            std::to_string(code));
    return Exactly(value.bytes, "a record array", [](const Bytes& b, int& o) {
        const std::int32_t count = Serializer::DeserializeInt(b, o);
        // Each part takes at least its 4-byte count.
        if (count > 0 && static_cast<std::size_t>(count) > (b.size() - static_cast<std::size_t>(o)) / 4)
            throw RoomWireError("a record array counts more records than bytes");
        std::vector<Bytes> parts;
        for (std::int32_t i = 0; i < count; ++i)
            parts.push_back(Serializer::DeserializeByteArray(b, o));
        return parts;
    });
}

// GCC 12 at -O3 reads the copy after the kind byte as out of bounds, depending on what was
// inlined beside it (a known false positive of its vector analysis).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
Bytes ValueBytes(const RoomValue& value) {
    // The kind byte takes index 0 and the payload follows, so 3 payload bytes give 4 in all.
    // ValueFromBytes undoes this.
    Bytes bytes(value.bytes.size() + 1);
    bytes[0] = value.kind;
    std::copy(value.bytes.begin(), value.bytes.end(), bytes.begin() + 1);
    return bytes;
}
#pragma GCC diagnostic pop

// Needs at least the kind byte; one byte alone gives an empty payload. Whether the kind is known
// is left to DecodeValue.
RoomValue ValueFromBytes(const Bytes& bytes) {
    if (bytes.empty()) throw RoomWireError("a value has no kind byte");
    return {bytes[0], Bytes(bytes.begin() + 1, bytes.end())};
}

// Entries keep the table's iteration order. Key lengths are not checked here but in PutText, when
// the table is written.
WireTable EncodeTable(const PropertyTable& table) {
    WireTable wire;
    for (const auto& [key, value] : table)
        wire.emplace_back(key, EncodeValue(value));
    return wire;
}

// An operation is never split over messages, so each one must fit the limit by itself; exactly
// maxBytes_ still passes. A refused one is not queued, and those queued earlier stay. The text in
// what serves only the error.
void FrameWriter::Add(std::string what, Bytes bytes) {
    if (bytes.size() > maxBytes_)
        throw RoomWireError(what + " takes " + std::to_string(bytes.size()) + " bytes, over the " +
                            std::to_string(maxBytes_) + " of one message");
    ops_.push_back(std::move(bytes));
}

// Writes one operation per entry, so TakeMessages can split a big table between keys and an error
// can name the key. The key "ab" with an integer takes 1 + 2 + 1 + 2 + 4 + 5 = 15 bytes:
// operation, count, key length, key, value length, kind and number. If an entry throws, the
// entries before it are already queued.
void FrameWriter::RoomTable(const WireTable& table) {
    for (const auto& entry : table) {
        Bytes bytes{static_cast<std::uint8_t>(Operation::RoomTable)};
        PutTable(bytes, {entry});
        Add("room property \"" + entry.first + "\"", std::move(bytes));
    }
}

// Same layout and splitting as RoomTable; only the operation byte tells the two apart.
void FrameWriter::PlayerTable(const WireTable& table) {
    for (const auto& entry : table) {
        Bytes bytes{static_cast<std::uint8_t>(Operation::PlayerTable)};
        PutTable(bytes, {entry});
        Add("player property \"" + entry.first + "\"", std::move(bytes));
    }
}

void FrameWriter::Call(CallTarget target, std::int32_t viewId, const std::string& name,
                       const RoomValue* argument) {
    Bytes bytes{static_cast<std::uint8_t>(Operation::Call), static_cast<std::uint8_t>(target)};
    Put(bytes, static_cast<std::uint32_t>(viewId), 4);
    PutText(bytes, name);
    // No argument is written as length 0, while a null value as argument has length 1 for its kind
    // byte. The two therefore stay distinct, and ReadCall relies on the same rule.
    if (argument) {
        Put(bytes, argument->bytes.size() + 1, 4);
        bytes.push_back(argument->kind);
        bytes.insert(bytes.end(), argument->bytes.begin(), argument->bytes.end());
    } else {
        Put(bytes, 0, 4);
    }
    Add("call \"" + name + "\"", std::move(bytes));
}

// The path goes through PutText, so one over 255 bytes throws and queues nothing.
void FrameWriter::Instantiate(std::int32_t viewId, const std::string& path) {
    Bytes bytes{static_cast<std::uint8_t>(Operation::Instantiate)};
    Put(bytes, static_cast<std::uint32_t>(viewId), 4);
    PutText(bytes, path);
    Add("object \"" + path + "\"", std::move(bytes));
}

void FrameWriter::Open(bool open) {
    Add("the open flag", {static_cast<std::uint8_t>(Operation::Open), static_cast<std::uint8_t>(open)});
}

// Packs operations greedily in the order they were added. With a limit of 100, operations of 60,
// 30 and 20 bytes become messages of 90 and 20.
std::vector<Bytes> FrameWriter::TakeMessages() {
    std::vector<Bytes> messages;
    Bytes current;
    // The exchange empties the queue, so a second call without new operations returns no messages.
    // The old queue lives on as the loop's range until the loop ends.
    for (const Bytes& op : std::exchange(ops_, {})) {
        // current cannot be empty when this is true, because Add has kept each single operation
        // within the limit; no empty message is produced.
        if (current.size() + op.size() > maxBytes_) messages.push_back(std::exchange(current, {}));
        current.insert(current.end(), op.begin(), op.end());
    }
    if (!current.empty()) messages.push_back(std::move(current));
    return messages;
}

// The order of the reads is the wire layout, so fields cannot be moved without changing the sender
// too.
Snapshot ReadSnapshot(const Bytes& body) {
    Reader r(body);
    Snapshot s;
    s.actor = r.I32("actor");
    s.master = r.I32("master");
    s.time = r.I32("time");
    s.open = r.U8("open flag") != 0;
    // The count needs no check of its own: nothing is reserved from it, and a count too high
    // throws as soon as the bytes run out.
    const std::size_t members = r.U16("member count");
    for (std::size_t i = 0; i < members; ++i) {
        Member member;
        member.actor = r.I32("member actor");
        member.table = r.Table();
        s.members.push_back(std::move(member));
    }
    s.room = r.Table();
    const std::size_t objects = r.U16("object count");
    for (std::size_t i = 0; i < objects; ++i) {
        NetworkObject object;
        object.owner = r.I32("object owner");
        object.viewId = r.I32("object view");
        object.path = r.Text("object path");
        s.objects.push_back(std::move(object));
    }
    r.End("snapshot");
    return s;
}

Change ReadChange(const Bytes& body) {
    Reader r(body);
    Change c;
    const std::uint8_t scope = r.U8("scope");
    // Without this check an unknown scope would pass as 2, since only 1 sets toRoom.
    if (scope != 1 && scope != 2) throw RoomWireError("scope " + std::to_string(scope) + " is unknown");
    c.toRoom = scope == 1;
    c.sender = r.I32("sender");
    c.time = r.I32("time");
    c.sequence = r.U32("sequence");
    c.table = r.Table();
    r.End("change");
    return c;
}

Call ReadCall(const Bytes& body) {
    Reader r(body);
    Call c;
    c.sender = r.I32("sender");
    c.time = r.I32("time");
    c.sequence = r.U32("sequence");
    c.viewId = r.I32("view");
    c.name = r.Text("call name");
    // Length 0 leaves the argument unset. Otherwise the first byte is the kind, and the rest stays
    // undecoded for the caller.
    const std::size_t length = r.U32("argument");
    if (length > 0) c.argument = ValueFromBytes(r.Take(length, "argument"));
    r.End("call");
    return c;
}

MemberLeft ReadMemberLeft(const Bytes& body) {
    Reader r(body);
    // The braces guarantee evaluation from left to right, so the actor is read before the master;
    // as arguments in parentheses the two reads could swap.
    MemberLeft left{r.I32("actor"), r.I32("master")};
    // The time is not returned, but its 4 bytes must be stepped over or End would throw.
    // ReadMemberJoined does the same.
    r.I32("time");
    r.End("member left");
    return left;
}

std::int32_t ReadMemberJoined(const Bytes& body) {
    Reader r(body);
    const std::int32_t actor = r.I32("actor");
    r.I32("time");
    r.End("member joined");
    return actor;
}

// Reads the same three fields in the same order as one object of a snapshot, so a change to that
// layout belongs in both places.
NetworkObject ReadObject(const Bytes& body) {
    Reader r(body);
    NetworkObject object;
    object.owner = r.I32("object owner");
    object.viewId = r.I32("object view");
    object.path = r.Text("object path");
    r.End("object");
    return object;
}

std::int32_t ReadObjectGone(const Bytes& body) {
    Reader r(body);
    const std::int32_t view = r.I32("object view");
    r.End("object gone");
    return view;
}

// Any byte other than 0 counts as open, as in ReadSnapshot.
bool ReadOpen(const Bytes& body) {
    Reader r(body);
    const std::uint8_t open = r.U8("open flag");
    r.End("open flag");
    return open != 0;
}

// Returns the token with the time so the caller can pair the reply with its TimeRequest and
// measure that round trip.
std::pair<std::uint32_t, std::int32_t> ReadTimeReply(const Bytes& body) {
    Reader r(body);
    const std::uint32_t token = r.U32("time token");
    const std::int32_t time = r.I32("server time");
    r.End("time reply");
    return {token, time};
}

// The time is a signed 32-bit number and may be negative; no range is enforced here.
std::int32_t ReadHeartbeat(const Bytes& body) {
    Reader r(body);
    const std::int32_t time = r.I32("heartbeat time");
    r.End("heartbeat");
    return time;
}

// Just the 4 token bytes, without an operation byte, so it is not an operation to mix into
// FrameWriter's messages. Token 1 gives 00 00 00 01.
Bytes TimeRequest(std::uint32_t token) {
    Bytes bytes;
    Put(bytes, token, 4);
    return bytes;
}

}  // namespace KorvoRoomWire
