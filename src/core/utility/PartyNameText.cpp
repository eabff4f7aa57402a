/*
 * Reduces a typed name to its permitted characters within a width limit. Clean first passes the
 * text through ReplaceHalfToFull, then decodes it as UTF-8 one character at a time and lets Width
 * decide what is kept and how much room it takes.
 */
#include "core/utility/PartyNameText.h"

#include "core/utility/StringExtensions.h"

namespace {

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// The code point starting at text[at] and its length in bytes; length 0 for a malformed sequence.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // The length check keeps the loop below from reading past the end of a cut-off sequence.
    if (length == 0 || at + length > text.size()) return {0, 0};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point for each length; a longer encoding than needed is malformed, such as C0
    // 80 for 0.
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || In(c, 0xD800, 0xDFFF) || c > 0x10FFFF) return {0, 0};
    return {c, length};
}

}  // namespace

// A width of 0 means the character is not permitted, and Clean drops it.
int PartyNameText::Width(char32_t c) {
    if (In(c, U'0', U'9') || In(c, U'a', U'z') || In(c, U'A', U'Z') || In(c, 0xFF66, 0xFF9F)) return 1;
    if (In(c, 0xFF10, 0xFF19) || In(c, 0xFF21, 0xFF3A) || In(c, 0x3041, 0x3093) || c == 0x30FC ||
        In(c, 0x30A1, 0x30F4) || In(c, 0x4E00, 0x9FFF))
        return 2;
    return 0;
}

std::string PartyNameText::Clean(std::string_view typed) {
    const std::string full = StringExtensions::ReplaceHalfToFull(typed);
    std::string result;
    int width = 0;
    for (std::size_t at = 0; at < full.size();) {
        const auto [character, length] = Decode(full, at);
        if (length == 0) {
            // Skipping a single byte lets decoding resume at the next valid character.
            ++at;
            continue;
        }
        // The width grows even for a character that no longer fits, so a narrower one after it
        // cannot slip in: with a limit of 10 and 9 used, a wide character makes 11 and closes the
        // name.
        width += Width(character);
        if (Width(character) > 0 && width <= PartyNameMaxLength) result.append(full, at, length);
        at += length;
    }
    return result;
}
