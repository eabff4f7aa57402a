#pragma once
// Byte buffers of the crypto helpers, and views of text as bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text as they stand (UTF-8 for our texts).
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) {
    ByteView view = AsBytes(text);
    return Bytes(view.begin(), view.end());
}
inline std::string ToText(ByteView bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace engine::crypto
