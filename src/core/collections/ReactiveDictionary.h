#pragma once
// ReactiveDictionary<TKey, TValue>: a plain hash map that tells its observers about every change,
// with the same three notifications and rules as ReactiveOrderedDictionary:
//   OnCollectionChanged(added, removed), OnValueChanged((key, {new, old})), OnCollectionCleared().
// Entries come in hash-map order. Keys, Values, GetEnumerator and ToReadOnly are live views of the
// map: they show later changes, and they keep the map alive while they exist. Changing the
// dictionary while one of its enumerations is under way makes that enumeration's next step throw
// InvalidOperationException. Shared by reference (not copyable); one thread at a time.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/errors/StandardErrors.h"
#include "engine/task/CallbackList.h"

template <class TKey, class TValue>
class ReactiveDictionary {
  public:
    using Map = std::unordered_map<TKey, TValue>;
    using KeyValuePair = std::pair<TKey, TValue>;

  private:
    // The map and a version that every change raises, which enumerations check.
    struct Store {
        Map map;
        std::uint64_t version = 0;
    };
    using MapEntry = typename Map::value_type;

    struct PairOf {
        const MapEntry& operator()(const MapEntry& entry) const { return entry; }
    };
    struct KeyOf {
        const TKey& operator()(const MapEntry& entry) const { return entry.first; }
    };
    struct ValueOf {
        const TValue& operator()(const MapEntry& entry) const { return entry.second; }
    };

  public:
    // Steps through the map; throws InvalidOperationException on a step (or read) after the
    // dictionary has changed since the iterator was made.
    template <class Projection>
    class LiveIterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_cvref_t<std::invoke_result_t<Projection, const MapEntry&>>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        LiveIterator() = default;
        LiveIterator(const Store* store, typename Map::const_iterator current)
            : store_(store), current_(current), version_(store->version) {}

        reference operator*() const {
            CheckVersion();
            return Projection{}(*current_);
        }
        pointer operator->() const { return &**this; }
        LiveIterator& operator++() {
            CheckVersion();
            ++current_;
            return *this;
        }
        LiveIterator operator++(int) {
            LiveIterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const LiveIterator& a, const LiveIterator& b) {
            return a.current_ == b.current_;
        }

      private:
        void CheckVersion() const {
            if (store_->version != version_)
                throw InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
        }

        const Store* store_ = nullptr;
        typename Map::const_iterator current_{};
        std::uint64_t version_ = 0;
    };

    // A live read-only collection over the map.
    template <class Projection>
    class LiveCollection {
      public:
        using iterator = LiveIterator<Projection>;
        using const_iterator = iterator;
        using value_type = typename iterator::value_type;

        explicit LiveCollection(std::shared_ptr<const Store> store) : store_(std::move(store)) {}

        iterator begin() const { return iterator(store_.get(), store_->map.begin()); }
        iterator end() const { return iterator(store_.get(), store_->map.end()); }
        std::size_t size() const { return store_->map.size(); }
        bool empty() const { return store_->map.empty(); }
        int Count() const { return static_cast<int>(size()); }

      private:
        std::shared_ptr<const Store> store_;
    };

    using KeyCollection = LiveCollection<KeyOf>;
    using ValueCollection = LiveCollection<ValueOf>;
    using Enumeration = LiveCollection<PairOf>;
    using const_iterator = LiveIterator<PairOf>;
    using iterator = const_iterator;

    // A live read-only view of the map.
    class ReadOnlyView {
      public:
        explicit ReadOnlyView(std::shared_ptr<const Store> store) : store_(std::move(store)) {}

        const TValue& Get(const TKey& key) const { return Find(store_->map, key); }
        bool ContainsKey(const TKey& key) const { return store_->map.contains(key); }
        bool TryGetValue(const TKey& key, TValue& value) const { return TryFind(store_->map, key, value); }
        int Count() const { return static_cast<int>(store_->map.size()); }
        KeyCollection Keys() const { return KeyCollection(store_); }
        ValueCollection Values() const { return ValueCollection(store_); }
        const_iterator begin() const { return const_iterator(store_.get(), store_->map.begin()); }
        const_iterator end() const { return const_iterator(store_.get(), store_->map.end()); }

      private:
        std::shared_ptr<const Store> store_;
    };

    struct ValueChange {
        TValue NewValue;
        TValue OldValue;
    };
    using OptionalPair = std::optional<KeyValuePair>;
    using CollectionChangedSlot = engine::CallbackList<const OptionalPair&, const OptionalPair&>;
    using ValueChangedSlot = engine::CallbackList<const std::pair<TKey, ValueChange>&>;
    using CollectionClearedSlot = engine::CallbackList<>;

    // (added pair, removed pair); exactly one is present.
    CollectionChangedSlot OnCollectionChanged;
    // (key, {new value, old value}).
    ValueChangedSlot OnValueChanged;
    // Sent before the content is cleared.
    CollectionClearedSlot OnCollectionCleared;

    // Reserves room for `capacity` entries; a negative capacity is an ArgumentOutOfRangeException.
    explicit ReactiveDictionary(int capacity) : dic(std::make_shared<Store>()) {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity");
        dic->map.reserve(static_cast<std::size_t>(capacity));
    }
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    ReadOnlyView ToReadOnly() const { return ReadOnlyView(dic); }

    // Indexer read; KeyNotFoundException when the key is missing.
    const TValue& Get(const TKey& key) const { return Find(dic->map, key); }

    // Indexer write: a new key is added as by Add(key, value); an existing key raises
    // OnValueChanged, whatever the old value was.
    void Set(const TKey& key, TValue value) {
        auto found = dic->map.find(key);
        if (found == dic->map.end()) {
            Add(key, std::move(value));
            return;
        }
        TValue oldValue = found->second;
        found->second = value;
        ++dic->version;
        if (OnValueChanged)
            OnValueChanged.InvokeOrThrow(
                std::pair<TKey, ValueChange>(key, ValueChange{std::move(value), std::move(oldValue)}));
    }

    KeyCollection Keys() const { return KeyCollection(dic); }
    ValueCollection Values() const { return ValueCollection(dic); }
    bool ContainsKey(const TKey& key) const { return dic->map.contains(key); }

    // A duplicate key is an ArgumentException and notifies nothing.
    void Add(const TKey& key, TValue value) {
        if (!dic->map.try_emplace(key, value).second) throw ArgumentException(DuplicateKeyMessage(), "key");
        ++dic->version;
        if (OnCollectionChanged)
            OnCollectionChanged.InvokeOrThrow(KeyValuePair(key, std::move(value)), std::nullopt);
    }
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }

    // Notifies (none, (key, the value it held)) when the key was removed.
    bool Remove(const TKey& key) {
        auto found = dic->map.find(key);
        if (found == dic->map.end()) return false;
        KeyValuePair removed(found->first, std::move(found->second));
        dic->map.erase(found);
        ++dic->version;
        if (OnCollectionChanged) OnCollectionChanged.InvokeOrThrow(std::nullopt, removed);
        return true;
    }
    // Removes the key only when it holds the pair's value; notifies (none, pair).
    bool Remove(const KeyValuePair& pair) {
        auto found = dic->map.find(pair.first);
        if (found == dic->map.end() || !(found->second == pair.second)) return false;
        dic->map.erase(found);
        ++dic->version;
        if (OnCollectionChanged) OnCollectionChanged.InvokeOrThrow(std::nullopt, pair);
        return true;
    }

    bool TryGetValue(const TKey& key, TValue& value) const { return TryFind(dic->map, key, value); }
    int Count() const { return static_cast<int>(dic->map.size()); }
    std::size_t size() const { return dic->map.size(); }
    bool empty() const { return dic->map.empty(); }
    bool IsReadOnly() const { return false; }

    // Notifies OnCollectionCleared first, then empties the map. No per-entry notification.
    void Clear() {
        if (OnCollectionCleared) OnCollectionCleared.InvokeOrThrow();
        dic->map.clear();
        ++dic->version;
    }

    bool Contains(const KeyValuePair& pair) const {
        auto found = dic->map.find(pair.first);
        return found != dic->map.end() && found->second == pair.second;
    }

    // Copies the pairs in map order to array[index...]. No array: ArgumentNullException
    // ("array"); negative index: ArgumentOutOfRangeException ("index"); too little room after
    // the index: ArgumentException. Nothing is copied on failure.
    void CopyTo(std::optional<std::span<KeyValuePair>> array, int index) const {
        if (!array) throw ArgumentNullException("array");
        if (index < 0) throw ArgumentOutOfRangeException("index");
        if (static_cast<std::ptrdiff_t>(array->size()) - index < Count())
            throw ArgumentException(
                "Destination array is not long enough to copy all the items in the collection. Check array "
                "index and length.");
        auto out = array->begin() + index;
        for (const auto& entry : dic->map)
            *out++ = KeyValuePair(entry.first, entry.second);
    }

    Enumeration GetEnumerator() const { return Enumeration(dic); }
    const_iterator begin() const { return const_iterator(dic.get(), dic->map.begin()); }
    const_iterator end() const { return const_iterator(dic.get(), dic->map.end()); }

  private:
    static const TValue& Find(const Map& map, const TKey& key) {
        auto found = map.find(key);
        if (found == map.end()) throw KeyNotFoundException();
        return found->second;
    }
    static bool TryFind(const Map& map, const TKey& key, TValue& value) {
        auto found = map.find(key);
        if (found == map.end()) {
            value = TValue{};
            return false;
        }
        value = found->second;
        return true;
    }

    std::shared_ptr<Store> dic;
};
