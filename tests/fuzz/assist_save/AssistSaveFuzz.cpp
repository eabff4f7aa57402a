// The assist save record's stored text (a file of the local save): read, written back and read
// again, which must give the same view mode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "outgame/characters/AssistSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<AssistSaveData> record = AssistSaveData::FromText(text);
    if (!record) return 0;
    const std::optional<AssistSaveData> again = AssistSaveData::FromText(record->ToText());
    if (!again || again->lastMode != record->lastMode) std::abort();
    return 0;
}
