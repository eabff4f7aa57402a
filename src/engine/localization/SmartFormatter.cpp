/*
 * Fills placeholders in one pass over the pattern. Format copies literal text and hands the body
 * of each placeholder to Resolve, which picks an argument by index or name and lets Apply render
 * it in the requested style. A nullopt from either means the placeholder cannot be filled, and
 * Format then keeps its source text and logs a warning. Inserted values are not scanned again, so
 * braces inside an argument come out unchanged.
 */
#include "engine/localization/SmartFormatter.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// Decides between lookup by index and by name. Empty text is no index, so "{}" is looked up as a
// name.
bool IsIndex(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A comma follows an integer digit when the count of integer digits still to come is a nonzero
// multiple of 3. For "-1234567.89" the counts after '1' and '4' are 6 and 3, giving
// "-1,234,567.89".
std::string GroupThousands(const std::string& digits) {
    // digits: optional '-', integer part, optional fraction.
    std::size_t start = digits[0] == '-' ? 1 : 0;
    std::size_t point = digits.find('.');
    std::size_t end = point == std::string::npos ? digits.size() : point;
    std::string grouped = digits.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        grouped += digits[i];
        std::size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) grouped += ',';
    }
    grouped += digits.substr(end);
    return grouped;
}

// Text counts as a number only if from_chars consumes all of it: "12" does, "12px" does not. A
// NamedArguments set is never a number.
std::optional<double> AsNumber(const LocalizeArgument& argument) {
    if (const auto* i = std::get_if<std::int64_t>(&argument)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&argument)) return *d;
    if (const auto* s = std::get_if<std::string>(&argument)) {
        double value = 0;
        auto [end, error] = std::from_chars(s->data(), s->data() + s->size(), value);
        if (error == std::errc() && end == s->data() + s->size()) return value;
    }
    return std::nullopt;
}

std::string Plain(const LocalizeArgument& argument) {
    if (const auto* s = std::get_if<std::string>(&argument)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&argument)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&argument)) return fmt::format("{}", *d);
    // A NamedArguments set has no text of its own, so an index placeholder that selects it without
    // a style becomes empty.
    return {};
}

// "F2", "N0", "D3"; nullopt for a format this formatter does not know.
std::optional<std::string> Apply(const LocalizeArgument& argument, std::string_view style) {
    if (style.empty()) return Plain(argument);
    char kind = style[0];
    // -1 means no precision was written: F and N then use 2 decimals, and D does not pad.
    int precision = -1;
    if (style.size() > 1) {
        auto [end, error] = std::from_chars(style.data() + 1, style.data() + style.size(), precision);
        // Leftover characters, as in "F2x", or a precision above 20 make the whole style unknown.
        if (error != std::errc() || end != style.data() + style.size() || precision > 20) return std::nullopt;
    }
    auto number = AsNumber(argument);
    if (!number) return std::nullopt;
    switch (kind) {
        case 'F':
        case 'f':
            return fmt::format("{:.{}f}", *number, precision < 0 ? 2 : precision);
        case 'N':
        case 'n':
            return GroupThousands(fmt::format("{:.{}f}", *number, precision < 0 ? 2 : precision));
        case 'D':
        case 'd': {
            // Rounded half away from zero and written from the double itself, so that any finite
            // value has its digits (no integer type holds 1e300); NaN and infinity have none.
            if (!std::isfinite(*number)) return std::nullopt;
            // For -4.5 with "D3", value is -5 and digits "5", padded to "005" and returned as
            // "-005": the sign does not count toward the width. Taking the absolute value also
            // makes -0.4, which rounds to negative zero, come out as "0".
            const double value = std::round(*number);
            std::string digits = fmt::format("{:.0f}", std::fabs(value));
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return value < 0 ? "-" + digits : digits;
        }
        default:
            return std::nullopt;
    }
}

// Splits the body at its first colon: "0:F2" gives selector "0" and style "F2".
std::optional<std::string> Resolve(std::string_view body, const std::vector<LocalizeArgument>& arguments) {
    std::string_view selector = body;
    std::string_view style;
    if (auto colon = body.find(':'); colon != std::string_view::npos) {
        selector = body.substr(0, colon);
        style = body.substr(colon + 1);
    }
    if (IsIndex(selector)) {
        std::size_t index = 0;
        std::from_chars(selector.data(), selector.data() + selector.size(), index);
        if (index >= arguments.size()) return std::nullopt;
        return Apply(arguments[index], style);
    }
    for (const auto& argument : arguments) {
        if (const auto* named = std::get_if<NamedArguments>(&argument)) {
            // The stored text becomes a temporary argument, so numeric styles work on it: "1500"
            // with "N0" gives "1,500".
            if (const std::string* value = named->Find(std::string(selector))) return Apply(*value, style);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string SmartFormatter::Format(std::string_view pattern, const std::vector<LocalizeArgument>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // This test must come before the placeholder test, or "{{" would open a placeholder. The
        // extra increment skips the second brace.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // A lone '}' also ends up here and is copied as text.
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = pattern.find('}', i + 1);
        // No closing brace follows, so the rest of the pattern is copied as it stands.
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view body = pattern.substr(i + 1, close - i - 1);
        if (auto value = Resolve(body, arguments)) {
            out += *value;
        } else {
            // In the fmt string, the doubled braces print one literal brace on each side of the
            // body.
            Debug::LogWarning(fmt::format("[Localization] no argument for {{{}}} in \"{}\"", body, pattern));
            out.append(pattern.substr(i, close - i + 1));
        }
        // The loop's own increment then steps past the '}'. In "a{0}b", i goes from 1 to 3, and
        // the next character read is 'b'.
        i = close;
    }
    return out;
}

}  // namespace engine
