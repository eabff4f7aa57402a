#pragma once
// ReactiveOrderedDictionary<TKey, TValue>: an OrderedDictionary that tells its observers about
// every change, synchronously, after the change is made (so handlers already see it):
//   OnCollectionChanged(added, removed)  an entry was added or removed; exactly one is present.
//   OnValueChanged((key, {new, old}))    the value of an existing key was written, also when the
//                                        new value equals the old one.
//   OnCollectionCleared()                Clear is about to empty the dictionary; it is sent on
//                                        every Clear, before the change, so handlers still see
//                                        the old content and an exception from them leaves it.
// The slots are engine::CallbackLists, notified with InvokeOrThrow: a failing operation notifies
// nothing; an exception from a handler stops the notification and reaches the caller; a handler
// added during a notification is first called by the next one, one removed meanwhile is not
// called any more. Ordered
// reads keep the snapshot semantics of OrderedDictionary. The dictionary is shared by reference
// (not copyable); observers remove their own callbacks when they stop following it.
// Get, Set, Values, ToReadOnly and the two keyed Add forms may be overridden.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "core/collections/OrderedDictionary.h"
#include "engine/task/CallbackList.h"

template <class TKey, class TValue>
class ReactiveOrderedDictionary {
  public:
    using Dictionary = OrderedDictionary<TKey, TValue>;
    using KeyValuePair = typename Dictionary::KeyValuePair;
    using ValueWithOrder = typename Dictionary::ValueWithOrder;
    using KeyCollection = typename Dictionary::KeyCollection;
    using ValueCollection = typename Dictionary::ValueCollection;
    using Enumeration = typename Dictionary::Enumeration;
    using const_iterator = typename Dictionary::const_iterator;
    using iterator = const_iterator;
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = KeyValuePair;

    struct ValueChange {
        TValue NewValue;
        TValue OldValue;
    };
    using OptionalPair = std::optional<KeyValuePair>;
    using CollectionChangedSlot = engine::CallbackList<const OptionalPair&, const OptionalPair&>;
    using ValueChangedSlot = engine::CallbackList<const std::pair<TKey, ValueChange>&>;
    using CollectionClearedSlot = engine::CallbackList<>;

    // (added pair, removed pair).
    CollectionChangedSlot OnCollectionChanged;
    // (key, {new value, old value}).
    ValueChangedSlot OnValueChanged;
    CollectionClearedSlot OnCollectionCleared;

    ReactiveOrderedDictionary() = default;
    explicit ReactiveOrderedDictionary(int capacity) : dic(capacity) {}
    virtual ~ReactiveOrderedDictionary() = default;
    ReactiveOrderedDictionary(const ReactiveOrderedDictionary&) = delete;
    ReactiveOrderedDictionary& operator=(const ReactiveOrderedDictionary&) = delete;

    // A read-only copy of the current content, in order; later changes do not reach it.
    virtual std::shared_ptr<const Dictionary> ToReadOnly() const {
        return std::make_shared<const Dictionary>(dic);
    }

    // Indexer read; KeyNotFoundException when the key is missing.
    virtual const TValue& Get(const TKey& key) const { return dic.Get(key); }

    // Indexer write. A new key goes through Add(key, value) and raises OnCollectionChanged; an
    // existing key keeps its place and raises OnValueChanged.
    virtual void Set(const TKey& key, TValue value) {
        if (!dic.ContainsKey(key)) {
            Add(key, std::move(value));
            return;
        }
        TValue oldValue = dic.Get(key);
        dic.Set(key, value);
        if (OnValueChanged)
            OnValueChanged.InvokeOrThrow(
                std::pair<TKey, ValueChange>(key, ValueChange{std::move(value), std::move(oldValue)}));
    }

    KeyCollection Keys() const { return dic.Keys(); }
    virtual ValueCollection Values() const { return dic.Values(); }

    bool ContainsKey(const TKey& key) const { return dic.ContainsKey(key); }

    // A duplicate key is an ArgumentException and notifies nothing.
    virtual void Add(const TKey& key, TValue value) {
        dic.Add(key, value);
        NotifyAdded(KeyValuePair(key, std::move(value)));
    }
    void Add(const KeyValuePair& pair) {
        dic.Add(pair);
        NotifyAdded(pair);
    }
    virtual void Add(const TKey& key, TValue value, std::uint32_t order) {
        dic.Add(key, value, order);
        NotifyAdded(KeyValuePair(key, std::move(value)));
    }

    // Notifies (none, (key, the value it held)) when the key was removed.
    bool Remove(const TKey& key) {
        if (!dic.ContainsKey(key)) return false;
        TValue held = dic.Get(key);
        if (!dic.Remove(key)) return false;
        NotifyRemoved(KeyValuePair(key, std::move(held)));
        return true;
    }
    // Removes the key only when it holds the pair's value; notifies (none, pair).
    bool Remove(const KeyValuePair& pair) {
        if (!dic.Remove(pair)) return false;
        NotifyRemoved(pair);
        return true;
    }

    bool TryGetValue(const TKey& key, TValue& value) const { return dic.TryGetValue(key, value); }
    int Count() const { return dic.Count(); }
    std::size_t size() const { return dic.size(); }
    bool empty() const { return dic.empty(); }
    bool IsReadOnly() const { return false; }

    // Notifies OnCollectionCleared first, then empties the dictionary and restarts its order
    // numbers at 0. No per-entry notification.
    void Clear() {
        if (OnCollectionCleared) OnCollectionCleared.InvokeOrThrow();
        dic.Clear();
    }

    bool Contains(const KeyValuePair& pair) const { return dic.Contains(pair); }
    void CopyTo(std::optional<std::span<KeyValuePair>> array, int arrayIndex) const {
        dic.CopyTo(array, arrayIndex);
    }
    Enumeration GetEnumerator() const { return dic.GetEnumerator(); }
    const_iterator begin() const { return dic.begin(); }
    const_iterator end() const { return dic.end(); }

    const ValueWithOrder& GetValueWithOrder(const TKey& key) const { return dic.GetValueWithOrder(key); }

  protected:
    Dictionary dic;

  private:
    void NotifyAdded(const KeyValuePair& added) {
        if (OnCollectionChanged) OnCollectionChanged.InvokeOrThrow(added, std::nullopt);
    }
    void NotifyRemoved(const KeyValuePair& removed) {
        if (OnCollectionChanged) OnCollectionChanged.InvokeOrThrow(std::nullopt, removed);
    }
};
