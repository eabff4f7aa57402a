#pragma once
// Reads remote content through the hash-named cache: a file the cache holds is read from it; any
// other is first fetched over HTTP (libcurl) into the cache. A fetch streams into a temporary file
// in the cache folder and is renamed into place only when it has the catalogue's size and
// SHA-256, and the cache records it as whole; a failed fetch leaves nothing behind. Loads and downloads of
// the same file share one fetch; at most maxConcurrentDownloads run at once, the others wait their turn in
// order.
//
// A location's internal id is the load path followed by its file, each part of the path
// percent-encoded; the request hooks turn it into the URL and edit the request.
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetProvider.h"
#include "engine/assets/ContentFetch.h"
#include "engine/assets/HashNamedCache.h"
#include "engine/assets/RemoteRequestHooks.h"
#include "engine/http/FrameHttpClient.h"

namespace engine {

struct HttpAssetProviderSettings {
    std::string cacheFolder;
    // The prefix of every internal id (a placeholder the id transform replaces, or a URL).
    std::string loadPath;
    // The client delivers a transfer's end once a frame, so each transfer finishes at most one file
    // a frame: a first quest's few hundred small files take this many times fewer frames.
    std::size_t maxConcurrentDownloads = 16;
    // Limit on one file's whole transfer; a trickling server cannot hold a download for ever.
    std::chrono::milliseconds fileTimeout{300'000};
    // The transfer fails when no byte moves for this long.
    std::chrono::seconds stallTimeout{30};
};

class HttpAssetProvider final : public AssetProvider {
  public:
    HttpAssetProvider(HttpAssetProviderSettings settings, std::shared_ptr<const RemoteRequestHooks> hooks);
    // Stops every fetch; their waiters are cancelled.
    ~HttpAssetProvider() override;

    // The cached file's bytes, fetched first when the cache does not hold it. A cached file that
    // no longer has its hash is removed and fetched again. Fails with AssetLoadError naming the
    // asset when the fetch fails.
    Task<std::string> ReadAsync(std::shared_ptr<const ResourceLocation> location) override;

    // Whether the cache holds the file whole (HashNamedCache::Contains: a damaged copy is removed).
    bool IsCached(const ResourceLocation& location) {
        return cache_.Contains(location.sha256, location.size);
    }
    // Starts the fetch of the file, or joins the one running, and takes an interest in it; none when
    // the cache holds the file whole. Each fetch returned must be given up with Abandon once the
    // caller is done with it.
    std::shared_ptr<ContentFetch> Fetch(const std::shared_ptr<const ResourceLocation>& location);
    // Gives up an interest; a fetch that nobody waits for any more stops and fails.
    void Abandon(const std::shared_ptr<ContentFetch>& fetch);

    std::string InternalIdOf(const ResourceLocation& location) const;
    HashNamedCache& cache() { return cache_; }
    // Fetches running or waiting for their turn.
    std::size_t FetchCount() const { return fetches_.size(); }

    // Each part of a path percent-encoded (all but letters, digits, "-._~"), the slashes kept.
    static std::string EncodePath(std::string_view path);

  private:
    void StartWaiting();
    void Start(const std::shared_ptr<ContentFetch>& fetch);
    void Finish(const std::shared_ptr<ContentFetch>& fetch, std::exception_ptr error);

    HttpAssetProviderSettings settings_;
    std::shared_ptr<const RemoteRequestHooks> hooks_;
    HashNamedCache cache_;
    // Running and waiting fetches by hash.
    std::map<std::string, std::shared_ptr<ContentFetch>, std::less<>> fetches_;
    std::deque<std::shared_ptr<ContentFetch>> waiting_;
    std::size_t running_ = 0;
    // Last: destroyed first, so that no callback of a transfer runs on a provider being destroyed.
    FrameHttpClient client_;
};

}  // namespace engine
