#include "assets/FetchablesSceneCacheProvider.h"

#include <algorithm>

#include "engine/assets/AssetSystem.h"
#include "engine/task/WhenAll.h"

FetchablesSceneCacheProvider::~FetchablesSceneCacheProvider() {
    for (const auto& [key, handle] : loadHandles)
        engine::AssetSystem::Release(handle);
}

void FetchablesSceneCacheProvider::Add(const std::string& key, engine::AssetHandle handle) {
    loadHandles.emplace_back(key, std::move(handle));
}

bool FetchablesSceneCacheProvider::TryGet(std::string_view key, engine::AssetHandle& handle) const {
    auto it = std::find_if(loadHandles.begin(), loadHandles.end(),
                           [&](const auto& entry) { return entry.first == key; });
    handle = it == loadHandles.end() ? engine::AssetHandle() : it->second;
    return it != loadHandles.end();
}

engine::Task<void> FetchablesSceneCacheProvider::UnloadSceneAsync(const std::string& key,
                                                                  engine::AssetHandle handle) {
    return engine::AssetSystem::UnloadSceneAsync(std::move(handle)).WaitAsync(lifetime_);
}

engine::Task<void> FetchablesSceneCacheProvider::DisposeAsync() {
    const std::vector<std::pair<std::string, engine::AssetHandle>> unloading = loadHandles;
    std::vector<engine::Task<void>> unloads;
    unloads.reserve(unloading.size());
    for (const auto& [key, handle] : unloading)
        unloads.push_back(UnloadSceneAsync(key, handle));
    co_await engine::WhenAll(std::move(unloads));
    std::erase_if(loadHandles, [&](const auto& entry) {
        return std::any_of(unloading.begin(), unloading.end(),
                           [&](const auto& unloaded) { return unloaded.second == entry.second; });
    });
}

IFetchablesSceneCacheProvider& FetchablesSceneCacheProviderGroup::GetOrCreateCacheProvider(
    const std::string& releaseLabel) {
    auto it = cacheProviders.find(releaseLabel);
    if (it == cacheProviders.end())
        it = cacheProviders.emplace(releaseLabel, std::make_unique<FetchablesSceneCacheProvider>(lifetime_))
                 .first;
    return *it->second;
}

void FetchablesSceneCacheProviderGroup::Add(const std::string& key, const std::string& releaseLabel,
                                            engine::AssetHandle handle) {
    GetOrCreateCacheProvider(releaseLabel).Add(key, std::move(handle));
}

engine::Task<void> FetchablesSceneCacheProviderGroup::ReleaseAsync(std::string_view releaseLabel) {
    auto it = cacheProviders.find(releaseLabel);
    if (it == cacheProviders.end()) return engine::CompletedTask();
    return it->second->DisposeAsync();
}
