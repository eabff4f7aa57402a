#pragma once
// The JSON form of the back-end records. A record is a plain struct that declares its members
// once, in a static constexpr Fields() returning a tuple of Field{wire name, member}; the kind of
// each member comes from its C++ type:
//
//   bool, std::int32_t, std::int64_t           JSON true/false, integer (in range)
//   an enumeration                              its integer value
//   std::optional<std::string>                  string, or null
//   JstDateTime                                 ISO 8601 string (IsoDateTime.h); null is refused
//   std::optional<JstDateTime>                  the same, or null ("date-time or null")
//   std::optional<std::int32_t/std::int64_t>    integer, or null ("int or null")
//   std::shared_ptr<R> of a record R            object, or null
//   std::optional<std::vector<T>>               array of T, or null; a null element is refused
//   std::optional<std::map<string, int32>>      object of integers, or null
//
// Reading: each JSON member is matched to a field by its exact name, failing that by its name
// ignoring ASCII case; unmatched JSON members are ignored, and fields missing from the JSON keep
// the value the struct gave them. A value of the wrong kind raises RecordReadError, whose text
// names the record and its member that did not fit, the path to it and the expected kind, and
// never quotes the value.
//
// Writing: every field is written, null references included; member order carries no meaning.
// Records derived from another record list the base's fields too (std::tuple_cat). RecordText
// writes the same JSON straight as text, without building the JSON value first (for large
// answers).
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/records/RecordFields.h"
#include "core/time/DateTimeKinds.h"

namespace KorvoFunctionApp {

using Json = nlohmann::json;

// The plain name of a record type ("PlayerInfo"), as the compiler spells the type.
template <class T>
constexpr std::string_view RecordName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    constexpr std::size_t end = signature.find_first_of(";]", start);
    constexpr std::string_view type = signature.substr(start, end - start);
    return type.substr(type.rfind("::") == std::string_view::npos ? 0 : type.rfind("::") + 2);
}

// A JSON value that does not fit the record. Path: the members from the record read down to the
// offending value ("data.PlayerData.ap", "items[2].num"); empty for the record itself. Record and
// Member: the innermost record whose member did not fit ("PlayerInfo", "userLevel"); Member is
// empty when the record itself is not an object.
class RecordReadError : public std::runtime_error {
  public:
    RecordReadError(std::string path, std::string expected, std::string record = {}, std::string member = {});
    const std::string& Path() const noexcept { return path_; }
    const std::string& Expected() const noexcept { return expected_; }
    const std::string& Record() const noexcept { return record_; }
    const std::string& Member() const noexcept { return member_; }
    // The same error one level further out: inside member `outer` of `record`, or inside the
    // element or entry `outer` when no record is given.
    RecordReadError Within(std::string_view outer, std::string_view record = {}) const;

  private:
    std::string path_;
    std::string expected_;
    std::string record_;
    std::string member_;
};

// Exact ASCII comparison ignoring case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept;

namespace codec {

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, std::int32_t& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, std::optional<std::string>& value);
void ReadValue(const Json& json, JstDateTime& value);
void ReadValue(const Json& json, std::optional<JstDateTime>& value);
void ReadValue(const Json& json, std::optional<std::int32_t>& value);
void ReadValue(const Json& json, std::optional<std::int64_t>& value);
void ReadValue(const Json& json, std::optional<std::map<std::string, std::int32_t>>& value);

Json WriteValue(bool value);
Json WriteValue(std::int32_t value);
Json WriteValue(std::int64_t value);
Json WriteValue(const std::optional<std::string>& value);
Json WriteValue(JstDateTime value);
Json WriteValue(const std::optional<JstDateTime>& value);
Json WriteValue(const std::optional<std::int32_t>& value);
Json WriteValue(const std::optional<std::int64_t>& value);
Json WriteValue(const std::optional<std::map<std::string, std::int32_t>>& value);

template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json& json, E& value);
template <Record R>
void ReadValue(const Json& json, R& value);
template <Record R>
void ReadValue(const Json& json, std::shared_ptr<R>& value);
template <class T>
void ReadValue(const Json& json, std::optional<std::vector<T>>& value);

template <class E>
requires std::is_enum_v<E> Json WriteValue(E value);
template <Record R>
Json WriteValue(const R& value);
template <Record R>
Json WriteValue(const std::shared_ptr<R>& value);
template <class T>
Json WriteValue(const std::optional<std::vector<T>>& value);

void AppendValue(std::string& out, bool value);
void AppendValue(std::string& out, std::int32_t value);
void AppendValue(std::string& out, std::int64_t value);
void AppendValue(std::string& out, const std::optional<std::string>& value);
void AppendValue(std::string& out, JstDateTime value);
void AppendValue(std::string& out, const std::optional<JstDateTime>& value);
void AppendValue(std::string& out, const std::optional<std::int32_t>& value);
void AppendValue(std::string& out, const std::optional<std::int64_t>& value);
void AppendValue(std::string& out, const std::optional<std::map<std::string, std::int32_t>>& value);

template <class E>
requires std::is_enum_v<E>
void AppendValue(std::string& out, E value);
template <Record R>
void AppendValue(std::string& out, const R& value);
template <Record R>
void AppendValue(std::string& out, const std::shared_ptr<R>& value);
template <class T>
void AppendValue(std::string& out, const std::optional<std::vector<T>>& value);

[[noreturn]] void ThrowKind(const char* expected);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);

template <class Owner, class Member, class T>
void ReadField(const Field<Owner, Member>& field, const Json& json, T& record) {
    try {
        ReadValue(json, record.*(field.member));
    } catch (const RecordReadError& error) {
        throw error.Within(field.name, RecordName<T>());
    }
}

template <class T>
bool ReadMember(const std::string& key, const Json& json, T& record) {
    constexpr auto fields = T::Fields();
    const bool exact = std::apply(
        [&](const auto&... field) {
            return ((field.name == key && (ReadField(field, json, record), true)) || ...);
        },
        fields);
    if (exact) return true;
    return std::apply(
        [&](const auto&... field) {
            return ((EqualsIgnoringCase(field.name, key) && (ReadField(field, json, record), true)) || ...);
        },
        fields);
}

template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json& json, E& value) {
    using U = std::underlying_type_t<E>;
    value = static_cast<E>(ReadInteger(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
}

template <Record R>
void ReadValue(const Json& json, R& value) {
    if (!json.is_object()) ThrowKind("an object");
    for (auto it = json.begin(); it != json.end(); ++it)
        ReadMember(it.key(), it.value(), value);
}

template <Record R>
void ReadValue(const Json& json, std::shared_ptr<R>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    auto record = std::make_shared<R>();
    ReadValue(json, *record);
    value = std::move(record);
}

template <class T>
void ReadValue(const Json& json, std::optional<std::vector<T>>& value) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_array()) ThrowKind("an array");
    std::vector<T> items(json.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            if (json[i].is_null()) ThrowKind("an element, not null");
            ReadValue(json[i], items[i]);
        } catch (const RecordReadError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
    value = std::move(items);
}

template <class E>
requires std::is_enum_v<E> Json WriteValue(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <Record R>
Json WriteValue(const R& value) {
    Json json = Json::object();
    std::apply(
        [&](const auto&... field) {
            ((json[std::string(field.name)] = WriteValue(value.*(field.member))), ...);
        },
        R::Fields());
    return json;
}

template <Record R>
Json WriteValue(const std::shared_ptr<R>& value) {
    return value ? WriteValue(*value) : Json(nullptr);
}

template <class T>
Json WriteValue(const std::optional<std::vector<T>>& value) {
    if (!value) return nullptr;
    Json json = Json::array();
    for (const T& item : *value)
        json.push_back(WriteValue(item));
    return json;
}

template <class E>
requires std::is_enum_v<E>
void AppendValue(std::string& out, E value) {
    AppendValue(out, static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

template <Record R>
void AppendValue(std::string& out, const R& value) {
    out += '{';
    std::string_view separator = "\"";
    std::apply(
        [&](const auto&... field) {
            ((out += separator, separator = ",\"", out += field.name, out += std::string_view("\":"),
              AppendValue(out, value.*(field.member))),
             ...);
        },
        R::Fields());
    out += '}';
}

template <Record R>
void AppendValue(std::string& out, const std::shared_ptr<R>& value) {
    if (value)
        AppendValue(out, *value);
    else
        out += "null";
}

template <class T>
void AppendValue(std::string& out, const std::optional<std::vector<T>>& value) {
    if (!value) {
        out += "null";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (i > 0) out += ',';
        AppendValue(out, (*value)[i]);
    }
    out += ']';
}

}  // namespace codec

// Reads a record from JSON; raises RecordReadError when it does not fit.
template <Record R>
void ReadRecord(const Json& json, R& record) {
    if (!json.is_object()) throw RecordReadError("", "an object", std::string(RecordName<R>()));
    codec::ReadValue(json, record);
}

template <Record R>
Json WriteRecord(const R& record) {
    return codec::WriteValue(record);
}

// Appends the text of WriteRecord(record).dump() to out, its members in Fields() order. Raises as
// dump() does for a text that is not UTF-8. A writer of large texts keeps its buffer between calls,
// so that it does not grow anew (and copy what it holds) for every record.
template <Record R>
void AppendRecordText(std::string& out, const R& record) {
    codec::AppendValue(out, record);
}

// The text of WriteRecord(record).dump() (AppendRecordText to an empty text).
template <Record R>
std::string RecordText(const R& record) {
    std::string out;
    out.reserve(4096);
    AppendRecordText(out, record);
    return out;
}

}  // namespace KorvoFunctionApp
