/*
 * Loads, downloads and releases remote content in groups, using the release label's name as the
 * group key in both the resource manager and the atlas cache. Work starts in TryInitializeAsync,
 * which puts version and location in place before the remote system is configured. A bulk download
 * then goes from size query to plan to DownloadStartAsync, where runningDownload_ carries the
 * outcome to callers that arrive meanwhile. Sprite requests look in the atlas cache first and fall
 * back to LoadAssetAsync, which fills that cache as a side effect.
 */
#include "assets/AssetCrateManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "assets/AssetCratePath.h"
#include "assets/FetchablesDownloadProgressHandler.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/errors/KorvoCriticalExceptionHandler.h"
#include "core/singletons/Installed.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/UrlOrigin.h"
#include "engine/log/Debug.h"
#include "engine/object/ObjectRef.h"
#include "engine/platform/FileUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The sum of download sizes; a plan that no 64-bit size holds is a broken catalogue.
std::int64_t TotalOf(const std::vector<std::int64_t>& sizes) {
    std::int64_t total = 0;
    // The builtin adds into total and reports whether the result failed to fit: {5, 0, 7} gives
    // 12, an empty list gives 0, and the largest 64-bit value followed by 1 throws. The sign test
    // is needed as well, because a negative size would lower the total without overflowing.
    for (std::int64_t size : sizes)
        if (size < 0 || __builtin_add_overflow(total, size, &total))
            throw std::overflow_error("[AssetCrateManager] the download sizes pass 64 bits");
    return total;
}

}  // namespace

engine::Task<engine::SceneInstance> AssetCrateManager::LoadSceneAsync(const std::string& loadSceneName,
                                                                      AssetCrateReleaseLabel releaseLabel) {
    // Additive loading keeps the scenes already open, among them the one this manager lives on.
    // The token ties the load to the manager's lifetime.
    return resourceManager.LoadSceneAsync(FetchablesKeys::GetSceneName(loadSceneName),
                                          ReleaseLabelName(releaseLabel), engine::LoadSceneMode::Additive,
                                          GetCancellationTokenOnDestroy());
}

void AssetCrateManager::ReleaseAssetCrate(AssetCrateReleaseLabel releaseLabel) {
    const std::string label = ReleaseLabelName(releaseLabel);
    // Both stores use the same label string. Releasing the first alone would leave
    // GetSpriteAtlasByType finding atlases whose handles are already released.
    resourceManager.Release(label);
    spriteAtlasCacheProviderGroupManager.Release(label);
}

engine::Task<void> AssetCrateManager::ReleaseSceneAsync(AssetCrateReleaseLabel releaseLabel) {
    return resourceManager.ReleaseSceneAsync(ReleaseLabelName(releaseLabel));
}

void AssetCrateManager::AddSpriteAtlasCacheProvider(const std::string& key,
                                                    AssetCrateReleaseLabel releaseLabel,
                                                    const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas) {
    spriteAtlasCacheProviderGroupManager.Add(key, ReleaseLabelName(releaseLabel), spriteAtlas);
}

std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> AssetCrateManager::GetSpriteAtlasByType(
    FetchablesKeys::AtlasType atlasType, AssetCrateReleaseLabel releaseLabel) {
    // The lookup hits when the atlas was registered under exactly this address and label, which is
    // the pair LoadAssetAsync uses when GetSpriteFromSpriteAtlas loads it.
    return spriteAtlasCacheProviderGroupManager.TryGet(FetchablesKeys::GetSpriteAtlasAddress(atlasType),
                                                       ReleaseLabelName(releaseLabel));
}

// --- Initialisation and catalogue update

engine::Task<bool> AssetCrateManager::TryInitializeAsync(std::optional<std::string> assetVersion,
                                                         engine::CancellationToken token) {
    AssetCrateConfigContext* context = Installed<AssetCrateConfigContext>::Get();
    if (!context) throw std::runtime_error("[AssetCrateManager] no AssetCrateConfigContext has been set");
    // The version goes in before the location is read from the same context. An empty string that
    // is present counts as a version; the badge stands in just for nullopt.
    context->SetVersion(assetVersion ? *assetVersion : badge);
    SetFetchableLocation(context->GetLocationUri());
    co_await InitializeAsync(std::move(token));
    co_return true;
}

engine::Task<void> AssetCrateManager::InitializeAsync(engine::CancellationToken token) {
    AssetCrateConfigContext* context = Installed<AssetCrateConfigContext>::Get();
    if (!context) throw std::runtime_error("[AssetCrateManager] no AssetCrateConfigContext has been set");
    engine::HttpAssetProviderSettings settings;
    settings.cacheFolder = context->GetCacheDirectory();
    // The provider gets the placeholder instead of a location. TransformFunc swaps in the current
    // remote load path, which is why TryInitializeAsync sets that path first.
    settings.loadPath = AssetCratePath::kPlaceholder;
    engine::RemoteAssets::Configure(std::move(settings));
    // The hook goes in before the initialisation, so requests made while the catalogue is brought
    // in already pass through it.
    engine::RemoteAssets::SetWebRequestOverride(AddPrivateToken);
    co_await engine::RemoteAssets::InitializeAsync(std::move(token));
    // Zero marks "not subscribed", so a repeated initialisation keeps the one subscription instead
    // of adding a second. A first initialisation that fails or is cancelled leaves above this
    // point and subscribes nothing. The callback captures this, so the subscription has to be
    // removed before the manager goes away.
    if (atlasRequested_ == 0)
        atlasRequested_ = engine::SpriteAtlasManager::AddAtlasRequested(
            [this](const std::string& tag, engine::SpriteAtlasManager::AtlasAction action) {
                OnAtlasRequested(tag, std::move(action));
            });
}

void AssetCrateManager::OnDisable() {
    if (atlasRequested_ != 0) engine::SpriteAtlasManager::RemoveAtlasRequested(atlasRequested_);
    // Back to zero, so that a second call removes nothing and a later InitializeAsync subscribes
    // again.
    atlasRequested_ = 0;
}

void AssetCrateManager::SetFetchableLocation(std::string targetFetchable) {
    AssetCratePath::SetRemoteLoadPath(std::move(targetFetchable));
}

void AssetCrateManager::AddPrivateToken(engine::HttpRequest& request) {
    const ApplicationConfig& config = ApplicationConfigContext::RequireActiveConfig("AssetCrateManager");
    // Worked out anew for each request from the active configuration, so a change of configuration
    // applies from the next request on.
    const std::optional<engine::UrlOrigin> configured =
        engine::UrlOrigin::Of(config.ContentDeliveryReleaseUrl(config.AssetCrateSettings(), ""));
    const std::optional<engine::UrlOrigin> target = engine::UrlOrigin::Of(request.url);
    // Either URL may yield no origin, and then the request stays as it was. Parsed origins are
    // compared rather than URL text, so path and query play no part in the match.
    if (!configured || !target || *configured != *target) return;
    AssetCrateConfigContext* context = Installed<AssetCrateConfigContext>::Get();
    // With no context installed the request goes out without the header, whereas initialisation
    // throws in that case.
    if (context) request.SetHeader("Authorization", context->GetAuthorizedKey());
}

engine::Task<void> AssetCrateManager::UpdateCatalogsAsync(std::function<void(float)> onProgress,
                                                          engine::CancellationToken token) {
    const std::vector<std::string> ids = co_await engine::RemoteAssets::CheckForCatalogUpdatesAsync(token);
    // With no updates onProgress is not called at all, so a caller must not wait for a final
    // value. The token is copied into the first two calls and moved into the last, where it is no
    // longer needed here.
    if (!ids.empty())
        co_await engine::RemoteAssets::UpdateCatalogsAsync(ids, true, std::move(onProgress), token);
    co_await engine::RemoteAssets::InitializeAsync(std::move(token));
}

// --- Download planning and bulk download

engine::Task<std::int64_t> AssetCrateManager::GetAssetDownloadSizeAsync(std::string key) {
    if (key.empty()) co_return 0;
    const std::uint64_t size = engine::RemoteAssets::GetDownloadSize(key);
    // The remote system counts in unsigned 64 bits while plans add signed values. A size of 2^63
    // or more would turn negative in the cast, so it fails here instead.
    if (!std::in_range<std::int64_t>(size))
        throw std::overflow_error("[AssetCrateManager] the download size of '" + key + "' passes 63 bits");
    co_return static_cast<std::int64_t>(size);
}

engine::Task<std::vector<std::int64_t>> AssetCrateManager::GetAssetDownloadSizeAsync(
    std::vector<std::string> keys) {
    std::vector<engine::Task<std::int64_t>> queries;
    queries.reserve(keys.size());
    for (std::string& key : keys)
        queries.push_back(GetAssetDownloadSizeAsync(std::move(key)));
    std::vector<std::int64_t> sizes;
    sizes.reserve(queries.size());
    // Results are collected in key order, and GetDownloadAssetsInfoAsync relies on that to pair
    // sizes[i] with downloadKeys[i]. The first query that fails ends the whole call, so no partial
    // list is returned.
    for (engine::Task<std::int64_t>& query : queries)
        sizes.push_back(co_await query);
    co_return sizes;
}

engine::Task<AssetCrateDownloadAssetsInfo> AssetCrateManager::GetDownloadAssetsInfoAsync(
    std::vector<std::string> downloadKeys) {
    const std::vector<std::int64_t> sizes = co_await GetAssetDownloadSizeAsync(downloadKeys);
    std::vector<std::string> keys;
    // For keys A, B and C with sizes 10, 0 and 5 the plan is {A, C} with a total of 15. A key
    // given twice is counted and kept twice.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] > 0) keys.push_back(downloadKeys[i]);
    co_return AssetCrateDownloadAssetsInfo::Create(TotalOf(sizes), std::move(keys));
}

engine::Task<std::int64_t> AssetCrateManager::GetDownloadAssetSize() {
    std::vector<std::string> keys{std::string(kBulkDownloadKey)};
    // Uses the same planner as larger requests, so the figure follows the same size and overflow
    // rules.
    const AssetCrateDownloadAssetsInfo info = co_await GetDownloadAssetsInfoAsync(std::move(keys));
    co_return info.TotalDownloadSize;
}

engine::Task<bool> AssetCrateManager::TryDownloadAsync(AssetCrateDownloadAssetsInfo downloadAssetsInfo,
                                                       engine::CancellationToken token) {
    // Returns before DownloadStartAsync, so an empty plan publishes no progress and does not wait
    // for a download that is already running.
    if (downloadAssetsInfo.TotalDownloadSize < 1) co_return true;
    co_await DownloadStartAsync(std::move(downloadAssetsInfo.DownloadAssetKeys),
                                downloadAssetsInfo.TotalDownloadSize);
    // The download has succeeded by now; a failure would have left through the await above.
    co_await engine::NextFrame(std::move(token));
    co_return true;
}

engine::Task<void> AssetCrateManager::DownloadStartAsync(std::vector<std::string> keys,
                                                         std::int64_t totalDownloadSize) {
    // The keys and total of a joining call are dropped. The source is copied to a local because a
    // later download replaces runningDownload_, and the copy stays bound to the run that was
    // joined.
    if (isDownloading) {
        // The running download's outcome is this call's outcome.
        const engine::CompletionSource<void> running = runningDownload_;
        co_await running.Wait();
        co_return;
    }
    isDownloading = true;
    // Each run needs a fresh source, since the previous one is already completed and would let
    // joining callers through at once. Flag and source are both set before the first wait, so a
    // call arriving during it finds them ready.
    runningDownload_ = engine::CompletionSource<void>();
    const engine::CompletionSource<void> done = runningDownload_;
    try {
        co_await StartDownloadViewAsync(std::move(keys), totalDownloadSize);
    } catch (...) {
        // The flag is cleared before the source completes: a waiting caller that resumes and asks
        // again then starts a new download instead of joining the finished one.
        isDownloading = false;
        engine::CompletionSource<void>(done).TrySetException(std::current_exception());
        // The starter gets the failure from this rethrow, joining callers get it from the source.
        throw;
    }
    // Same order as on failure: first the flag, then the waiting callers.
    isDownloading = false;
    engine::CompletionSource<void>(done).TrySetResult();
}

namespace {

// The dependency downloads of a bulk download, released together whichever way it ends.
class KeyDownloads {
  public:
    void Add(engine::ContentDownload download) { downloads_.push_back(std::move(download)); }
    // Downloads are added in key order, so the index is that of the key and must be below size().
    engine::ContentDownload& operator[](std::size_t i) { return downloads_[i]; }
    std::size_t size() const { return downloads_.size(); }
    // Runs on each way out of StartDownloadViewAsync, a thrown failure included, because the
    // object is a local of that coroutine.
    ~KeyDownloads() {
        for (engine::ContentDownload& download : downloads_)
            download.Release();
    }

  private:
    std::vector<engine::ContentDownload> downloads_;
};

// The failure of a key's download, published to the critical-exception hub.
std::exception_ptr PublishedFailure(const std::string& key, const std::string& why,
                                    std::exception_ptr cause) {
    // One exception serves both ends: the hub sees it right away, and the returned pointer holds a
    // copy to throw later. A failure is thus published even if the caller ends up throwing another
    // one.
    const FetchableDownloadException failure(
        "[AssetCrateManager] the download of the key '" + key + "' failed: " + why, std::move(cause));
    KorvoCriticalExceptionHandler::Publish(failure);
    return std::make_exception_ptr(failure);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        // An exception_ptr can be read just by rethrowing it, and rethrowing a null one is not
        // allowed, hence the test. Null and exceptions not derived from std::exception both end as
        // "unknown error".
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace

// This overload does not look at isDownloading; the rule of one download at a time is kept by
// DownloadStartAsync.
engine::Task<void> AssetCrateManager::StartDownloadViewAsync(std::vector<std::string> keys,
                                                             std::int64_t totalDownloadSize) {
    // An empty list leaves before the clear below, so RefetchedFiles keeps the previous result and
    // no progress is published.
    if (keys.empty()) co_return;
    refetchedFiles_.clear();
    // Shared by the per-key watchers below; everything runs on the main thread, so a watcher's add
    // and publication are never split.
    std::int64_t currentDownloadedSize = 0;
    KeyDownloads downloads;
    for (const std::string& key : keys)
        downloads.Add(engine::RemoteAssets::DownloadDependencies(key));
    // DownloadedBytes is a running count per key, so just the growth since the last look may be
    // added. If A reads 30 and B reads 10, the sum goes to 30 and then 40; when A next reads 50,
    // it grows by 20 to 60.
    std::vector<std::int64_t> lastSeen(keys.size(), 0);
    std::vector<bool> ended(keys.size(), false);
    for (;;) {
        std::exception_ptr firstFailure;
        bool running = false;
        // One watcher step per key still running, in key order.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (ended[i]) continue;
            engine::ContentDownload& download = downloads[i];
            // Read before the byte count, so a key seen as done has its final bytes added in this
            // same step, the last one it gets.
            const bool done = download.IsDone();
            const auto downloaded = static_cast<std::int64_t>(download.DownloadedBytes());
            currentDownloadedSize += downloaded - lastSeen[i];
            lastSeen[i] = downloaded;
            FetchablesDownloadProgressHandler::Publish(totalDownloadSize, currentDownloadedSize);
            if (!done) {
                running = true;
                continue;
            }
            // Marked before the status is looked at, so a key that ended is skipped from now on
            // and its failure is published once.
            ended[i] = true;
            if (download.Status() != engine::AsyncOperationStatus::Failed) continue;
            std::exception_ptr failure =
                PublishedFailure(keys[i], Describe(download.Error()), download.Error());
            // The pass goes on after a failure, so other keys failing in the same frame are
            // published too; the one earliest in key order is thrown.
            if (!firstFailure) firstFailure = std::move(failure);
        }
        // The first failure ends the download; the downloads' release abandons the other keys.
        if (firstFailure) std::rethrow_exception(firstFailure);
        if (!running) break;
        // No token is passed, so a caller's cancellation does not stop a download that has
        // started.
        co_await engine::NextFrame();
    }
    // A file shared by keys is one fetch, named once.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Reached once no key has failed; after a failure the list stays as empty as the clear
        // above left it. If A refetched x and y, and B refetched y and z, the list becomes x, y, z
        // with three warnings.
        for (const std::string& address : downloads[i].Refetched()) {
            if (std::ranges::find(refetchedFiles_, address) != refetchedFiles_.end()) continue;
            engine::Debug::LogWarning("[AssetCrateManager] '" + address +
                                      "' was fetched again: its cached copy did not have its hash");
            refetchedFiles_.push_back(address);
        }
    }
    // Done means every file of the keys is in the cache with its hash, whatever changed meanwhile.
    for (const std::string& key : keys)
        if (engine::RemoteAssets::GetDownloadSize(key) > 0)
            std::rethrow_exception(
                PublishedFailure(key, "files of it are still missing from the cache", nullptr));
    // Counted bytes can differ from the planned total, for example 90 of 100, so the last report
    // is set to full instead of computed.
    FetchablesDownloadProgressHandler::Publish(totalDownloadSize, totalDownloadSize);
}

engine::Task<void> AssetCrateManager::StartDownloadViewAsync(std::vector<std::string> keys) {
    // The keys are copied here because the download below still needs them.
    const std::vector<std::int64_t> sizes = co_await GetAssetDownloadSizeAsync(keys);
    co_await StartDownloadViewAsync(std::move(keys), TotalOf(sizes));
}

void AssetCrateManager::ClearCache() {
    AssetCrateConfigContext* context = Installed<AssetCrateConfigContext>::Get();
    if (!context) throw std::runtime_error("[AssetCrateManager] no AssetCrateConfigContext has been set");
    // Normalising resolves "." and ".." in the text without touching the disk, so "/data/../x" is
    // judged as "/x" by the test below.
    const std::filesystem::path folder =
        std::filesystem::path(context->GetCacheDirectory()).lexically_normal();
    // "/RemoteAssets" has the root as its parent and is refused, as is the root itself;
    // "/data/RemoteAssets" has the parent "/data" and passes.
    if (!folder.is_absolute() || folder.parent_path() == folder.root_path())
        throw std::invalid_argument("[AssetCrateManager] ClearCache refuses the content folder '" +
                                    folder.string() + "': it must be an absolute path below a data folder");
    if (!engine::FileUtil::IsDirectory(folder.string())) return;
    // The remote system clears its cache first, while the folder still exists; it is left out when
    // nothing has been configured yet.
    if (engine::RemoteAssets::IsConfigured()) engine::RemoteAssets::ClearCache();
    std::string error;
    if (!engine::FileUtil::DeleteDirectory(folder.string(), &error))
        throw std::runtime_error("[AssetCrateManager] the content folder cannot be deleted: " + error);
}

void AssetCrateManager::ClearCache(const std::string& key) {
    try {
        // A failure is logged and goes no further, so the list overload carries on with the
        // remaining keys.
        engine::RemoteAssets::ClearDependencyCache(key);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    }
}

void AssetCrateManager::ClearCache(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        ClearCache(key);
}

// --- Sprites, atlases and images

void AssetCrateManager::SetAtlasRequestedReleaseLabel(AssetCrateReleaseLabel releaseLabel) {
    releaseLabelForAtlasRequested = releaseLabel;
}

void AssetCrateManager::OnAtlasRequested(const std::string& tag,
                                         engine::SpriteAtlasManager::AtlasAction atlasAction) {
    // The engine's callback cannot await, so the task is started and let go.
    RequestAtlasCoreAsync(FetchablesKeys::GetSpriteAtlasAddress(tag), std::move(atlasAction)).Forget();
}

engine::Task<void> AssetCrateManager::RequestAtlasCoreAsync(
    std::string key, engine::SpriteAtlasManager::AtlasAction atlasAction) {
    // Read once before the wait, so a later SetAtlasRequestedReleaseLabel affects later requests
    // and not this one.
    const AssetCrateReleaseLabel label = releaseLabelForAtlasRequested;
    std::shared_ptr<engine::SpriteAtlas> atlas = co_await LoadAssetAsync<engine::SpriteAtlas>(key, label);
    // A failed load throws past this line, and atlasAction is then not called.
    atlasAction(std::move(atlas));
}

engine::Task<std::shared_ptr<const engine::Sprite>> AssetCrateManager::GetSpriteFromSpriteAtlas(
    std::string assetPath, FetchablesKeys::AtlasType atlasType, AssetCrateReleaseLabel releaseLabel) {
    std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> provider =
        GetSpriteAtlasByType(atlasType, releaseLabel);
    if (!provider) {
        // The returned atlas is dropped on purpose: LoadAssetAsync has registered it in the cache,
        // and the second lookup fetches the provider that can find sprites by name.
        co_await LoadAssetAsync<engine::SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(atlasType),
                                                     releaseLabel);
        provider = GetSpriteAtlasByType(atlasType, releaseLabel);
    }
    co_return provider ? provider->GetSprite(assetPath) : nullptr;
}

engine::Task<void> AssetCrateManager::StartLoadImageAsync(engine::Image* targetImage, std::string assetPath,
                                                          FetchablesKeys::AtlasType atlasType,
                                                          bool setupImage,
                                                          AssetCrateReleaseLabel releaseLabel,
                                                          engine::CancellationToken token) {
    // The reference is asked again after the wait, because the raw pointer may by then point to a
    // destroyed image. The null test must also precede the use of targetImage just below.
    const engine::ObjectRef<engine::Image> image(targetImage);
    if (!image) co_return;
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {std::move(token), targetImage->GetCancellationTokenOnDestroy()});
    // The load runs on by itself when the wait ends early; its atlas stays cached.
    engine::Task<std::shared_ptr<const engine::Sprite>> load =
        GetSpriteFromSpriteAtlas(std::move(assetPath), atlasType, releaseLabel);
    // Polling for completion, rather than awaiting the load itself, lets either token end this
    // wait without touching the load.
    const engine::WaitResult waited =
        co_await engine::WaitUntil([&load] { return load.IsCompleted(); }, linked.Token()).OrCanceled();
    if (waited == engine::WaitResult::Canceled) co_return;
    // The load has completed, so this hands over its result at once, or throws its failure to the
    // caller.
    const std::shared_ptr<const engine::Sprite> sprite = co_await load;
    engine::Image* filled = image.Get();
    if (!sprite || !filled) co_return;
    // An unchanged sprite is not set again, but the size below is still applied.
    if (filled->sprite() != sprite) filled->SetSprite(sprite);
    if (setupImage) {
        const engine::Vector2 size = sprite->pixelSize();
        filled->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        filled->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
}

void AssetCrateManager::LoadImage(engine::Image* targetImage, std::string assetPath,
                                  FetchablesKeys::AtlasType atlasType, bool setupImage,
                                  AssetCrateReleaseLabel releaseLabel) {
    // This form passes no token, so the wait ends early just through the image's destruction.
    StartLoadImageAsync(targetImage, std::move(assetPath), atlasType, setupImage, releaseLabel).Forget();
}

engine::Task<void> AssetCrateManager::StartLoadSpriteAsync(engine::SpriteRenderer* targetSprite,
                                                           std::string assetPath,
                                                           FetchablesKeys::AtlasType atlasType,
                                                           AssetCrateReleaseLabel releaseLabel) {
    const engine::ObjectRef<engine::SpriteRenderer> renderer(targetSprite);
    std::shared_ptr<const engine::Sprite> sprite =
        co_await GetSpriteFromSpriteAtlas(std::move(assetPath), atlasType, releaseLabel);
    // A missing sprite is passed on and clears the renderer, whereas StartLoadImageAsync leaves
    // its image as it was.
    if (engine::SpriteRenderer* target = renderer.Get()) target->SetSprite(std::move(sprite));
}

void AssetCrateManager::LoadSprite(engine::SpriteRenderer* targetSprite, std::string assetPath,
                                   FetchablesKeys::AtlasType atlasType, AssetCrateReleaseLabel releaseLabel) {
    StartLoadSpriteAsync(targetSprite, std::move(assetPath), atlasType, releaseLabel).Forget();
}
