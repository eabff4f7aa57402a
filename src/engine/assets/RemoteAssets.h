#pragma once
// The remote catalogue and its content. Configure names the cache folder and the load path (the
// prefix of every remote internal id: the catalogue's own files and each content file), the hooks
// turn internal ids into URLs and edit every request. InitializeAsync brings the remote catalogue
// in: the hash file beside it says which catalogue is current; the cached catalogue serves when it
// has that hash, else the catalogue is downloaded, checked against the hash and stored in the
// cache. The catalogue joins the asset system as the catalogue named kCatalogueName, its content
// read through the HttpAssetProvider of the cache.
//
// Later, CheckForCatalogUpdatesAsync compares the hash file with the catalogue in use and
// UpdateCatalogsAsync puts the new catalogue in its place. A catalogue that fails its check, or
// does not parse, changes nothing: the catalogue in use and the cached one stay. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ContentDownload.h"
#include "engine/assets/HttpAssetProvider.h"
#include "engine/assets/RemoteRequestHooks.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {

class RemoteCatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class RemoteAssets {
  public:
    static constexpr const char* kCatalogueName = "remote";
    static constexpr const char* kCatalogueFile = "catalogue.json";
    static constexpr const char* kCatalogueHashFile = "catalogue.hash";
    // Bounds on the bodies of the catalogue and its hash file.
    static constexpr std::size_t kMaxCatalogueBytes = 64u << 20;
    static constexpr std::size_t kMaxHashFileBytes = 1024;

    // Settings of the cache and the content requests. A call with other settings than before drops
    // the remote catalogue (InitializeAsync brings it in again); the same settings change nothing.
    static void Configure(HttpAssetProviderSettings settings);
    static bool IsConfigured();
    static void SetInternalIdTransform(RemoteRequestHooks::IdTransform transform);
    static void SetWebRequestOverride(RemoteRequestHooks::WebRequestOverride hook);

    // Brings the remote catalogue in (nothing more once it is in). Fails with RemoteCatalogueError
    // (no configuration, a failed request, a catalogue that does not match its hash file) or
    // AssetCatalogueError.
    static Task<void> InitializeAsync(CancellationToken token = {});
    static bool IsInitialized();
    // The SHA-256 of the catalogue in use; empty before initialisation.
    static std::string CatalogueHash();

    // The ids of the catalogues whose hash file announces another catalogue than the one in use.
    static Task<std::vector<std::string>> CheckForCatalogUpdatesAsync(CancellationToken token = {});
    // Downloads and applies the catalogues of the ids; onProgress (may be empty) receives the
    // fraction done once per frame while it runs. With cleanCache, cached files that the new
    // catalogue does not name are removed.
    static Task<void> UpdateCatalogsAsync(std::vector<std::string> catalogueIds, bool cleanCache,
                                          std::function<void(float)> onProgress,
                                          CancellationToken token = {});

    // Bytes of the key's remote files (its assets and their dependencies) that the cache does not
    // hold whole: each cached file's hash is checked (HashNamedCache::Contains), a damaged copy removed.
    // Throws RemoteCatalogueError before initialisation and AssetLoadError for a key that names
    // nothing in any catalogue.
    static std::uint64_t GetDownloadSize(const std::string& key);
    // Fetches those files into the cache, naming those that replace a damaged copy; a failed
    // download when the key names nothing.
    static ContentDownload DownloadDependencies(const std::string& key);
    // The same for the given locations (of any catalogues; those that are not remote, and their
    // dependencies that are not, need nothing); an empty location fails the download.
    static ContentDownload DownloadDependencies(const ResourceLocationList& locations);
    // Removes the key's cached files.
    static void ClearDependencyCache(const std::string& key);
    // Removes every cached content file (the cached catalogue stays).
    static void ClearCache();

    // The provider of the remote content; null before configuration.
    static std::shared_ptr<HttpAssetProvider> Provider();

    static void ResetForTests();
};

}  // namespace engine
