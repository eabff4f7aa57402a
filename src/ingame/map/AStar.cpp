#include "ingame/map/AStar.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/log/Debug.h"

namespace AStar {

namespace {

static_assert(sizeof(Node) == 32, "a node record fills half a cache line");

constexpr engine::Vector2Int kNeighborSteps[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                  {0, 1},   {1, -1}, {1, 0},  {1, 1}};
// The closing mark of blocked nodes: above every search id, so a blocked node is always closed.
constexpr std::uint32_t kBlockedMark = 0xffffffffu;
// |dX| + |dY| of each step.
constexpr int kStepCosts[8] = {2, 1, 2, 1, 1, 2, 1, 2};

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
    grid.clear();
    grid.reserve((static_cast<std::size_t>(sizeX_) + 2) * stride_);
    for (int i = -1; i <= sizeX_; ++i)
        for (int j = -1; j <= sizeY_; ++j) {
            grid.emplace_back(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
            Node& node = grid.back();
            node.IsObstacle = !blocked.Contains(i, j) || blocked(i, j) != 0;
            node.closedIn = node.IsObstacle ? kBlockedMark : 0;
        }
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

inline std::uint64_t AStar::Key(const Node& node) {
    // Each 16-bit cost with its sign bit flipped orders as an unsigned number as it does signed.
    const auto ordered = [](std::int16_t cost) {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(cost) ^ 0x8000u);
    };
    return ordered(node.FCost()) << 48 | ordered(node.HCost) << 32 | node.openOrder;
}

namespace {

// The std heap functions keep the greatest first; the open heap wants the smallest key first.
constexpr auto kLater = [](const auto& a, const auto& b) { return a.key > b.key; };

}  // namespace

inline void AStar::Push(Node* node) {
    node->openedIn = search_;
    const Open entry{Key(*node), node};
    const int above = node->FCost() - bucketF_;
    if (static_cast<unsigned>(above) > 4u || (above & 1) != 0 || bucketF_ + 4 > INT16_MAX) {
        PushOutside(entry);
        return;
    }
    std::size_t slot = current_ + static_cast<std::size_t>(above / 2);
    if (slot >= buckets_.size()) slot -= buckets_.size();
    std::vector<Open>& bucket = buckets_[slot];
    // A new entry at the current FCost has a smaller estimate than every entry left there, so it
    // goes on the end; the sorted insertion keeps the order should 16-bit costs wrap.
    if (above == 0 && !bucket.empty() && bucket.back().key < entry.key)
        InsertSorted(bucket, entry);
    else
        bucket.push_back(entry);
}

void AStar::PushOutside(Open entry) {
    open_.push_back(entry);
    std::push_heap(open_.begin(), open_.end(), kLater);
}

void AStar::InsertSorted(std::vector<Open>& bucket, Open entry) {
    auto place = bucket.end();
    while (place != bucket.begin() && std::prev(place)->key < entry.key)
        --place;
    bucket.insert(place, entry);
}

bool AStar::NextBucket() {
    for (std::size_t step = 1; step < 3; ++step) {
        std::vector<Open>& bucket = buckets_[(current_ + step) % 3];
        if (bucket.empty()) continue;
        current_ = (current_ + step) % 3;
        bucketF_ += 2 * static_cast<int>(step);
        std::sort(bucket.begin(), bucket.end(), kLater);
        return true;
    }
    return false;
}

AStar::Open AStar::PopOutside() {
    const bool inBuckets = !buckets_[current_].empty() || NextBucket();
    if (!inBuckets && open_.empty()) return {0, nullptr};
    std::vector<Open>& bucket = buckets_[current_];
    if (!bucket.empty() && (open_.empty() || bucket.back().key < open_.front().key)) {
        const Open top = bucket.back();
        bucket.pop_back();
        return top;
    }
    std::pop_heap(open_.begin(), open_.end(), kLater);
    const Open top = open_.back();
    open_.pop_back();
    // With the buckets empty their window moves to the node that comes out.
    if (!inBuckets) bucketF_ = top.node->FCost();
    return top;
}

inline Node* AStar::Pop() {
    for (;;) {
        std::vector<Open>& bucket = buckets_[current_];
        Open top;
        if (!bucket.empty() && open_.empty()) {
            top = bucket.back();
            bucket.pop_back();
        } else {
            top = PopOutside();
            if (!top.node) return nullptr;
        }
        // An entry is stale once its node is closed or was pushed again with lower costs: a
        // node's costs only drop within a search, so only its latest entry carries its key.
        if (top.node->closedIn != search_ && top.key == Key(*top.node)) return top.node;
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
    if (++search_ == kBlockedMark) {
        // The search ids ran out: forget every old mark so none is taken for the new search.
        for (Node& node : grid) {
            node.openedIn = 0;
            node.closedIn = node.IsObstacle ? kBlockedMark : 0;
        }
        search_ = 1;
    }
    Node* startNode = &grid[Index(start.x, start.y)];
    Node* goalNode = &grid[Index(goal.x, goal.y)];
    startNode->Parent = nullptr;
    goalNode->Parent = nullptr;
    startNode->GCost = 0;
    for (std::vector<Open>& bucket : buckets_)
        bucket.clear();
    open_.clear();
    current_ = 0;
    std::uint32_t opened = 0;
    startNode->openOrder = opened++;
    // The start alone opens the window at its true FCost (its HCost is left from before).
    startNode->openedIn = search_;
    bucketF_ = GetDistance(*startNode, *goalNode);
    buckets_[current_].push_back({Key(*startNode), startNode});

    const int goalX = goalNode->X;
    const int goalY = goalNode->Y;
    while (Node* current = Pop()) {
        // Only a blocked start comes out blocked; it keeps its mark.
        if (!current->IsObstacle) current->closedIn = search_;
        if (current == goalNode) return RetracePath(startNode, goalNode);
        const int currentCost = current->GCost;
        for (std::size_t n = 0; n < neighborOffsets_.size(); ++n) {
            // The frame is blocked: a neighbour of a grid cell is always a node of the array.
            Node* neighbor = current + neighborOffsets_[n];
            // Closed in this search or blocked: one comparison.
            if (neighbor->closedIn >= search_) continue;
            const int newCost = currentCost + kStepCosts[n];
            const bool isOpen = neighbor->openedIn == search_;
            if (newCost < neighbor->GCost || !isOpen) {
                neighbor->GCost = static_cast<std::int16_t>(newCost);
                neighbor->HCost =
                    static_cast<std::int16_t>(std::abs(neighbor->X - goalX) + std::abs(neighbor->Y - goalY));
                neighbor->Parent = current;
                if (!isOpen) neighbor->openOrder = opened++;
                Push(neighbor);
            }
        }
    }
    return std::nullopt;
}

}  // namespace AStar
