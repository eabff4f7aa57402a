/*
 * Holds named values in a vector in insertion order, found by linear search.
 */
#include "engine/localization/LocalizeArgument.h"

#include <stdexcept>

namespace engine {

NamedArguments NamedArguments::FromPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    NamedArguments arguments;
    for (const auto& [name, value] : pairs)
        arguments.Add(name, value);
    return arguments;
}

void NamedArguments::Add(std::string name, std::string value) {
    // Checked before the move, while name is still intact; a duplicate leaves the set unchanged.
    if (Find(name)) throw std::invalid_argument("An argument named '" + name + "' was already added");
    entries_.emplace_back(std::move(name), std::move(value));
}

// The result points into entries_, so a later Add may invalidate it.
const std::string* NamedArguments::Find(const std::string& name) const {
    for (const auto& [key, value] : entries_)
        if (key == name) return &value;
    return nullptr;
}

}  // namespace engine
