/*
 * Turns a catalogue's entries into shared, linked locations and answers look-ups by address or by
 * label. The constructor runs Build on each entry with byAddress_ as the record of what is done,
 * so an address gets one location, which its dependents share. Find and Locate then just read the
 * two maps.
 */
#include "engine/assets/ResourceLocator.h"

#include <vector>

namespace engine {

namespace {

using LocationMap = std::map<std::string, std::shared_ptr<const ResourceLocation>, std::less<>>;

// Builds the location of an entry after those of its dependencies, without recursion (the
// catalogue has no cycle, but a chain may be long).
std::shared_ptr<const ResourceLocation> Build(const AssetCatalogue& catalogue, const AssetEntry& root,
                                              const std::shared_ptr<AssetProvider>& provider,
                                              LocationMap& built) {
    std::vector<const AssetEntry*> stack{&root};
    while (!stack.empty()) {
        // Refers to the catalogue's entry, not to the stack slot, so the pushes below may
        // reallocate the stack.
        const AssetEntry& entry = *stack.back();
        // An entry can be stacked twice: if A needs C and B, and B needs C, the stack grows to A,
        // C, B, C, and the lower C is dropped here.
        if (built.count(entry.address)) {
            stack.pop_back();
            continue;
        }
        bool ready = true;
        for (const std::string& dependency : entry.dependencies) {
            if (!built.count(dependency)) {
                // Find's result is dereferenced unchecked, so each dependency must be an address
                // in the catalogue.
                stack.push_back(catalogue.Find(dependency));
                ready = false;
            }
        }
        // The entry stays stacked and is looked at again once its dependencies are built.
        if (!ready) continue;
        auto location = std::make_shared<ResourceLocation>();
        location->address = entry.address;
        location->type = entry.type;
        location->file = entry.file;
        location->size = entry.size;
        location->sha256 = entry.sha256;
        location->dependencyHash = entry.dependencyHash;
        location->provider = provider;
        for (const std::string& dependency : entry.dependencies)
            location->dependencies.push_back(built.find(dependency)->second);
        built.emplace(entry.address, std::move(location));
        stack.pop_back();
    }
    return built.find(root.address)->second;
}

}  // namespace

ResourceLocator::ResourceLocator(const AssetCatalogue& catalogue, std::shared_ptr<AssetProvider> provider) {
    for (const AssetEntry& entry : catalogue.entries()) {
        // An entry already built as a dependency comes back from the map. Labels are filed here,
        // not in Build, which keeps label lists in catalogue order.
        std::shared_ptr<const ResourceLocation> location = Build(catalogue, entry, provider, byAddress_);
        for (const std::string& label : entry.labels)
            byLabel_[label].push_back(location);
    }
}

std::shared_ptr<const ResourceLocation> ResourceLocator::Find(std::string_view address) const {
    auto it = byAddress_.find(address);
    return it == byAddress_.end() ? nullptr : it->second;
}

ResourceLocationList ResourceLocator::Locate(std::string_view key, std::optional<AssetType> type) const {
    ResourceLocationList found;
    auto keep = [&](const std::shared_ptr<const ResourceLocation>& location) {
        if (!type || location->type == *type) found.push_back(location);
    };
    // An address hides a label of the same text, even when the type filter then leaves the list
    // empty.
    if (auto it = byAddress_.find(key); it != byAddress_.end()) {
        keep(it->second);
    } else if (auto labelled = byLabel_.find(key); labelled != byLabel_.end()) {
        for (const auto& location : labelled->second)
            keep(location);
    }
    return found;
}

}  // namespace engine
