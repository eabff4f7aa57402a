#pragma once
// JSON form of a SerializedDictionary (and of its variants and subclasses), as object data
// stores it: {"m_list": [{"Key": ..., "Value": ...}, ...]}.
// Writing stores the records OnBeforeSerialize makes from the current content; reading stores
// the list ("m_list" missing or null: no list) and runs OnAfterDeserialize. Keys and values use
// their own nlohmann-json conversions (enumerations as numbers).
#include <concepts>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/collections/SerializedDictionary.h"

template <class D>
concept SerializedDictionaryType =
    std::derived_from<D, SerializedDictionary<typename D::key_type, typename D::mapped_type,
                                              typename D::hasher, typename D::key_equal>>;

template <SerializedDictionaryType D>
void to_json(nlohmann::json& json, const D& dictionary) {
    json = nlohmann::json{{"m_list", dictionary.ToSerializedList()}};
}

template <SerializedDictionaryType D>
void from_json(const nlohmann::json& json, D& dictionary) {
    std::optional<typename D::List> list;
    if (auto found = json.find("m_list"); found != json.end() && !found->is_null())
        list = found->template get<typename D::List>();
    dictionary.SetSerializedList(std::move(list));
    dictionary.OnAfterDeserialize();
}

namespace nlohmann {

template <class K, class V>
struct adl_serializer<SerializedKeyValue<K, V>> {
    template <class Json>
    static SerializedKeyValue<K, V> from_json(const Json& json) {
        return SerializedKeyValue<K, V>(json.at("Key").template get<K>(), json.at("Value").template get<V>());
    }
    template <class Json>
    static void to_json(Json& json, const SerializedKeyValue<K, V>& record) {
        json = Json{{"Key", record.Key}, {"Value", record.Value}};
    }
};

}  // namespace nlohmann
