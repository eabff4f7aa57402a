#pragma once
// The byte form of every co-op record: fixed-width big-endian values appended to one growing
// buffer, read back at a moving offset. Class-level operations only; no state between calls.
//
// Wire forms: 32- and 16-bit integers and floats big-endian (floats as their IEEE-754 bit
// pattern); a byte and a bool (1 true, 0 false) one byte; vectors and quaternions their floats in
// order; a string a signed 32-bit count of UTF-8 bytes then those bytes in reverse order; a byte
// array its count then its bytes in order; an array its element count then each element. Empty and
// absent strings and arrays are the count 0 alone.
//
// Reads check the bytes left before they touch anything: a read past the end, or a count above
// the bytes left, raises SerializerReadError before any element is allocated. A count below 1
// reads as empty and moves the offset by the 4 bytes of the count only.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Vesko::Serializer {

using Bytes = std::vector<std::uint8_t>;

class CustomTypeTable;

// A read that needs more bytes than are left after the offset. The offset is where the value began.
class SerializerReadError : public std::runtime_error {
  public:
    SerializerReadError(int offset, std::int64_t needed, std::size_t size);
    int Offset() const { return offset_; }

  private:
    int offset_;
};

class Serializer {
  public:
    // Single values.
    static void Serialize(std::int32_t value, Bytes& bytes);
    static void Serialize(std::uint32_t value, Bytes& bytes);
    static void Serialize(std::int16_t value, Bytes& bytes);
    static void Serialize(std::uint16_t value, Bytes& bytes);
    static void Serialize(float value, Bytes& bytes);
    static void Serialize(std::uint8_t value, Bytes& bytes);
    static void Serialize(bool value, Bytes& bytes);
    static void Serialize(const engine::Vector2& value, Bytes& bytes);
    static void Serialize(const engine::Vector3& value, Bytes& bytes);
    static void Serialize(const engine::Quaternion& value, Bytes& bytes);
    static void Serialize(std::string_view value, Bytes& bytes);
    static void Serialize(const std::string& value, Bytes& bytes) {
        Serialize(std::string_view(value), bytes);
    }
    // A null text is written as the empty one.
    static void Serialize(const char* value, Bytes& bytes) {
        Serialize(value ? std::string_view(value) : std::string_view(), bytes);
    }
    static void Serialize(const Bytes& value, Bytes& bytes);
    // Arrays: the count, then each element.
    static void Serialize(const std::vector<std::int32_t>& values, Bytes& bytes);
    static void Serialize(const std::vector<float>& values, Bytes& bytes);
    static void Serialize(const std::vector<bool>& values, Bytes& bytes);
    static void Serialize(const std::vector<engine::Vector2>& values, Bytes& bytes);
    static void Serialize(const std::vector<engine::Vector3>& values, Bytes& bytes);
    static void Serialize(const std::vector<engine::Quaternion>& values, Bytes& bytes);
    static void Serialize(const std::vector<std::string>& values, Bytes& bytes);

    // Appends part to bytes; appends each part in order; the parts joined into a new array.
    static void JoinBytes(Bytes& bytes, const Bytes& part);
    static void JoinBytes(Bytes& bytes, const std::vector<Bytes>& parts);
    static Bytes JoinBytes(const std::vector<Bytes>& parts);

    // Binds record type T to a one-byte type code of the room service in table, when T has the
    // class-level operations Serialize (T to bytes) and Deserialize (bytes to T); a type without
    // them is left out silently. A code outside 65 to 83, or one already taken, raises
    // ArgumentException naming the type and the code. Defined in CustomTypeTable.h.
    template <class T>
    static void RegisterCustomType(CustomTypeTable& table, std::uint8_t code);

    // Readers at offset; each advances offset by what it consumed.
    static std::int32_t DeserializeInt(const Bytes& bytes, int& offset);
    static std::uint32_t DeserializeUInt(const Bytes& bytes, int& offset);
    static float DeserializeFloat(const Bytes& bytes, int& offset);
    static std::int16_t DeserializeShort(const Bytes& bytes, int& offset);
    static std::uint16_t DeserializeUShort(const Bytes& bytes, int& offset);
    static std::uint8_t DeserializeByte(const Bytes& bytes, int& offset);
    static bool DeserializeBool(const Bytes& bytes, int& offset);
    static engine::Vector2 DeserializeVector2(const Bytes& bytes, int& offset);
    static engine::Vector3 DeserializeVector3(const Bytes& bytes, int& offset);
    static engine::Quaternion DeserializeQuaternion(const Bytes& bytes, int& offset);
    static std::string DeserializeString(const Bytes& bytes, int& offset);
    static Bytes DeserializeByteArray(const Bytes& bytes, int& offset);
    static std::vector<std::int32_t> DeserializeIntArray(const Bytes& bytes, int& offset);
    static std::vector<float> DeserializeFloatArray(const Bytes& bytes, int& offset);
    static std::vector<bool> DeserializeBoolArray(const Bytes& bytes, int& offset);
    static std::vector<engine::Vector2> DeserializeVector2Array(const Bytes& bytes, int& offset);
    static std::vector<engine::Vector3> DeserializeVector3Array(const Bytes& bytes, int& offset);
    static std::vector<engine::Quaternion> DeserializeQuaternionArray(const Bytes& bytes, int& offset);
    static std::vector<std::string> DeserializeStringArray(const Bytes& bytes, int& offset);
};

// The 64-bit integer in the same encoding.
class SerializerForLong {
  public:
    static void Serialize(std::int64_t value, Bytes& bytes);
    static std::int64_t DeserializeLong(const Bytes& bytes, int& offset);
};

}  // namespace Vesko::Serializer
