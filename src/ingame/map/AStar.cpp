#include "ingame/map/AStar.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "engine/log/Debug.h"

namespace AStar {

namespace {

constexpr std::array<engine::Vector2Int, 8> kNeighborSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// |dX| + |dY| of each step.
constexpr int kStepCosts[8] = {2, 1, 2, 1, 1, 2, 1, 2};
// The record of a blocked cell: its mark is above every search's closed mark, so a blocked cell is
// always closed.
constexpr std::uint32_t kBlockedRecord = 0xffff0000u;
// The last search id whose closed mark, 2 x id + 1, stays below the blocked mark.
constexpr std::uint32_t kLastSearch = 0x7ffe;

// Each 16-bit cost with its sign bit flipped orders as an unsigned number as it does signed.
constexpr std::uint64_t Ordered(int cost) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(cost) ^ 0x8000u);
}
// The open order as one number: smaller FCost, then smaller HCost, then opened earlier.
constexpr std::uint64_t Key(int fCost, int hCost, std::uint32_t order) {
    return Ordered(fCost) << 48 | Ordered(hCost) << 32 | order;
}
constexpr std::uint32_t OrderOf(std::uint64_t key) {
    return static_cast<std::uint32_t>(key);
}
constexpr std::uint16_t FCostBits(std::uint64_t key) {
    return static_cast<std::uint16_t>((key >> 48) ^ 0x8000u);
}
constexpr std::uint16_t HCostBits(std::uint64_t key) {
    return static_cast<std::uint16_t>((key >> 32) ^ 0x8000u);
}

// The std heap functions keep the greatest first; the open heap wants the smallest key first.
constexpr std::greater<std::uint64_t> kLater;

}  // namespace

void AStar::Build(const Grid2D<std::uint8_t>& blocked) {
    if (blocked.sizeX() > kMaxSide || blocked.sizeY() > kMaxSide)
        throw std::length_error("AStar: a grid of " + std::to_string(blocked.sizeX()) + " x " +
                                std::to_string(blocked.sizeY()) + " cells has a side beyond " +
                                std::to_string(kMaxSide));
    sizeX_ = blocked.sizeX();
    sizeY_ = blocked.sizeY();
    stride_ = static_cast<std::size_t>(sizeY_) + 2;
    for (std::size_t n = 0; n < neighborOffsets_.size(); ++n)
        neighborOffsets_[n] =
            kNeighborSteps[n].x * static_cast<std::ptrdiff_t>(stride_) + kNeighborSteps[n].y;
    const std::size_t cells = (static_cast<std::size_t>(sizeX_) + 2) * stride_;
    grid.clear();
    grid.reserve(cells);
    for (int i = -1; i <= sizeX_; ++i)
        for (int j = -1; j <= sizeY_; ++j) {
            grid.emplace_back(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
            grid.back().IsObstacle = !blocked.Contains(i, j) || blocked(i, j) != 0;
        }
    marks_.assign(cells, 0);
    orders_.assign(cells, 0);
    ClearMarks();
    search_ = 0;
}

void AStar::ClearMarks() {
    for (std::size_t cell = 0; cell < grid.size(); ++cell)
        marks_[cell] = grid[cell].IsObstacle ? kBlockedRecord : 0;
}

int AStar::GetDistance(const Node& a, const Node& b) {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
}

int AStar::GetNeighbors(const Node& node, std::array<Node*, 8>& neighbors) {
    int count = 0;
    for (engine::Vector2Int step : kNeighborSteps) {
        const int x = node.X + step.x;
        const int y = node.Y + step.y;
        if (x >= 0 && y >= 0 && x < sizeX_ && y < sizeY_) neighbors[count++] = &grid[Index(x, y)];
    }
    return count;
}

std::vector<Node*> AStar::RetracePath(Node* startNode, Node* endNode) {
    std::vector<Node*> path;
    for (Node* current = endNode; current != startNode; current = current->Parent) {
        path.push_back(current);
        if (!current->Parent) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

inline void AStar::Push(std::uint64_t key, int fCost) {
    const int above = fCost - bucketF_;
    if (static_cast<unsigned>(above) > 4u || (above & 1) != 0) {
        PushOutside(key);
        return;
    }
    std::size_t slot = current_ + static_cast<std::size_t>(above / 2);
    if (slot >= buckets_.size()) slot -= buckets_.size();
    std::vector<std::uint64_t>& bucket = buckets_[slot];
    // A new entry at the current FCost has a smaller estimate than every entry left there but
    // those its node's earlier neighbours opened, so it goes on the end or close to it.
    if (above == 0 && !bucket.empty() && bucket.back() < key)
        InsertSorted(bucket, key);
    else
        bucket.push_back(key);
}

void AStar::PushOutside(std::uint64_t key) {
    open_.push_back(key);
    std::push_heap(open_.begin(), open_.end(), kLater);
}

void AStar::InsertSorted(std::vector<std::uint64_t>& bucket, std::uint64_t key) {
    auto place = bucket.end();
    while (place != bucket.begin() && *std::prev(place) < key)
        --place;
    bucket.insert(place, key);
}

void AStar::SortBucket(std::vector<std::uint64_t>& bucket) {
    const std::size_t count = bucket.size();
    std::uint16_t low = 0xffff, high = 0;
    for (const std::uint64_t key : bucket) {
        const auto h = static_cast<std::uint16_t>(key >> 32);
        low = std::min(low, h);
        high = std::max(high, h);
    }
    const std::size_t span = static_cast<std::size_t>(high) - low + 1;
    if (span > 4 * count) {
        std::sort(bucket.begin(), bucket.end(), kLater);
        return;
    }
    // A counting sort by HCost, the greatest first. It keeps the push order within one HCost,
    // which is the open order but for entries pushed again with lower costs: the insertion pass
    // after it moves those few into place.
    counts_.assign(span + 1, 0);
    for (const std::uint64_t key : bucket)
        ++counts_[high - static_cast<std::uint16_t>(key >> 32) + 1];
    for (std::size_t h = 1; h <= span; ++h)
        counts_[h] += counts_[h - 1];
    sorted_.resize(count);
    for (auto key = bucket.rbegin(); key != bucket.rend(); ++key)
        sorted_[counts_[high - static_cast<std::uint16_t>(*key >> 32)]++] = *key;
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint64_t key = sorted_[i];
        std::size_t j = i;
        for (; j > 0 && sorted_[j - 1] < key; --j)
            sorted_[j] = sorted_[j - 1];
        sorted_[j] = key;
    }
    bucket.swap(sorted_);
}

bool AStar::NextBucket() {
    for (std::size_t step = 1; step < 3; ++step) {
        std::vector<std::uint64_t>& bucket = buckets_[(current_ + step) % 3];
        if (bucket.empty()) continue;
        current_ = (current_ + step) % 3;
        bucketF_ += 2 * static_cast<int>(step);
        SortBucket(bucket);
        return true;
    }
    return false;
}

bool AStar::PopOutside(std::uint64_t& key) {
    const bool inBuckets = !buckets_[current_].empty() || NextBucket();
    if (!inBuckets && open_.empty()) return false;
    std::vector<std::uint64_t>& bucket = buckets_[current_];
    if (!bucket.empty() && (open_.empty() || bucket.back() < open_.front())) {
        key = bucket.back();
        bucket.pop_back();
        return true;
    }
    std::pop_heap(open_.begin(), open_.end(), kLater);
    key = open_.back();
    open_.pop_back();
    // With the buckets empty their window moves to the entry that comes out.
    if (!inBuckets) bucketF_ = static_cast<std::int16_t>(FCostBits(key));
    return true;
}

inline bool AStar::Pop(std::uint64_t& key) {
    for (;;) {
        std::vector<std::uint64_t>& bucket = buckets_[current_];
        if (!bucket.empty() && open_.empty()) {
            key = bucket.back();
            bucket.pop_back();
        } else if (!PopOutside(key)) {
            return false;
        }
        // An entry is stale once its cell was pushed again with lower costs: a cell's costs only
        // drop within a search, so only its latest entry carries its GCost, and a closed cell is
        // pushed no more, so the latest entry comes out once.
        if (static_cast<std::uint16_t>(FCostBits(key) - HCostBits(key)) ==
            static_cast<std::uint16_t>(opened_[OrderOf(key)].gCost))
            return true;
    }
}

inline void AStar::Expand(Opened from, int gCost, engine::Vector2Int goal) {
    const std::uint32_t openMark = openMark_;
    const std::uint32_t closedMark = closedMark_;
    std::uint32_t* const marks = marks_.data();
#pragma GCC unroll 8
    for (std::size_t n = 0; n < kNeighborSteps.size(); ++n) {
        // The frame is blocked: a neighbour of a grid cell is always a cell of the arrays.
        const auto cell =
            static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(from.cell) + neighborOffsets_[n]);
        const std::uint32_t record = marks[cell];
        // Closed in this search or blocked: one comparison.
        if (record >= closedMark) continue;
        const int newCost = gCost + kStepCosts[n];
        const bool isOpen = record >= openMark;
        if (isOpen && newCost >= static_cast<std::int16_t>(record)) continue;
        marks[cell] = openMark | static_cast<std::uint16_t>(newCost);
        const int x = from.x + kNeighborSteps[n].x;
        const int y = from.y + kNeighborSteps[n].y;
        const auto gCost16 = static_cast<std::int16_t>(newCost);
        const auto hCost = static_cast<std::int16_t>(std::abs(x - goal.x) + std::abs(y - goal.y));
        std::uint32_t order;
        if (isOpen) {
            order = orders_[cell];
            Opened& opened = opened_[order];
            opened.parent = from.cell;
            opened.gCost = gCost16;
        } else {
            order = static_cast<std::uint32_t>(opened_.size());
            orders_[cell] = order;
            opened_.push_back({cell, from.cell, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                               gCost16, hCost});
        }
        const auto fCost = static_cast<std::int16_t>(gCost16 + hCost);
        Push(Key(fCost, hCost, order), fCost);
    }
}

void AStar::WriteNodes() {
    // Order 0 is the start, whose node already holds its costs and keeps its HCost.
    for (std::size_t order = 1; order < opened_.size(); ++order) {
        const Opened& cell = opened_[order];
        Node& node = grid[cell.cell];
        node.GCost = cell.gCost;
        node.HCost = cell.hCost;
        node.Parent = &grid[cell.parent];
    }
}

std::optional<std::vector<Node*>> AStar::FindPath(engine::Vector2Int start, engine::Vector2Int goal) {
    const auto inside = [&](engine::Vector2Int cell) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < sizeX_ && cell.y < sizeY_;
    };
    if (!inside(start) || !inside(goal)) {
        engine::Debug::LogError("[AStar] A search from (" + std::to_string(start.x) + ", " +
                                std::to_string(start.y) + ") to (" + std::to_string(goal.x) + ", " +
                                std::to_string(goal.y) + ") leaves the grid of " + std::to_string(sizeX_) +
                                " x " + std::to_string(sizeY_) + " cells; no path.");
        return std::nullopt;
    }
    if (++search_ > kLastSearch) {
        // The search ids ran out: forget every old mark so none is taken for the new search.
        ClearMarks();
        search_ = 1;
    }
    openMark_ = (2 * search_) << 16;
    closedMark_ = (2 * search_ + 1) << 16;
    const auto startCell = static_cast<std::uint32_t>(Index(start.x, start.y));
    const auto goalCell = static_cast<std::uint32_t>(Index(goal.x, goal.y));
    Node* startNode = &grid[startCell];
    Node* goalNode = &grid[goalCell];
    startNode->Parent = nullptr;
    goalNode->Parent = nullptr;
    startNode->GCost = 0;
    if (startCell == goalCell) return std::vector<Node*>{};
    for (std::vector<std::uint64_t>& bucket : buckets_)
        bucket.clear();
    open_.clear();
    current_ = 0;
    // The start takes open order 0 and is closed at once (a blocked start keeps its mark): the
    // window opens at its true FCost.
    opened_.clear();
    opened_.push_back(
        {startCell, startCell, static_cast<std::int16_t>(start.x), static_cast<std::int16_t>(start.y), 0, 0});
    if (marks_[startCell] != kBlockedRecord) marks_[startCell] = closedMark_;
    bucketF_ = std::abs(start.x - goal.x) + std::abs(start.y - goal.y);
    Expand(opened_.front(), 0, goal);

    std::uint64_t key;
    while (Pop(key)) {
        const Opened current = opened_[OrderOf(key)];
        marks_[current.cell] = closedMark_ | static_cast<std::uint16_t>(current.gCost);
        if (current.cell == goalCell) {
            WriteNodes();
            return RetracePath(startNode, goalNode);
        }
        Expand(current, current.gCost, goal);
    }
    WriteNodes();
    return std::nullopt;
}

}  // namespace AStar
