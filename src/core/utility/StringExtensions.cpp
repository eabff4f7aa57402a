#include "core/utility/StringExtensions.h"

#include <array>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/errors/ParseErrors.h"
#include "engine/crypto/Digest.h"

namespace {

// Full-width forms of the half-width katakana block U+FF61..U+FF9F, by code point.
struct KanaForms {
    char16_t single;      // the letter alone; 0: not converted
    char16_t voiced;      // followed by U+FF9E; 0: no precomposed letter
    char16_t semiVoiced;  // followed by U+FF9F
};

constexpr char32_t kHalfFirst = 0xFF61;
constexpr char32_t kHalfLast = 0xFF9F;
constexpr char32_t kVoicedMark = 0xFF9E;
constexpr char32_t kSemiVoicedMark = 0xFF9F;

constexpr std::array<KanaForms, kHalfLast - kHalfFirst + 1> kForms{{
    {0x3002, 0, 0},            // FF61 ideographic full stop
    {0x300C, 0, 0},            // FF62 left corner bracket
    {0x300D, 0, 0},            // FF63 right corner bracket
    {0x3001, 0, 0},            // FF64 ideographic comma
    {0, 0, 0},                 // FF65 middle dot: kept
    {0x30F2, 0, 0},            // FF66 wo
    {0x30A1, 0, 0},            // FF67 small a
    {0x30A3, 0, 0},            // FF68 small i
    {0x30A5, 0, 0},            // FF69 small u
    {0x30A7, 0, 0},            // FF6A small e
    {0x30A9, 0, 0},            // FF6B small o
    {0x30E3, 0, 0},            // FF6C small ya
    {0x30E5, 0, 0},            // FF6D small yu
    {0x30E7, 0, 0},            // FF6E small yo
    {0x30C3, 0, 0},            // FF6F small tsu
    {0x30FC, 0, 0},            // FF70 long-vowel mark
    {0x30A2, 0, 0},            // FF71 a
    {0x30A4, 0, 0},            // FF72 i
    {0x30A6, 0x30F4, 0},       // FF73 u, vu
    {0x30A8, 0, 0},            // FF74 e
    {0x30AA, 0, 0},            // FF75 o
    {0x30AB, 0x30AC, 0},       // FF76 ka, ga
    {0x30AD, 0x30AE, 0},       // FF77 ki, gi
    {0x30AF, 0x30B0, 0},       // FF78 ku, gu
    {0x30B1, 0x30B2, 0},       // FF79 ke, ge
    {0x30B3, 0x30B4, 0},       // FF7A ko, go
    {0x30B5, 0x30B6, 0},       // FF7B sa, za
    {0x30B7, 0x30B8, 0},       // FF7C shi, ji
    {0x30B9, 0x30BA, 0},       // FF7D su, zu
    {0x30BB, 0x30BC, 0},       // FF7E se, ze
    {0x30BD, 0x30BE, 0},       // FF7F so, zo
    {0x30BF, 0x30C0, 0},       // FF80 ta, da
    {0x30C1, 0x30C2, 0},       // FF81 chi, di
    {0x30C4, 0x30C5, 0},       // FF82 tsu, du
    {0x30C6, 0x30C7, 0},       // FF83 te, de
    {0x30C8, 0x30C9, 0},       // FF84 to, do
    {0x30CA, 0, 0},            // FF85 na
    {0x30CB, 0, 0},            // FF86 ni
    {0x30CC, 0, 0},            // FF87 nu
    {0x30CD, 0, 0},            // FF88 ne
    {0x30CE, 0, 0},            // FF89 no
    {0x30CF, 0x30D0, 0x30D1},  // FF8A ha, ba, pa
    {0x30D2, 0x30D3, 0x30D4},  // FF8B hi, bi, pi
    {0x30D5, 0x30D6, 0x30D7},  // FF8C fu, bu, pu
    {0x30D8, 0x30D9, 0x30DA},  // FF8D he, be, pe
    {0x30DB, 0x30DC, 0x30DD},  // FF8E ho, bo, po
    {0x30DE, 0, 0},            // FF8F ma
    {0x30DF, 0, 0},            // FF90 mi
    {0x30E0, 0, 0},            // FF91 mu
    {0x30E1, 0, 0},            // FF92 me
    {0x30E2, 0, 0},            // FF93 mo
    {0x30E4, 0, 0},            // FF94 ya
    {0x30E6, 0, 0},            // FF95 yu
    {0x30E8, 0, 0},            // FF96 yo
    {0x30E9, 0, 0},            // FF97 ra
    {0x30EA, 0, 0},            // FF98 ri
    {0x30EB, 0, 0},            // FF99 ru
    {0x30EC, 0, 0},            // FF9A re
    {0x30ED, 0, 0},            // FF9B ro
    {0x30EF, 0, 0},            // FF9C wa
    {0x30F3, 0, 0},            // FF9D n
    {0, 0, 0},                 // FF9E voiced mark: kept
    {0, 0, 0},                 // FF9F semi-voiced mark: kept
}};

constexpr int CountForms(char16_t KanaForms::*form) {
    int count = 0;
    for (const KanaForms& forms : kForms)
        count += forms.*form != 0;
    return count;
}
static_assert(CountForms(&KanaForms::single) == 60);
static_assert(CountForms(&KanaForms::voiced) + CountForms(&KanaForms::semiVoiced) == 26);

// The half-width katakana letter encoded at text[i] (three UTF-8 bytes), or 0.
char32_t HalfWidthKanaAt(std::string_view text, std::size_t i) {
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEF) return 0;
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    const auto b2 = static_cast<unsigned char>(text[i + 2]);
    if ((b2 & 0xC0) != 0x80 || (b1 != 0xBD && b1 != 0xBE)) return 0;
    const char32_t cp = 0xF000 | (char32_t(b1 & 0x3F) << 6) | (b2 & 0x3F);
    return cp >= kHalfFirst && cp <= kHalfLast ? cp : 0;
}

void AppendUtf8(std::string& out, char16_t cp) {  // U+0800..U+FFFF
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
}

}  // namespace

std::string StringExtensions::AppendColor(std::string_view message, engine::Color color) {
    const engine::Color32 c(color);
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", c.r, c.g, c.b, message);
}

std::string StringExtensions::ToHash(std::string_view str) {
    return engine::crypto::Sha256HexLower(str);
}

int StringExtensions::GetGenerationNumber(std::string_view generation) {
    std::int64_t value = 0;
    bool any = false;
    for (std::size_t i = 0; i < generation.size(); ++i) {
        int digit = -1;
        const auto c = static_cast<unsigned char>(generation[i]);
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c == 0xEF && i + 2 < generation.size() &&
                   static_cast<unsigned char>(generation[i + 1]) == 0xBC) {
            const auto last = static_cast<unsigned char>(generation[i + 2]);
            if (last >= 0x90 && last <= 0x99) {  // U+FF10..U+FF19
                digit = last - 0x90;
                i += 2;
            }
        }
        if (digit < 0) continue;
        any = true;
        value = value * 10 + digit;
        if (value > std::numeric_limits<int>::max())
            throw OverflowException("Generation '" + std::string(generation) +
                                    "' is beyond the 32-bit range.");
    }
    return any ? static_cast<int>(value) : 0;
}

std::string StringExtensions::ReplaceHalfToFull(std::string_view inputString) {
    std::string out;
    out.reserve(inputString.size());
    for (std::size_t i = 0; i < inputString.size();) {
        const char32_t kana = HalfWidthKanaAt(inputString, i);
        if (kana == 0) {
            out += inputString[i++];
            continue;
        }
        const KanaForms& forms = kForms[kana - kHalfFirst];
        const char32_t next = HalfWidthKanaAt(inputString, i + 3);
        const char16_t combined = next == kVoicedMark       ? forms.voiced
                                  : next == kSemiVoicedMark ? forms.semiVoiced
                                                            : 0;
        if (combined != 0) {
            AppendUtf8(out, combined);
            i += 6;
        } else if (forms.single != 0) {
            AppendUtf8(out, forms.single);
            i += 3;
        } else {
            out.append(inputString.substr(i, 3));
            i += 3;
        }
    }
    return out;
}
