// The debug start screen's preset text from the preference store: parsed; a record that parses
// is written again, and the text written must parse back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "devtools/NetworkManagerUIPreset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto setting = ParseDebugIngameInitialSetting(text, &reason);
    if (!setting) {
        if (reason.empty()) std::abort();  // a refusal always names its reason
        return 0;
    }
    const std::string written = SerializeDebugIngameInitialSetting(*setting);
    const auto again = ParseDebugIngameInitialSetting(written, &reason);
    if (!again || !(*again == *setting)) std::abort();
    return 0;
}
