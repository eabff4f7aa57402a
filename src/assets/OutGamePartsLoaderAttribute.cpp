/*
 * Turns a loader class's key into an asset address, using the entries the class declares, and
 * supplies the readable class name for the error messages. It holds no state, so a result depends
 * on the arguments alone.
 */
#include "assets/OutGamePartsLoaderAttribute.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/errors/StandardErrors.h"

std::string OutGamePartsLoaderAttributes::ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // The class's own name, without its namespaces.
    const std::size_t scope = full.rfind("::");
    // For example "game::ui::Toast" becomes "Toast".
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::string OutGamePartsLoaderAttributes::AddressOf(const std::type_info& type,
                                                    std::span<const OutGamePartsLoaderAttribute> entries,
                                                    std::string_view key) {
    if (entries.empty())
        throw InvalidOperationException(
            ClassName(type) + " must have at least one [OutGamePartsLoaderAttribute(...)] attribute.");
    // The whole list is searched for an exact key first, so a placeholder entry never hides a
    // later exact one.
    for (const OutGamePartsLoaderAttribute& entry : entries)
        if (entry.Key == key) return std::string(entry.Address);
    for (const OutGamePartsLoaderAttribute& entry : entries) {
        if (entry.Address.find(kReplaceKey) == std::string_view::npos) continue;
        std::string address(entry.Address);
        // The search resumes behind the inserted key, so a key that itself contains the
        // placeholder can't loop forever. With "Items/{replace_key}/{replace_key}" and "Cap", the
        // first hit is at 6, the search goes on from 9, and the result is "Items/Cap/Cap".
        for (std::size_t at = address.find(kReplaceKey); at != std::string::npos;
             at = address.find(kReplaceKey, at + key.size()))
            address.replace(at, kReplaceKey.size(), key);
        return address;
    }
    throw InvalidOperationException("No matching key '" + std::string(key) +
                                    "' and no template attribute (with '{replace_key}') found on " +
                                    ClassName(type) + ".");
}
