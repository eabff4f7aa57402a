#pragma once
// AStar::AStar, the search for a path between two cells of one map grid. It knows nothing of the
// map: it is set up once with a grid of byte scores and the scores that block. A step to any of
// the eight neighbours costs |dX| + |dY| (1 straight, 2 diagonal), and the estimate to the goal is
// the same distance; diagonal steps pass between blocked cells. Of the open cells the search takes
// the one with the smallest FCost, then the smallest HCost, then the one opened first, and visits
// neighbours in the order of GetNeighbors. Costs and indexes are 16-bit as the node record holds
// them. Nodes keep the costs and parents of earlier searches; a cell takes fresh values when a
// search first reaches it, so one search never sees another's. Main thread only, one search at a
// time.
//
// The search keeps its own record of each cell in an array beside the nodes, both with a frame of
// blocked cells around the grid, so a neighbour is a fixed offset away and needs no bounds check.
// The record is one 32-bit word: the mark of the search that last opened or closed the cell and
// the cell's GCost in it, so a neighbour costs one load, and old searches need no clearing until
// the 16-bit marks run out (every 32766 searches). The search never reads the nodes: the cells it
// opened, listed by open order with their parents, give their nodes the costs and parents when it
// ends. An open entry is its 64-bit order key alone (FCost, HCost, open order), the open order
// naming the cell; a cell whose costs drop is pushed again and the entry with its old key is
// dropped when it comes out. The estimate never drops by more than a step costs, so the FCost
// taken never falls and a neighbour opens at the current FCost or 2 or 4 above it: the open
// entries lie in three buckets by FCost, the current one kept sorted (a new entry there is below
// all others, so it goes on the end) and the others sorted by HCost once when their turn comes.
// Entries outside that window (only where 16-bit costs wrap) go to a binary heap.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "ingame/map/Grid2D.h"

namespace AStar {

struct Node {
    Node(std::int16_t x, std::int16_t y) : X(x), Y(y) {}

    std::int16_t FCost() const { return static_cast<std::int16_t>(GCost + HCost); }

    std::int16_t GCost = 0;
    std::int16_t HCost = 0;
    std::int16_t X;
    std::int16_t Y;
    bool IsObstacle = false;
    Node* Parent = nullptr;
};

class AStar {
  public:
    // The longest side a grid may have: indexes are 16-bit.
    static constexpr int kMaxSide = 32767;

    // Nodes for every cell of `map`; a cell blocks when its score is one of `obstracles`. Throws
    // std::length_error for a side beyond kMaxSide. Called once.
    template <class Score>
    void Setup(const Grid2D<Score>& map, std::span<const Score> obstracles) {
        Grid2D<std::uint8_t> blocked(map.sizeX(), map.sizeY());
        for (int i = 0; i < map.sizeX(); ++i)
            for (int j = 0; j < map.sizeY(); ++j)
                for (Score obstacle : obstracles)
                    if (map(i, j) == obstacle) blocked(i, j) = 1;
        Build(blocked);
    }

    // The path from start to goal, the start excluded and the goal included (empty when they are
    // the same cell), or none when the goal cannot be reached. An index outside the grid is
    // refused with an error (none).
    std::optional<std::vector<Node*>> FindPath(engine::Vector2Int start, engine::Vector2Int goal);

    // The nodes from endNode back along the parents to startNode (excluded), in path order; a
    // node without a parent ends the walk.
    static std::vector<Node*> RetracePath(Node* startNode, Node* endNode);
    // The neighbours inside the grid, obstacles included, in the order (-1, -1), (-1, 0),
    // (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1) of (dX, dY); returns their count.
    int GetNeighbors(const Node& node, std::array<Node*, 8>& neighbors);
    static int GetDistance(const Node& a, const Node& b);

    int sizeX() const { return sizeX_; }
    int sizeY() const { return sizeY_; }
    const Node& node(int x, int y) const { return grid[Index(x, y)]; }

  private:
    // A cell opened in the search, found by its open order: its place in the arrays, [x, y], and
    // what its node takes when the search ends: the costs and the place of the parent.
    struct Opened {
        std::uint32_t cell;
        std::uint32_t parent;
        std::int16_t x;
        std::int16_t y;
        std::int16_t gCost;
        std::int16_t hCost;
    };

    // The place of cell [x, y] in the framed arrays; x and y may be -1 or the side (the frame).
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x + 1) * stride_ + static_cast<std::size_t>(y + 1);
    }
    void Build(const Grid2D<std::uint8_t>& blocked);
    // Sets every cell's record back to no search.
    void ClearMarks();
    // Opens or lowers the neighbours of the cell `from` (with its GCost) that are neither closed
    // nor blocked.
    void Expand(Opened from, int gCost, engine::Vector2Int goal);
    // Gives the nodes of the cells this search opened their costs and parents.
    void WriteNodes();
    void Push(std::uint64_t key, int fCost);
    // The rare ways of Push: into the heap, and into the current bucket short of its end.
    void PushOutside(std::uint64_t key);
    static void InsertSorted(std::vector<std::uint64_t>& bucket, std::uint64_t key);
    // The open entry of smallest key that is still its cell's latest, over the buckets and the
    // heap; false when none is left.
    bool Pop(std::uint64_t& key);
    // Pop's way when the current bucket is empty or the heap is not: the smallest entry; false
    // when none is left.
    bool PopOutside(std::uint64_t& key);
    // Makes the next non-empty bucket current and sorts it; false when all three are empty.
    bool NextBucket();
    // Sorts a bucket's entries (all of one FCost) with the smallest key last.
    void SortBucket(std::vector<std::uint64_t>& bucket);

    // The nodes [X, Y], X outside, with the frame: (sizeX + 2) x (sizeY + 2).
    std::vector<Node> grid;
    // Each cell's record, placed as its node: the mark in the upper 16 bits (2 x search when
    // open in that search, one more when closed, all ones when blocked), the GCost in the lower.
    std::vector<std::uint32_t> marks_;
    // Each cell's open order in the search that last opened it.
    std::vector<std::uint32_t> orders_;
    // The cells opened in this search, by open order.
    std::vector<Opened> opened_;
    int sizeX_ = 0;
    int sizeY_ = 0;
    std::size_t stride_ = 0;
    // The place of each neighbour relative to the cell, in the order of GetNeighbors.
    std::array<std::ptrdiff_t, 8> neighborOffsets_{};
    // The open entries with FCost bucketF_, bucketF_ + 2 and bucketF_ + 4 in buckets_[current_],
    // the next and the one after; the current bucket sorted with the smallest key last.
    std::array<std::vector<std::uint64_t>, 3> buckets_;
    std::size_t current_ = 0;
    int bucketF_ = 0;
    // The open entries outside the buckets' window, in a binary heap.
    std::vector<std::uint64_t> open_;
    // SortBucket's counts by HCost and its output.
    std::vector<std::uint32_t> counts_;
    std::vector<std::uint64_t> sorted_;
    // This search's marks: open and closed, in the upper half of a record.
    std::uint32_t openMark_ = 0;
    std::uint32_t closedMark_ = 0;
    std::uint32_t search_ = 0;
};

}  // namespace AStar
