#include "core/utility/FileUtils.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

std::string FileUtils::ToReadableSize(double size, int scale, double standard, std::string_view format) {
    static constexpr std::array<const char*, 4> kUnits = {"B", "KB", "MB", "GB"};
    if (scale < 0 || scale >= static_cast<int>(kUnits.size()))
        throw std::invalid_argument("ToReadableSize: the scale " + std::to_string(scale) +
                                    " is not a unit (0 to 3)");
    if (!(standard > 1.0)) throw std::invalid_argument("ToReadableSize: the standard must be above 1");
    if (format.size() != 2 || (format[0] != 'F' && format[0] != 'f') || format[1] < '0' || format[1] > '9')
        throw std::invalid_argument("ToReadableSize: the format '" + std::string(format) +
                                    "' is not F0 to F9");
    const int decimals = format[1] - '0';
    std::size_t unit = static_cast<std::size_t>(scale);
    while (size > standard && unit + 1 < kUnits.size()) {
        size /= standard;
        ++unit;
    }
    return fmt::format("{:.{}f} {}", size, decimals, kUnits[unit]);
}
