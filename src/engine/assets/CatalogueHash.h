#pragma once
// The hash file published beside a remote catalogue: the SHA-256 of the catalogue file as 64
// lower-case hexadecimal digits, optionally followed by one line end ("\n" or "\r\n"). A client
// compares it with the hash of the catalogue it holds to learn whether the catalogue changed.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The hash the file holds, or none when the text is anything else.
std::optional<std::string> ParseCatalogueHash(std::string_view text);

// True for 64 lower-case hexadecimal digits.
bool IsSha256Hex(std::string_view text);

}  // namespace engine
