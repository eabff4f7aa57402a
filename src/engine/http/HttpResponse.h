#pragma once
// The outcome of one request, handed to its completion callback.
#include <string>
#include <string_view>

#include "engine/http/HttpHeader.h"
#include "engine/http/HttpResult.h"

namespace engine {

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    // Status of the final response; 0 when none arrived.
    long statusCode = 0;
    // Headers of the final response, in arrival order.
    HttpHeaders headers;
    // The body, unless it went to the request's download handler.
    std::string body;
    // Empty on success; otherwise what went wrong, for people. Never holds request header values.
    std::string error;

    bool Succeeded() const { return result == HttpResult::Success; }
    // Value of the first response header named `name` (case-insensitive), or nullptr.
    const std::string* GetHeader(std::string_view name) const {
        const HttpHeader* header = FindHeader(headers, name);
        return header ? &header->value : nullptr;
    }
};

}  // namespace engine
