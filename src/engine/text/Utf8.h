#pragma once
// UTF-8 checks, and the printable form of text that comes from outside (a file, the command line,
// the network) for messages that quote it.
#include <string>
#include <string_view>

namespace engine::text {

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every byte that would not print as itself written as \xNN: control characters
// (C0, DEL and the C1 range U+0080..U+009F) and bytes that are not UTF-8. A backslash becomes \\,
// so the form reads back unambiguously. Other characters, Japanese included, stay as they are.
std::string Printable(std::string_view text);

}  // namespace engine::text
