// Fuzz target of the asset catalogue reader: any text is a catalogue or an AssetCatalogueError;
// a catalogue read back from its own JSON is the same, and its locations resolve.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ResourceLocator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::AssetCatalogue catalogue = engine::AssetCatalogue::Parse(text, "fuzz");
        const engine::AssetCatalogue again =
            engine::AssetCatalogue::Parse(catalogue.ToJson(), "fuzz round trip");
        if (again.ToJson() != catalogue.ToJson()) std::abort();
        const engine::ResourceLocator locator(catalogue, nullptr);
        for (const engine::AssetEntry& entry : catalogue.entries()) {
            const auto location = locator.Find(entry.address);
            if (!location || location->dependencies.size() != entry.dependencies.size()) std::abort();
        }
    } catch (const engine::AssetCatalogueError&) {
    }
    return 0;
}
