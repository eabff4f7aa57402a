// Fuzz target: a spawn offset of a skill's versatile parameters, one text per line of the input.
// A text without "/" is (0, 0); one with it reads as two whole ten-thousandths or is refused; what
// it reads, written back as two integers around "/", reads again the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "ingame/skills/framework/VersatileOffset.h"

namespace {

void Check(std::string_view text) {
    const std::optional<engine::Vector2> offset = VersatileOffset::Parse(text);
    if (text.find('/') == std::string_view::npos) {
        if (!offset || offset->x != 0.0f || offset->y != 0.0f) std::abort();
        return;
    }
    if (!offset) return;
    const double x = std::round(static_cast<double>(offset->x) * 10000.0);
    const double y = std::round(static_cast<double>(offset->y) * 10000.0);
    if (std::abs(x) > 2147483648.0 || std::abs(y) > 2147483648.0) std::abort();
    const std::string written =
        std::to_string(static_cast<long long>(x)) + " / " + std::to_string(static_cast<long long>(y));
    const std::optional<engine::Vector2> again = VersatileOffset::Parse(written);
    if (!again || again->x != offset->x || again->y != offset->y) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string_view text = fuzz::AsText(data, size);
    Check(text);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Check(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}
