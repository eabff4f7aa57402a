/*
 * Turns offset text into a vector by cutting it at the first "/" and reading each half as one
 * whole integer, so "1500 / -2000" gives (0.15, -0.2).
 */
#include "ingame/skills/framework/VersatileOffset.h"

#include <charconv>
#include <cstdint>

#include "masterdata/MasterDataParamReaders.h"

namespace {

std::optional<std::int32_t> OffsetPart(std::string_view text) {
    text = MasterDataParamReaders::ColonParamsParser::Trim(text);
    // One sign at most: from_chars takes a "-" of its own, the "+" is ours.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would still take a "-" after the dropped "+", so without this test "+-5"
        // would read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole part: "12a", "1.5", an empty half or a value beyond 32
    // bits is malformed.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<engine::Vector2> VersatileOffset::Parse(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return engine::Vector2(0.0f, 0.0f);
    const std::optional<std::int32_t> x = OffsetPart(text.substr(0, slash));
    const std::optional<std::int32_t> y = OffsetPart(text.substr(slash + 1));
    if (!x || !y) return std::nullopt;
    return engine::Vector2(static_cast<float>(*x) / 10000.0f, static_cast<float>(*y) / 10000.0f);
}
