/*
 * Keeps two maps in step, entries by type name and type names by C++ type, so a lookup by type
 * goes through the name to the entry.
 */
#include "engine/templates/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Add(std::string typeName, Entry entry) {
    // Both checks come before either insert, so a rejected duplicate leaves the two maps
    // unchanged.
    if (entries_.count(typeName))
        throw TemplateError("Component type '" + typeName + "' is registered twice");
    if (auto taken = names_.find(entry.type); taken != names_.end())
        throw TemplateError("Component type '" + typeName + "' is already registered as '" + taken->second +
                            "'");
    // Must come first: the next line moves from both typeName and entry.
    names_.emplace(entry.type, typeName);
    entries_.emplace(std::move(typeName), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
    auto found = entries_.find(typeName);
    return found == entries_.end() ? nullptr : &found->second;
}

const ComponentRegistry::Entry* ComponentRegistry::FindByType(std::type_index type) const {
    auto name = names_.find(type);
    return name == names_.end() ? nullptr : Find(name->second);
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

}  // namespace engine
