#pragma once
// What to send: method, URL, headers, body, timeouts and an optional streaming download handler.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/HttpHeader.h"

namespace engine {

class DownloadHandler;

enum class HttpMethod : std::uint8_t { Get, Post, Put, Delete, Head };

std::string_view ToString(HttpMethod method);

struct HttpRequest {
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
    static constexpr std::chrono::seconds kDefaultStallTimeout{30};
    static constexpr std::size_t kDefaultMaxBodyBytes = 64u << 20;
    // Bounds on the headers kept from one response: their number, and the bytes of their names and
    // values (folded lines included). Beyond either the request ends with DataProcessingError.
    static constexpr std::size_t kMaxResponseHeaderCount = 200;
    static constexpr std::size_t kMaxResponseHeaderBytes = 256u << 10;

    HttpMethod method = HttpMethod::Get;
    // http:// or https:// only; other schemes are refused.
    std::string url;
    // Sent in this order. Values are never logged nor copied into error texts.
    HttpHeaders headers;
    // Request body (any bytes). Sent for POST and PUT (also when empty), and for DELETE when not empty.
    std::string body;
    // Time allowed to establish the connection (TCP and TLS). Zero or less means the default.
    std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
    // The transfer fails when no byte moves for this long. Whole seconds; zero or less means the default.
    std::chrono::seconds stallTimeout = kDefaultStallTimeout;
    // Whether redirects are followed (http and https only, a bounded number). When not, a 3xx
    // response is the final one: Success with that status.
    bool followRedirects = true;
    // Limit on the whole request, redirects included. Zero means none (the stall timeout still applies).
    std::chrono::milliseconds totalTimeout{0};
    // Largest chunk handed to the body path at once, in bytes; 0 keeps libcurl's default (16 KiB).
    std::size_t receiveBufferSize = 0;
    // Largest body kept in the response, in bytes (bodies streamed to the download handler are not
    // bounded by it). A longer body ends the request with DataProcessingError and is dropped.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // When set, the body of a response below 400 streams to it and is not kept in the response.
    std::shared_ptr<DownloadHandler> downloadHandler;

    // Sets a header, replacing an earlier one of the same name (case-insensitive).
    void SetHeader(std::string_view name, std::string_view value) { engine::SetHeader(headers, name, value); }
};

}  // namespace engine
