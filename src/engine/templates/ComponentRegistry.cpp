#include "engine/templates/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Add(std::string typeName, Entry entry) {
    if (entries_.count(typeName))
        throw TemplateError("Component type '" + typeName + "' is registered twice");
    entries_.emplace(std::move(typeName), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
    auto found = entries_.find(typeName);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

}  // namespace engine
