/*
 * Setup makes one node for each map cell, and FindPath then keeps moving the best open node to the
 * closed list and offering its free neighbours a new cost. Once the goal is taken out, the Parent
 * links written on the way are followed back to give the path. Setup has to run first. Costs and
 * parents remain in the nodes for node() to read until a later search overwrites them.
 */
#pragma once
// The path search written as its description reads, kept as the oracle of AStar::AStar: plain
// open and closed lists with linear membership tests, a linear scan for the best open node, a new
// neighbour list per expansion. Same node record, same costs, same tie-breaks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "ingame/map/Grid2D.h"

namespace literal {

struct Node {
    Node(std::int16_t x, std::int16_t y) : X(x), Y(y) {}
    // The sum is cut to 16 bits, so 10 + 32760 gives -32766 and such a node sorts before those
    // with positive totals.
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
    template <class Score>
    void Setup(const Grid2D<Score>& map, const std::vector<Score>& obstracles) {
        // Frees the nodes of an earlier Setup, so paths and node references taken before this call
        // must no longer be used.
        nodes_.clear();
        grid_.assign(map.sizeX(), std::vector<Node*>(map.sizeY(), nullptr));
        for (int i = 0; i < map.sizeX(); ++i)
            for (int j = 0; j < map.sizeY(); ++j) {
                // Each node is allocated on its own, so the pointers in grid_ and in Parent stay
                // valid while nodes_ grows.
                nodes_.push_back(
                    std::make_unique<Node>(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)));
                nodes_.back()->IsObstacle =
                    std::find(obstracles.begin(), obstracles.end(), map(i, j)) != obstracles.end();
                grid_[i][j] = nodes_.back().get();
            }
    }

    std::optional<std::vector<Node*>> FindPath(engine::Vector2Int start, engine::Vector2Int goal) {
        // Both positions must lie inside the grid, as the indexes are not checked here.
        Node* startNode = grid_[start.x][start.y];
        Node* goalNode = grid_[goal.x][goal.y];
        startNode->Parent = nullptr;
        goalNode->Parent = nullptr;
        startNode->GCost = 0;
        std::vector<Node*> openList{startNode};
        std::vector<Node*> closedList;
        while (!openList.empty()) {
            Node* current = openList[0];
            std::size_t currentIndex = 0;
            // The strict comparisons keep the earliest entry when total and estimate are both
            // equal.
            for (std::size_t i = 1; i < openList.size(); ++i)
                if (openList[i]->FCost() < current->FCost() ||
                    (openList[i]->FCost() == current->FCost() && openList[i]->HCost < current->HCost)) {
                    current = openList[i];
                    currentIndex = i;
                }
            // Erasing keeps the remaining nodes in the order they were added, which the tie-break
            // above depends on.
            openList.erase(openList.begin() + static_cast<long>(currentIndex));
            closedList.push_back(current);
            if (current == goalNode) return RetracePath(startNode, goalNode);
            for (Node* neighbour : GetNeighbors(current)) {
                if (neighbour->IsObstacle || Holds(closedList, neighbour)) continue;
                const int newCost = current->GCost + GetDistance(current, neighbour);
                // GCost may be left from an earlier search; a node that is not open yet takes the
                // new values whatever it holds.
                if (newCost < neighbour->GCost || !Holds(openList, neighbour)) {
                    neighbour->GCost = static_cast<std::int16_t>(newCost);
                    neighbour->HCost = static_cast<std::int16_t>(GetDistance(neighbour, goalNode));
                    neighbour->Parent = current;
                    if (!Holds(openList, neighbour)) openList.push_back(neighbour);
                }
            }
        }
        return std::nullopt;
    }

    const Node& node(int x, int y) const { return *grid_[x][y]; }

  private:
    static bool Holds(const std::vector<Node*>& list, const Node* node) {
        return std::find(list.begin(), list.end(), node) != list.end();
    }
    // Serves as step cost and as estimate: 1 for a straight step, 2 for a diagonal one.
    static int GetDistance(const Node* a, const Node* b) {
        return std::abs(a->X - b->X) + std::abs(a->Y - b->Y);
    }
    static std::vector<Node*> RetracePath(Node* startNode, Node* endNode) {
        std::vector<Node*> path;
        Node* current = endNode;
        // The start is left out of the path, so a start that is also the goal gives an empty one.
        while (current != startNode && current) {
            path.push_back(current);
            current = current->Parent;
        }
        std::reverse(path.begin(), path.end());
        return path;
    }
    std::vector<Node*> GetNeighbors(const Node* node) {
        std::vector<Node*> neighbours;
        // The order, x from low to high and y within it, decides which of several equal nodes
        // enters the open list first.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const int x = node->X + dx;
                const int y = node->Y + dy;
                // x must be tested before grid_[x] is read for its height.
                if (x >= 0 && y >= 0 && x < static_cast<int>(grid_.size()) &&
                    y < static_cast<int>(grid_[x].size()))
                    neighbours.push_back(grid_[x][y]);
            }
        return neighbours;
    }

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::vector<Node*>> grid_;
};

}  // namespace literal
