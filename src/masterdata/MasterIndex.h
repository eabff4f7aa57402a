#pragma once
// The index kinds that the master-data load builds over its row lists. Rows live in the lists
// of MasterDataManager for the life of the process, so indexes hold pointers to them.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KorvoMasterData {

// Hash of a two-part key such as (skill kind, level).
struct PairKeyHash {
    template <class A, class B>
    std::size_t operator()(const std::pair<A, B>& key) const noexcept {
        std::size_t h = std::hash<A>{}(key.first);
        return h ^ (std::hash<B>{}(key.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};

template <class Key>
struct IsPairKey : std::false_type {};
template <class A, class B>
struct IsPairKey<std::pair<A, B>> : std::true_type {};

template <class Key>
using MasterKeyHash = std::conditional_t<IsPairKey<Key>::value, PairKeyHash, std::hash<Key>>;

// One row per key; a repeated key fails the load.
template <class Key, class Row>
using MasterDictionary = std::unordered_map<Key, const Row*, MasterKeyHash<Key>>;

// For each key the rows with that key, in table order.
template <class Key, class Row>
using MasterGroups = std::unordered_map<Key, std::vector<const Row*>, MasterKeyHash<Key>>;

// A table's rows in the order the database returned them.
template <class Row>
using MasterList = std::vector<Row>;

// A list of list fields (pointers to members), such as the load order of the tables.
template <auto... Fields>
struct ListFields {};

}  // namespace KorvoMasterData
