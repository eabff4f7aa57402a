/*
 * Turns values into big-endian bytes and back. Writers append to the caller's buffer; readers take
 * a buffer and an offset, which they move past what they read, so reads must follow the order of
 * the writes. Strings and arrays carry a 4-byte element count in front. Reads are bounded by
 * Require or ReadCount, which raise SerializerReadError when the bytes run out.
 */
#include "multiplayer/serializer/Serializer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace Vesko::Serializer {

SerializerReadError::SerializerReadError(int offset, std::int64_t needed, std::size_t size)
    : std::runtime_error("a read of " + std::to_string(needed) + " bytes at offset " +
                         std::to_string(offset) + " passes the end of " + std::to_string(size) + " bytes"),
      offset_(offset) {}

namespace {

// U must be unsigned, so signed and float callers convert first. The 16-bit value 0x1234 goes out
// as 12, then 34.
template <class U>
void AppendBigEndian(U value, Bytes& bytes) {
    // The shift has to be a signed int: the loop ends when it drops from 0 to -8.
    for (int shift = static_cast<int>(sizeof(U)) * 8 - 8; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Throws unless `needed` bytes are left after offset.
void Require(const Bytes& bytes, int offset, std::int64_t needed) {
    // The bytes left are computed in 64 bits, so an offset beyond the end gives a negative number
    // and is refused instead of wrapping to a huge one.
    if (offset < 0 || needed < 0 || static_cast<std::int64_t>(bytes.size()) - offset < needed) {
        throw SerializerReadError(offset, needed, bytes.size());
    }
}

// Checks the full width before taking a byte and moves offset only at the end, so a failed read
// leaves offset unchanged. RecordReader and ReadCount build on this.
template <class U>
U ReadBigEndian(const Bytes& bytes, int& offset) {
    Require(bytes, offset, sizeof(U));
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        // The shift promotes narrow types to int, hence the cast back to U. Bytes 12 34 give 0x12,
        // then 0x1234.
        value = static_cast<U>((value << 8) | bytes[static_cast<std::size_t>(offset) + i]);
    }
    offset += static_cast<int>(sizeof(U));
    return value;
}

// The element count of an array whose elements take at least minElementBytes each: 0 for a
// count below 1; a count the bytes left cannot hold is refused before anything is allocated.
std::size_t ReadCount(const Bytes& bytes, int& offset, std::int64_t minElementBytes) {
    const int start = offset;
    const std::int32_t count = Serializer::DeserializeInt(bytes, offset);
    // The 4 count bytes stay consumed, so a zero or negative count reads as an empty value and the
    // next read starts right after it.
    if (count < 1) return 0;
    const std::int64_t left = static_cast<std::int64_t>(bytes.size()) - offset;
    // The product is taken in 64 bits because a large count times 16 passes the 32-bit range. A
    // count of 3 with 4-byte elements needs 12 bytes; with 10 left it is refused, and the error
    // reports 16, the count field included.
    if (static_cast<std::int64_t>(count) * minElementBytes > left) {
        // DeserializeInt has already moved offset by 4; putting it back makes a refused count look
        // like any other failed read.
        offset = start;
        throw SerializerReadError(start, 4 + static_cast<std::int64_t>(count) * minElementBytes,
                                  bytes.size());
    }
    return static_cast<std::size_t>(count);
}

template <class T, class Write>
void WriteArray(const std::vector<T>& values, Bytes& bytes, Write write) {
    Serializer::Serialize(static_cast<std::int32_t>(values.size()), bytes);
    for (const T& value : values)
        write(value, bytes);
}

// elementBytes is the least an element can take, which is exact for fixed-size types. Each read
// moves offset itself. For strings a later element can still fail, and offset then stays at that
// element, not at the start of the array.
template <class T, class Read>
std::vector<T> ReadArray(const Bytes& bytes, int& offset, std::int64_t elementBytes, Read read) {
    const std::size_t count = ReadCount(bytes, offset, elementBytes);
    std::vector<T> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(read(bytes, offset));
    return values;
}

}  // namespace

void Serializer::Serialize(std::int32_t value, Bytes& bytes) {
    AppendBigEndian(static_cast<std::uint32_t>(value), bytes);
}
void Serializer::Serialize(std::uint32_t value, Bytes& bytes) {
    AppendBigEndian(value, bytes);
}
void Serializer::Serialize(std::int16_t value, Bytes& bytes) {
    AppendBigEndian(static_cast<std::uint16_t>(value), bytes);
}
void Serializer::Serialize(std::uint16_t value, Bytes& bytes) {
    AppendBigEndian(value, bytes);
}
void Serializer::Serialize(float value, Bytes& bytes) {
    // The bit pattern travels, not a converted number: 1.0f goes out as 3F 80 00 00.
    AppendBigEndian(std::bit_cast<std::uint32_t>(value), bytes);
}
void Serializer::Serialize(std::uint8_t value, Bytes& bytes) {
    bytes.push_back(value);
}
void Serializer::Serialize(bool value, Bytes& bytes) {
    bytes.push_back(value ? 1 : 0);
}
void Serializer::Serialize(const engine::Vector2& value, Bytes& bytes) {
    Serialize(value.x, bytes);
    Serialize(value.y, bytes);
}
void Serializer::Serialize(const engine::Vector3& value, Bytes& bytes) {
    Serialize(value.x, bytes);
    Serialize(value.y, bytes);
    Serialize(value.z, bytes);
}
void Serializer::Serialize(const engine::Quaternion& value, Bytes& bytes) {
    Serialize(value.x, bytes);
    Serialize(value.y, bytes);
    Serialize(value.z, bytes);
    Serialize(value.w, bytes);
}
void Serializer::Serialize(std::string_view value, Bytes& bytes) {
    Serialize(static_cast<std::int32_t>(value.size()), bytes);
    // The characters go out last to first, and DeserializeString turns them round again: "abc"
    // becomes 00 00 00 03 63 62 61. The count is in bytes, so multi-byte characters count more
    // than once.
    bytes.insert(bytes.end(), value.rbegin(), value.rend());
}
// Unlike a string, a byte array keeps its order after the count.
void Serializer::Serialize(const Bytes& value, Bytes& bytes) {
    Serialize(static_cast<std::int32_t>(value.size()), bytes);
    JoinBytes(bytes, value);
}

void Serializer::Serialize(const std::vector<std::int32_t>& values, Bytes& bytes) {
    // Serialize is overloaded and cannot be passed by name alone; the lambda's parameter type
    // picks the overload.
    WriteArray(values, bytes, [](std::int32_t v, Bytes& b) { Serialize(v, b); });
}
void Serializer::Serialize(const std::vector<float>& values, Bytes& bytes) {
    WriteArray(values, bytes, [](float v, Bytes& b) { Serialize(v, b); });
}
// Each element takes a whole byte on the wire, although std::vector<bool> may pack them as bits.
void Serializer::Serialize(const std::vector<bool>& values, Bytes& bytes) {
    Serialize(static_cast<std::int32_t>(values.size()), bytes);
    for (const bool value : values)
        Serialize(value, bytes);
}
void Serializer::Serialize(const std::vector<engine::Vector2>& values, Bytes& bytes) {
    WriteArray(values, bytes, [](const engine::Vector2& v, Bytes& b) { Serialize(v, b); });
}
void Serializer::Serialize(const std::vector<engine::Vector3>& values, Bytes& bytes) {
    WriteArray(values, bytes, [](const engine::Vector3& v, Bytes& b) { Serialize(v, b); });
}
void Serializer::Serialize(const std::vector<engine::Quaternion>& values, Bytes& bytes) {
    WriteArray(values, bytes, [](const engine::Quaternion& v, Bytes& b) { Serialize(v, b); });
}
void Serializer::Serialize(const std::vector<std::string>& values, Bytes& bytes) {
    // Every string brings its own count, so an empty one still takes 4 bytes.
    WriteArray(values, bytes, [](const std::string& v, Bytes& b) { Serialize(std::string_view(v), b); });
}

// Adds no count, so the reader must know the length some other way. part must be a different
// vector from bytes, since insert does not accept a range of its own container.
void Serializer::JoinBytes(Bytes& bytes, const Bytes& part) {
    bytes.insert(bytes.end(), part.begin(), part.end());
}
void Serializer::JoinBytes(Bytes& bytes, const std::vector<Bytes>& parts) {
    for (const Bytes& part : parts)
        JoinBytes(bytes, part);
}
Bytes Serializer::JoinBytes(const std::vector<Bytes>& parts) {
    Bytes joined;
    std::size_t size = 0;
    for (const Bytes& part : parts)
        size += part.size();
    // Summing the sizes first lets the parts be appended with a single allocation.
    joined.reserve(size);
    JoinBytes(joined, parts);
    return joined;
}

std::int32_t Serializer::DeserializeInt(const Bytes& bytes, int& offset) {
    // Assembled unsigned and then converted, so FF FF FF FF comes back as -1.
    return static_cast<std::int32_t>(ReadBigEndian<std::uint32_t>(bytes, offset));
}
std::uint32_t Serializer::DeserializeUInt(const Bytes& bytes, int& offset) {
    return ReadBigEndian<std::uint32_t>(bytes, offset);
}
float Serializer::DeserializeFloat(const Bytes& bytes, int& offset) {
    return std::bit_cast<float>(ReadBigEndian<std::uint32_t>(bytes, offset));
}
std::int16_t Serializer::DeserializeShort(const Bytes& bytes, int& offset) {
    return static_cast<std::int16_t>(ReadBigEndian<std::uint16_t>(bytes, offset));
}
std::uint16_t Serializer::DeserializeUShort(const Bytes& bytes, int& offset) {
    return ReadBigEndian<std::uint16_t>(bytes, offset);
}
std::uint8_t Serializer::DeserializeByte(const Bytes& bytes, int& offset) {
    return ReadBigEndian<std::uint8_t>(bytes, offset);
}
bool Serializer::DeserializeBool(const Bytes& bytes, int& offset) {
    // Any non-zero byte counts as true, though the writer sends only 0 or 1.
    return DeserializeByte(bytes, offset) != 0;
}
engine::Vector2 Serializer::DeserializeVector2(const Bytes& bytes, int& offset) {
    // Asks for both floats at once; otherwise a buffer ending after x would fail with offset
    // already moved by 4. The larger vector types do the same.
    Require(bytes, offset, 8);
    const float x = DeserializeFloat(bytes, offset);
    const float y = DeserializeFloat(bytes, offset);
    return {x, y};
}
engine::Vector3 Serializer::DeserializeVector3(const Bytes& bytes, int& offset) {
    Require(bytes, offset, 12);
    const float x = DeserializeFloat(bytes, offset);
    const float y = DeserializeFloat(bytes, offset);
    const float z = DeserializeFloat(bytes, offset);
    return {x, y, z};
}
engine::Quaternion Serializer::DeserializeQuaternion(const Bytes& bytes, int& offset) {
    Require(bytes, offset, 16);
    const float x = DeserializeFloat(bytes, offset);
    const float y = DeserializeFloat(bytes, offset);
    const float z = DeserializeFloat(bytes, offset);
    const float w = DeserializeFloat(bytes, offset);
    return {x, y, z, w};
}
std::string Serializer::DeserializeString(const Bytes& bytes, int& offset) {
    const std::size_t count = ReadCount(bytes, offset, 1);
    const auto first = bytes.begin() + offset;
    // A reverse iterator yields the byte before its base, so this range runs from the last counted
    // byte back to the first. Bytes 63 62 61 become "abc", and a count of 0 gives an empty string.
    std::string text(std::make_reverse_iterator(first + static_cast<std::ptrdiff_t>(count)),
                     std::make_reverse_iterator(first));
    offset += static_cast<int>(count);
    return text;
}
Bytes Serializer::DeserializeByteArray(const Bytes& bytes, int& offset) {
    const std::size_t count = ReadCount(bytes, offset, 1);
    const auto first = bytes.begin() + offset;
    Bytes array(first, first + static_cast<std::ptrdiff_t>(count));
    offset += static_cast<int>(count);
    return array;
}
std::vector<std::int32_t> Serializer::DeserializeIntArray(const Bytes& bytes, int& offset) {
    return ReadArray<std::int32_t>(bytes, offset, 4, DeserializeInt);
}
std::vector<float> Serializer::DeserializeFloatArray(const Bytes& bytes, int& offset) {
    return ReadArray<float>(bytes, offset, 4, DeserializeFloat);
}
std::vector<bool> Serializer::DeserializeBoolArray(const Bytes& bytes, int& offset) {
    const std::size_t count = ReadCount(bytes, offset, 1);
    // Sized up front and filled by index; ReadCount has already limited count to the bytes left.
    std::vector<bool> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = DeserializeBool(bytes, offset);
    return values;
}
std::vector<engine::Vector2> Serializer::DeserializeVector2Array(const Bytes& bytes, int& offset) {
    return ReadArray<engine::Vector2>(bytes, offset, 8, DeserializeVector2);
}
std::vector<engine::Vector3> Serializer::DeserializeVector3Array(const Bytes& bytes, int& offset) {
    return ReadArray<engine::Vector3>(bytes, offset, 12, DeserializeVector3);
}
std::vector<engine::Quaternion> Serializer::DeserializeQuaternionArray(const Bytes& bytes, int& offset) {
    return ReadArray<engine::Quaternion>(bytes, offset, 16, DeserializeQuaternion);
}
std::vector<std::string> Serializer::DeserializeStringArray(const Bytes& bytes, int& offset) {
    // The minimum of 4 is the count field of an empty string, so 3 strings need at least 12 bytes
    // left.
    return ReadArray<std::string>(bytes, offset, 4, DeserializeString);
}

// Eight bytes, highest first, through the same helpers as the narrower types; -1 becomes eight FF
// bytes.
void SerializerForLong::Serialize(std::int64_t value, Bytes& bytes) {
    AppendBigEndian(static_cast<std::uint64_t>(value), bytes);
}
std::int64_t SerializerForLong::DeserializeLong(const Bytes& bytes, int& offset) {
    return static_cast<std::int64_t>(ReadBigEndian<std::uint64_t>(bytes, offset));
}

}  // namespace Vesko::Serializer
