// String tables: the parse, and the format of every text with arguments of each kind.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/localization/SmartFormatter.h"
#include "engine/localization/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    // A pattern of its own: the whole input, with arguments taken from it too.
    const std::vector<engine::LocalizeArgument> arguments = {
        std::string(text.substr(0, 16)), static_cast<std::int64_t>(size) * -7919, 1e300,
        std::numeric_limits<double>::quiet_NaN(),
        engine::NamedArguments::FromPairs({{"name", std::string(text.substr(0, 8))}, {"v", "1e308"}})};
    (void)engine::SmartFormatter::Format(text, arguments);
    try {
        const engine::StringTable table = engine::StringTable::Parse("Fuzz", text);
        (void)table.Find("KEY", "ja");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
