#pragma once
// Reads the bytes of an asset's file. Providers that read at hand (a folder, memory) share the
// timing of FileAssetProvider: the read happens at the next Update pass, so that every load is
// in flight for one frame whatever its source, and loads started in one frame are read together.
#include <memory>
#include <string>

#include "engine/assets/ResourceLocation.h"
#include "engine/task/Task.h"

namespace engine {

class AssetProvider {
  public:
    virtual ~AssetProvider() = default;

    // The file's bytes, completed on the main thread. Fails with AssetLoadError naming the file.
    // The asset system checks the size and SHA-256 against the catalogue.
    virtual Task<std::string> ReadAsync(std::shared_ptr<const ResourceLocation> location) = 0;

    // Files read so far (diagnostics and tests).
    int readCount() const { return readCount_; }

  protected:
    void CountRead() { ++readCount_; }

  private:
    int readCount_ = 0;
};

// A provider that reads at hand, at the next Update pass.
class FileAssetProvider : public AssetProvider {
  public:
    Task<std::string> ReadAsync(std::shared_ptr<const ResourceLocation> location) final;

  protected:
    // The file's bytes now; throws AssetLoadError naming the file.
    virtual std::string ReadNow(const ResourceLocation& location) = 0;
};

}  // namespace engine
