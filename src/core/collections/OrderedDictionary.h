#pragma once
// OrderedDictionary<TKey, TValue>: a hash map whose entries keep a position. Every entry carries
// an order number; ordered reads (enumeration, Keys, Values, CopyTo) list the entries by
// ascending number. A plain Add (or a write of a new key) takes the next number of a counter, so
// the key comes last; overwriting a value keeps the entry's place; Add(key, value, order) places
// a key by a number of the caller's choice (how a replaced entry takes its predecessor's place).
// Numbers are never renumbered; only Clear restarts the counter at 0. Entries sharing a number
// come in no defined order.
//
// Lookups by key are hash lookups. Ordered reads go to an immutable snapshot of the entries that
// is rebuilt after every change: an enumeration, Keys or Values taken before a change keep
// showing the entries as they were, and the dictionary may be changed while they are walked.
// Iterators and collections hold the snapshot and stay valid after the dictionary is gone.
// One thread at a time; no locking.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors/StandardErrors.h"

template <class TKey, class TValue>
class OrderedDictionary {
  public:
    using KeyValuePair = std::pair<TKey, TValue>;
    // The value of an entry and its order number.
    using ValueWithOrder = std::pair<TValue, std::uint32_t>;
    using Entries = std::vector<KeyValuePair>;

  private:
    using InternalMap = std::unordered_map<TKey, ValueWithOrder>;

    struct PairOf {
        const KeyValuePair& operator()(const KeyValuePair& pair) const { return pair; }
    };
    struct KeyOf {
        const TKey& operator()(const KeyValuePair& pair) const { return pair.first; }
    };
    struct ValueOf {
        const TValue& operator()(const KeyValuePair& pair) const { return pair.second; }
    };

  public:
    // Walks one snapshot. Any iterator at the end of its snapshot equals a default-made one,
    // which is what end() returns.
    template <class Projection>
    class SnapshotIterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_cvref_t<std::invoke_result_t<Projection, const KeyValuePair&>>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        SnapshotIterator() = default;
        SnapshotIterator(std::shared_ptr<const Entries> entries, std::size_t index)
            : entries_(std::move(entries)), index_(index) {}

        reference operator*() const { return Projection{}((*entries_)[index_]); }
        pointer operator->() const { return &**this; }
        SnapshotIterator& operator++() {
            ++index_;
            return *this;
        }
        SnapshotIterator operator++(int) {
            SnapshotIterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const SnapshotIterator& a, const SnapshotIterator& b) {
            if (a.AtEnd() || b.AtEnd()) return a.AtEnd() && b.AtEnd();
            return a.entries_ == b.entries_ && a.index_ == b.index_;
        }

      private:
        bool AtEnd() const { return !entries_ || index_ >= entries_->size(); }

        std::shared_ptr<const Entries> entries_;
        std::size_t index_ = 0;
    };

    // A read-only collection over one snapshot, in order.
    template <class Projection>
    class SnapshotCollection {
      public:
        using iterator = SnapshotIterator<Projection>;
        using const_iterator = iterator;
        using value_type = typename iterator::value_type;

        SnapshotCollection() = default;
        explicit SnapshotCollection(std::shared_ptr<const Entries> entries) : entries_(std::move(entries)) {}

        iterator begin() const { return iterator(entries_, 0); }
        iterator end() const { return iterator(); }
        std::size_t size() const { return entries_ ? entries_->size() : 0; }
        bool empty() const { return size() == 0; }
        int Count() const { return static_cast<int>(size()); }

      private:
        std::shared_ptr<const Entries> entries_;
    };

    using Enumeration = SnapshotCollection<PairOf>;
    using KeyCollection = SnapshotCollection<KeyOf>;
    using ValueCollection = SnapshotCollection<ValueOf>;
    using const_iterator = SnapshotIterator<PairOf>;
    using iterator = const_iterator;
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = KeyValuePair;

    OrderedDictionary() { RefreshWrapperDic(); }
    // Reserves room for `capacity` entries; a negative capacity is an ArgumentOutOfRangeException.
    explicit OrderedDictionary(int capacity) {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity");
        internalDic.reserve(static_cast<std::size_t>(capacity));
        RefreshWrapperDic();
    }

    // Indexer read: the value of the key; KeyNotFoundException when it is missing.
    const TValue& Get(const TKey& key) const { return GetValueWithOrder(key).first; }

    // Indexer write: a new key is added as by Add(key, value); an existing key keeps its number.
    void Set(const TKey& key, TValue value) {
        auto found = internalDic.find(key);
        if (found == internalDic.end()) {
            Add(key, std::move(value));
            return;
        }
        found->second.first = std::move(value);
        RefreshWrapperDic();
    }

    KeyCollection Keys() const { return KeyCollection(orderedWrapperDic); }
    ValueCollection Values() const { return ValueCollection(orderedWrapperDic); }

    bool ContainsKey(const TKey& key) const { return internalDic.contains(key); }

    // Takes the next order number, then inserts. A key already present is an ArgumentException
    // and nothing is inserted, but the number stays used up.
    void Add(const TKey& key, TValue value) {
        std::uint32_t order = currentOrder++;
        Insert(key, std::move(value), order);
    }
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    // Inserts the key with the given order number; the counter is left as it is.
    void Add(const TKey& key, TValue value, std::uint32_t order) { Insert(key, std::move(value), order); }

    bool Remove(const TKey& key) {
        if (internalDic.erase(key) == 0) return false;
        RefreshWrapperDic();
        return true;
    }
    // Removes the key only when it holds a value equal to the pair's.
    bool Remove(const KeyValuePair& pair) {
        auto found = internalDic.find(pair.first);
        if (found == internalDic.end() || !(found->second.first == pair.second)) return false;
        internalDic.erase(found);
        RefreshWrapperDic();
        return true;
    }

    // True and the value, or false and a default-made value.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto found = internalDic.find(key);
        if (found == internalDic.end()) {
            value = TValue{};
            return false;
        }
        value = found->second.first;
        return true;
    }

    int Count() const { return static_cast<int>(internalDic.size()); }
    std::size_t size() const { return internalDic.size(); }
    bool empty() const { return internalDic.empty(); }
    bool IsReadOnly() const { return false; }

    void Clear() {
        internalDic.clear();
        currentOrder = 0;
        RefreshWrapperDic();
    }

    // True when an entry has the pair's key and a value equal to the pair's.
    bool Contains(const KeyValuePair& pair) const {
        auto found = internalDic.find(pair.first);
        return found != internalDic.end() && found->second.first == pair.second;
    }

    // Copies the pairs in order to array[arrayIndex...]. No array: ArgumentNullException
    // ("array"); negative index: ArgumentOutOfRangeException ("arrayIndex"); too little room
    // after the index: ArgumentException. Nothing is copied on failure.
    void CopyTo(std::optional<std::span<KeyValuePair>> array, int arrayIndex) const {
        if (!array) throw ArgumentNullException("array");
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex");
        if (static_cast<std::ptrdiff_t>(array->size()) - arrayIndex < Count())
            throw ArgumentException("配列の残り容量が不足しています。");
        std::copy(orderedWrapperDic->begin(), orderedWrapperDic->end(), array->begin() + arrayIndex);
    }

    // The pairs in order, as of the call.
    Enumeration GetEnumerator() const { return Enumeration(orderedWrapperDic); }
    const_iterator begin() const { return const_iterator(orderedWrapperDic, 0); }
    const_iterator end() const { return const_iterator(); }

    // The value and order number of the key; KeyNotFoundException when it is missing.
    const ValueWithOrder& GetValueWithOrder(const TKey& key) const {
        auto found = internalDic.find(key);
        if (found == internalDic.end()) throw KeyNotFoundException();
        return found->second;
    }

  private:
    void Insert(const TKey& key, TValue value, std::uint32_t order) {
        if (!internalDic.try_emplace(key, std::move(value), order).second)
            throw ArgumentException(DuplicateKeyMessage(), "key");
        RefreshWrapperDic();
    }

    // Rebuilds the ordered snapshot from internalDic, by ascending order number.
    void RefreshWrapperDic() {
        std::vector<const typename InternalMap::value_type*> sorted;
        sorted.reserve(internalDic.size());
        for (const auto& entry : internalDic)
            sorted.push_back(&entry);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto* a, const auto* b) { return a->second.second < b->second.second; });
        auto next = std::make_shared<Entries>();
        next->reserve(sorted.size());
        for (const auto* entry : sorted)
            next->emplace_back(entry->first, entry->second.first);
        orderedWrapperDic = std::move(next);
    }

    // The authority for membership, values, order numbers and Count.
    InternalMap internalDic;
    // The same entries by ascending order number; replaced, never modified in place.
    std::shared_ptr<const Entries> orderedWrapperDic;
    // The order number the next plain Add takes.
    std::uint32_t currentOrder = 0;
};
