/*
 * Converts a room stamp between its record and the byte array argument of a room call. Reading
 * takes off two layers, the counted array and then the record inside it, and checks each before
 * using it. Writing puts the same layers on in reverse and checks no ranges.
 */
#include "multiplayer/records/RoomStampRecord.h"

#include "masterdata/definitions/InGameStampDefs.h"
#include "multiplayer/serializer/Serializer.h"

namespace {

constexpr std::size_t kRecordBytes = 8;
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 4;

}  // namespace

RoomStampRead ReadRoomStamp(const KorvoRoomWire::RoomValue& argument) {
    using Vesko::Serializer::Serializer;
    if (argument.kind != static_cast<std::uint8_t>(KorvoRoomWire::ValueKind::ByteArray))
        return {std::nullopt, "not a byte array"};
    Vesko::Serializer::Bytes record;
    int offset = 0;
    try {
        record = Serializer::DeserializeByteArray(argument.bytes, offset);
    } catch (const Vesko::Serializer::SerializerReadError&) {
        return {std::nullopt, "not a byte array"};
    }
    // A well-formed argument is 12 bytes, the count 8 in 4 bytes and then the record, so offset
    // must end at 12.
    if (offset != static_cast<int>(argument.bytes.size())) return {std::nullopt, "bytes after the array"};
    // Checked ahead of Deserialize, which raises NetworkRecordError on a shorter record and
    // ignores bytes past the eighth.
    if (record.size() != kRecordBytes) return {std::nullopt, "not 8 bytes"};
    const RoomStampNetworkObject stamp = RoomStampNetworkObject::Deserialize(record);
    using Id = InGameStampDefs::Id;
    if (stamp.StampId < static_cast<int>(Id::Elsk_Greeting) ||
        stamp.StampId > static_cast<int>(Id::Tavri_Victory))
        return {std::nullopt, "a stamp id outside 1 to 12"};
    if (stamp.PlayerId < kFirstSlot || stamp.PlayerId > kLastSlot)
        return {std::nullopt, "a slot outside 1 to 4"};
    return {stamp, nullptr};
}

KorvoRoomWire::RoomValue WriteRoomStamp(const RoomStampNetworkObject& stamp) {
    KorvoRoomWire::RoomValue value{static_cast<std::uint8_t>(KorvoRoomWire::ValueKind::ByteArray), {}};
    Vesko::Serializer::Serializer::Serialize(RoomStampNetworkObject::Serialize(stamp), value.bytes);
    return value;
}
