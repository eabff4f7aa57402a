#pragma once
// Small helpers over nlohmann::json for reading records: fields that keep a default when the key
// is missing or null, parsing that reports failure instead of raising, and JSON null read as
// "no value". A present field of the wrong kind is still an error (JsonFieldError naming the key):
// it means the data is not what the reader expects.
//
// In an adl_serializer / from_json:
//   void from_json(const nlohmann::json& j, Settings& s) {
//       engine::json::ReadTo(j, "backendUrl", s.backendUrl);   // keeps the member's default
//       s.retries = engine::json::GetOr(j, "retries", 3);
//   }
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::json;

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

namespace detail {
[[noreturn]] void ThrowFieldError(std::string_view key, const std::exception& error);

template <class T>
T ConvertField(const Json& value, std::string_view key) {
    try {
        return value.get<T>();
    } catch (const Json::exception& error) {
        ThrowFieldError(key, error);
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
    return value.get<T>();
}

// Parses text; none when it is not JSON, with the parser's message in *error when given.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

// Parses a body in which JSON null stands for "no value". None for null (error left empty), and
// for text that is not JSON or does not convert to T (the reason in *error when given).
template <class T>
std::optional<T> ParseOptional(std::string_view text, std::string* error = nullptr) {
    if (error != nullptr) error->clear();
    std::optional<Json> parsed = TryParse(text, error);
    if (!parsed || IsNoValue(*parsed)) return std::nullopt;
    try {
        return parsed->get<T>();
    } catch (const std::exception& conversion) {  // Json::exception or JsonFieldError
        if (error != nullptr) *error = conversion.what();
        return std::nullopt;
    }
}

}  // namespace engine::json
