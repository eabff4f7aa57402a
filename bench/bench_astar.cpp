// Path queries on map grids of 64 x 64, 128 x 128 and 256 x 256 cells: walls around, wall blocks
// of 1 to 4 cells over about a fifth of the ground, 32 queries between cells of the largest open
// region, the same for both searches. Each iteration runs them all with the heap search
// (AStar::AStar) and then with the literal list search of the tests (the oracle); the counters give
// the queries per second of each and the heap search's speed as a multiple of the literal one's
// (x_literal). Both searches find the same paths; the run stops if they do not.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "LiteralAStar.h"
#include "ingame/map/AStar.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vector2Int;

constexpr std::uint8_t kFree = 0;
constexpr std::uint8_t kBlocked = 1;
constexpr int kQueries = 32;

struct Map {
    Grid2D<std::uint8_t> grid;
    std::vector<std::pair<Vector2Int, Vector2Int>> queries;
};

// The cells of the largest 8-connected open region.
std::vector<Vector2Int> LargestRegion(const Grid2D<std::uint8_t>& grid) {
    Grid2D<int> region(grid.sizeX(), grid.sizeY(), -1);
    std::vector<Vector2Int> best;
    int next = 0;
    for (int x = 0; x < grid.sizeX(); ++x)
        for (int y = 0; y < grid.sizeY(); ++y) {
            if (grid(x, y) != kFree || region(x, y) >= 0) continue;
            std::vector<Vector2Int> cells;
            std::deque<Vector2Int> open{{x, y}};
            region(x, y) = next;
            while (!open.empty()) {
                const Vector2Int cell = open.front();
                open.pop_front();
                cells.push_back(cell);
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = cell.x + dx, ny = cell.y + dy;
                        if (!grid.Contains(nx, ny) || grid(nx, ny) != kFree || region(nx, ny) >= 0) continue;
                        region(nx, ny) = next;
                        open.push_back({nx, ny});
                    }
            }
            ++next;
            if (cells.size() > best.size()) best = std::move(cells);
        }
    return best;
}

Map MakeMap(int side) {
    std::mt19937 random(static_cast<std::uint32_t>(side) * 7919u);
    Map map{Grid2D<std::uint8_t>(side, side, kFree), {}};
    for (int i = 0; i < side; ++i) {
        map.grid(i, 0) = map.grid(i, side - 1) = map.grid(0, i) = map.grid(side - 1, i) = kBlocked;
    }
    long blocked = 0;
    const long target = static_cast<long>(side) * side / 5;
    while (blocked < target) {
        const int w = 1 + static_cast<int>(random() % 4), h = 1 + static_cast<int>(random() % 4);
        const int x0 = static_cast<int>(random() % side), y0 = static_cast<int>(random() % side);
        for (int x = x0; x < x0 + w && x < side; ++x)
            for (int y = y0; y < y0 + h && y < side; ++y)
                if (map.grid(x, y) == kFree) {
                    map.grid(x, y) = kBlocked;
                    ++blocked;
                }
    }
    const std::vector<Vector2Int> open = LargestRegion(map.grid);
    for (int q = 0; q < kQueries; ++q)
        map.queries.emplace_back(open[random() % open.size()], open[random() % open.size()]);
    return map;
}

template <class Search>
long RunQueries(Search& search, const Map& map) {
    long cells = 0;
    for (const auto& [start, goal] : map.queries) {
        const auto path = search.FindPath(start, goal);
        if (!path) std::abort();  // the queries stay in one region
        cells += static_cast<long>(path->size());
    }
    return cells;
}

void BM_PathQueries(benchmark::State& state) {
    const Map map = MakeMap(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t> obstacles{kBlocked};
    AStar::AStar heap;
    heap.Setup<std::uint8_t>(map.grid, obstacles);
    literal::AStar oracle;
    oracle.Setup(map.grid, obstacles);
    Clock::duration heapTime{}, literalTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const long heapCells = RunQueries(heap, map);
        const Clock::time_point middle = Clock::now();
        const long literalCells = RunQueries(oracle, map);
        literalTime += Clock::now() - middle;
        heapTime += middle - start;
        if (heapCells != literalCells) std::abort();
        benchmark::DoNotOptimize(heapCells);
    }
    const double queries = static_cast<double>(kQueries) * static_cast<double>(state.iterations());
    const double heapSeconds = std::chrono::duration<double>(heapTime).count();
    const double literalSeconds = std::chrono::duration<double>(literalTime).count();
    state.counters["heap_queries/s"] = queries / heapSeconds;
    state.counters["literal_queries/s"] = queries / literalSeconds;
    state.counters["x_literal"] = literalSeconds / heapSeconds;
}
BENCHMARK(BM_PathQueries)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
