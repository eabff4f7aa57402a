#pragma once
// The cache between the asset facade and the asset system: one load handle per address (or key)
// and release label, so that a second load under the same label reuses the first handle, and
// every handle of a label released at once; and the scene handles per label.
//
// Loads by one key store their handle as soon as they start, so later callers join them; a
// cancelled caller leaves its handle running in the cache. A failed handle is taken out and
// released by whoever finds it, so the next load of the key starts again. A load by a sequence of
// keys is stored once loaded, under a key that keeps the sequence's parts apart.
//
// Every wait also observes the manager's own lifetime: the destructor cancels it and lets the
// waits end while the manager is still whole, then releases every handle left.
#include <memory>
#include <string>
#include <vector>

#include "assets/FetchablesCacheProvider.h"
#include "assets/FetchablesSceneCacheProvider.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/SceneInstance.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class FetchablesResourceManager {
  public:
    FetchablesResourceManager();
    ~FetchablesResourceManager();
    FetchablesResourceManager(const FetchablesResourceManager&) = delete;
    FetchablesResourceManager& operator=(const FetchablesResourceManager&) = delete;

    // One asset of type T by address.
    template <engine::LoadableAsset T>
    engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string key, std::string releaseLabel,
                                                    engine::CancellationToken token) {
        return LoadThroughCache<std::shared_ptr<T>>(std::move(key), std::move(releaseLabel), std::move(token),
                                                    &engine::AssetSystem::LoadAssetAsync<T>);
    }
    // Every asset of type T under one key (an address or a label).
    template <engine::LoadableAsset T>
    engine::Task<engine::AssetList<T>> LoadAssetsAsync(std::string key, std::string releaseLabel,
                                                       engine::CancellationToken token) {
        return LoadThroughCache<engine::AssetList<T>>(std::move(key), std::move(releaseLabel),
                                                      std::move(token),
                                                      &engine::AssetSystem::LoadAssetsAsync<T>);
    }
    // Every asset of type T at the union of the keys' locations.
    template <engine::LoadableAsset T>
    engine::Task<engine::AssetList<T>> LoadAssetsAsync(std::vector<std::string> keys,
                                                       std::string releaseLabel,
                                                       engine::CancellationToken token);

    void Release(const std::string& releaseLabel) { cacheProviderGroup.Release(releaseLabel); }
    bool IsLoading() const { return cacheProviderGroup.IsLoading(); }

    // Loads the scene at the address (every call loads it again) and keeps its handle under the
    // label. A failure or cancellation reaches the caller; the handle stays under the label.
    engine::Task<engine::SceneInstance> LoadSceneAsync(std::string key, std::string releaseLabel,
                                                       engine::LoadSceneMode loadSceneMode,
                                                       engine::CancellationToken cancellationToken);
    // Unloads every scene of the label; failures reach the caller.
    engine::Task<void> ReleaseSceneAsync(std::string releaseLabel) {
        return sceneCacheProviderGroup.ReleaseAsync(releaseLabel);
    }
    // Unloads every scene of every label; it ends normally whatever failed.
    engine::Task<void> ReleaseAllSceneAsync();
    // Releases the asset handles of every label but ignoreReleaseLabel, then unloads the scenes of
    // every label, the ignored one's too; an unload's failure reaches the caller.
    engine::Task<void> ReleaseAllAsync(std::string ignoreReleaseLabel);

    // The cache key of a load by a sequence of keys: each key prefixed by its length.
    static std::string SequenceCacheKey(const std::vector<std::string>& keys);

  private:
    // Finds a usable cached handle: succeeded or still running. A failed one is taken out and
    // released.
    template <class R>
    bool LookUp(const std::string& key, const std::string& releaseLabel,
                engine::TypedAssetHandle<R>& cached) {
        if (!cacheProviderGroup.TryGet<R>(key, releaseLabel, cached)) return false;
        if (cached.Status() != engine::AsyncOperationStatus::Failed) return true;
        ForgetIfFailed(key, releaseLabel);
        return false;
    }
    void ForgetIfFailed(const std::string& key, const std::string& releaseLabel);
    engine::CancellationTokenSource Linked(const engine::CancellationToken& token) const;

    template <class R>
    engine::Task<R> LoadThroughCache(std::string key, std::string releaseLabel,
                                     engine::CancellationToken token,
                                     engine::AssetHandle (*start)(const std::string&));

    engine::CancellationTokenSource lifetime_;
    FetchablesCacheProviderGroup cacheProviderGroup;
    FetchablesSceneCacheProviderGroup sceneCacheProviderGroup;
};

template <class R>
engine::Task<R> FetchablesResourceManager::LoadThroughCache(
    std::string key, std::string releaseLabel, engine::CancellationToken token,
    engine::AssetHandle (*start)(const std::string&)) {
    // Outside the failure handling: a handle of another type fails the call and changes nothing.
    engine::TypedAssetHandle<R> cached;
    if (LookUp<R>(key, releaseLabel, cached)) co_return co_await cached.WaitAsync(lifetime_.Token());
    engine::AssetHandle handle;
    try {
        handle = start(key);
        // Stored before the first wait, so that callers that come meanwhile join it.
        cacheProviderGroup.Add(key, releaseLabel, handle);
        engine::CancellationTokenSource linked = Linked(token);
        co_await handle.WaitAsync(linked.Token());
    } catch (...) {
        ForgetIfFailed(key, releaseLabel);
        throw;
    }
    co_return handle.Convert<R>().Result();
}

template <engine::LoadableAsset T>
engine::Task<engine::AssetList<T>> FetchablesResourceManager::LoadAssetsAsync(
    std::vector<std::string> keys, std::string releaseLabel, engine::CancellationToken token) {
    using Result = engine::AssetList<T>;
    const std::string cacheKey = SequenceCacheKey(keys);
    engine::TypedAssetHandle<Result> cached;
    if (LookUp<Result>(cacheKey, releaseLabel, cached))
        co_return co_await cached.WaitAsync(lifetime_.Token());
    engine::AssetHandle locations;
    engine::AssetHandle list;
    try {
        engine::CancellationTokenSource linked = Linked(token);
        locations = engine::AssetSystem::LoadResourceLocationsAsync(keys, engine::AssetTraits<T>::type);
        co_await locations.WaitAsync(linked.Token());
        list = engine::AssetSystem::LoadAssetsAsync<T>(
            locations.Convert<engine::ResourceLocationList>().Result());
        co_await list.WaitAsync(linked.Token());
    } catch (...) {
        engine::AssetSystem::Release(locations);
        engine::AssetSystem::Release(list);
        throw;
    }
    engine::AssetSystem::Release(locations);
    // A load of the same keys that finished first keeps its place; this one is given back.
    engine::AssetHandle stored;
    if (cacheProviderGroup.TryGetHandle(cacheKey, releaseLabel, stored))
        engine::AssetSystem::Release(list);
    else
        cacheProviderGroup.Add(cacheKey, releaseLabel, list);
    co_return list.Convert<Result>().Result();
}
