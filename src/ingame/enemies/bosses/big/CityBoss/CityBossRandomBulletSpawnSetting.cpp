/*
 * Turns the spawn file's text into a list of bullet colours and positions, refusing what does not
 * fit the format. Load reads the bytes and passes them to Parse, which checks the root, then has
 * ReadEntry check the entries one by one. The parsed JSON values carry no line numbers, so
 * EntryLines scans the raw text a second time to find where the entries begin. Failed checks end
 * in a FormatError.
 */
#include "ingame/enemies/bosses/big/CityBoss/CityBossRandomBulletSpawnSetting.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

using Json = nlohmann::json;
using Setting = CityBossRandomBulletSpawnSetting;

constexpr std::array<std::pair<std::string_view, CityBossBulletColor>, 5> kColors = {{
    {"Red", CityBossBulletColor::Red},
    {"Blue", CityBossBulletColor::Blue},
    {"Yellow", CityBossBulletColor::Yellow},
    {"Green", CityBossBulletColor::Green},
    {"Purple", CityBossBulletColor::Purple},
}};

int LineAt(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

// The lines on which the values two levels down (the entries of the root's list) begin, in order.
std::vector<int> EntryLines(std::string_view text) {
    std::vector<int> lines;
    // Depth is 1 inside the root object and 2 inside its list. The scan relies on text that has
    // already parsed, with the list as the root's sole field.
    int depth = 0;
    int line = 1;
    bool inString = false;
    bool expectEntry = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // Runs before the bracket handling below, so an entry's opening brace is still seen at
        // depth 2. The test for the closing bracket keeps an empty list from yielding a line.
        if (depth == 2 && expectEntry && c != ']') {
            lines.push_back(line);
            expectEntry = false;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
            if (depth == 2 && c == '[') expectEntry = true;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 2) {
            // Commas inside an entry lie at depth 3 or more and do not announce a new one.
            expectEntry = true;
        }
    }
    return lines;
}

// Never returns, so the code after a failed check can rely on the condition having held.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw Setting::FormatError(file + ":" + std::to_string(line) + ": " + what);
}

Setting::BulletSpawnData ReadEntry(const Json& entry, const std::string& file, int line, std::size_t index) {
    const std::string where = "bulletSpawnDatas entry " + std::to_string(index) + ": ";
    if (!entry.is_object()) Fail(file, line, where + "is no object");
    Setting::BulletSpawnData data;
    const auto color = entry.find("bulletColor");
    // The order matters: the type is tested before the string is taken, and ColorOf writes the
    // colour into data as part of the test.
    if (color == entry.end() || !color->is_string() ||
        !Setting::ColorOf(color->get_ref<const std::string&>(), data.bulletColor))
        Fail(file, line, where + "bulletColor must be one of Red, Blue, Yellow, Green, Purple");
    const auto position = entry.find("position");
    if (position == entry.end() || !position->is_array() || position->size() != 3)
        Fail(file, line, where + "position must be a list of three numbers");
    float xyz[3] = {};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const Json& value = (*position)[axis];
        if (!value.is_number()) Fail(file, line, where + "position must be a list of three numbers");
        const double number = value.get<double>();
        // Checked as a double before narrowing to float. The limit itself passes: 10000 and -10000
        // are accepted, 10000.5 is refused.
        if (!std::isfinite(number) || std::abs(number) > 10000.0)
            Fail(file, line, where + "position lies beyond 10000 units");
        xyz[axis] = static_cast<float>(number);
    }
    data.position = engine::Vector3(xyz[0], xyz[1], xyz[2]);
    // Comes after the required fields, so an entry with "position" misspelt is reported as lacking
    // a proper position, not as having an unknown field.
    for (const auto& [key, value] : entry.items())
        if (key != "bulletColor" && key != "position") Fail(file, line, where + "unknown field " + key);
    return data;
}

}  // namespace

// The match is exact and case-sensitive: "Red" is found, "red" is not. On a miss color keeps its
// earlier value.
bool CityBossRandomBulletSpawnSetting::ColorOf(std::string_view name, CityBossBulletColor& color) {
    for (const auto& [colorName, value] : kColors)
        if (colorName == name) {
            color = value;
            return true;
        }
    return false;
}

CityBossRandomBulletSpawnSetting CityBossRandomBulletSpawnSetting::Parse(std::string_view text,
                                                                         const std::string& file) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's byte position counts from 1 and LineAt's offset from 0. The test for 0
        // keeps the unsigned subtraction from wrapping round.
        Fail(file, LineAt(text, error.byte > 0 ? error.byte - 1 : 0), "not JSON");
    }
    if (!root.is_object()) Fail(file, 1, "the file must hold one object");
    const auto list = root.find("bulletSpawnDatas");
    if (list == root.end() || !list->is_array()) Fail(file, 1, "bulletSpawnDatas must be a list");
    for (const auto& [key, value] : root.items())
        if (key != "bulletSpawnDatas") Fail(file, 1, "unknown field " + key);
    const std::vector<int> lines = EntryLines(text);
    Setting setting;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const int line = i < lines.size() ? lines[i] : 1;
        setting.bulletSpawnDatas.push_back(ReadEntry((*list)[i], file, line, i));
    }
    return setting;
}

CityBossRandomBulletSpawnSetting CityBossRandomBulletSpawnSetting::Load(const std::string& path) {
    // Binary mode keeps the bytes as they are in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FormatError(path + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Parse(bytes.str(), path);
}
