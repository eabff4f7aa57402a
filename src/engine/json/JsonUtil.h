#pragma once
// Small helpers over nlohmann::json for reading records: fields that keep a default when the key
// is missing or null, parsing that reports failure instead of raising, and JSON null read as
// "no value". A present field of the wrong kind is still an error (JsonFieldError naming the key):
// it means the data is not what the reader expects. So is a number the field's type cannot hold
// (1e300 for an int, -1 for an unsigned, 1e39 for a float).
//
// In an adl_serializer / from_json:
//   void from_json(const nlohmann::json& j, Settings& s) {
//       engine::json::ReadTo(j, "backendUrl", s.backendUrl);   // keeps the member's default
//       s.retries = engine::json::GetOr(j, "retries", 3);
//   }
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Json = nlohmann::json;

// key: the field's name; empty for a value read on its own.
class JsonFieldError : public std::runtime_error {
  public:
    JsonFieldError(std::string_view key, const std::string& reason);
    const std::string& Key() const noexcept { return key_; }

  private:
    std::string key_;
};

// JSON null (also a default-constructed or discarded value): no value.
bool IsNoValue(const Json& value);

// The value of `key` in an object; nullptr when `object` is no object, lacks the key or holds null there.
const Json* FindValue(const Json& object, std::string_view key);

// A JSON number as T (an arithmetic type other than bool); none when the value is no number or T
// cannot hold it. An integer type takes a real number truncated toward zero when the result fits.
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) std::optional<T> ToNumber(const Json& value) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(n)) return std::nullopt;
        }
        return static_cast<T>(n);  // every 64-bit integer is below the largest float
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(n)) return std::nullopt;
        }
        return static_cast<T>(n);
    }
    if (!value.is_number_float()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // [lowest, max + 1) as doubles: both bounds are powers of two, exact in a double.
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = std::is_signed_v<T> ? -upper : 0.0;
        const double whole = std::trunc(d);
        if (!(whole >= lower && whole < upper)) return std::nullopt;
        return static_cast<T>(whole);
    } else {
        if (std::fabs(d) > static_cast<double>(Limits::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

namespace detail {
[[noreturn]] void ThrowFieldError(std::string_view key, const std::exception& error);
[[noreturn]] void ThrowFieldError(std::string_view key, const std::string& reason);

template <class T>
inline constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
struct IsNumberList : std::false_type {};
template <class E, class A>
struct IsNumberList<std::vector<E, A>> : std::bool_constant<kIsNumber<E>> {};

template <class T>
T ConvertNumber(const Json& value, std::string_view key) {
    if (value.is_number()) {
        if (std::optional<T> number = ToNumber<T>(value)) return *number;
        ThrowFieldError(key, "the number " + value.dump() + " is out of range");
    }
    ThrowFieldError(key, std::string("is ") + value.type_name() + ", not a number");
}

template <class T>
T ConvertField(const Json& value, std::string_view key) {
    if constexpr (kIsNumber<T>) {
        return ConvertNumber<T>(value, key);
    } else if constexpr (IsNumberList<T>::value) {
        if (!value.is_array()) ThrowFieldError(key, std::string("is ") + value.type_name() + ", not a list");
        T list;
        list.reserve(value.size());
        for (const Json& item : value)
            list.push_back(ConvertNumber<typename T::value_type>(item, key));
        return list;
    } else {
        try {
            return value.get<T>();
        } catch (const Json::exception& error) {
            ThrowFieldError(key, error);
        }
    }
}
}  // namespace detail

// The field converted to T, or defaultValue when it is missing or null.
template <class T>
T GetOr(const Json& object, std::string_view key, T defaultValue) {
    const Json* value = FindValue(object, key);
    return value == nullptr ? std::move(defaultValue) : detail::ConvertField<T>(*value, key);
}
inline std::string GetOr(const Json& object, std::string_view key, const char* defaultValue) {
    return GetOr<std::string>(object, key, std::string(defaultValue));
}

// Assigns the field to target when it is present and not null; otherwise leaves target as it is.
// Returns whether it assigned.
template <class T>
bool ReadTo(const Json& object, std::string_view key, T& target) {
    const Json* value = FindValue(object, key);
    if (value == nullptr) return false;
    target = detail::ConvertField<T>(*value, key);
    return true;
}

// The field converted to T; none when it is missing or null.
template <class T>
std::optional<T> GetOptional(const Json& object, std::string_view key) {
    const Json* value = FindValue(object, key);
    if (value == nullptr) return std::nullopt;
    return detail::ConvertField<T>(*value, key);
}

// The value converted to T; none for JSON null.
template <class T>
std::optional<T> ToOptional(const Json& value) {
    if (IsNoValue(value)) return std::nullopt;
    return detail::ConvertField<T>(value, "");
}

// Parses text; none when it is not JSON (or holds a number no double can hold), with the parser's
// message in *error when given.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

// Whether the text opens arrays and objects more than maxDepth inside one another (counted outside
// strings, without parsing, in one pass): a reader checks it before parsing text from outside, so
// that deep nesting costs neither a stack nor memory in proportion to its depth.
bool NestsDeeperThan(std::string_view text, std::size_t maxDepth);

// Parses a body in which JSON null stands for "no value". None for null (error left empty), and
// for text that is not JSON or does not convert to T (the reason in *error when given).
template <class T>
std::optional<T> ParseOptional(std::string_view text, std::string* error = nullptr) {
    if (error != nullptr) error->clear();
    std::optional<Json> parsed = TryParse(text, error);
    if (!parsed || IsNoValue(*parsed)) return std::nullopt;
    try {
        return detail::ConvertField<T>(*parsed, "");
    } catch (const std::exception& conversion) {  // Json::exception or JsonFieldError
        if (error != nullptr) *error = conversion.what();
        return std::nullopt;
    }
}

}  // namespace engine::json
