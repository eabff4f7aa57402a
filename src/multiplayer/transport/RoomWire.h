#pragma once
// The byte forms this client shares with the room service (server/roomservice/src/wire.js): the
// bodies of the byte messages it sends ("f" frames of operations, "t" time requests) and of those
// it receives (the join snapshot "j", table changes "p", calls "c" and their echoes "ce", members
// in and out, network objects, time replies, heartbeats). Numbers are big-endian.
//
// A value is a kind byte and the serializer's bytes of the value: 0 null (deletes its key), 1 a
// 32-bit integer, 2 a string, 3 an integer array, 4 a byte array, 5 an integer map (a count, then
// key and value of each entry; a key twice does not read), a record code c (65 to 83) one record
// as a byte array, c + 128 an array of them (a count, then each record as a byte array).
// Every reader raises RoomWireError naming what did not read; nothing partial is produced.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "multiplayer/gateway/PropertyTable.h"
#include "multiplayer/serializer/Serializer.h"

namespace KorvoRoomWire {

using Vesko::Serializer::Bytes;

class RoomWireError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class ValueKind : std::uint8_t {
    Null = 0,
    Int = 1,
    String = 2,
    IntArray = 3,
    ByteArray = 4,
    IntMap = 5
};
constexpr std::uint8_t kRecordArrayOffset = 128;

// A value as it travels: the kind and the serializer's bytes after it.
struct RoomValue {
    std::uint8_t kind = 0;
    Bytes bytes;
    bool operator==(const RoomValue&) const = default;
};

RoomValue EncodeValue(const PropertyValue& value);
// The property value of a room value; raises RoomWireError for a kind a property cannot hold or
// bytes that do not read as exactly one value of the kind.
PropertyValue DecodeValue(const RoomValue& value);

// An array of records of one code, and back (each element its own byte array).
template <class T>
RoomValue EncodeRecordArray(std::uint8_t code, const std::vector<T>& records) {
    RoomValue value{static_cast<std::uint8_t>(code + kRecordArrayOffset), {}};
    Vesko::Serializer::Serializer::Serialize(static_cast<std::int32_t>(records.size()), value.bytes);
    for (const T& record : records)
        Vesko::Serializer::Serializer::Serialize(T::Serialize(record), value.bytes);
    return value;
}
// The record byte arrays of an array value of the code; raises RoomWireError otherwise.
std::vector<Bytes> RecordArrayParts(const RoomValue& value, std::uint8_t code);

// The serialized value: [kind][bytes].
Bytes ValueBytes(const RoomValue& value);
RoomValue ValueFromBytes(const Bytes& bytes);

// A table on the wire keeps its entries' order.
using WireTable = std::vector<std::pair<std::string, RoomValue>>;
WireTable EncodeTable(const PropertyTable& table);

enum class CallTarget : std::uint8_t { Others = 0, All = 1, MasterClient = 2 };

// The operations of one frame, in order. An operation larger than one message raises
// RoomWireError naming its key or call, and is not kept.
class FrameWriter {
  public:
    explicit FrameWriter(std::size_t maxBytes) : maxBytes_(maxBytes) {}
    void RoomTable(const WireTable& table);
    void PlayerTable(const WireTable& table);
    void Call(CallTarget target, std::int32_t viewId, const std::string& name, const RoomValue* argument);
    void Instantiate(std::int32_t viewId, const std::string& path);
    void Open(bool open);
    bool Empty() const { return ops_.empty(); }
    // The operations packed into messages of at most maxBytes each, split between operations;
    // the writer is empty afterwards.
    std::vector<Bytes> TakeMessages();

  private:
    void Add(std::string what, Bytes bytes);
    std::size_t maxBytes_;
    std::vector<Bytes> ops_;
};

struct Member {
    std::int32_t actor = 0;
    WireTable table;
};
struct NetworkObject {
    std::int32_t owner = 0;
    std::int32_t viewId = 0;
    std::string path;
};
struct Snapshot {
    std::int32_t actor = 0;
    std::int32_t master = 0;
    std::int32_t time = 0;
    bool open = true;
    std::vector<Member> members;
    WireTable room;
    std::vector<NetworkObject> objects;
};
struct Change {
    bool toRoom = false;
    std::int32_t sender = 0;
    std::int32_t time = 0;
    std::uint32_t sequence = 0;
    WireTable table;
};
struct Call {
    std::int32_t sender = 0;
    std::int32_t time = 0;
    std::uint32_t sequence = 0;
    std::int32_t viewId = 0;
    std::string name;
    // Kind 0 with no bytes when the call has no argument.
    RoomValue argument;
};
struct MemberLeft {
    std::int32_t actor = 0;
    std::int32_t master = 0;
};

Snapshot ReadSnapshot(const Bytes& body);
Change ReadChange(const Bytes& body);
Call ReadCall(const Bytes& body);
MemberLeft ReadMemberLeft(const Bytes& body);
std::int32_t ReadMemberJoined(const Bytes& body);
NetworkObject ReadObject(const Bytes& body);
std::int32_t ReadObjectGone(const Bytes& body);
bool ReadOpen(const Bytes& body);
// A time reply: the request's token and the server time.
std::pair<std::uint32_t, std::int32_t> ReadTimeReply(const Bytes& body);
std::int32_t ReadHeartbeat(const Bytes& body);
Bytes TimeRequest(std::uint32_t token);

}  // namespace KorvoRoomWire
