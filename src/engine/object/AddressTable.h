#pragma once
// AddressTable<K, V>: values keyed by an address, in one flat array (open addressing, linear
// probing, erasure by shifting the following entries back), so setting and erasing a key
// allocates nothing once the table has grown. The null address is not a key. Pointers to values
// stay valid until the next Set or Erase.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <class K, class V>
class AddressTable {
  public:
    V* Find(const K* key) {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            Slot& slot = slots_[i];
            if (!slot.key) return nullptr;
            if (slot.key == key) return &slot.value;
        }
    }
    const V* Find(const K* key) const { return const_cast<AddressTable*>(this)->Find(key); }

    void Set(const K* key, const V& value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        std::size_t i = Home(key);
        while (slots_[i].key && slots_[i].key != key)
            i = Next(i);
        if (!slots_[i].key) ++count_;
        slots_[i] = Slot{key, value};
    }

    void Erase(const K* key) {
        if (slots_.empty()) return;
        std::size_t hole = Home(key);
        while (slots_[hole].key != key) {
            if (!slots_[hole].key) return;
            hole = Next(hole);
        }
        slots_[hole].key = nullptr;
        --count_;
        // A following entry moves into the hole unless its home lies after the hole.
        for (std::size_t i = Next(hole); slots_[i].key; i = Next(i)) {
            const std::size_t mask = slots_.size() - 1;
            if (((i - Home(slots_[i].key)) & mask) < ((i - hole) & mask)) continue;
            slots_[hole] = slots_[i];
            slots_[i].key = nullptr;
            hole = i;
        }
    }

    void Clear() {
        slots_.clear();
        count_ = 0;
    }
    std::size_t size() const { return count_; }

  private:
    struct Slot {
        const K* key = nullptr;
        V value{};
    };

    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
    std::size_t Home(const K* key) const {
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(key);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & (slots_.size() - 1);
    }
    void Grow() {
        std::vector<Slot> old(std::max<std::size_t>(16, slots_.size() * 2));
        old.swap(slots_);
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.key) Set(slot.key, slot.value);
    }

    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t count_ = 0;
};

}  // namespace engine
