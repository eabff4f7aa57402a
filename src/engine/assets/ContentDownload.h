#pragma once
// The dependency download of a key: every remote file the key's assets and their dependencies
// need, fetched into the cache at once. Copies share one download. It is done when every file is
// in the cache (Succeeded) or at the first file that failed (Failed; Error() says why). The
// downloaded byte count grows while it runs and counts each file's whole size once it is in. The
// files whose cached copy had been found damaged are named: they are fetched again.
// Release gives the files up: fetches nobody else waits for stop. Main thread only.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/ContentFetch.h"

namespace engine {

class HttpAssetProvider;

class ContentDownload {
  public:
    ContentDownload() = default;
    ContentDownload(std::shared_ptr<HttpAssetProvider> provider,
                    std::vector<std::shared_ptr<ContentFetch>> fetches, std::uint64_t totalBytes);
    // A download that failed before it began.
    static ContentDownload Failed(std::exception_ptr error);

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return Status() != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const;
    std::exception_ptr Error() const;
    std::uint64_t DownloadedBytes() const;
    std::uint64_t TotalBytes() const;
    // The addresses of the files that replace a damaged cached copy, in the order of the fetches.
    std::vector<std::string> Refetched() const;
    // Gives up the fetches; a second release does nothing. The status is kept as it was read last.
    void Release();

  private:
    struct State {
        std::shared_ptr<HttpAssetProvider> provider;
        std::vector<std::shared_ptr<ContentFetch>> fetches;
        std::vector<std::string> refetched;
        std::uint64_t totalBytes = 0;
        std::exception_ptr error;
        bool released = false;
        // Frozen at the release.
        AsyncOperationStatus releasedStatus = AsyncOperationStatus::None;
        std::uint64_t releasedBytes = 0;
    };
    AsyncOperationStatus LiveStatus() const;
    std::uint64_t LiveBytes() const;
    std::shared_ptr<State> state_;
};

}  // namespace engine
