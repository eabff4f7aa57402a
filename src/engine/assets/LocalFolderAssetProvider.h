#pragma once
// Reads asset files from a folder: <root>/<file of the location>. The catalogue has already
// refused files that would leave the root.
#include <string>

#include "engine/assets/AssetProvider.h"

namespace engine {

class LocalFolderAssetProvider final : public FileAssetProvider {
  public:
    explicit LocalFolderAssetProvider(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    // The location's file now; throws AssetLoadError naming the file.
    std::string Read(const ResourceLocation& location) const;

  protected:
    std::string ReadNow(const ResourceLocation& location) override { return Read(location); }

  private:
    std::string root_;
};

}  // namespace engine
