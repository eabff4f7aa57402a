// Fuzz target: the bytes of one custom value from a peer. Every registered type reads them: a
// record comes out, written again it reads back to the same bytes, or NetworkRecordError is
// raised; nothing else. The serializer's array and string readers take the bytes as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/serializer/CustomTypeTable.h"
#include "multiplayer/serializer/NetworkRecordError.h"

namespace {

using Vesko::Serializer::Bytes;
using Vesko::Serializer::Serializer;

const Vesko::Serializer::CustomTypeTable& Types() {
    static const Vesko::Serializer::CustomTypeTable table = [] {
        Vesko::Serializer::CustomTypeTable types;
        KorvoPhotonManager::RegisterSerializers(types);
        return types;
    }();
    return table;
}

void ReadEveryType(const Bytes& bytes) {
    for (const auto& type : Types().Types()) {
        try {
            const std::any value = type.read(bytes);
            const Bytes written = type.write(value);
            if (type.write(type.read(written)) != written) std::abort();
        } catch (const NetworkRecordError&) {
            // Too short for the record, or a count above the bytes left.
        }
    }
}

template <class Read>
void ReadAll(const Bytes& bytes, Read read) {
    int offset = 0;
    try {
        while (offset < static_cast<int>(bytes.size())) {
            const int before = offset;
            read(bytes, offset);
            if (offset <= before || offset > static_cast<int>(bytes.size())) std::abort();
        }
    } catch (const Vesko::Serializer::SerializerReadError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const Bytes bytes(data, data + size);
    ReadEveryType(bytes);
    ReadAll(bytes, [](const Bytes& b, int& o) { Serializer::DeserializeString(b, o); });
    ReadAll(bytes, [](const Bytes& b, int& o) { Serializer::DeserializeStringArray(b, o); });
    ReadAll(bytes, [](const Bytes& b, int& o) { Serializer::DeserializeQuaternionArray(b, o); });
    ReadAll(bytes, [](const Bytes& b, int& o) { Serializer::DeserializeBoolArray(b, o); });
    ReadAll(bytes, [](const Bytes& b, int& o) { Serializer::DeserializeByteArray(b, o); });
    return 0;
}
