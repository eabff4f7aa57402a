// The cleaning of a typed deck name on any bytes: the result is UTF-8 of kept characters only,
// within the display width, and cleaning it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/utility/PartyNameText.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string cleaned =
        PartyNameText::Clean(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!engine::text::IsValidUtf8(cleaned)) std::abort();
    if (PartyNameText::Clean(cleaned) != cleaned) std::abort();
    // Every kept character is one to three bytes of width 1 or 2: 16 of width, 48 bytes at most.
    if (cleaned.size() > 48) std::abort();
    return 0;
}
