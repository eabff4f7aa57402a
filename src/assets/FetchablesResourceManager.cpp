/*
 * Carries out the parts of the cache that need no asset type: lifetime, scene loads, cleanup of
 * failed handles and releases. The wait for a scene load observes both the caller's token and
 * lifetime_, joined by Linked, and the scene group is given the same lifetime token. Asset and
 * scene handles sit in separate groups, so each release method chooses which it empties.
 */
#include "assets/FetchablesResourceManager.h"

#include "engine/task/CancellationToken.h"
#include "engine/task/Scheduler.h"

// The token can be taken here because lifetime_ is declared before the scene group and so is
// constructed first.
FetchablesResourceManager::FetchablesResourceManager() : sceneCacheProviderGroup(lifetime_.Token()) {}

FetchablesResourceManager::~FetchablesResourceManager() {
    lifetime_.Cancel();
    engine::Scheduler::Main().DrainCanceled();
}

engine::CancellationTokenSource FetchablesResourceManager::Linked(
    const engine::CancellationToken& token) const {
    return engine::CancellationTokenSource::CreateLinkedTokenSource({token, lifetime_.Token()});
}

void FetchablesResourceManager::ForgetIfFailed(const std::string& key, const std::string& releaseLabel) {
    engine::AssetHandle handle;
    // Nothing is stored when the load failed before its handle was added.
    if (!cacheProviderGroup.TryGetHandle(key, releaseLabel, handle)) return;
    if (handle.Status() != engine::AsyncOperationStatus::Failed) return;
    cacheProviderGroup.Remove(key, releaseLabel);
    engine::AssetSystem::Release(handle);
}

engine::Task<engine::SceneInstance> FetchablesResourceManager::LoadSceneAsync(
    std::string key, std::string releaseLabel, engine::LoadSceneMode loadSceneMode,
    engine::CancellationToken cancellationToken) {
    engine::AssetHandle handle = engine::AssetSystem::LoadSceneAsync(key, loadSceneMode);
    sceneCacheProviderGroup.Add(key, releaseLabel, handle);
    engine::CancellationTokenSource linked = Linked(cancellationToken);
    co_await handle.WaitAsync(linked.Token());
    co_return handle.Convert<engine::SceneInstance>().Result();
}

std::string FetchablesResourceManager::SequenceCacheKey(const std::vector<std::string>& keys) {
    // A leading NUL keeps these apart from one-key entries (addresses hold no control characters).
    std::string cacheKey(1, '\0');
    // After the NUL, {ab, c} gives 2:ab1:c and {a, bc} gives 1:a2:bc; plain joining would give abc
    // for both. The same keys in another order make another entry.
    for (const std::string& key : keys)
        cacheKey.append(std::to_string(key.size())).append(1, ':').append(key);
    return cacheKey;
}

engine::Task<void> FetchablesResourceManager::ReleaseAllSceneAsync() {
    try {
        co_await sceneCacheProviderGroup.ReleaseAllAsync();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        // The failed scenes' handles stay for the next release.
    }
}

engine::Task<void> FetchablesResourceManager::ReleaseAllAsync(std::string ignoreReleaseLabel) {
    // Not a coroutine: the asset handles are released before the task is returned, awaited or not.
    cacheProviderGroup.ReleaseAll(ignoreReleaseLabel);
    return sceneCacheProviderGroup.ReleaseAllAsync();
}
