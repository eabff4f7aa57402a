#pragma once
// The locations of one catalogue, read through one provider, found by address or by label.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ResourceLocation.h"

namespace engine {

class ResourceLocator {
  public:
    ResourceLocator(const AssetCatalogue& catalogue, std::shared_ptr<AssetProvider> provider);

    // nullptr when the catalogue has no such address.
    std::shared_ptr<const ResourceLocation> Find(std::string_view address) const;
    // The location at the address, or every location carrying the label, in catalogue order;
    // with a type, only the locations of that type.
    ResourceLocationList Locate(std::string_view key, std::optional<AssetType> type) const;

  private:
    std::map<std::string, std::shared_ptr<const ResourceLocation>, std::less<>> byAddress_;
    std::map<std::string, ResourceLocationList, std::less<>> byLabel_;
};

}  // namespace engine
