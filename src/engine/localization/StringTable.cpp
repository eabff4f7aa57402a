/*
 * Builds a table from JSON and looks texts up by key, then language. Parse checks the shape while
 * it fills the table and throws at the first mismatch, so a caller gets a complete table or none.
 */
#include "engine/localization/StringTable.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {

StringTable StringTable::Parse(std::string name, std::string_view json) {
    // Copied rather than moved, because fail still needs name.
    StringTable table(name);
    auto fail = [&](const std::string& why) {
        return std::runtime_error("String table '" + name + "': " + why);
    };
    // The last argument turns parse exceptions off; bad text yields a discarded value, reported
    // through fail like the other errors.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) throw fail("not valid JSON");
    // The order matters: operator[] on a non-const object would insert a null for a missing key,
    // so contains runs first.
    if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object())
        throw fail("expected an object with an \"entries\" object");
    for (const auto& [key, texts] : root["entries"].items()) {
        if (!texts.is_object()) throw fail("entry '" + key + "' is not an object of language -> text");
        for (const auto& [language, text] : texts.items()) {
            if (!text.is_string())
                throw fail("entry '" + key + "' language '" + language + "' is not a string");
            table.Set(key, language, text.get<std::string>());
        }
    }
    return table;
}

void StringTable::Set(const std::string& key, const std::string& language, std::string text) {
    // Creates the key or language as needed and replaces an existing text.
    entries_[key][language] = std::move(text);
}

std::optional<std::string> StringTable::Find(std::string_view key, std::string_view language) const {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) return std::nullopt;
    auto text = entry->second.find(language);
    if (text == entry->second.end()) return std::nullopt;
    // Returns a copy, which outlives the table.
    return text->second;
}

}  // namespace engine
