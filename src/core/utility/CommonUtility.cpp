/*
 * Compares versions by parsing each into four integers and letting the first difference decide.
 * ParseVersion splits at the dots and checks the number of parts before ParseComponent reads any
 * of them, so a wrong count is reported ahead of a bad component. Both versions are parsed in full
 * before the comparison starts.
 */
#include "core/utility/CommonUtility.h"

#include <array>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include "core/errors/ParseErrors.h"
#include "core/errors/StandardErrors.h"

namespace {

struct Version {
    // Parsed components are never negative, so -1 sorts an absent one below even 0 without a
    // special case.
    std::array<int, 4> components{-1, -1, -1, -1};  // -1: absent
};

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// One component: blanks, an optional sign, decimal digits, blanks.
int ParseComponent(std::string_view component, std::string_view version) {
    std::size_t begin = 0, end = component.size();
    while (begin < end && IsBlank(component[begin]))
        ++begin;
    while (end > begin && IsBlank(component[end - 1]))
        --end;
    // Blanks are trimmed only outside the sign: " +1 " is read as 1, but "+ 1" fails at the inner
    // blank.
    std::string_view text = component.substr(begin, end - begin);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        throw FormatException("Version '" + std::string(version) + "': component '" + std::string(component) +
                              "' is not a number.");
    std::int64_t value = 0;
    // Overflow is remembered, not thrown at once, so a later bad character still makes the
    // component a format error: "99999999999x" is not a number, not out of range. Once set, it
    // also stops value from growing.
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            throw FormatException("Version '" + std::string(version) + "': component '" +
                                  std::string(component) + "' is not a number.");
        if (!overflow) {
            value = value * 10 + (c - '0');
            // The limit is one above the int maximum to let the magnitude of -2147483648 through;
            // that input is then refused as negative, while 2147483648 is refused as overflow.
            // "-0" passes as 0.
            overflow = value > std::int64_t{std::numeric_limits<int>::max()} + 1;
        }
    }
    if (negative) value = -value;
    if (overflow || value > std::numeric_limits<int>::max())
        throw OverflowException("Version '" + std::string(version) + "': component '" +
                                std::string(component) + "' is outside the 32-bit range.");
    if (value < 0)
        throw ArgumentOutOfRangeException(
            "version", "Version '" + std::string(version) + "': components must not be negative.");
    return static_cast<int>(value);
}

Version ParseVersion(std::string_view text) {
    // One slot more than a version may have, so a fifth part is stored and counted before being
    // refused.
    std::array<std::string_view, 5> parts;
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (count == parts.size()) {
            count = parts.size() + 1;  // more than four: no need to read on
            break;
        }
        // Empty parts count too: "1." has two and fails later as a format error, while an empty
        // text has one and fails the count check.
        parts[count++] = part;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2 || count > 4)
        throw ArgumentException("Version '" + std::string(text) + "' must have two to four components.",
                                "input");
    Version version;
    for (std::size_t i = 0; i < count; ++i)
        version.components[i] = ParseComponent(parts[i], text);
    return version;
}

}  // namespace

int CommonUtility::CompareVersions(std::string_view v1, std::string_view v2) {
    Version a, b;
    try {
        a = ParseVersion(v1);
        b = ParseVersion(v2);
    } catch (const FormatException&) {
        std::cout << "Invalid version format. Please use 'major.minor.patch'." << std::endl;
        throw;
    }
    // Components compare as numbers, not text, so 1.10 ranks above 1.9.
    for (std::size_t i = 0; i < a.components.size(); ++i)
        if (a.components[i] != b.components[i]) return a.components[i] < b.components[i] ? -1 : 1;
    return 0;
}
