#pragma once
// A list of game objects for the length of one hierarchy change, taken from spare lists kept
// between changes (a change made by a callback of another takes its own), so that a change
// allocates nothing once warm. Main thread only.
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class ScratchObjectList {
  public:
    ScratchObjectList() {
        std::vector<std::vector<GameObject*>>& spare = Spare();
        if (spare.empty()) return;
        list_ = std::move(spare.back());
        spare.pop_back();
    }
    ~ScratchObjectList() {
        list_.clear();
        Spare().push_back(std::move(list_));
    }
    ScratchObjectList(const ScratchObjectList&) = delete;
    ScratchObjectList& operator=(const ScratchObjectList&) = delete;
    std::vector<GameObject*>& list() { return list_; }

  private:
    static std::vector<std::vector<GameObject*>>& Spare() {
        static std::vector<std::vector<GameObject*>>& spare = *new std::vector<std::vector<GameObject*>>;
        return spare;
    }
    std::vector<GameObject*> list_;
};

}  // namespace engine
