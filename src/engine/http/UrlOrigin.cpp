/*
 * Parses the scheme, host and port out of a URL, and tells whether a parsed host is a loopback
 * address. Parsing lowers the case of scheme and host and starts from the scheme's default port;
 * the loopback test relies on that, since it compares with lower-case text. A part that does not
 * fit the accepted form gives no origin at all instead of a partial one.
 */
#include "engine/http/UrlOrigin.h"

#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

}  // namespace

bool UrlOrigin::IsLoopback() const {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing dot yields one more, empty part: "127.0.0.1."
    // reaches start == size and is refused.
    while (start <= host.size()) {
        std::size_t end = host.find('.', start);
        if (end == std::string::npos) end = host.size();
        const std::string_view part = std::string_view(host).substr(start, end - start);
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

std::optional<UrlOrigin> UrlOrigin::Of(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    UrlOrigin origin;
    origin.scheme = Lower(url.substr(0, schemeEnd));
    if (origin.scheme == "http")
        origin.port = 80;
    else if (origin.scheme == "https")
        origin.port = 443;
    else
        return std::nullopt;
    std::string_view authority = url.substr(schemeEnd + 3);
    // Without a delimiter find_first_of returns npos, and substr then keeps the whole rest.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    std::string_view host = authority;
    std::string_view port;
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view inside = host.substr(1, close - 1);
        if (inside.empty()) return std::nullopt;
        for (char c : inside)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty() && !port.starts_with(':')) return std::nullopt;
        if (!port.empty()) port.remove_prefix(1);
    } else {
        const std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
        }
        if (host.empty()) return std::nullopt;
        // An '@' is not a host character, so "user@host" is refused here; in "user:pw@host" the
        // text after the colon fails as a port instead.
        for (char c : host)
            if (!IsHostCharacter(c)) return std::nullopt;
    }
    if (!port.empty()) {
        // Five digits cap the value at 99999, which fits an int, before the range check.
        if (port.size() > 5) return std::nullopt;
        int value = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return std::nullopt;
        origin.port = value;
    }
    origin.host = Lower(host);
    return origin;
}

}  // namespace engine
