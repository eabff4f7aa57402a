// The my-room save record's stored text (a file of the local save): read, written back and read
// again, which must give the same display mode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "outgame/myroom/MyRoomSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<MyRoomSaveData> record = MyRoomSaveData::FromText(text);
    if (!record) return 0;
    const std::optional<MyRoomSaveData> again = MyRoomSaveData::FromText(record->ToText());
    if (!again || again->lastShowMode != record->lastShowMode) std::abort();
    return 0;
}
