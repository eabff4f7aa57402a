#include "ingame/map/AStar.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/log/Debug.h"

namespace AStar {

namespace {

constexpr engine::Vector2Int kNeighborSteps[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                  {0, 1},   {1, -1}, {1, 0},  {1, 1}};

}  // namespace

void AStar::Build(const Grid2D<std::uint8_t>& blocked) {
    if (blocked.sizeX() > kMaxSide || blocked.sizeY() > kMaxSide)
        throw std::length_error("AStar: a grid of " + std::to_string(blocked.sizeX()) + " x " +
                                std::to_string(blocked.sizeY()) + " cells has a side beyond " +
                                std::to_string(kMaxSide));
    sizeX_ = blocked.sizeX();
    sizeY_ = blocked.sizeY();
    grid.clear();
    grid.reserve(static_cast<std::size_t>(sizeX_) * sizeY_);
    for (int i = 0; i < sizeX_; ++i)
        for (int j = 0; j < sizeY_; ++j) {
            grid.emplace_back(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
            grid.back().IsObstacle = blocked(i, j) != 0;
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
    if (++search_ == 0) {
        // The search ids wrapped: forget every old mark so none is taken for the new search.
        for (Node& node : grid)
            node.openedIn = node.closedIn = 0;
        search_ = 1;
    }
    Node* startNode = &grid[Index(start.x, start.y)];
    Node* goalNode = &grid[Index(goal.x, goal.y)];
    startNode->Parent = nullptr;
    goalNode->Parent = nullptr;
    startNode->GCost = 0;
    open_.clear();
    std::uint32_t opened = 0;
    startNode->openOrder = opened++;
    Push(startNode);

    std::array<Node*, 8> neighbors;
    while (!open_.empty()) {
        Node* current = Pop();
        current->closedIn = search_;
        if (current == goalNode) return RetracePath(startNode, goalNode);
        const int count = GetNeighbors(*current, neighbors);
        for (int n = 0; n < count; ++n) {
            Node* neighbor = neighbors[n];
            if (neighbor->IsObstacle || neighbor->closedIn == search_) continue;
            const int newCost = current->GCost + GetDistance(*current, *neighbor);
            const bool isOpen = neighbor->openedIn == search_;
            if (newCost < neighbor->GCost || !isOpen) {
                neighbor->GCost = static_cast<std::int16_t>(newCost);
                neighbor->HCost = static_cast<std::int16_t>(GetDistance(*neighbor, *goalNode));
                neighbor->Parent = current;
                if (isOpen) {
                    Update(neighbor);
                } else {
                    neighbor->openOrder = opened++;
                    Push(neighbor);
                }
            }
        }
    }
    return std::nullopt;
}

bool AStar::Before(const Node* a, const Node* b) {
    const std::int16_t fa = a->FCost();
    const std::int16_t fb = b->FCost();
    if (fa != fb) return fa < fb;
    if (a->HCost != b->HCost) return a->HCost < b->HCost;
    return a->openOrder < b->openOrder;
}

void AStar::Place(Node* node, std::size_t index) {
    open_[index] = node;
    node->heapIndex = static_cast<std::int32_t>(index);
}

void AStar::Push(Node* node) {
    node->openedIn = search_;
    open_.push_back(node);
    node->heapIndex = static_cast<std::int32_t>(open_.size() - 1);
    SiftUp(open_.size() - 1);
}

Node* AStar::Pop() {
    Node* top = open_.front();
    Node* last = open_.back();
    open_.pop_back();
    if (!open_.empty()) {
        Place(last, 0);
        SiftDown(0);
    }
    top->heapIndex = -1;
    return top;
}

void AStar::Update(Node* node) {
    const auto index = static_cast<std::size_t>(node->heapIndex);
    SiftUp(index);
    SiftDown(static_cast<std::size_t>(node->heapIndex));
}

void AStar::SiftUp(std::size_t index) {
    Node* node = open_[index];
    while (index > 0) {
        const std::size_t parent = (index - 1) / 2;
        if (!Before(node, open_[parent])) break;
        Place(open_[parent], index);
        index = parent;
    }
    Place(node, index);
}

void AStar::SiftDown(std::size_t index) {
    Node* node = open_[index];
    const std::size_t size = open_.size();
    for (;;) {
        std::size_t child = 2 * index + 1;
        if (child >= size) break;
        if (child + 1 < size && Before(open_[child + 1], open_[child])) ++child;
        if (!Before(open_[child], node)) break;
        Place(open_[child], index);
        index = child;
    }
    Place(node, index);
}

}  // namespace AStar
