#pragma once
// Asset files held in memory by file name (tests).
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/AssetProvider.h"

namespace engine {

class InMemoryAssetProvider final : public FileAssetProvider {
  public:
    void SetFile(std::string file, std::string bytes) { files_[std::move(file)] = std::move(bytes); }
    void RemoveFile(std::string_view file);

  protected:
    std::string ReadNow(const ResourceLocation& location) override;

  private:
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace engine
