/*
 * Wraps JSON parsing and field access so that malformed text gives an empty optional and an absent
 * or null field gives a null pointer. Field errors are thrown as one exception type whose message
 * names the key, if there is one. The nesting check scans raw text without building any values, so
 * it can run ahead of a parse.
 */
#include "engine/json/JsonUtil.h"

namespace engine::json {

JsonFieldError::JsonFieldError(std::string_view key, const std::string& reason)
    : std::runtime_error(
          (key.empty() ? std::string("JSON value") : "JSON field \"" + std::string(key) + "\"") + ": " +
          reason),
      key_(key) {}

bool IsNoValue(const Json& value) {
    return value.is_null() || value.is_discarded();
}

const Json* FindValue(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    if (found == object.end() || IsNoValue(*found)) return nullptr;
    // Points into the caller's object, so it lasts only as long as that element.
    return &*found;
}

namespace detail {
void ThrowFieldError(std::string_view key, const std::exception& error) {
    throw JsonFieldError(key, error.what());
}
void ThrowFieldError(std::string_view key, const std::string& reason) {
    throw JsonFieldError(key, reason);
}
}  // namespace detail

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {  // parse_error, or out_of_range for a number such as 1e400
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
}

bool NestsDeeperThan(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 1, "[[" returns true at the second bracket, while "[][]" stays within
            // the limit.
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace engine::json
