/*
 * Checks that a TilemapCollider2D turns a list of cells into solid ground that matches the cells
 * exactly, although neighbouring cells are merged into larger pieces. Overlap queries at cell
 * centres compare the shape with the input, and a sliding box shows that the joints between cells
 * do not disturb a body. Changes to the cells or their size show in queries at once, without a
 * frame.
 */
#include <array>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "PhysicsFixture.h"
#include "engine/physics2d/TilemapCollider2D.h"

using namespace engine;

namespace {

class TilemapTest : public physicstest::PhysicsTest {
  protected:
    // The 8 given to Place is the layer that the 1 << 8 mask of the raycast below selects.
    TilemapCollider2D* Tiles(std::vector<Vector2Int> cells, Vector2 at = Vector2::zero) {
        auto* tiles = Place("wall", at, 8)->AddComponent<TilemapCollider2D>();
        tiles->SetCells(std::move(cells));
        return tiles;
    }
};

}  // namespace

TEST_F(TilemapTest, CellsAreUnitSquaresAtTheirCoordinates) {
    // An L of cells with the map moved to (10, 0): (0, 0), (1, 0), (0, 1), each cell once.
    TilemapCollider2D* tiles = Tiles({{0, 0}, {1, 0}, {0, 1}, {1, 0}}, {10.0f, 0.0f});
    EXPECT_EQ(tiles->cells().size(), 3u);
    // Two slots, so that a map reported once for each of its pieces would show up as 2.
    std::array<Collider2D*, 2> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircle({10.5f, 1.5f}, 0.1f, buffer), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({11.5f, 0.5f}, 0.1f, buffer), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({11.5f, 1.5f}, 0.1f, buffer), 0) << "the cell missing from the L";
    EXPECT_EQ(Physics2D::OverlapCircle({9.5f, 0.5f}, 0.1f, buffer), 0);

    const RaycastHit2D hit = Physics2D::Raycast({11.5f, 5.0f}, {0.0f, -1.0f}, 10.0f, 1 << 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, tiles);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    // Cell (1, 0) now spans x 12 to 14 and y 0 to 0.5. Cell (0, 1) has shrunk to y 0.5 to 1, which
    // leaves its old centre empty.
    tiles->SetCellSize({2.0f, 0.5f});
    EXPECT_EQ(Physics2D::OverlapCircle({13.5f, 0.25f}, 0.1f, buffer), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({10.5f, 1.5f}, 0.1f, buffer), 0);
}

TEST_F(TilemapTest, MergedPiecesCoverExactlyTheOccupiedCells) {
    // A fixed seed repeats the same maps on every run, so a failing round can be run again.
    std::mt19937 random(99u);
    std::bernoulli_distribution occupied(0.6);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::vector<Vector2Int> cells;
        std::set<std::pair<int, int>> set;
        for (int y = -4; y < 8; ++y)
            for (int x = -6; x < 6; ++x)
                if (occupied(random)) {
                    cells.push_back({x, y});
                    set.insert({x, y});
                }
        TilemapCollider2D* tiles = Tiles(cells);
        std::array<Collider2D*, 1> buffer{};
        // The probes reach one cell beyond the filled area on each side, to catch pieces that grew
        // too far. Their radius of 0.05 keeps each one inside a single cell.
        for (int y = -5; y < 9; ++y)
            for (int x = -7; x < 7; ++x)
                EXPECT_EQ(Physics2D::OverlapCircle({x + 0.5f, y + 0.5f}, 0.05f, buffer),
                          set.count({x, y}) ? 1 : 0)
                    << x << ", " << y;
        Destroy(tiles->gameObject());
        Frame();
    }
}

TEST_F(TilemapTest, ABodySlidesOverAFloorOfCellsAtAnEvenSpeed) {
    std::vector<Vector2Int> floor;
    for (int x = -2; x < 30; ++x) {
        floor.push_back({x, -1});
        floor.push_back({x, -2});
    }
    Tiles(floor);
    GameObject* puck = Place("puck", {0.0f, 0.25f});
    Rigidbody2D* body = Body(puck, RigidbodyType2D::Dynamic, 1.0f);
    // The zeros take away friction, which would slow the box even on a perfect floor.
    Box(puck, {0.5f, 0.5f})->SetSharedMaterial(PhysicsMaterial2D{0.0f, 0.0f});
    body->SetVelocity({5.0f, 0.0f});
    // In one second the box crosses the joints at x = 1 to 5; catching on one would cost speed or
    // throw it upwards.
    Frames(60);
    EXPECT_NEAR(body->velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    EXPECT_NEAR(body->position().x, 5.0f, 0.01f);
}

TEST_F(TilemapTest, ABadCellSizeIsRefused) {
    testsupport::LogCapture log({"cell size"});
    TilemapCollider2D* tiles = Tiles({{0, 0}});
    tiles->SetCellSize({0.0f, 1.0f});
    tiles->SetCellSize({1.0f, -1.0f});
    EXPECT_TRUE(tiles->cellSize().Equals({1.0f, 1.0f}));
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
}
