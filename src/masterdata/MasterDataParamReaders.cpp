#include "masterdata/MasterDataParamReaders.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/errors/StandardErrors.h"

namespace {

// Length of the white-space character at the start of `text` (UTF-8), 0 when there is none.
// White space: ASCII tab .. carriage return and space, and the Unicode space separators
// (no-break space, the U+2000 family, ideographic space and the like).
std::size_t LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (text.size() >= 2 && c == 0xC2) {
        const auto d = static_cast<unsigned char>(text[1]);
        if (d == 0x85 || d == 0xA0) return 2;  // U+0085, U+00A0
    }
    if (text.size() >= 3) {
        const auto d = static_cast<unsigned char>(text[1]);
        const auto e = static_cast<unsigned char>(text[2]);
        if (c == 0xE1 && d == 0x9A && e == 0x80) return 3;  // U+1680
        if (c == 0xE2 && d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF))
            return 3;                                       // U+2000..200A, U+2028, U+2029, U+202F
        if (c == 0xE2 && d == 0x81 && e == 0x9F) return 3;  // U+205F
        if (c == 0xE3 && d == 0x80 && e == 0x80) return 3;  // U+3000
    }
    return 0;
}

// Length of the white-space character at the end of `text` (UTF-8), 0 when there is none.
std::size_t TrailingSpace(std::string_view text) {
    for (std::size_t length : {1u, 2u, 3u}) {
        if (text.size() < length) break;
        if (LeadingSpace(text.substr(text.size() - length)) == length) return length;
    }
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (std::size_t n = LeadingSpace(text))
        text.remove_prefix(n);
    while (std::size_t n = TrailingSpace(text))
        text.remove_suffix(n);
    return text;
}

// Decimal digits with an optional leading sign and optional surrounding white space, within the
// 32-bit range.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::vector<std::pair<int, int>> MasterDataParamReaders::ParsePairParams(std::string_view paramString) {
    if (paramString.empty()) throw ArgumentException("GetPairParamList: the text is empty", "paramString");
    std::vector<std::pair<int, int>> pairs;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = paramString.find('/', start);
        const std::string_view piece = Trim(paramString.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (piece.empty())
            throw ArgumentException("GetPairParamList: an empty pair in \"" + std::string(paramString) + "\"",
                                    "paramString");
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos)
            throw ArgumentException("GetPairParamList: no ':' in \"" + std::string(piece) + "\"",
                                    "paramString");
        const std::string_view rest = piece.substr(colon + 1);
        const std::optional<int> key = ParseInt(piece.substr(0, colon));
        const std::optional<int> value = ParseInt(rest.substr(0, rest.find(':')));
        if (!key || !value)
            throw ArgumentException(
                "GetPairParamList: not a pair of integers: \"" + std::string(piece) + "\"", "paramString");
        pairs.emplace_back(*key, *value);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return pairs;
}

float MasterDataParamReaders::GetFloatByInt10000(int v) {
    return static_cast<float>(v) / 10000.0f;
}

MasterDataParamReaders::ColonParamsParser::ColonParamsParser(std::string_view paramsStr) {
    if (paramsStr.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = paramsStr.find(':', start);
        const std::string_view piece =
            paramsStr.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        values.emplace_back(Trim(piece));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    Count = static_cast<int>(values.size());
}

std::string_view MasterDataParamReaders::ColonParamsParser::Trim(std::string_view text) {
    return ::Trim(text);
}

const std::string& MasterDataParamReaders::ColonParamsParser::At(int index) const {
    if (index < 0 || index >= Count)
        throw std::out_of_range("ColonParamsParser: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(Count - 1));
    return values[static_cast<std::size_t>(index)];
}

const std::string& MasterDataParamReaders::ColonParamsParser::GetString(int index) const {
    return At(index);
}

int MasterDataParamReaders::ColonParamsParser::GetInt(int index) const {
    return ParseInt(At(index)).value_or(0);
}

float MasterDataParamReaders::ColonParamsParser::GetFloatRate(int index) const {
    return GetFloatByInt10000(GetInt(index));
}

bool MasterDataParamReaders::ColonParamsParser::CanUseIndex(int index) const {
    return index >= 0 && index < Count && ParseInt(values[static_cast<std::size_t>(index)]).has_value();
}
