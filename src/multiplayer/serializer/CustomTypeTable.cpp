/*
 * Keeps the custom types in a vector and finds them by a linear scan. Add runs the same scan
 * first, which keeps codes unique, so Find has at most one match.
 */
#include "multiplayer/serializer/CustomTypeTable.h"

#include <utility>

#include "core/errors/StandardErrors.h"

namespace Vesko::Serializer {

void CustomTypeTable::Add(CustomType type) {
    const std::string what =
        "[Serializer] type " + type.typeName + " cannot take code " + std::to_string(type.code);
    if (type.code < FirstCode || type.code > LastCode) {
        throw ArgumentException(what + ": codes run from 65 to 83", "code");
    }
    if (const CustomType* taken = Find(type.code)) {
        throw ArgumentException(what + ": " + taken->typeName + " holds it", "code");
    }
    // Growth can move the elements, so a pointer from an earlier Find must not be kept across an
    // Add.
    types_.push_back(std::move(type));
}

const CustomType* CustomTypeTable::Find(std::uint8_t code) const {
    for (const CustomType& type : types_) {
        if (type.code == code) return &type;
    }
    return nullptr;
}

}  // namespace Vesko::Serializer
