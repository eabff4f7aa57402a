/*
 * Compares header names without regard to ASCII case and bases both the lookup and the
 * replace-or-append step on that one comparison, so they agree on which names are the same.
 */
#include "engine/http/HttpHeader.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool HeaderNameEquals(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads b for the full length of a.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

const HttpHeader* FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const HttpHeader& header : headers)
        if (HeaderNameEquals(header.name, name)) return &header;
    return nullptr;
}

void SetHeader(HttpHeaders& headers, std::string_view name, std::string_view value) {
    auto first = std::find_if(headers.begin(), headers.end(),
                              [&](const HttpHeader& header) { return HeaderNameEquals(header.name, name); });
    if (first == headers.end()) {
        headers.push_back({std::string(name), std::string(value)});
        return;
    }
    first->value = std::string(value);
    // The search starts after the kept entry, so only later duplicates go.
    headers.erase(
        std::remove_if(std::next(first), headers.end(),
                       [&](const HttpHeader& header) { return HeaderNameEquals(header.name, name); }),
        headers.end());
}

}  // namespace engine
