/*
 * Turns text into tiles in two steps: a palette of one-character keys is built first, then rows of
 * those characters are resolved through it into a block. Both steps throw on the first entry they
 * cannot accept, so a caller gets a complete result or none. The size checks on the rows run
 * before the fill, which indexes without checks of its own.
 */
#include "engine/tilemap/TilemapText.h"

#include "engine/tilemap/Tilemap.h"

namespace engine {

namespace {

struct ColliderName {
    const char* name;
    Tile::ColliderType type;
};
constexpr ColliderName kColliderNames[] = {{"None", Tile::ColliderType::None},
                                           {"Grid", Tile::ColliderType::Grid}};

// Blanks, control characters and bytes from 0x7f up are written in hex, so a newline reads "byte
// 0x0a". The unsigned cast keeps the two table indexes within 0 to 15 where char is signed.
std::string Printable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xf];
}

}  // namespace

TilePalette ParseTilePalette(const std::map<std::string, std::string>& entries) {
    TilePalette palette;
    for (const auto& [key, colliderName] : entries) {
        // The size counts bytes, so a character that UTF-8 encodes in several bytes is refused as
        // a key.
        if (key.size() != 1 || key[0] == ' ')
            throw TilemapTextError("palette key \"" + key + "\" is not one character other than the blank");
        const ColliderName* found = nullptr;
        for (const ColliderName& entry : kColliderNames)
            if (colliderName == entry.name) found = &entry;
        if (!found)
            throw TilemapTextError("palette key \"" + key + "\" names the collider type \"" + colliderName +
                                   "\" (known: None, Grid)");
        // One Tile is made per key, and the cells written with that key share it.
        palette.emplace(key[0], std::make_shared<const Tile>(Tile{found->type}));
    }
    return palette;
}

TilemapTextBlock ParseTilemapRows(Vector2Int origin, const std::vector<std::string>& rows,
                                  const TilePalette& palette) {
    const long long width = rows.empty() ? 0 : static_cast<long long>(rows.front().size());
    const auto height = static_cast<long long>(rows.size());
    const long long limit = Tilemap::kCellLimit;
    // The sums are done in long long, so they cannot overflow int. An end exactly on the limit is
    // allowed: from x 1048570 a width of 6 fits and 7 is refused. Passing this also makes the
    // narrowing to int below lossless.
    if (origin.x < -limit || origin.y < -limit || origin.x + width > limit || origin.y + height > limit)
        throw TilemapTextError("a block of " + std::to_string(width) + " x " + std::to_string(height) +
                               " cells from (" + std::to_string(origin.x) + ", " + std::to_string(origin.y) +
                               ") reaches beyond " + std::to_string(limit) + " cells of the origin");
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (static_cast<long long>(rows[row].size()) != width)
            throw TilemapTextError("row " + std::to_string(row) + " has " + std::to_string(rows[row].size()) +
                                   " cells where the first has " + std::to_string(width));
    TilemapTextBlock block;
    block.area = BoundsInt({origin.x, origin.y, 0}, {static_cast<int>(width), static_cast<int>(height), 1});
    // New entries are null pointers, which is how a blank ends up as a cell without a tile.
    block.tiles.resize(static_cast<std::size_t>(width * height));
    for (long long row = 0; row < height; ++row) {
        const std::string& text = rows[static_cast<std::size_t>(row)];
        // Rows run from the top down; tiles are stored from the bottom row up.
        const long long y = height - 1 - row;
        for (long long column = 0; column < width; ++column) {
            const char key = text[static_cast<std::size_t>(column)];
            if (key == ' ') continue;
            const auto found = palette.find(key);
            if (found == palette.end())
                throw TilemapTextError("row " + std::to_string(row) + ", column " + std::to_string(column) +
                                       ": " + Printable(key) + " is no key of the palette");
            // With two rows of three, row 0 and column 2 give y = 1 and index 1 * 3 + 2 = 5, the
            // last tile.
            block.tiles[static_cast<std::size_t>(y * width + column)] = found->second;
        }
    }
    return block;
}

}  // namespace engine
