#pragma once
// AStar::AStar, the search for a path between two cells of one map grid. It knows nothing of the
// map: it is set up once with a grid of byte scores and the scores that block. A step to any of
// the eight neighbours costs |dX| + |dY| (1 straight, 2 diagonal), and the estimate to the goal is
// the same distance; diagonal steps pass between blocked cells. Of the open cells the search takes
// the one with the smallest FCost, then the smallest HCost, then the one opened first, and visits
// neighbours in the order of GetNeighbors; the open cells are kept in a binary heap under that
// order. Costs and indexes are 16-bit as the node record holds them. Nodes keep the costs and
// parents of earlier searches; a cell takes fresh values when a search first reaches it, so one
// search never sees another's. Main thread only, one search at a time.
//
// The nodes lie in one array with a frame of blocked cells around the grid, so a neighbour is a
// fixed offset away and needs no bounds check. The open entries hold each node's order key beside
// its pointer, so comparisons read no node; a node whose costs drop is pushed again and the entry
// with its old key is dropped when it comes out. The estimate never drops by more than a step
// costs, so the FCost taken never falls and a neighbour opens at the current FCost or 2 or 4
// above it: the open entries lie in three buckets by FCost, the current one kept sorted (a new
// entry there is below all others, so it goes on the end) and the others sorted once when their
// turn comes. Entries outside that window (only where 16-bit costs wrap) go to a binary heap.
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

  private:
    friend class AStar;
    // The search that last opened or closed the node (blocked nodes carry a mark above every
    // search) and the order in which that search opened it. Declared before Parent, they fill
    // the gap after IsObstacle: a node takes 32 bytes, two to a cache line.
    std::uint32_t openedIn = 0;
    std::uint32_t closedIn = 0;
    std::uint32_t openOrder = 0;

  public:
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
    // An open-heap entry: the node and its order key, smaller first.
    struct Open {
        std::uint64_t key;
        Node* node;
    };

    // The place of cell [x, y] in the framed array; x and y may be -1 or the side (the frame).
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x + 1) * stride_ + static_cast<std::size_t>(y + 1);
    }
    void Build(const Grid2D<std::uint8_t>& blocked);
    // The open-heap order as one number: smaller FCost, then smaller HCost, then opened earlier.
    static std::uint64_t Key(const Node& node);
    void Push(Node* node);
    // The rare ways of Push: into the heap, and into the current bucket short of its end.
    void PushOutside(Open entry);
    static void InsertSorted(std::vector<Open>& bucket, Open entry);
    // The open node of smallest key over the buckets and the heap, or null when none is left.
    Node* Pop();
    // Pop's way when the current bucket is empty or the heap is not: the smallest entry, or one
    // without a node when none is left.
    Open PopOutside();
    // Makes the next non-empty bucket current; false when all three are empty.
    bool NextBucket();

    // The nodes [X, Y], X outside, with the frame: (sizeX + 2) x (sizeY + 2).
    std::vector<Node> grid;
    int sizeX_ = 0;
    int sizeY_ = 0;
    std::size_t stride_ = 0;
    // The place of each neighbour relative to the node, in the order of GetNeighbors.
    std::array<std::ptrdiff_t, 8> neighborOffsets_{};
    // The open entries with FCost bucketF_, bucketF_ + 2 and bucketF_ + 4 in buckets_[current_],
    // the next and the one after; the current bucket sorted with the smallest key last.
    std::array<std::vector<Open>, 3> buckets_;
    std::size_t current_ = 0;
    int bucketF_ = 0;
    // The open entries outside the buckets' window, in a binary heap.
    std::vector<Open> open_;
    std::uint32_t search_ = 0;
};

}  // namespace AStar
