/*
 * Keeps one remote catalogue in use and turns keys into downloads. Initialization fetches the
 * small hash file, then takes the catalogue from the cache if its digest matches or downloads it,
 * and Apply puts it in use. All state sits in one RemoteState reached through Current; the
 * coroutines hold a shared pointer to it, so a reset does not destroy it under them. Configured
 * and Initialized guard the order of calls: configure, initialize, then query or download.
 * Downloads walk the dependencies and hand each location of the remote provider to its Fetch.
 */
#include "engine/assets/RemoteAssets.h"

#include <set>
#include <utility>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/CatalogueHash.h"
#include "engine/crypto/Digest.h"
#include "engine/http/DownloadHandler.h"
#include "engine/platform/FileUtil.h"
#include "engine/task/Waits.h"

namespace engine {

namespace {

// A body kept in memory up to a bound, with the progress of its arrival.
class BoundedBody final : public DownloadHandler {
  public:
    explicit BoundedBody(std::size_t limit) : limit_(limit) {}
    void OnContentLength(std::uint64_t total) override { length_ = total; }
    bool OnData(std::span<const std::byte> data) override {
        // Compares with the room left, which cannot wrap because body_ never exceeds limit_. With
        // a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused.
        if (data.size() > limit_ - body_.size()) return false;
        body_.append(reinterpret_cast<const char*>(data.data()), data.size());
        return true;
    }
    float Progress() const {
        // Stays at 0 while the length is unknown, which also avoids a division by zero.
        return length_ == 0 ? 0.0f : static_cast<float>(body_.size()) / static_cast<float>(length_);
    }
    std::string& body() { return body_; }

  private:
    std::size_t limit_;
    std::uint64_t length_ = 0;
    std::string body_;
};

// Configure sets settings and provider together. An empty catalogueHash means that no catalogue is
// in use, and Apply fills it together with catalogue. The hooks object is shared with the
// provider, so a hook set later also reaches a provider made earlier.
struct RemoteState {
    std::optional<HttpAssetProviderSettings> settings;
    std::shared_ptr<RemoteRequestHooks> hooks = std::make_shared<RemoteRequestHooks>();
    std::shared_ptr<HttpAssetProvider> provider;
    std::string catalogueHash;
    // The remote catalogue in use.
    std::optional<AssetCatalogue> catalogue;
    FrameHttpClient client;
};

std::shared_ptr<RemoteState>& Current() {
    // The pointer is allocated once and never deleted, so the state is not torn down during static
    // destruction at exit. Callers get a reference, which lets ResetForTests put a new state in
    // its place.
    static auto* state = new std::shared_ptr<RemoteState>(std::make_shared<RemoteState>());
    return *state;
}

// Names each setting by hand: one added to the struct must be added here too, or Configure would
// ignore a change to it.
bool SameSettings(const HttpAssetProviderSettings& a, const HttpAssetProviderSettings& b) {
    return a.cacheFolder == b.cacheFolder && a.loadPath == b.loadPath &&
           a.maxConcurrentDownloads == b.maxConcurrentDownloads && a.fileTimeout == b.fileTimeout &&
           a.stallTimeout == b.stallTimeout;
}

RemoteState& Configured() {
    RemoteState& state = *Current();
    if (!state.settings)
        throw RemoteCatalogueError("The remote content is not configured (RemoteAssets::Configure)");
    return state;
}

std::string CachedCataloguePath(const RemoteState& state) {
    return state.settings->cacheFolder + "/" + RemoteAssets::kCatalogueFile;
}

// The body of a remote file of the load path; progress, when given, once per frame while it runs.
Task<std::string> Get(std::shared_ptr<RemoteState> state, std::string file, std::size_t limit,
                      std::function<void(float)> onProgress, CancellationToken token) {
    HttpRequest request = state->hooks->Request(state->settings->loadPath + file);
    auto body = std::make_shared<BoundedBody>(limit);
    request.downloadHandler = body;
    request.maxBodyBytes = limit;
    request.stallTimeout = state->settings->stallTimeout;
    request.totalTimeout = state->settings->fileTimeout;
    // Started before the loop, so that progress is reported while the transfer runs. Without a
    // callback the loop is skipped and the response is simply awaited.
    Task<HttpResponse> sent = state->client.SendAsync(std::move(request), token);
    while (onProgress && !sent.IsCompleted()) {
        onProgress(body->Progress());
        co_await Yield(PlayerLoopTiming::Update, token);
    }
    // Awaited even when already completed, since this is what yields the response or rethrows the
    // task's exception.
    const HttpResponse response = co_await sent;
    if (!response.Succeeded())
        throw RemoteCatalogueError(
            "The remote file '" + file + "' cannot be fetched: " + std::string(ToString(response.result)) +
            (response.statusCode >= 400 ? " (status " + std::to_string(response.statusCode) + ")" : "") +
            (response.error.empty() ? "" : ": " + response.error));
    co_return std::move(body->body());
}

Task<std::string> FetchHash(std::shared_ptr<RemoteState> state, CancellationToken token) {
    const std::string text =
        co_await Get(state, RemoteAssets::kCatalogueHashFile, RemoteAssets::kMaxHashFileBytes, {}, token);
    // Text that is not a hash stops here, before it could be compared with a catalogue's digest.
    std::optional<std::string> hash = ParseCatalogueHash(text);
    if (!hash)
        throw RemoteCatalogueError(std::string("The remote file '") + RemoteAssets::kCatalogueHashFile +
                                   "' does not hold a SHA-256 in hexadecimal");
    co_return std::move(*hash);
}

// Puts the catalogue text in use, stores it in the cache and takes its hash.
void Apply(RemoteState& state, const std::string& text, const std::string& hash) {
    // Parsed before anything is changed, so a text that fails to parse leaves the catalogue in use
    // and its hash as they were.
    AssetCatalogue catalogue =
        AssetCatalogue::Parse(text, "'" + std::string(RemoteAssets::kCatalogueFile) + "'");
    // Passed without a move, because the next line still needs the catalogue for the state.
    AssetSystem::SetCatalogue(RemoteAssets::kCatalogueName, catalogue, state.provider);
    state.catalogue = std::move(catalogue);
    state.catalogueHash = hash;
    // A cache that cannot be written costs a download at the next start, nothing more.
    FileUtil::CreateDirectories(state.settings->cacheFolder);
    FileUtil::WriteFileAtomically(CachedCataloguePath(state), text);
}

// The catalogue of that hash: downloaded and checked against it.
Task<std::string> FetchCatalogue(std::shared_ptr<RemoteState> state, std::string hash,
                                 std::function<void(float)> onProgress, CancellationToken token) {
    std::string text = co_await Get(state, RemoteAssets::kCatalogueFile, RemoteAssets::kMaxCatalogueBytes,
                                    std::move(onProgress), token);
    // The hash and the catalogue come from two requests. If the server's files are replaced
    // between them, the digests differ and the call fails instead of mixing two versions.
    if (crypto::Sha256HexLower(text) != hash)
        throw RemoteCatalogueError(std::string("The remote catalogue does not match its hash file '") +
                                   RemoteAssets::kCatalogueHashFile + "'; the catalogue in use stays");
    co_return text;
}

// Every remote location among the given ones and their dependencies, each once.
ResourceLocationList RemoteLocations(const RemoteState& state, const ResourceLocationList& found) {
    // All entries are checked before the walk, which dereferences each location.
    for (const auto& location : found)
        if (!location) throw AssetLoadError("A dependency download was given an empty location");
    ResourceLocationList remote;
    std::set<const ResourceLocation*> seen;
    std::vector<std::shared_ptr<const ResourceLocation>> open(found.begin(), found.end());
    while (!open.empty()) {
        std::shared_ptr<const ResourceLocation> location = std::move(open.back());
        open.pop_back();
        // Skips a location already visited, so shared dependencies count once and a cycle ends. If
        // A and B both depend on C, C is queued twice and the second one is dropped here.
        if (!seen.insert(location.get()).second) continue;
        // Locations of other providers are not returned, but their dependencies are still walked,
        // as a local asset may depend on a remote one.
        if (location->provider == state.provider) remote.push_back(location);
        open.insert(open.end(), location->dependencies.begin(), location->dependencies.end());
    }
    return remote;
}

// The same for the locations of the key.
ResourceLocationList RemoteLocations(const RemoteState& state, const std::string& key) {
    const ResourceLocationList found = AssetSystem::Locate({key}, std::nullopt);
    if (found.empty()) throw AssetLoadError("No asset is listed under '" + key + "'");
    return RemoteLocations(state, found);
}

RemoteState& Initialized() {
    // Configured runs first, so a call made before Configure gets that error rather than the one
    // about the missing catalogue.
    RemoteState& state = Configured();
    if (state.catalogueHash.empty())
        throw RemoteCatalogueError("The remote catalogue is not in yet (RemoteAssets::InitializeAsync)");
    return state;
}

// Fetches the locations' remote files that the cache lacks.
template <class Locations>
ContentDownload DownloadRemote(const Locations& locations) {
    // Takes a key or a list of locations; the argument's type picks the RemoteLocations overload.
    // Errors come back as a failed ContentDownload, so callers handle them in the same place as
    // failed transfers.
    try {
        const RemoteState& state = Initialized();
        std::vector<std::shared_ptr<ContentFetch>> fetches;
        std::uint64_t total = 0;
        for (const auto& location : RemoteLocations(state, locations)) {
            // Files already cached give no fetch and are left out of the total: with files of 100
            // and 50 bytes and the first one cached, the total is 50. A fetch joined halfway
            // counts with its full size.
            if (std::shared_ptr<ContentFetch> fetch = state.provider->Fetch(location)) {
                total += location->size;
                fetches.push_back(std::move(fetch));
            }
        }
        return ContentDownload(state.provider, std::move(fetches), total);
    } catch (...) {
        return ContentDownload::Failed(std::current_exception());
    }
}

}  // namespace

void RemoteAssets::Configure(HttpAssetProviderSettings settings) {
    RemoteState& state = *Current();
    // Repeating the same settings keeps the provider and the catalogue. Any other settings drop
    // the catalogue, so InitializeAsync has to run again.
    if (state.settings && SameSettings(*state.settings, settings)) return;
    // Copied here because the next line moves settings into the provider.
    state.settings = settings;
    state.provider = std::make_shared<HttpAssetProvider>(std::move(settings), state.hooks);
    state.catalogueHash.clear();
    state.catalogue.reset();
}

bool RemoteAssets::IsConfigured() {
    return Current()->settings.has_value();
}

void RemoteAssets::SetInternalIdTransform(RemoteRequestHooks::IdTransform transform) {
    Current()->hooks->internalIdTransform = std::move(transform);
}

void RemoteAssets::SetWebRequestOverride(RemoteRequestHooks::WebRequestOverride hook) {
    Current()->hooks->webRequestOverride = std::move(hook);
}

Task<void> RemoteAssets::InitializeAsync(CancellationToken token) {
    // Held for the whole coroutine, since Current may point to another state after an await.
    std::shared_ptr<RemoteState> state = Current();
    Configured();
    // A repeated call after success makes no request.
    if (!state->catalogueHash.empty()) co_return;
    const std::string hash = co_await FetchHash(state, token);
    // The cached catalogue is used only if it matches the hash just fetched, so even a start with
    // a full cache needs the hash file from the server.
    std::optional<std::string> cached = FileUtil::ReadAllBytes(CachedCataloguePath(*state));
    if (cached && crypto::Sha256HexLower(*cached) == hash) {
        Apply(*state, *cached, hash);
        co_return;
    }
    const std::string text = co_await FetchCatalogue(state, hash, {}, token);
    Apply(*state, text, hash);
}

bool RemoteAssets::IsInitialized() {
    return !Current()->catalogueHash.empty();
}

std::string RemoteAssets::CatalogueHash() {
    return Current()->catalogueHash;
}

Task<std::vector<std::string>> RemoteAssets::CheckForCatalogUpdatesAsync(CancellationToken token) {
    std::shared_ptr<RemoteState> state = Current();
    Initialized();
    const std::string hash = co_await FetchHash(state, token);
    std::vector<std::string> ids;
    // Only reports the difference; the catalogue in use changes in UpdateCatalogsAsync.
    if (hash != state->catalogueHash) ids.emplace_back(kCatalogueName);
    co_return ids;
}

Task<void> RemoteAssets::UpdateCatalogsAsync(std::vector<std::string> catalogueIds, bool cleanCache,
                                             std::function<void(float)> onProgress, CancellationToken token) {
    std::shared_ptr<RemoteState> state = Current();
    Initialized();
    // Unknown ids are refused before any request is made. An empty list then returns at once,
    // without cleaning the cache even if cleanCache is set.
    for (const std::string& id : catalogueIds)
        if (id != kCatalogueName) throw RemoteCatalogueError("No remote catalogue has the id '" + id + "'");
    if (catalogueIds.empty()) co_return;
    // Fetched anew, so the update goes to the hash the server has now, not to the one an earlier
    // check saw.
    const std::string hash = co_await FetchHash(state, token);
    if (hash != state->catalogueHash) {
        const std::string text = co_await FetchCatalogue(state, hash, onProgress, token);
        Apply(*state, text, hash);
    }
    // Reached also when the hash was unchanged and nothing was downloaded, so a progress display
    // still completes.
    if (onProgress) onProgress(1.0f);
    if (cleanCache) {
        // Built after Apply, so the files of the new catalogue are kept and those that only the
        // old one listed are removed.
        std::set<std::string, std::less<>> keep;
        for (const AssetEntry& entry : state->catalogue->entries())
            keep.insert(entry.sha256);
        state->provider->cache().RemoveAllBut(keep);
    }
}

std::uint64_t RemoteAssets::GetDownloadSize(const std::string& key) {
    const RemoteState& state = Initialized();
    std::uint64_t size = 0;
    // IsCached may read and hash a file the index does not know as unchanged, and removes a
    // damaged one, whose size then counts here.
    for (const auto& location : RemoteLocations(state, key))
        if (!state.provider->IsCached(*location)) size += location->size;
    return size;
}

ContentDownload RemoteAssets::DownloadDependencies(const std::string& key) {
    return DownloadRemote(key);
}

ContentDownload RemoteAssets::DownloadDependencies(const ResourceLocationList& locations) {
    return DownloadRemote(locations);
}

void RemoteAssets::ClearDependencyCache(const std::string& key) {
    const RemoteState& state = Initialized();
    // Only stored files go; the catalogue stays in use. A file that other keys share is removed
    // for them too and is fetched again when next read.
    for (const auto& location : RemoteLocations(state, key))
        state.provider->cache().Remove(location->sha256);
}

void RemoteAssets::ClearCache() {
    // Needs only the configuration, so the cache can be emptied before the catalogue is in. The
    // empty set keeps no stored file.
    const RemoteState& state = Configured();
    state.provider->cache().RemoveAllBut({});
}

std::shared_ptr<HttpAssetProvider> RemoteAssets::Provider() {
    // Null until Configure has been called.
    return Current()->provider;
}

void RemoteAssets::ResetForTests() {
    // Coroutines still running keep the old state through their own pointers and finish on it.
    Current() = std::make_shared<RemoteState>();
}

}  // namespace engine
