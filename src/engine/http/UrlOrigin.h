#pragma once
// The origin of an http or https URL: scheme, host and port, in the lower case and with the
// default port filled in, so that two URLs of one server compare equal.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UrlOrigin {
    std::string scheme;
    std::string host;
    int port = 0;

    bool operator==(const UrlOrigin&) const = default;
    // 127.0.0.0/8, "localhost" or [::1].
    bool IsLoopback() const;

    // None for anything but an absolute http or https URL with a host (a port out of range, a
    // user part, control characters or blanks included).
    static std::optional<UrlOrigin> Of(std::string_view url);
};

}  // namespace engine
