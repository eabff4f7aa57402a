/*
 * Unloads scenes in groups: the group object maps each release label to a provider, and the
 * provider lists the handles added under that label. A release runs through DisposeAsync, which
 * collects the failures of its unloads instead of stopping at the first, drops the handles that
 * unloaded and only then reports. Releasing everything applies the same collecting step once more
 * across the providers.
 */
#include "assets/FetchablesSceneCacheProvider.h"

#include <algorithm>
#include <exception>

#include "engine/assets/AssetSystem.h"
#include "engine/task/WhenAll.h"

FetchablesSceneCacheProvider::~FetchablesSceneCacheProvider() {
    // Gives back the handles that no release has removed, without waiting for an unload.
    for (const auto& [key, handle] : loadHandles)
        engine::AssetSystem::Release(handle);
}

void FetchablesSceneCacheProvider::Add(const std::string& key, engine::AssetHandle handle) {
    // Keys may repeat: a scene loaded twice has two entries, and a release handles both.
    loadHandles.emplace_back(key, std::move(handle));
}

bool FetchablesSceneCacheProvider::TryGet(std::string_view key, engine::AssetHandle& handle) const {
    auto it = std::find_if(loadHandles.begin(), loadHandles.end(),
                           [&](const auto& entry) { return entry.first == key; });
    // A miss overwrites the caller's handle with an empty one; with repeated keys the earliest
    // entry wins.
    handle = it == loadHandles.end() ? engine::AssetHandle() : it->second;
    return it != loadHandles.end();
}

engine::Task<void> FetchablesSceneCacheProvider::UnloadSceneAsync(const std::string& key,
                                                                  engine::AssetHandle handle) {
    return engine::AssetSystem::UnloadSceneAsync(std::move(handle)).WaitAsync(lifetime_);
}

namespace {

// Runs the task to its end and answers its failure, or none: every unload of a release ends
// before the release reports.
engine::Task<std::exception_ptr> FailureOf(engine::Task<void> task) {
    try {
        co_await task;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

// Awaits every task to its end, then rethrows the first failure.
engine::Task<std::vector<std::exception_ptr>> AllFailures(std::vector<engine::Task<void>> tasks) {
    std::vector<engine::Task<std::exception_ptr>> ends;
    ends.reserve(tasks.size());
    for (engine::Task<void>& task : tasks)
        ends.push_back(FailureOf(std::move(task)));
    // DisposeAsync reads the results by index, so they have to keep the order of the tasks.
    co_return co_await engine::WhenAll(std::move(ends));
}

// Later failures are dropped; with none at all it returns normally.
void RethrowFirst(const std::vector<std::exception_ptr>& failures) {
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace

engine::Task<void> FetchablesSceneCacheProvider::DisposeAsync() {
    // A copy, because loadHandles can gain or lose entries while the unloads are awaited.
    const std::vector<std::pair<std::string, engine::AssetHandle>> unloading = loadHandles;
    std::vector<engine::Task<void>> unloads;
    unloads.reserve(unloading.size());
    for (const auto& [key, handle] : unloading)
        unloads.push_back(UnloadSceneAsync(key, handle));
    const std::vector<std::exception_ptr> failures = co_await AllFailures(std::move(unloads));
    // With three scenes of which the second fails, the first and third entries go and the second
    // stays for another release. Entries are matched by handle, since keys may repeat and
    // positions may have shifted during the wait.
    for (std::size_t i = 0; i < unloading.size(); ++i) {
        if (failures[i]) continue;
        std::erase_if(loadHandles, [&](const auto& entry) { return entry.second == unloading[i].second; });
    }
    // Comes last, so that one failure does not keep the unloaded scenes in the list.
    RethrowFirst(failures);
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
    // An unknown label is no failure, and no provider is created for it.
    if (it == cacheProviders.end()) return engine::CompletedTask();
    return it->second->DisposeAsync();
}

engine::Task<void> FetchablesSceneCacheProviderGroup::ReleaseAllAsync() {
    // The tasks are gathered before the first wait, so the map is not being iterated while this
    // function is suspended.
    std::vector<engine::Task<void>> releases;
    releases.reserve(cacheProviders.size());
    for (const auto& [label, provider] : cacheProviders)
        releases.push_back(provider->DisposeAsync());
    RethrowFirst(co_await AllFailures(std::move(releases)));
}
