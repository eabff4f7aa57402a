#pragma once
// Callbacks kept in the order added, removed by id. Removing (or adding) while the list runs is
// safe: a removed callback does not run again, an added one runs next time.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class HookList {
  public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void Remove(int id) {
        for (auto& entry : entries_)
            if (entry.id == id) entry.fn = nullptr;
        if (running_ == 0) Compact();
    }
    void Run(Args... args) {
        ++running_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries_[i].fn) {
                Fn fn = entries_[i].fn;  // the entry may go while it runs
                fn(args...);
            }
        if (--running_ == 0) Compact();
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

  private:
    struct Entry {
        int id;
        Fn fn;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.fn; });
    }
    std::vector<Entry> entries_;
    int lastId_ = 0;
    int running_ = 0;
};

}  // namespace engine
