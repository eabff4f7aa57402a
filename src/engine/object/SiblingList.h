#pragma once
// The ordered children of a transform, or the root objects of a host. Each element records its
// place in the list (Slot(element)), so removing one is constant time: it leaves a hole, closed
// at the next read (or by an addition once holes are the majority). Destroying many siblings in a row
// therefore costs linear time in all. Main thread only.
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

// Slot is a function object type: std::size_t& Slot()(T*) is where an element keeps its index.
template <class T, class Slot>
class SiblingList {
  public:
    // The elements in order (no holes).
    const std::vector<T*>& Items() const {
        Close();
        return items_;
    }
    std::size_t Size() const { return items_.size() - holes_; }
    bool Empty() const { return Size() == 0; }
    T* At(std::size_t index) const { return Items()[index]; }
    // Index of a listed element.
    std::size_t IndexOf(T* item) const {
        Close();
        return Slot()(item);
    }
    bool Contains(T* item) const {
        const std::size_t slot = Slot()(item);
        return slot < items_.size() && items_[slot] == item;
    }

    void PushBack(T* item) {
        // Once holes are the majority they are closed here too, so a list that is only added to
        // and removed from (a pool's parent) keeps its length bounded; amortised constant time.
        if (holes_ > kFewHoles && holes_ * 2 > items_.size()) Close();
        Slot()(item) = items_.size();
        items_.push_back(item);
    }
    // Inserts at `index` (clamped to the end).
    void Insert(std::size_t index, T* item) {
        Close();
        if (index > items_.size()) index = items_.size();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        Renumber(index);
    }
    void Remove(T* item) {
        if (!Contains(item)) return;
        items_[Slot()(item)] = nullptr;
        ++holes_;
    }
    // `to` takes the place of `from`.
    void Replace(T* from, T* to) {
        if (!Contains(from)) return;
        Slot()(to) = Slot()(from);
        items_[Slot()(to)] = to;
    }
    void Clear() {
        items_.clear();
        holes_ = 0;
    }

  private:
    static constexpr std::size_t kFewHoles = 8;

    void Close() const {
        if (holes_ == 0) return;
        std::erase(items_, nullptr);
        holes_ = 0;
        Renumber(0);
    }
    void Renumber(std::size_t from) const {
        for (std::size_t i = from; i < items_.size(); ++i)
            Slot()(items_[i]) = i;
    }

    mutable std::vector<T*> items_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
