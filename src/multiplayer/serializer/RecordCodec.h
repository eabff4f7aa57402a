#pragma once
// The byte form of a plain network record from one declaration of its fields. A record declares
// its name and its fields in wire order:
//
//   static constexpr const char* RecordName = "RPCStampNetworkObject";
//   static constexpr auto Fields() {
//       return std::tuple{NetworkField{"PlayerId", &RPCStampNetworkObject::PlayerId}, ...};
//   }
//
// and WriteRecord/ReadRecord concatenate and read the fields with the serializer (an enumeration
// travels as its underlying integer type). Records whose fields share bytes write themselves with
// RecordReader, which reads field by field and turns a short read into NetworkRecordError naming
// the record, the field and its offset.
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "multiplayer/serializer/NetworkRecordError.h"
#include "multiplayer/serializer/Serializer.h"

template <class Owner, class Member>
struct NetworkField {
    const char* name;
    Member Owner::*member;
};
template <class Owner, class Member>
NetworkField(const char*, Member Owner::*) -> NetworkField<Owner, Member>;

namespace NetworkRecordCodec {

using Vesko::Serializer::Bytes;
using Vesko::Serializer::Serializer;

template <class T>
void WriteValue(const T& value, Bytes& bytes) {
    if constexpr (std::is_enum_v<T>) {
        WriteValue(static_cast<std::underlying_type_t<T>>(value), bytes);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        Vesko::Serializer::SerializerForLong::Serialize(value, bytes);
    } else {
        Serializer::Serialize(value, bytes);
    }
}

template <class T>
T ReadValue(const Bytes& bytes, int& offset) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadValue<std::underlying_type_t<T>>(bytes, offset));
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return Serializer::DeserializeInt(bytes, offset);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return Serializer::DeserializeUInt(bytes, offset);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return Serializer::DeserializeShort(bytes, offset);
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return Serializer::DeserializeUShort(bytes, offset);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return Serializer::DeserializeByte(bytes, offset);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Serializer::DeserializeBool(bytes, offset);
    } else if constexpr (std::is_same_v<T, float>) {
        return Serializer::DeserializeFloat(bytes, offset);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return Vesko::Serializer::SerializerForLong::DeserializeLong(bytes, offset);
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return Serializer::DeserializeVector2(bytes, offset);
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return Serializer::DeserializeVector3(bytes, offset);
    } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
        return Serializer::DeserializeQuaternion(bytes, offset);
    } else {
        static_assert(std::is_same_v<T, std::string>, "no wire form for this field type");
        return Serializer::DeserializeString(bytes, offset);
    }
}

}  // namespace NetworkRecordCodec

// Reads the fields of one record from its bytes, starting at offset 0.
class RecordReader {
  public:
    RecordReader(const Vesko::Serializer::Bytes& bytes, const char* record)
        : bytes_(bytes), record_(record) {}

    template <class T>
    T Read(const char* field) {
        const int start = offset_;
        try {
            return NetworkRecordCodec::ReadValue<T>(bytes_, offset_);
        } catch (const Vesko::Serializer::SerializerReadError&) {
            throw NetworkRecordError(record_, field, start);
        }
    }

    int Offset() const { return offset_; }

  private:
    const Vesko::Serializer::Bytes& bytes_;
    const char* record_;
    int offset_ = 0;
};

template <class T>
Vesko::Serializer::Bytes WriteRecord(const T& record) {
    Vesko::Serializer::Bytes bytes;
    std::apply(
        [&](const auto&... field) { (NetworkRecordCodec::WriteValue(record.*field.member, bytes), ...); },
        T::Fields());
    return bytes;
}

template <class T>
T ReadRecord(const Vesko::Serializer::Bytes& bytes) {
    T record{};
    RecordReader reader(bytes, T::RecordName);
    std::apply(
        [&](const auto&... field) {
            ((record.*field.member =
                  reader.template Read<std::remove_cvref_t<decltype(record.*field.member)>>(field.name)),
             ...);
        },
        T::Fields());
    return record;
}

// The base of a record whose bytes are its fields in order: the class-level Serialize and
// Deserialize that the custom type table registers.
template <class T>
struct PlainNetworkRecord {
    static Vesko::Serializer::Bytes Serialize(const T& value) { return WriteRecord(value); }
    static T Deserialize(const Vesko::Serializer::Bytes& bytes) { return ReadRecord<T>(bytes); }
};
