#pragma once
// A number read from a whole text: the master data's setting values, command-line options.
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine::text {

// The whole text as one number of T; none when it is anything else (empty, signs or blanks
// around it, trailing characters, out of T's range).
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace engine::text
