/*
 * Covers the two stages at which a sprite atlas can be refused. ParseSpriteAtlasTable turns JSON
 * text into a SpriteAtlasTable and throws AssetLoadError for text of the wrong shape; the
 * SpriteAtlas constructor throws std::invalid_argument for sprites that do not fit a real texture.
 * The parser is given no texture, so bounds are tested only against the constructor. Both refusal
 * tests walk a table of cases and look for a fragment of the message, so rewording an engine
 * message can fail them.
 */
#include "engine/assets/SpriteAtlasTable.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetLoadError.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Supplies only a width and a height, which is what the atlas measures its rects against.
class SizedTexture final : public Texture {
  public:
    SizedTexture(int width, int height) : Texture(width, height) {}
};

TEST(SpriteAtlasTableTest, ReadsTheTextureAndEverySpriteWithItsDefaults) {
    const SpriteAtlasTable table = ParseSpriteAtlasTable(
        R"({"texture": "Icons.png", "sprites": [{"name": "Star", "rect": [0, 0, 32, 16]},
            {"name": "Heart", "rect": [32, 0, 8, 8], "pivot": [0, 1], "pixelsPerUnit": 50}]})",
        "Icons");
    EXPECT_EQ(table.texture, "Icons.png");
    // Stops the test here if the count is wrong, because the lines below index both sprites.
    ASSERT_EQ(table.sprites.size(), 2u);
    EXPECT_EQ(table.sprites[0].rect, Rect(0, 0, 32, 16));
    // Star gives neither pivot nor pixelsPerUnit, so these two checks read the defaults; Heart
    // sets both and must keep its own values.
    EXPECT_EQ(table.sprites[0].pivot, Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(table.sprites[0].pixelsPerUnit, 100);
    EXPECT_EQ(table.sprites[1].pivot, Vector2(0, 1));
    EXPECT_FLOAT_EQ(table.sprites[1].pixelsPerUnit, 50);
}

TEST(SpriteAtlasTableTest, MalformedTablesAreRefusedNamingTheAtlas) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // The 1e300 row is valid JSON and fits a double but not a float, so it must reach the range
    // check and not the "four numbers" one. Unknown keys are refused both at the top level and
    // inside a sprite.
    const std::vector<Case> cases = {
        {"[", "is not valid JSON"},
        {"[]", "is not an object"},
        {R"({"sprites": []})", "needs a \"texture\" file name"},
        {R"({"texture": "", "sprites": []})", "needs a \"texture\" file name"},
        {R"({"texture": "a.png"})", "needs a \"sprites\" list"},
        {R"({"texture": "a.png", "sprites": [], "more": 1})", "unknown key 'more'"},
        {R"({"texture": "a.png", "sprites": [1]})", "sprite 0 is not an object"},
        {R"({"texture": "a.png", "sprites": [{"rect": [0, 0, 1, 1]}]})", "needs a \"name\" text"},
        {R"({"texture": "a.png", "sprites": [{"name": "A", "rect": [0, 0, 1]}]})",
         "needs a \"rect\" of four numbers"},
        {R"({"texture": "a.png", "sprites": [{"name": "A", "rect": [0, 0, 1, "1"]}]})", "four numbers"},
        {R"({"texture": "a.png", "sprites": [{"name": "A", "rect": [0, 0, 1, 1e300]}]})", "out of range"},
        {R"({"texture": "a.png", "sprites": [{"name": "A", "rect": [0, 0, 1, 1], "pivot": [0]}]})",
         "two numbers"},
        {R"({"texture": "a.png", "sprites": [{"name": "A", "rect": [0, 0, 1, 1], "pixelsPerUnit": "x"}]})",
         "\"pixelsPerUnit\" is not a number"},
        {R"({"texture": "a.png", "sprites": [{"name": "A", "rect": [0, 0, 1, 1], "tint": 1}]})",
         "unknown key 'tint'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseSpriteAtlasTable(c.text, "Icons");
            // Reached only if the parser returned. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const AssetLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Sprite atlas 'Icons'"), std::string::npos)
                << error.what();
        }
    }
}

TEST(SpriteAtlasTableTest, AnAtlasRefusesSpritesItsTextureCannotHold) {
    auto texture = std::make_shared<SizedTexture>(64, 32);
    struct Case {
        SpriteAtlas::Entry entry;
        const char* fragment;
    };
    // The overruns are by a single pixel: 60 + 5 = 65 against a width of 64, and 30 + 3 = 33
    // against a height of 32.
    const std::vector<Case> cases = {
        {{"", Rect(0, 0, 1, 1)}, "has no name"},
        {{"A", Rect(0, 0, 0, 1)}, "has a rect that is empty or leaves the 64x32 texture"},
        {{"A", Rect(-1, 0, 2, 2)}, "leaves the 64x32 texture"},
        {{"A", Rect(60, 0, 5, 2)}, "leaves the 64x32 texture"},
        {{"A", Rect(0, 30, 5, 3)}, "leaves the 64x32 texture"},
        {{"A", Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 0}, "needs a positive pixelsPerUnit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        EXPECT_THROW(
            {
                try {
                    SpriteAtlas("Icons", texture, {c.entry});
                } catch (const std::invalid_argument& error) {
                    EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
                    // Rethrown so that EXPECT_THROW still sees the exception after its message has
                    // been checked.
                    throw;
                }
            },
            std::invalid_argument);
    }
    // Both rects fit and differ, which leaves the repeated name as the only reason to refuse.
    EXPECT_THROW(SpriteAtlas("Icons", texture, {{"A", Rect(0, 0, 1, 1)}, {"A", Rect(1, 1, 1, 1)}}),
                 std::invalid_argument);
    EXPECT_THROW(SpriteAtlas("Icons", nullptr, {}), std::invalid_argument);
    // A rect may touch the far edges: 0 + 64 = 64 and 0 + 32 = 32 are still inside.
    EXPECT_NO_THROW(SpriteAtlas("Icons", texture, {{"Whole", Rect(0, 0, 64, 32)}}));
}

}  // namespace
