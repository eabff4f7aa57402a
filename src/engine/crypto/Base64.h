#pragma once
// Standard Base64 (alphabet A-Z a-z 0-9 + /, '=' padding to a multiple of four characters).
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

std::string Base64Encode(ByteView bytes);
inline std::string Base64Encode(std::string_view text) {
    return Base64Encode(AsBytes(text));
}

// Decodes strictly: ASCII white space (space, tab, CR, LF) is skipped, as in text files; any other
// character outside the alphabet, a missing or misplaced '=', or set bits after the last whole
// byte make the text invalid. Base64Decode raises CryptoError for it, TryBase64Decode returns none.
Bytes Base64Decode(std::string_view text);
std::optional<Bytes> TryBase64Decode(std::string_view text);

}  // namespace engine::crypto
