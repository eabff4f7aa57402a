#pragma once
// The (kind, count) pairs a skill's process class needs, as the skill lookups of IngameManagerBase
// answer them: the class's own attackTable array (the same one on every call), a new array of its
// attack objects, or null when the skill has none. Callers only read the pairs.
#include <memory>
#include <span>
#include <vector>

#include "ingame/catalogue/LoadingTarget.h"

class LoadedObjectPairs {
  public:
    using Pair = LoadingTarget::Pair;

    // Null: no process class for the skill, or no attackTable row for its class.
    LoadedObjectPairs() = default;
    // The table's own array, not copied.
    static LoadedObjectPairs TableRow(std::span<const Pair> row) { return LoadedObjectPairs(row, nullptr); }
    // A new array, shared by the copies of this answer.
    static LoadedObjectPairs NewArray(std::vector<Pair> pairs) {
        auto owned = std::make_shared<const std::vector<Pair>>(std::move(pairs));
        return LoadedObjectPairs(*owned, owned);
    }

    bool IsNull() const { return !present_; }
    explicit operator bool() const { return present_; }
    std::span<const Pair> Pairs() const { return pairs_; }
    const Pair* data() const { return pairs_.data(); }
    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

  private:
    LoadedObjectPairs(std::span<const Pair> pairs, std::shared_ptr<const std::vector<Pair>> owned)
        : pairs_(pairs), owned_(std::move(owned)), present_(true) {}

    std::span<const Pair> pairs_;
    std::shared_ptr<const std::vector<Pair>> owned_;
    bool present_ = false;
};
