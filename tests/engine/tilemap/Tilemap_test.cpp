/*
 * Checks tilemaps together with the 2D colliders that follow them. Maps come either from a JSON
 * template, instantiated through a component registry, or from components added by hand and filled
 * with tile blocks parsed from text rows. The tests then compare the map's bounds and tiles with
 * the collider's cell list, and probe the physics world with small circles after a Frame(). Cloned
 * maps, refused blocks and malformed template fields go through the same kind of checks.
 */
#include "engine/tilemap/Tilemap.h"

#include <array>
#include <string>

#include "LogCapture.h"
#include "PhysicsFixture.h"
#include "engine/physics2d/TilemapCollider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectClone.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/TilemapComponents.h"
#include "engine/tilemap/TilemapText.h"

using namespace engine;

namespace {

class TilemapTest : public physicstest::PhysicsTest {
  protected:
    // The registry has to know the component types before Build instantiates a template.
    // GoogleTest makes a new fixture for each test, so the registry is filled afresh each time.
    void SetUp() override {
        PhysicsTest::SetUp();
        RegisterEngineComponents(registry_);
        RegisterTilemapComponents(registry_);
    }
    // Returns the root object of the instantiated template. The name "Field" passed to the parser
    // turns up again in error messages, where the bad-field test looks for it.
    GameObject* Build(const std::string& json) {
        return ObjectTemplate::Parse("Field", json).Instantiate(registry_);
    }
    // Given the centre of a cell, the small radius keeps the circle well inside that cell, so a
    // neighbouring wall cannot be counted. The colliders found are dropped and just their number
    // is returned.
    static int Overlaps(Vector2 point) {
        std::array<Collider2D*, 4> buffer{};
        return Physics2D::OverlapCircle(point, 0.05f, buffer);
    }

    ComponentRegistry registry_;
};

// A wall map moved to (10, 0): a ring of walls around one floor cell, and a cell without a tile.
constexpr const char* kWallMap = R"({"root": {"name": "Field", "children": [
  {"name": "wall", "components": [
    {"type": "Transform", "fields": {"localPosition": [10, 0, 0]}},
    {"type": "TilemapCollider2D"},
    {"type": "Tilemap", "fields": {"origin": [-1, -1], "tiles": {"#": "Grid", ".": "None"},
                                   "rows": ["### ", "#.# ", "### "]}}]},
  {"name": "ditch", "components": [
    {"type": "Tilemap", "fields": {"tiles": {"~": "Grid"}, "rows": ["~"]}},
    {"type": "TilemapCollider2D", "fields": {"enabled": false}}]}
]}})";

}  // namespace

// The wall object lists its collider before its Tilemap and the ditch lists them the other way
// round, so the link between the two is tested for both orders of creation.
TEST_F(TilemapTest, ATemplateMapHoldsItsTilesAndItsColliderCoversTheCellsWithAColliderType) {
    GameObject* field = Build(kWallMap);
    auto* wall = field->transform()->Find("wall")->gameObject()->GetComponent<Tilemap>();
    ASSERT_NE(wall, nullptr);
    // The trailing blank in each row counts towards the width: origin (-1, -1), four columns,
    // three rows and one layer.
    EXPECT_EQ(wall->cellBounds(), BoundsInt({-1, -1, 0}, {4, 3, 1}));
    EXPECT_TRUE(wall->HasTile({0, 0, 0}));
    // A "." cell does hold a tile, just one without a collider shape. That differs from a blank,
    // which holds no tile at all.
    EXPECT_EQ(wall->GetColliderType({0, 0, 0}), Tile::ColliderType::None);
    EXPECT_EQ(wall->GetColliderType({-1, 1, 0}), Tile::ColliderType::Grid);
    EXPECT_FALSE(wall->HasTile({2, 0, 0})) << "a blank";
    EXPECT_FALSE(wall->HasTile({0, 0, 1})) << "one layer only";
    // A cell outside the bounds answers None like an empty one, so callers need no range check
    // first.
    EXPECT_EQ(wall->GetColliderType({5, 5, 0}), Tile::ColliderType::None);

    Frame();
    // One cell for each "#": 3 + 2 + 3 = 8. The floor tile adds none.
    EXPECT_EQ(wall->GetComponent<TilemapCollider2D>()->cells().size(), 8u);
    EXPECT_EQ(Overlaps({10.5f, 0.5f}), 0) << "the floor cell (0, 0)";
    // Cells are one unit wide and the map sits at x = 10, so cell (-1, 1) has its centre at x = 10
    // - 1 + 0.5 = 9.5 and y = 1 + 0.5 = 1.5.
    EXPECT_EQ(Overlaps({9.5f, 1.5f}), 1) << "wall (-1, 1)";
    EXPECT_EQ(Overlaps({11.5f, -0.5f}), 1) << "wall (1, -1)";
    EXPECT_EQ(Overlaps({12.5f, 0.5f}), 0) << "no tile at (2, 0)";

    // The disabled ditch collider has its cell but takes no part until it is enabled.
    auto* ditch = field->transform()->Find("ditch")->gameObject()->GetComponent<TilemapCollider2D>();
    EXPECT_FALSE(ditch->enabled());
    EXPECT_EQ(ditch->cells().size(), 1u);
    // The ditch has no Transform entry and stays at the origin, which puts the centre of its cell
    // at (0.5, 0.5), far from the wall map.
    EXPECT_EQ(Overlaps({0.5f, 0.5f}), 0);
    ditch->SetEnabled(true);
    Frame();
    EXPECT_EQ(Overlaps({0.5f, 0.5f}), 1);
}

TEST_F(TilemapTest, BlocksGrowTheBoundsAndReplaceTheTilesOfTheirCellsWithTheColliderFollowing) {
    GameObject* object = GameObject::Create("map");
    auto* collider = object->AddComponent<TilemapCollider2D>();
    auto* tilemap = object->AddComponent<Tilemap>();
    const TilePalette palette = ParseTilePalette({{"#", "Grid"}});
    const TilemapTextBlock first = ParseTilemapRows({0, 0}, {"##", "##"}, palette);
    tilemap->SetTilesBlock(first.area, first.tiles);
    // No frame has run since the block was set, so the collider's cell list must follow the map at
    // once. The physics probes further down do wait for a frame.
    EXPECT_EQ(collider->cells().size(), 4u);

    // A block of one empty cell far away: the bounds reach it, the tile at (1, 1) goes.
    const TilemapTextBlock clear = ParseTilemapRows({1, 1}, {" "}, palette);
    tilemap->SetTilesBlock(clear.area, clear.tiles);
    const TilemapTextBlock far = ParseTilemapRows({-3, 5}, {" "}, palette);
    tilemap->SetTilesBlock(far.area, far.tiles);
    // The bounds are the union of the blocks written, empty cells included: x runs from -3 up to 2
    // (5 wide) and y from 0 up to 6 (6 high). Clearing (1, 1) does not shrink them.
    EXPECT_EQ(tilemap->cellBounds(), BoundsInt({-3, 0, 0}, {5, 6, 1}));
    EXPECT_FALSE(tilemap->HasTile({1, 1, 0}));
    // Four tiles less the cleared one; the far blank stretched the bounds but gives no cell.
    EXPECT_EQ(collider->cells().size(), 3u);
    Frame();
    EXPECT_EQ(Overlaps({1.5f, 1.5f}), 0);
    EXPECT_EQ(Overlaps({0.5f, 1.5f}), 1);
}

TEST_F(TilemapTest, ABlockThatDoesNotFillItsAreaInTheLayerIsRefusedAndChangesNothing) {
    testsupport::LogCapture log({"a block of"});
    auto* tilemap = GameObject::Create("map")->AddComponent<Tilemap>();
    const auto tile = std::make_shared<const Tile>(Tile{Tile::ColliderType::Grid});
    const std::vector<std::shared_ptr<const Tile>> three(3, tile);
    // Each of the three calls breaks one rule. Here a 2 x 2 area has four cells for three tiles.
    tilemap->SetTilesBlock(BoundsInt({0, 0, 0}, {2, 2, 1}), three);
    // The number of tiles fits, but the area lies in layer 1 and the map has layer 0 only.
    tilemap->SetTilesBlock(BoundsInt({0, 0, 1}, {3, 1, 1}), three);
    // The number and the layer fit, but the area starts one cell below kCellLimit and would run on
    // to kCellLimit + 1.
    tilemap->SetTilesBlock(BoundsInt({Tilemap::kCellLimit - 1, 0, 0}, {3, 1, 1}), three);
    EXPECT_EQ(log.OfType(LogType::Error).size(), 3u);
    EXPECT_EQ(tilemap->cellBounds(), BoundsInt());
    EXPECT_FALSE(tilemap->HasTile({0, 0, 0}));
}

TEST_F(TilemapTest, ACopyOfAMapTakesItsTilesAndItsCollidersTheirCells) {
    GameObject* copy = ObjectClone::Instantiate(registry_, *Build(kWallMap), nullptr);
    auto* wall = copy->transform()->Find("wall")->gameObject()->GetComponent<Tilemap>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->cellBounds(), BoundsInt({-1, -1, 0}, {4, 3, 1}));
    EXPECT_EQ(wall->GetColliderType({-1, 1, 0}), Tile::ColliderType::Grid);
    EXPECT_TRUE(wall->HasTile({0, 0, 0}));
    // Read without running a frame, so the copied collider must have its cells as soon as the
    // clone is made.
    EXPECT_EQ(wall->GetComponent<TilemapCollider2D>()->cells().size(), 8u);
    auto* ditch = copy->transform()->Find("ditch")->gameObject()->GetComponent<TilemapCollider2D>();
    EXPECT_FALSE(ditch->enabled());
    EXPECT_EQ(ditch->cells().size(), 1u);
}

TEST_F(TilemapTest, BadTileFieldsFailTheTemplateNamingTheObjectAndField) {
    // Each fragment is a part of the expected message, not the whole of it. Rows are counted from
    // 0 in messages, so the "?" in the second string is reported as row 1.
    const struct {
        const char* fields;
        const char* fragment;
    } cases[] = {
        {R"({"origin": [0.5, 0], "rows": []})", "'origin' is not a cell [x, y] of whole numbers"},
        {R"({"origin": [0, 3000000], "rows": []})", "'origin' is not a cell"},
        {R"({"tiles": {"#": "Lava"}, "rows": ["#"]})",
         "field 'tiles' palette key \"#\" names the collider type"},
        {R"({"tiles": {"#": "Grid"}, "rows": ["#", "?"]})", "field 'rows' row 1, column 0: '?' is no key"},
        {R"({"tiles": {"#": "Grid"}, "rows": "#"})", "'rows' is not a list"},
        {R"({"tiles": {"#": "Grid"}, "rows": ["#", 1]})", "'rows' value 1 is not a string"},
        {R"({"tiles": {"#": "Grid"}, "rows": ["#"], "colour": 1})", "unknown field 'colour'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string json = std::string(R"({"root": {"name": "Field", "children": [{"name": "wall",
            "components": [{"type": "Tilemap", "fields": )") +
                                 c.fields + "}]}]}}";
        // The failure line is reached only if Build does not throw. Each error must hold both the
        // fragment of its case and the prefix naming template, object and component.
        try {
            Build(json);
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            EXPECT_NE(what.find("Template 'Field', object 'wall', Tilemap"), std::string::npos) << what;
        }
    }
}
