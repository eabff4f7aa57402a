/*
 * Accepts a hash only in its exact form, after stripping at most one line end.
 */
#include "engine/assets/CatalogueHash.h"

namespace engine {

bool IsSha256Hex(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<std::string> ParseCatalogueHash(std::string_view text) {
    // "\r\n" comes first: it also ends in '\n', and a leftover '\r' would fail the length check.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (!IsSha256Hex(text)) return std::nullopt;
    return std::string(text);
}

}  // namespace engine
