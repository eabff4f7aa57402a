/*
 * Turns a size into display text: the arguments are checked first, then the size is divided down
 * while the unit climbs, and the result is printed with a fixed or a maximum number of decimals.
 */
#include "core/utility/FileUtils.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

std::string FileUtils::ToReadableSize(double size, int scale, double standard, std::string_view format) {
    static constexpr std::array<const char*, 4> kUnits = {"B", "KB", "MB", "GB"};
    if (scale < 0 || scale >= static_cast<int>(kUnits.size()))
        throw std::invalid_argument("ToReadableSize: the scale " + std::to_string(scale) +
                                    " is not a unit (0 to 3)");
    // Written as a negation so that NaN is refused as well. With a standard of 1 or less the
    // division would not shrink the size.
    if (!(standard > 1.0)) throw std::invalid_argument("ToReadableSize: the standard must be above 1");
    const bool fixed =
        format.size() == 2 && (format[0] == 'F' || format[0] == 'f') && format[1] >= '0' && format[1] <= '9';
    const bool optional = format.size() >= 2 && format.size() <= 10 && format[0] == '.' &&
                          format.find_first_not_of('#', 1) == std::string_view::npos;
    if (!fixed && !optional)
        throw std::invalid_argument("ToReadableSize: the format '" + std::string(format) +
                                    "' is not F0 to F9 or a point and 1 to 9 '#'");
    // "F2" takes its digit, and ".##" its length less the point; both give 2.
    const int decimals = fixed ? format[1] - '0' : static_cast<int>(format.size()) - 1;
    std::size_t unit = static_cast<std::size_t>(scale);
    // A size equal to the standard keeps its unit: 1048576 becomes 1024 KB, not 1 MB.
    while (size > standard && unit + 1 < kUnits.size()) {
        size /= standard;
        ++unit;
    }
    std::string number = fmt::format("{:.{}f}", size, decimals);
    // This form has at least one decimal, so for a finite size the point shields the whole
    // number's zeros: "100.0" becomes "100.", then "100".
    if (optional) {
        // At most that many decimals: no trailing zeros, no point without decimals.
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return number + " " + kUnits[unit];
}
