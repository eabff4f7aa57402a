#pragma once
// The custom value types of the room protocol by one-byte code: for each, its write callback (the
// whole encoding of one value) and its read callback (one value from exactly those bytes, read
// from offset 0). The room-service client takes the table when it connects; every device of a
// room must hold the same one.
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "multiplayer/serializer/Serializer.h"

namespace Vesko::Serializer {

struct CustomType {
    std::uint8_t code = 0;
    std::string typeName;
    // The value must hold the registered type.
    std::function<Bytes(const std::any&)> write;
    // Raises NetworkRecordError for bytes that do not hold one value.
    std::function<std::any(const Bytes&)> read;
};

class CustomTypeTable {
  public:
    static constexpr std::uint8_t FirstCode = 65;
    static constexpr std::uint8_t LastCode = 83;

    // Refuses (ArgumentException naming type and code) a code outside FirstCode..LastCode or one
    // already in the table.
    void Add(CustomType type);
    // Null for a code without a type.
    const CustomType* Find(std::uint8_t code) const;
    // In registration order.
    const std::vector<CustomType>& Types() const { return types_; }

  private:
    std::vector<CustomType> types_;
};

template <class T>
concept NetworkRecordType = requires(const T& value, const Bytes& bytes) {
    { T::Serialize(value) } -> std::same_as<Bytes>;
    { T::Deserialize(bytes) } -> std::same_as<T>;
};

template <class T>
void Serializer::RegisterCustomType(CustomTypeTable& table, std::uint8_t code) {
    if constexpr (NetworkRecordType<T>) {
        table.Add(
            CustomType{code, T::RecordName,
                       [](const std::any& value) { return T::Serialize(std::any_cast<const T&>(value)); },
                       [](const Bytes& bytes) { return std::any(T::Deserialize(bytes)); }});
    }
}

}  // namespace Vesko::Serializer
