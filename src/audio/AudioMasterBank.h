#pragma once
// A sound bank: the master rows of one sound category by kind, in master-list order. The first
// row of a kind wins; later rows of the same id are skipped. Rows are held by address and belong
// to the master lists, which outlive the bank.
#include <unordered_map>
#include <utility>
#include <vector>

namespace KorvoAudioDefinition {

template <class Kind, class Row>
class AudioMasterBank {
  public:
    // False when the kind was already there (the row is then dropped).
    bool Add(Kind kind, const Row& row) {
        if (!index_.emplace(kind, &row).second) return false;
        entries_.emplace_back(kind, &row);
        return true;
    }
    // Null for a kind without a row.
    const Row* Find(Kind kind) const {
        const auto found = index_.find(kind);
        return found == index_.end() ? nullptr : found->second;
    }
    bool Contains(Kind kind) const { return index_.contains(kind); }
    // (kind, row) in insertion order.
    const std::vector<std::pair<Kind, const Row*>>& entries() const { return entries_; }

  private:
    std::unordered_map<Kind, const Row*> index_;
    std::vector<std::pair<Kind, const Row*>> entries_;
};

}  // namespace KorvoAudioDefinition
