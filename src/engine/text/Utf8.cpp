/*
 * Checks UTF-8 and escapes text for messages, both by stepping through it one sequence at a time.
 * SequenceLength decides for both functions what is well formed, and a length of 0 means the bytes
 * are not.
 */
#include "engine/text/Utf8.h"

#include <cstddef>

namespace engine::text {
namespace {

// Length of the well-formed UTF-8 sequence at text[i], 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // char may be signed, so bytes are compared as unsigned; otherwise 0x80 and above could be
    // negative.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text stops here, before the reads below would pass the
    // end.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(text, i);
        // U+0085 is C2 85 and becomes \xC2\x85, while C2 A0 and above are kept. Length 2
        // guarantees that the second byte exists.
        const bool c1Control = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || lead < 0x20 || lead == 0x7F) {
            AppendEscaped(out, lead);
            // Moves on by one byte only, so valid text after a broken sequence survives: E3 81 41
            // becomes \xE3\x81A.
            ++i;
        } else if (c1Control) {
            AppendEscaped(out, lead);
            AppendEscaped(out, static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else if (lead == '\\') {
            out += "\\\\";
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace engine::text
