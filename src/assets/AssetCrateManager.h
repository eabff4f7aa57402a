#pragma once
// The one door through which the game loads content: single assets, lists of assets and scenes,
// each under a release label that owns what is loaded until it is released. Lives on a scene
// object of the root scene for the whole run and is reached through Instance(). Sprite atlases
// loaded here are also kept in the atlas cache of their label, so screens take sprites by name.
//
// It also points the remote asset system at the content badge's location (TryInitializeAsync),
// refreshes the remote catalogue, plans and runs the bulk download with its byte progress on the
// download progress hub, and clears the content cache. Main thread only; waits end on the frame
// loop; its coroutines end with it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/AssetCrateDownloadAssetsInfo.h"
#include "assets/AssetCrateReleaseLabel.h"
#include "assets/FetchablesKeys.h"
#include "assets/FetchablesResourceManager.h"
#include "assets/SpriteAtlasCacheProvider.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/task/CompletionSource.h"

namespace engine {
class Image;
class SpriteRenderer;
struct HttpRequest;
}  // namespace engine

class AssetCrateManager : public SingletonScenode<AssetCrateManager> {
  public:
    // The download key of the content fetched ahead of play.
    static constexpr const char* kBulkDownloadKey = "BulkDownload";

    // --- Initialisation and catalogue update
    // Badge = assetVersion, or the manager's badge ("latest") when there is none; the config
    // context takes it, its location becomes AssetCratePath::RemoteLoadPath, then InitializeAsync.
    // True, or the task fails (no config context, a failed request, a broken catalogue, cancellation).
    engine::Task<bool> TryInitializeAsync(std::optional<std::string> assetVersion,
                                          engine::CancellationToken token);
    // Configures the remote asset system on the cache folder, installs AddPrivateToken as its
    // request hook, brings the remote catalogue in and then subscribes the atlas requests.
    engine::Task<void> InitializeAsync(engine::CancellationToken token);
    static void SetFetchableLocation(std::string targetFetchable);
    // Sets "Authorization" to the asset bucket's key, only on requests to the configured
    // content-delivery host: a location elsewhere (a developer's) never receives the token.
    static void AddPrivateToken(engine::HttpRequest& request);
    // Applies every catalogue update; onProgress gets the fraction once per frame while one runs.
    engine::Task<void> UpdateCatalogsAsync(std::function<void(float)> onProgress,
                                           engine::CancellationToken token);
    bool IsAtlasRequestSubscribed() const { return atlasRequested_ != 0; }

    // --- Download planning and bulk download
    // Bytes still to download for the key: its files the cache lacks or holds without their hash;
    // 0 for the empty key.
    engine::Task<std::int64_t> GetAssetDownloadSizeAsync(std::string key);
    engine::Task<std::vector<std::int64_t>> GetAssetDownloadSizeAsync(std::vector<std::string> keys);
    engine::Task<AssetCrateDownloadAssetsInfo> GetDownloadAssetsInfoAsync(
        std::vector<std::string> downloadKeys);
    // The plan's total for kBulkDownloadKey.
    engine::Task<std::int64_t> GetDownloadAssetSize();
    // Downloads the plan; true, or the task fails with the download's FetchableDownloadException. A
    // plan of nothing returns at once. A call while a download runs awaits that download and ends
    // as it ends. The token cancels only the wait for the frame after the download.
    engine::Task<bool> TryDownloadAsync(AssetCrateDownloadAssetsInfo downloadAssetsInfo,
                                        engine::CancellationToken token);
    engine::Task<void> DownloadStartAsync(std::vector<std::string> keys, std::int64_t totalDownloadSize);
    // The download itself: every key at once, byte progress published once per running key per frame
    // and as each key ends, then (total, total) after success. Each failing key publishes its own
    // FetchableDownloadException to the critical-exception hub; the first failure ends the download.
    // It succeeds only when afterwards every file of the keys is in the cache with its hash.
    engine::Task<void> StartDownloadViewAsync(std::vector<std::string> keys, std::int64_t totalDownloadSize);
    engine::Task<void> StartDownloadViewAsync(std::vector<std::string> keys);
    bool IsDownloading() const { return isDownloading; }
    // The addresses of the files the last download fetched again because their cached copy did not
    // have its hash, once it got all its files (each also logged as a warning).
    const std::vector<std::string>& RefetchedFiles() const { return refetchedFiles_; }
    // Deletes the content cache folder with everything in it (nothing when it is missing). Refuses,
    // with std::invalid_argument, a folder that is relative or lies directly under the root (a
    // missing data folder would make it "/RemoteAssets"). Fails with the file system's error.
    void ClearCache();
    void ClearCache(const std::string& key);
    void ClearCache(const std::vector<std::string>& keys);

    // --- Sprites, atlases and images
    void SetAtlasRequestedReleaseLabel(AssetCrateReleaseLabel releaseLabelForAtlasRequested);
    // The engine's late-binding atlas request: loads the atlas of the tag under the label set for
    // atlas requests and hands it to atlasAction; the request does not wait.
    void OnAtlasRequested(const std::string& tag, engine::SpriteAtlasManager::AtlasAction atlasAction);
    engine::Task<void> RequestAtlasCoreAsync(std::string key,
                                             engine::SpriteAtlasManager::AtlasAction atlasAction);
    // The sprite of that name in the atlas of the type under the label, loading the atlas when the
    // label has none; nullptr when the atlas has no such sprite.
    engine::Task<std::shared_ptr<const engine::Sprite>> GetSpriteFromSpriteAtlas(
        std::string assetPath, FetchablesKeys::AtlasType atlasType, AssetCrateReleaseLabel releaseLabel);
    // Fills the image with the sprite; with setupImage its rectangle takes the sprite's pixel size.
    // Nothing happens to an image destroyed meanwhile, or when the sprite is missing; the image's
    // destruction or the token end the wait quietly (the atlas load runs on and stays cached).
    engine::Task<void> StartLoadImageAsync(engine::Image* targetImage, std::string assetPath,
                                           FetchablesKeys::AtlasType atlasType, bool setupImage,
                                           AssetCrateReleaseLabel releaseLabel,
                                           engine::CancellationToken token = {});
    void LoadImage(engine::Image* targetImage, std::string assetPath, FetchablesKeys::AtlasType atlasType,
                   bool setupImage, AssetCrateReleaseLabel releaseLabel);
    // Sets the renderer's sprite, also to none when the atlas lacks it; nothing when the renderer
    // was destroyed meanwhile.
    engine::Task<void> StartLoadSpriteAsync(engine::SpriteRenderer* targetSprite, std::string assetPath,
                                            FetchablesKeys::AtlasType atlasType,
                                            AssetCrateReleaseLabel releaseLabel);
    void LoadSprite(engine::SpriteRenderer* targetSprite, std::string assetPath,
                    FetchablesKeys::AtlasType atlasType, AssetCrateReleaseLabel releaseLabel);

    // --- Loads
    // The asset at the address, through the cache of the label. A failed or cancelled load fails
    // the task (cancellation as OperationCanceledException); the facade adds nothing.
    template <engine::LoadableAsset T>
    engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string key, AssetCrateReleaseLabel releaseLabel,
                                                    engine::CancellationToken token = {});
    // The assets at the addresses, each under its own address.
    template <engine::LoadableAsset T>
    engine::Task<std::map<std::string, std::shared_ptr<T>>> LoadAssetsAsync(
        std::vector<std::string> paths, AssetCrateReleaseLabel releaseLabel,
        engine::CancellationToken token = {}) {
        return ByAddress<T>(resourceManager.LoadAssetsAsync<T>(
            std::move(paths), ReleaseLabelName(releaseLabel), std::move(token)));
    }
    // Every asset of type T under the key (an address or a label of the content build).
    template <engine::LoadableAsset T>
    engine::Task<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(std::string key,
                                                                  AssetCrateReleaseLabel releaseLabel,
                                                                  engine::CancellationToken token = {}) {
        return AssetsOf<T>(resourceManager.LoadAssetsAsync<T>(std::move(key), ReleaseLabelName(releaseLabel),
                                                              std::move(token)));
    }

    // Loads the scene of that name (no folder, no extension) additively under the label; every
    // call loads it again.
    engine::Task<engine::SceneInstance> LoadSceneAsync(const std::string& loadSceneName,
                                                       AssetCrateReleaseLabel releaseLabel);
    // Releases every asset handle of the label and drops its atlases from the atlas cache; its
    // scenes stay (ReleaseSceneAsync).
    void ReleaseAssetCrate(AssetCrateReleaseLabel releaseLabel);
    engine::Task<void> ReleaseSceneAsync(AssetCrateReleaseLabel releaseLabel);
    // True while any asset handle of any label is still running (scene loads do not count).
    bool IsLoading() const { return resourceManager.IsLoading(); }

    void AddSpriteAtlasCacheProvider(const std::string& key, AssetCrateReleaseLabel releaseLabel,
                                     const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas);
    // The cached atlas of the type under the label, or nullptr; never loads.
    std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> GetSpriteAtlasByType(
        FetchablesKeys::AtlasType atlasType, AssetCrateReleaseLabel releaseLabel);

  protected:
    void OnDisable() override;

  private:
    template <class T>
    static engine::Task<std::map<std::string, std::shared_ptr<T>>> ByAddress(
        engine::Task<engine::AssetList<T>> load) {
        engine::AssetList<T> list = co_await load;
        std::map<std::string, std::shared_ptr<T>> byAddress;
        for (std::size_t i = 0; i < list.size(); ++i)
            byAddress.emplace(list.addresses[i], list.assets[i]);
        co_return byAddress;
    }
    template <class T>
    static engine::Task<std::vector<std::shared_ptr<T>>> AssetsOf(engine::Task<engine::AssetList<T>> load) {
        engine::AssetList<T> list = co_await load;
        co_return std::move(list.assets);
    }

    std::string badge = "latest";
    bool isDownloading = false;
    // The outcome of the download that runs, for callers that come while it runs.
    engine::CompletionSource<void> runningDownload_;
    std::vector<std::string> refetchedFiles_;
    AssetCrateReleaseLabel releaseLabelForAtlasRequested = AssetCrateReleaseLabel::Title;
    engine::CallbackId atlasRequested_ = 0;
    FetchablesResourceManager resourceManager;
    SpriteAtlasCacheProviderGroupManager spriteAtlasCacheProviderGroupManager;
};

template <engine::LoadableAsset T>
engine::Task<std::shared_ptr<T>> AssetCrateManager::LoadAssetAsync(std::string key,
                                                                   AssetCrateReleaseLabel releaseLabel,
                                                                   engine::CancellationToken token) {
    // The atlas registration after the wait touches this manager: the wait also ends with it.
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({token, GetCancellationTokenOnDestroy()});
    std::shared_ptr<T> asset =
        co_await resourceManager.LoadAssetAsync<T>(key, ReleaseLabelName(releaseLabel), linked.Token());
    if constexpr (std::is_same_v<T, engine::SpriteAtlas>)
        AddSpriteAtlasCacheProvider(key, releaseLabel, asset);
    co_return asset;
}
