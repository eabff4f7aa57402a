#pragma once
// The one door through which the game loads content: single assets, lists of assets and scenes,
// each under a release label that owns what is loaded until it is released. Lives on a scene
// object of the root scene for the whole run and is reached through Instance(). Sprite atlases
// loaded here are also kept in the atlas cache of their label, so screens take sprites by name.
// Main thread only; waits end on the frame loop.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/AssetCrateReleaseLabel.h"
#include "assets/FetchablesKeys.h"
#include "assets/FetchablesResourceManager.h"
#include "assets/SpriteAtlasCacheProvider.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/render/SpriteAtlas.h"

class AssetCrateManager : public SingletonScenode<AssetCrateManager> {
  public:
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
