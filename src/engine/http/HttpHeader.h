#pragma once
// One HTTP header line, and lookups over an ordered list of them (names compare case-insensitively).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

using HttpHeaders = std::vector<HttpHeader>;

// The first header named `name`, or nullptr.
const HttpHeader* FindHeader(const HttpHeaders& headers, std::string_view name);

// Replaces the value of the first header named `name` (dropping any later ones of that name), or appends it.
void SetHeader(HttpHeaders& headers, std::string_view name, std::string_view value);

// ASCII case-insensitive comparison, as header names compare.
bool HeaderNameEquals(std::string_view a, std::string_view b);

}  // namespace engine
