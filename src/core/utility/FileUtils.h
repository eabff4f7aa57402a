#pragma once
// Display text of file sizes.
#include <string>
#include <string_view>

class FileUtils {
  public:
    // Starting from unit `scale` of B, KB, MB, GB (0..3), divides `size` by `standard` while it
    // is above `standard` and a larger unit remains, then formats the number with `format` ("F"
    // and a count of decimals, 0..9; or "." and 1..9 '#': at most that many decimals, trailing
    // zeros dropped), a blank and the unit: 1024 -> "1024.00 B", 1025 -> "1.00 KB"; with ".##"
    // 1536 -> "1.5 KB", 1024 -> "1024 B".
    // Throws std::invalid_argument for another scale, a standard of 1 or less, or another format.
    static std::string ToReadableSize(double size, int scale = 0, double standard = 1024,
                                      std::string_view format = "F2");
};
