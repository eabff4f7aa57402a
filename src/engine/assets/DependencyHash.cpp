/*
 * Reduces a list of addresses to one digest by sorting it, dropping duplicates and hashing the
 * joined text.
 */
#include "engine/assets/DependencyHash.h"

#include <algorithm>

#include "engine/crypto/Digest.h"

namespace engine {

std::string DependencyHash(std::vector<std::string> addresses) {
    if (addresses.empty()) return {};
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    std::string text;
    // The line end keeps "ab", "c" apart from "a", "bc".
    for (const std::string& address : addresses)
        text += address + '\n';
    return crypto::Sha256HexLower(text);
}

}  // namespace engine
