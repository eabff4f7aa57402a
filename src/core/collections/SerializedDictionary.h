#pragma once
// SerializedDictionary<K, V>: a std::unordered_map that can be stored in serialised object data,
// which stores lists, not maps. Beside the map it keeps m_list, a list of KeyValue records:
//   OnBeforeSerialize()  rebuilds m_list from the map, in the map's enumeration order;
//   OnAfterDeserialize() rebuilds the map from m_list, in list order. A row whose key is already
//                        in the map goes under DefaultKey() instead (overwriting, so the last
//                        such row wins). An absent list leaves the map empty.
// DefaultKey() is 0 (the None member) for numeric and enumeration keys and "none" for other keys.
// A row with no key to go to (its own key is none, e.g. a null pointer, or it is a duplicate
// while DefaultKey() is none) is skipped, and one warning per load names the skipped rows.
//
// Variants: SerializedStringDictionary<V> (text keys; DefaultKey is the empty text) and
// SerializedDictionaryC<K, V> (DefaultKey is a new default-made K at every read). JSON reading
// and writing of the records lives in SerializedDictionaryJson.h.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"

// One stored row of a SerializedDictionary.
template <class K, class V>
struct SerializedKeyValue {
    K Key;
    V Value;

    SerializedKeyValue(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}
};

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class SerializedDictionary : public std::unordered_map<K, V, Hash, KeyEqual> {
    using Map = std::unordered_map<K, V, Hash, KeyEqual>;

  public:
    using KeyValue = SerializedKeyValue<K, V>;
    using List = std::vector<KeyValue>;

    using Map::Map;
    using Map::operator=;
    SerializedDictionary() = default;
    SerializedDictionary(const SerializedDictionary&) = default;
    SerializedDictionary(SerializedDictionary&&) = default;
    SerializedDictionary& operator=(const SerializedDictionary&) = default;
    SerializedDictionary& operator=(SerializedDictionary&&) = default;
    virtual ~SerializedDictionary() = default;

    // The key a duplicate row is stored under; empty optional when there is none.
    virtual std::optional<K> DefaultKey() const {
        if constexpr (std::is_arithmetic_v<K> || std::is_enum_v<K>)
            return K{};
        else
            return std::nullopt;
    }

    // Before saving: m_list becomes one record per entry, in the map's enumeration order.
    void OnBeforeSerialize() { m_list = ToSerializedList(); }

    // After loading: the map is rebuilt from m_list (see the header comment).
    void OnAfterDeserialize() {
        this->clear();
        if (!m_list) return;
        std::vector<std::size_t> skipped;
        for (std::size_t row = 0; row < m_list->size(); ++row) {
            const KeyValue& record = (*m_list)[row];
            std::optional<K> key = this->contains(record.Key) ? DefaultKey() : std::optional<K>(record.Key);
            if (!key || IsNoneKey(*key)) {
                skipped.push_back(row);
                continue;
            }
            this->insert_or_assign(std::move(*key), record.Value);
        }
        if (!skipped.empty()) WarnSkipped(skipped);
    }

    // The records OnBeforeSerialize stores, made from the current content.
    List ToSerializedList() const {
        List list;
        list.reserve(this->size());
        for (const auto& [key, value] : *this)
            list.emplace_back(key, value);
        return list;
    }

    // The stored list: empty optional until it is loaded or OnBeforeSerialize makes it.
    const std::optional<List>& SerializedList() const { return m_list; }
    // Stores a loaded list (the caller then runs OnAfterDeserialize).
    void SetSerializedList(std::optional<List> list) { m_list = std::move(list); }

  private:
    // A non-numeric key that tests false (a null pointer, an empty optional) is none.
    static bool IsNoneKey(const K& key) {
        if constexpr (std::is_arithmetic_v<K> || std::is_enum_v<K>)
            return false;
        else if constexpr (std::is_constructible_v<bool, const K&>)
            return !static_cast<bool>(key);
        else
            return false;
    }

    static void WarnSkipped(const std::vector<std::size_t>& rows) {
        std::string text;
        for (std::size_t row : rows)
            text += (text.empty() ? "" : ", ") + std::to_string(row);
        engine::Debug::LogWarning("[SerializedDictionary] rows with no key to go to were skipped: " + text);
    }

    std::optional<List> m_list;
};

// Text keys; a duplicate row goes under the empty text.
template <class V>
class SerializedStringDictionary : public SerializedDictionary<std::string, V> {
  public:
    using SerializedDictionary<std::string, V>::SerializedDictionary;
    using SerializedDictionary<std::string, V>::operator=;

    std::optional<std::string> DefaultKey() const override { return std::string(); }
};

// Object keys; a duplicate row goes under a new default-made key made at every read: K{} for a
// value type, a new object for a std::shared_ptr key (so each duplicate row gets a key of its own).
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class SerializedDictionaryC : public SerializedDictionary<K, V, Hash, KeyEqual> {
  public:
    using SerializedDictionary<K, V, Hash, KeyEqual>::SerializedDictionary;
    using SerializedDictionary<K, V, Hash, KeyEqual>::operator=;

    std::optional<K> DefaultKey() const override {
        if constexpr (IsSharedPtr<K>::value)
            return std::make_shared<typename K::element_type>();
        else
            return K{};
    }

  private:
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
};
