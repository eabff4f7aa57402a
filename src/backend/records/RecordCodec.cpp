/*
 * Converts single JSON values to and from the scalar, optional and map members of records, and
 * builds the error raised when a value does not fit. The templates in RecordCodec.h pick these
 * overloads by member type as they walk a record. A failed read starts in ThrowKind, which knows
 * just the expected kind; on the way out each catching level calls Within to add its place.
 * WriteValue builds a JSON value and AppendValue writes text directly, so a change to how a type
 * is written must keep the two in step.
 */
#include "backend/records/RecordCodec.h"

#include <algorithm>
#include <charconv>

#include "backend/records/IsoDateTime.h"

namespace KorvoFunctionApp {

namespace {

// "PlayerInfo.userLevel: expected an integer (at data.PlayerData.userInfo.userLevel)"; the path
// is left out where it says no more than the member.
std::string ReadErrorText(const std::string& path, const std::string& expected, const std::string& record,
                          const std::string& member) {
    std::string where = record;
    // A member without a record stands alone, with no leading dot.
    if (!member.empty()) where += (where.empty() ? "" : ".") + member;
    if (where.empty()) where = path;
    std::string text = where.empty() ? "expected " + expected : where + ": expected " + expected;
    // For path "userLevel" in PlayerInfo.userLevel the suffix is dropped, since it would only
    // repeat the member.
    if (!path.empty() && path != where && path != member) text += " (at " + path + ")";
    return text;
}

}  // namespace

// The base class is initialised first, so the text is built from the parameters before the members
// move them away.
RecordReadError::RecordReadError(std::string path, std::string expected, std::string record,
                                 std::string member)
    : std::runtime_error(ReadErrorText(path, expected, record, member)),
      path_(std::move(path)),
      expected_(std::move(expected)),
      record_(std::move(record)),
      member_(std::move(member)) {}

// Builds a new error because the text is fixed at construction. A bad "num" in the third element
// of "items" grows from "num" to "[2].num" to "items[2].num".
RecordReadError RecordReadError::Within(std::string_view outer, std::string_view record) const {
    std::string path(outer);
    if (!path_.empty()) {
        // An index follows its list's name directly; other names are joined with a dot.
        if (path_.front() != '[') path += '.';
        path += path_;
    }
    // The first record given on the way out is the innermost and is kept. Elements and map entries
    // pass none, so the field holding the list or map becomes the member.
    if (record_.empty() && !record.empty())
        return RecordReadError(std::move(path), expected_, std::string(record), std::string(outer));
    return RecordReadError(std::move(path), expected_, record_, member_);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, whatever the locale; bytes outside ASCII must match exactly.
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

namespace codec {

void ThrowKind(const char* expected) {
    throw RecordReadError("", expected);
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    // Unsigned values are compared as unsigned, because one above the int64 range would turn
    // negative if read as signed. This branch does not check min, so it relies on min being zero
    // or less and max not being negative. With int32 limits, 3000000000 is refused here.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max)) ThrowKind("an integer in range");
        return static_cast<std::int64_t>(value);
    }
    // A number with a fraction part, even 1.0, is stored as floating point and is refused.
    if (!json.is_number_integer()) ThrowKind("an integer");
    const auto value = json.get<std::int64_t>();
    if (value < min || value > max) ThrowKind("an integer in range");
    return value;
}

void ReadValue(const Json& json, bool& value) {
    if (!json.is_boolean()) ThrowKind("true or false");
    value = json.get<bool>();
}

void ReadValue(const Json& json, std::int32_t& value) {
    // The cast cannot lose anything, since ReadInteger has already held the value to the int32
    // limits.
    value = static_cast<std::int32_t>(ReadInteger(json, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

void ReadValue(const Json& json, std::int64_t& value) {
    value =
        ReadInteger(json, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

void ReadValue(const Json& json, std::optional<std::string>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_string()) ThrowKind("a string or null");
    value = json.get<std::string>();
}

void ReadValue(const Json& json, JstDateTime& value) {
    if (!json.is_string()) ThrowKind("an ISO 8601 date-time");
    // get_ref borrows the string without copying it; it needs the type check above.
    std::optional<JstDateTime> parsed = ParseIsoDateTimeAsJst(json.get_ref<const std::string&>());
    if (!parsed) ThrowKind("an ISO 8601 date-time");
    value = *parsed;
}

void ReadValue(const Json& json, std::optional<JstDateTime>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    // Reads into a local through the plain overload, so a failed read leaves the old value in
    // place.
    JstDateTime parsed;
    ReadValue(json, parsed);
    value = parsed;
}

void ReadValue(const Json& json, std::optional<std::int32_t>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    std::int32_t parsed = 0;
    ReadValue(json, parsed);
    value = parsed;
}

void ReadValue(const Json& json, std::optional<std::int64_t>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    std::int64_t parsed = 0;
    ReadValue(json, parsed);
    value = parsed;
}

void ReadValue(const Json& json, std::optional<std::map<std::string, std::int32_t>>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_object()) ThrowKind("an object of integers");
    // Entries gather in a local map, so one bad entry leaves the member unchanged. A null entry is
    // refused, as the plain int32 overload reads it.
    std::map<std::string, std::int32_t> entries;
    for (auto it = json.begin(); it != json.end(); ++it) {
        try {
            ReadValue(it.value(), entries[it.key()]);
        } catch (const RecordReadError& error) {
            throw error.Within(it.key());
        }
    }
    value = std::move(entries);
}

void AppendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}
void AppendValue(std::string& out, std::int32_t value) {
    AppendValue(out, std::int64_t{value});
}
void AppendValue(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion always fits
    // and its error code needs no check. to_chars writes no terminating zero, hence the append by
    // end pointer.
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}
void AppendValue(std::string& out, const std::optional<std::string>& value) {
    if (!value) {
        out += "null";
        return;
    }
    // Printable ASCII without quote or backslash stands as it is; anything else is escaped (and
    // checked) by the JSON library.
    const bool plain = std::all_of(value->begin(), value->end(),
                                   [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (!plain) {
        out += Json(*value).dump();
        return;
    }
    out += '"';
    out += *value;
    out += '"';
}
void AppendValue(std::string& out, JstDateTime value) {
    out += WriteValue(value).dump();
}
void AppendValue(std::string& out, const std::optional<JstDateTime>& value) {
    out += WriteValue(value).dump();
}
void AppendValue(std::string& out, const std::optional<std::int32_t>& value) {
    out += WriteValue(value).dump();
}
void AppendValue(std::string& out, const std::optional<std::int64_t>& value) {
    out += WriteValue(value).dump();
}
void AppendValue(std::string& out, const std::optional<std::map<std::string, std::int32_t>>& value) {
    // Goes through the JSON library so that the keys are escaped too.
    out += WriteValue(value).dump();
}

Json WriteValue(bool value) {
    return value;
}
Json WriteValue(std::int32_t value) {
    return value;
}
Json WriteValue(std::int64_t value) {
    return value;
}
Json WriteValue(const std::optional<std::string>& value) {
    // Both branches are spelled as Json to give the conditional one type; an empty string stays a
    // string and does not become null.
    return value ? Json(*value) : Json(nullptr);
}
Json WriteValue(JstDateTime value) {
    return FormatJstIsoDateTime(value);
}
Json WriteValue(const std::optional<JstDateTime>& value) {
    return value ? WriteValue(*value) : Json(nullptr);
}
Json WriteValue(const std::optional<std::int32_t>& value) {
    return value ? Json(*value) : Json(nullptr);
}
Json WriteValue(const std::optional<std::int64_t>& value) {
    return value ? Json(*value) : Json(nullptr);
}
Json WriteValue(const std::optional<std::map<std::string, std::int32_t>>& value) {
    // An empty map is written as an empty object, distinct from the null of an absent one.
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace codec

}  // namespace KorvoFunctionApp
