/*
 * Splits the plan at its commas and turns each item into one FaultPlan field, stopping at the
 * first item it can't accept. An item is matched to the key table, checked for repetition, then
 * parsed and held to the table's range. Fields are filled along the way, so a refused plan may be
 * half set and callers must look at the error first.
 */
#include "NetFaultPlan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

namespace netfault {

namespace {

struct Key {
    std::string_view name;
    int low;
    int high;
    const char* unit;
};

// Both bounds are inclusive and also feed the range message. A key added here needs its own branch
// where values are stored, or the final else would put its value in cutAtSeconds.
constexpr std::array<Key, 4> kKeys = {{
    {"delay", 0, 60000, "milliseconds"},
    {"jitter", 0, 60000, "milliseconds"},
    {"stall", 0, 100, "percent"},
    {"cut-at", 1, 86400, "seconds"},
}};

// Decimal digits only, no sign, no spaces.
bool ParseNumber(std::string_view text, int& out) {
    // Nine digits reach at most 999999999, which fits a 32-bit int.
    if (text.empty() || text.size() > 9) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && text.front() != '-' && text.front() != '+';
}

// The item as the message shows it: printable ASCII only, at most 40 characters.
std::string Shown(std::string_view item) {
    std::string shown;
    for (const char c : item.substr(0, 40))
        shown += c >= 0x20 && c < 0x7f ? c : '?';
    return shown + (item.size() > 40 ? "..." : "");
}

}  // namespace

FaultPlanParse ParseFaultPlan(std::string_view text) {
    FaultPlanParse result;
    if (text.empty()) {
        result.error = "the fault plan is empty";
        return result;
    }
    std::set<std::string_view> seen;
    std::size_t start = 0;
    // In "delay=5," the comma at 7 moves start to 8, the text's size, so an empty last item is
    // still read and refused. Without a trailing comma start ends at size + 1.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        const Key* key = nullptr;
        for (const Key& known : kKeys)
            if (known.name == name) key = &known;
        if (equals == std::string_view::npos || !key) {
            result.error = "'" + Shown(item) + "' is not one of delay=MS, jitter=MS, stall=P, cut-at=S";
            return result;
        }
        if (!seen.insert(key->name).second) {
            result.error = "'" + std::string(key->name) + "' is given twice";
            return result;
        }
        int value = 0;
        if (!ParseNumber(item.substr(equals + 1), value) || value < key->low || value > key->high) {
            result.error = "'" + Shown(item) + "': " + std::string(key->name) + " takes " +
                           std::to_string(key->low) + " to " + std::to_string(key->high) + " " + key->unit;
            return result;
        }
        if (key->name == "delay")
            result.plan.delayMs = value;
        else if (key->name == "jitter")
            result.plan.jitterMs = value;
        else if (key->name == "stall")
            result.plan.stallPercent = value;
        else
            result.plan.cutAtSeconds = value;
    }
    // Checked after the loop because the items may come in either order. "jitter=30" alone is
    // refused, as the delay stays 0.
    if (result.plan.jitterMs > result.plan.delayMs)
        result.error = "the jitter (" + std::to_string(result.plan.jitterMs) + " ms) is above the delay (" +
                       std::to_string(result.plan.delayMs) + " ms)";
    return result;
}

}  // namespace netfault
