/*
 * Converts bytes to Base64 text and back, working in groups of three bytes and four 6-bit symbols.
 * Decoding looks each character up in a table built at compile time, in which negative entries
 * mark white space, padding and invalid characters. TryBase64Decode does the strict parsing and
 * reports failure as an empty optional; Base64Decode turns that into a CryptoError.
 */
#include "engine/crypto/Base64.h"

#include <array>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kSpace = -2;
constexpr std::int8_t kPad = -3;

// Starts with every entry invalid, because a zero left in place would decode as 'A'.
constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table)
        entry = kInvalid;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    table[' '] = table['\t'] = table['\r'] = table['\n'] = kSpace;
    table['='] = kPad;
    return table;
}
constexpr std::array<std::int8_t, 256> kTable = MakeTable();

}  // namespace

std::string Base64Encode(ByteView bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(kAlphabet[(group >> 6) & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits, so one byte gives two symbols and "==", two bytes
        // give three symbols and "=".
        std::uint32_t group = bytes[i] << 16;
        if (rest == 2) group |= bytes[i + 1] << 8;
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<Bytes> TryBase64Decode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;          // symbols of the current quartet, padding included
    int padding = 0;        // '=' seen in the current quartet
    bool finished = false;  // a padded quartet ended the data
    for (char c : text) {
        // The cast keeps characters above 127 from becoming negative indexes where char is signed.
        std::int8_t value = kTable[static_cast<unsigned char>(c)];
        if (value == kSpace) continue;
        // After a padded quartet only white space may follow.
        if (value == kInvalid || finished) return std::nullopt;
        if (value == kPad) {
            // Padding may only fill the last one or two places of a quartet.
            if (count < 2) return std::nullopt;
            ++padding;
        } else {
            if (padding > 0) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        if (++count < 4) continue;
        if (padding == 0) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
        } else if (padding == 1) {  // 18 bits: two bytes and two unused bits
            if ((group & 0x3) != 0) return std::nullopt;
            bytes.push_back(static_cast<std::uint8_t>(group >> 10));
            bytes.push_back(static_cast<std::uint8_t>(group >> 2));
            finished = true;
        } else {  // 12 bits: one byte and four unused bits
            // "Zg==" gives 25 and 32, so the group is 1632: its low four bits are zero and 1632 >>
            // 4 is 102, 'f'. "Zh==" would leave a set bit and is refused.
            if ((group & 0xF) != 0) return std::nullopt;
            bytes.push_back(static_cast<std::uint8_t>(group >> 4));
            finished = true;
        }
        group = 0;
        count = 0;
        padding = 0;
    }
    // Text that stops inside a quartet, such as "Zg", is refused.
    if (count != 0) return std::nullopt;
    return bytes;
}

Bytes Base64Decode(std::string_view text) {
    std::optional<Bytes> bytes = TryBase64Decode(text);
    if (!bytes) throw CryptoError("text is not valid Base64");
    return std::move(*bytes);
}

}  // namespace engine::crypto
