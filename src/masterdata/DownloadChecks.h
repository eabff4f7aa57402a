#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace Orvex {

// What a body must be for its file to be put in place.
struct DownloadChecks {
    // The size the service announced for the content; a body of another size is refused, and no
    // more than that is received.
    std::optional<std::uint64_t> size;
    // The SHA-256 the body must have, as 64 hexadecimal digits in either case.
    std::optional<std::string> sha256;
    // Most bytes received when no size is announced; beyond it the transfer stops.
    std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max();
    // Reads the complete temporary file before it replaces the target: false (and why, in *error)
    // refuses it.
    std::function<bool(const std::string& temporaryPath, std::string* error)> verify;
};

}  // namespace Orvex
