/*
 * Judges whether an address may be loaded into the web view, and stamps addresses with a time.
 * Inspect narrows the text step by step, from characters to scheme, authority and host, and
 * returns at the first rule that fails, so later steps can rely on earlier ones. It only reads the
 * address; the stamp is added separately by WithTimeStamp.
 */
#include "outgame/common/WebViewAddress.h"

#include <array>
#include <cctype>

namespace {

// An exact match on a lower-cased host without its port; the IPv6 form keeps its brackets.
bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// Lower case of ASCII letters only.
std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

WebViewAddress::Check WebViewAddress::Inspect(std::string_view address, bool allowLoopbackHttp) {
    constexpr std::size_t kMaxLength = 2048;
    if (address.empty()) return {false, "the address is empty"};
    if (address.size() > kMaxLength) return {false, "the address is longer than 2048 characters"};
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // Leaves only 0x21 to 0x7e, so the parsing below works on visible ASCII.
        if (byte <= 0x20 || byte >= 0x7f)
            return {false, "the address holds a blank, a control or a non-ASCII character"};
    }
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return {false, "the address has no scheme"};
    const std::string scheme = Lower(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + 3);
    // The authority ends at the first path, query or fragment mark; with none of them npos makes
    // substr take the whole rest.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    // Must precede the port cut: in "user:pw@host" the first colon would otherwise make "user"
    // look like the host.
    if (authority.find('@') != std::string_view::npos) return {false, "the address carries user information"};
    std::string_view host = authority;
    // An IPv6 host contains colons itself, so it is cut after its bracket: "[::1]:8080" gives
    // "[::1]", while "localhost:8080" is cut at the colon below.
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return {false, "the address has an unclosed host"};
        host = host.substr(0, close + 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    // Catches an authority that is empty or only a port, such as ":8080".
    if (host.empty()) return {false, "the address has no host"};
    const std::string lowerHost = Lower(host);
    if (scheme == "https") return {true, {}};
    if (scheme == "http" && IsLoopbackHost(lowerHost)) {
        if (allowLoopbackHttp) return {true, {}};
        return {false, "http to the loopback host is allowed in developer builds only"};
    }
    return {false, "only https addresses are shown"};
}

std::string WebViewAddress::WithTimeStamp(const std::string& address, const std::tm& localTime) {
    // Room for 14 digits and the terminator, 15 characters with a four-digit year.
    std::array<char, 16> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d%H%M%S", &localTime);
    return address + (address.find('?') != std::string::npos ? "&" : "?") + stamp.data();
}
