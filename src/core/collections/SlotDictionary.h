#pragma once
// SlotDictionary<TKey, TValue>: a hash map that enumerates its entries by slot. Each entry takes a
// slot of one vector; a new key takes the most recently freed slot, else a new slot at the end.
// Enumeration walks the slots in order and skips the free ones, so entries come in insertion
// order except that an entry added after a removal stands where the removed one stood.
//
// Lookups are one hash lookup; enumeration touches only the slot vector. Adding or removing
// invalidates no pointer to another entry's value unless the vector grows (Reserve first to keep
// them). Removing entries while enumerating is allowed (the removed slot is skipped); adding is
// not. One thread at a time.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

template <class TKey, class TValue>
class SlotDictionary {
    static constexpr std::int32_t kInUse = -2;
    static constexpr std::int32_t kEndOfFreeList = -1;

    // The mark beside the key, so a small key and value pack without padding at the end.
    struct Slot {
        TKey key{};
        // kInUse, or the next free slot.
        std::int32_t nextFree = kInUse;
        TValue value{};
    };

  public:
    template <bool Const>
    class Iterator {
        using Owner = std::conditional_t<Const, const SlotDictionary, SlotDictionary>;
        using ValueRef = std::conditional_t<Const, const TValue&, TValue&>;

      public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::pair<const TKey&, ValueRef>;
        using reference = value_type;

        Iterator() = default;
        Iterator(Owner* owner, std::size_t index) : owner_(owner), index_(index) { SkipFree(); }
        reference operator*() const {
            auto& slot = owner_->slots_[index_];
            return {slot.key, slot.value};
        }
        Iterator& operator++() {
            ++index_;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        void SkipFree() {
            while (index_ < owner_->slots_.size() && owner_->slots_[index_].nextFree != kInUse)
                ++index_;
        }
        Owner* owner_ = nullptr;
        std::size_t index_ = 0;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, slots_.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, slots_.size()); }

    std::size_t Count() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    bool Contains(const TKey& key) const { return index_.contains(key); }

    TValue* Find(const TKey& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second].value;
    }
    const TValue* Find(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second].value;
    }

    // The value of key, added (default-made) when missing.
    TValue& GetOrAdd(const TKey& key) {
        if (TValue* value = Find(key)) return *value;
        return AddNew(key, TValue{});
    }
    // Adds or overwrites; an overwritten entry keeps its slot.
    TValue& Set(const TKey& key, TValue value) {
        if (TValue* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return AddNew(key, std::move(value));
    }
    // False when the key is not there.
    bool Remove(const TKey& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::int32_t slotIndex = found->second;
        index_.erase(found);
        Slot& slot = slots_[slotIndex];
        slot.value = TValue{};
        slot.nextFree = freeHead_;
        freeHead_ = slotIndex;
        return true;
    }
    void Clear() {
        slots_.clear();
        index_.clear();
        freeHead_ = kEndOfFreeList;
    }
    void Reserve(std::size_t capacity) {
        slots_.reserve(capacity);
        index_.reserve(capacity);
    }

  private:
    TValue& AddNew(const TKey& key, TValue value) {
        std::int32_t slotIndex = freeHead_;
        if (slotIndex == kEndOfFreeList) {
            slotIndex = static_cast<std::int32_t>(slots_.size());
            slots_.emplace_back();
        } else {
            freeHead_ = slots_[slotIndex].nextFree;
        }
        Slot& slot = slots_[slotIndex];
        slot.key = key;
        slot.value = std::move(value);
        slot.nextFree = kInUse;
        index_.emplace(key, slotIndex);
        return slot.value;
    }

    std::vector<Slot> slots_;
    std::unordered_map<TKey, std::int32_t> index_;
    std::int32_t freeHead_ = kEndOfFreeList;
};
