/*
 * Reads the JSON text of a sprite atlas into a table and refuses whatever departs from the
 * expected form. ParseSpriteAtlasTable checks the outer object and passes each sprite to
 * ReadSprite, which checks and converts its fields. A failure throws AssetLoadError, so the caller
 * gets a whole table or none.
 */
#include "engine/assets/SpriteAtlasTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/assets/AssetLoadError.h"

namespace engine {

using nlohmann::json;

namespace {

// A list of `count` numbers.
bool IsNumbers(const json& value, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (const json& number : value)
        if (!number.is_number()) return false;
    return true;
}

// A number that a float holds (no infinities, no overflow).
float ToFloat(const json& number, const std::string& where) {
    // Compared as a double, before narrowing: 1e39 is finite here but beyond the largest float,
    // about 3.4e38, and casting it would be undefined.
    const double value = number.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw AssetLoadError(where + " holds a number out of range");
    return static_cast<float>(value);
}

SpriteAtlas::Entry ReadSprite(const json& node, const std::string& where) {
    if (!node.is_object()) throw AssetLoadError(where + " is not an object");
    // Refusing unknown keys turns a misspelt optional one, such as "pivots", into an error rather
    // than a silently used default.
    for (const auto& item : node.items())
        if (item.key() != "name" && item.key() != "rect" && item.key() != "pivot" &&
            item.key() != "pixelsPerUnit")
            throw AssetLoadError(where + ": unknown key '" + item.key() + "'");
    // The presence test must come first, because operator[] on a const object requires the key to
    // exist.
    if (!node.contains("name") || !node["name"].is_string())
        throw AssetLoadError(where + " needs a \"name\" text");
    if (!node.contains("rect") || !IsNumbers(node["rect"], 4))
        throw AssetLoadError(where + " needs a \"rect\" of four numbers [x, y, width, height]");
    // Without "pivot" or "pixelsPerUnit" in the node, the entry keeps its own defaults for them.
    SpriteAtlas::Entry entry;
    entry.name = node["name"].get<std::string>();
    const json& rect = node["rect"];
    entry.rect = Rect(ToFloat(rect[0], where), ToFloat(rect[1], where), ToFloat(rect[2], where),
                      ToFloat(rect[3], where));
    if (node.contains("pivot")) {
        if (!IsNumbers(node["pivot"], 2)) throw AssetLoadError(where + ": \"pivot\" needs two numbers");
        entry.pivot = Vector2(ToFloat(node["pivot"][0], where), ToFloat(node["pivot"][1], where));
    }
    if (node.contains("pixelsPerUnit")) {
        if (!node["pixelsPerUnit"].is_number())
            throw AssetLoadError(where + ": \"pixelsPerUnit\" is not a number");
        entry.pixelsPerUnit = ToFloat(node["pixelsPerUnit"], where);
    }
    return entry;
}

}  // namespace

SpriteAtlasTable ParseSpriteAtlasTable(std::string_view text, const std::string& atlasName) {
    const std::string where = "Sprite atlas '" + atlasName + "'";
    // With exceptions switched off, bad text yields a discarded value, which becomes an
    // AssetLoadError like the other failures.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw AssetLoadError(where + " is not valid JSON");
    if (!document.is_object()) throw AssetLoadError(where + " is not an object");
    for (const auto& item : document.items())
        if (item.key() != "texture" && item.key() != "sprites")
            throw AssetLoadError(where + ": unknown key '" + item.key() + "'");
    if (!document.contains("texture") || !document["texture"].is_string() ||
        document["texture"].get<std::string>().empty())
        throw AssetLoadError(where + " needs a \"texture\" file name");
    // An empty list passes and gives a table without sprites.
    if (!document.contains("sprites") || !document["sprites"].is_array())
        throw AssetLoadError(where + " needs a \"sprites\" list");
    SpriteAtlasTable table;
    table.texture = document["texture"].get<std::string>();
    // The size is read before the push, so it is the index of the node being read: an error in the
    // first one names "sprite 0".
    for (const json& node : document["sprites"])
        table.sprites.push_back(ReadSprite(node, where + ", sprite " + std::to_string(table.sprites.size())));
    return table;
}

}  // namespace engine
