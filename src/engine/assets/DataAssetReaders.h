#pragma once
// The readers of data assets (DataAsset.h), one per type name, registered at start-up. Read
// turns the bytes of a data asset into its object: a file that is not JSON of the form, names an
// unregistered type, a dependency it does not list, or has fields its reader refuses or does not
// read fails with AssetLoadError naming the asset's address. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResourceLocation.h"

namespace engine {

class FieldReader;

// What a reader reads: the fields, and the loaded dependencies of the asset.
class DataAssetSource {
  public:
    DataAssetSource(const ResourceLocation& location, const FieldReader& fields,
                    const std::vector<std::shared_ptr<void>>& dependencies)
        : location_(location), fields_(fields), dependencies_(dependencies) {}

    const std::string& address() const { return location_.address; }
    const FieldReader& fields() const { return fields_; }
    // The loaded dependency at `address`; AssetLoadError when the asset does not list one of that
    // type there.
    std::shared_ptr<void> Dependency(std::string_view address, AssetType type) const;

  private:
    const ResourceLocation& location_;
    const FieldReader& fields_;
    const std::vector<std::shared_ptr<void>>& dependencies_;
};

using DataAssetReader = std::function<std::shared_ptr<DataAsset>(const DataAssetSource& source)>;

class DataAssetReaders {
  public:
    // A second reader for a name takes the place of the first.
    static void Register(std::string typeName, DataAssetReader reader);
    static bool IsRegistered(std::string_view typeName);

    static std::shared_ptr<DataAsset> Read(const ResourceLocation& location, std::string_view bytes,
                                           const std::vector<std::shared_ptr<void>>& dependencies);
    // The dependency addresses a data asset file lists (for the packer); AssetLoadError naming
    // `address` when the text is not a data asset.
    static std::vector<std::string> ListedDependencies(std::string_view bytes, const std::string& address);

    static void ResetForTests();
};

}  // namespace engine
