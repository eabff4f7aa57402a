#include "assets/FetchablesCacheProvider.h"

#include "engine/assets/AssetSystem.h"

void FetchablesCacheProvider::Add(const std::string& key, engine::AssetHandle handle) {
    loadHandles.try_emplace(key, std::move(handle));
}

bool FetchablesCacheProvider::TryGetHandle(std::string_view key, engine::AssetHandle& handle) const {
    auto it = loadHandles.find(key);
    if (it == loadHandles.end()) {
        handle = {};
        return false;
    }
    handle = it->second;
    return true;
}

void FetchablesCacheProvider::Remove(std::string_view key) {
    if (auto it = loadHandles.find(key); it != loadHandles.end()) loadHandles.erase(it);
}

int FetchablesCacheProvider::GetStateCount(engine::AsyncOperationStatus targetState) const {
    int count = 0;
    for (const auto& [key, handle] : loadHandles)
        count += handle.Status() == targetState;
    return count;
}

void FetchablesCacheProvider::Dispose() {
    // Taken out first: a release may resume code that uses this provider again.
    auto handles = std::move(loadHandles);
    loadHandles.clear();
    for (const auto& [key, handle] : handles)
        engine::AssetSystem::Release(handle);
}

IFetchablesCacheProvider& FetchablesCacheProviderGroup::GetOrCreateCacheProvider(
    const std::string& releaseLabel) {
    auto it = cacheProviders.find(releaseLabel);
    if (it == cacheProviders.end())
        it = cacheProviders.emplace(releaseLabel, std::make_unique<FetchablesCacheProvider>()).first;
    return *it->second;
}

FetchablesCacheProvider* FetchablesCacheProviderGroup::TryGetCacheProvider(
    std::string_view releaseLabel) const {
    auto it = cacheProviders.find(releaseLabel);
    return it == cacheProviders.end() ? nullptr : it->second.get();
}

void FetchablesCacheProviderGroup::Add(const std::string& key, const std::string& releaseLabel,
                                       engine::AssetHandle handle) {
    GetOrCreateCacheProvider(releaseLabel).Add(key, std::move(handle));
}

bool FetchablesCacheProviderGroup::TryGetHandle(std::string_view key, const std::string& releaseLabel,
                                                engine::AssetHandle& handle) {
    return GetOrCreateCacheProvider(releaseLabel).TryGetHandle(key, handle);
}

void FetchablesCacheProviderGroup::Remove(std::string_view key, std::string_view releaseLabel) {
    if (FetchablesCacheProvider* provider = TryGetCacheProvider(releaseLabel)) provider->Remove(key);
}

void FetchablesCacheProviderGroup::Release(std::string_view releaseLabel) {
    if (FetchablesCacheProvider* provider = TryGetCacheProvider(releaseLabel)) provider->Dispose();
}

void FetchablesCacheProviderGroup::ReleaseAll(std::string_view ignoreReleaseLabel) {
    for (const auto& [label, provider] : cacheProviders)
        if (label != ignoreReleaseLabel) provider->Dispose();
}

bool FetchablesCacheProviderGroup::IsLoading() const {
    for (const auto& [label, provider] : cacheProviders)
        if (provider->GetStateCount(engine::AsyncOperationStatus::None) > 0) return true;
    return false;
}
