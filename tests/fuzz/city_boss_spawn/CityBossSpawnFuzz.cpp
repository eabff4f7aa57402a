// Fuzz target of the city bosses' spawn files: any text is a setting or a FormatError naming the
// file and a line of the text; a setting written back in the file's form reads again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "ingame/enemies/bosses/big/CityBoss/CityBossRandomBulletSpawnSetting.h"

namespace {

// A colour outside the five enumerators falls out of the switch and aborts, so a setting that
// parsed with one counts as a failure.
const char* NameOf(CityBossBulletColor color) {
    switch (color) {
        case CityBossBulletColor::Red:
            return "Red";
        case CityBossBulletColor::Blue:
            return "Blue";
        case CityBossBulletColor::Yellow:
            return "Yellow";
        case CityBossBulletColor::Green:
            return "Green";
        case CityBossBulletColor::Purple:
            return "Purple";
    }
    std::abort();
}

std::string Written(const CityBossRandomBulletSpawnSetting& setting) {
    std::ostringstream out;
    out.precision(9);
    // Nine significant digits bring a 32-bit float back exactly. With the stream's default of six,
    // 16777216 would be written as 1.67772e+07 and read back as 16777200.
    out << "{\"bulletSpawnDatas\": [";
    for (std::size_t i = 0; i < setting.bulletSpawnDatas.size(); ++i) {
        const auto& data = setting.bulletSpawnDatas[i];
        // The comma goes before each entry but the first, so no trailing comma is left and an
        // empty setting gives an empty array.
        out << (i ? ",\n" : "\n") << "{\"bulletColor\": \"" << NameOf(data.bulletColor)
            << "\", \"position\": [" << data.position.x << ", " << data.position.y << ", " << data.position.z
            << "]}";
    }
    out << "]}";
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    CityBossRandomBulletSpawnSetting setting;
    try {
        setting = CityBossRandomBulletSpawnSetting::Parse(text, "Spawn.json");
    } catch (const CityBossRandomBulletSpawnSetting::FormatError& error) {
        const std::string message = error.what();
        // rfind from position 0 is a starts-with test. The prefix is 11 characters long, so the
        // number is read from offset 11; atoi gives 0 when no digits follow, which the range check
        // rejects.
        if (message.rfind("Spawn.json:", 0) != 0) std::abort();
        const int line = std::atoi(message.c_str() + 11);
        // Lines are newlines plus one: an empty text has one line, and "a\n" has two, so an error
        // reported just after a final newline is still in range.
        int lines = 1;
        for (char c : text)
            lines += c == '\n' ? 1 : 0;
        if (line < 1 || line > lines) std::abort();
        return 0;
    }
    // Stands outside the try: a FormatError on text written from an accepted setting escapes and
    // fails the run.
    const CityBossRandomBulletSpawnSetting again =
        CityBossRandomBulletSpawnSetting::Parse(Written(setting), "Again");
    if (again.bulletSpawnDatas.size() != setting.bulletSpawnDatas.size()) std::abort();
    for (std::size_t i = 0; i < again.bulletSpawnDatas.size(); ++i) {
        const auto& a = setting.bulletSpawnDatas[i];
        const auto& b = again.bulletSpawnDatas[i];
        // Compared exactly, without a tolerance, which relies on the precision set in Written.
        if (a.bulletColor != b.bulletColor || a.position.x != b.position.x || a.position.y != b.position.y ||
            a.position.z != b.position.z)
            std::abort();
    }
    return 0;
}
