#pragma once
// The scene half of the handle cache: per release label the scene load handles of the asset
// system, so that every scene loaded under a label is unloaded together. Every load of a label is
// kept, also a second load of one address, and a release unloads exactly the scenes the label
// held when it began: a scene loaded meanwhile stays in the cache for the next release. A release
// whose unloads partly fail forgets the handles whose scenes went and keeps only those that failed,
// so the next release tries exactly those again.
//
// The waits observe the lifetime token of the owning resource manager, which cancels them before
// the cache goes away.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class IFetchablesSceneCacheProvider {
  public:
    virtual ~IFetchablesSceneCacheProvider() = default;
    virtual void Add(const std::string& key, engine::AssetHandle handle) = 0;
    // The first handle stored for the address; false (and an invalid handle) when there is none.
    virtual bool TryGet(std::string_view key, engine::AssetHandle& handle) const = 0;
};

class FetchablesSceneCacheProvider final : public IFetchablesSceneCacheProvider {
  public:
    explicit FetchablesSceneCacheProvider(engine::CancellationToken lifetime)
        : lifetime_(std::move(lifetime)) {}
    FetchablesSceneCacheProvider(const FetchablesSceneCacheProvider&) = delete;
    FetchablesSceneCacheProvider& operator=(const FetchablesSceneCacheProvider&) = delete;
    // Releases the handles left; their scenes stay as they are.
    ~FetchablesSceneCacheProvider() override;

    void Add(const std::string& key, engine::AssetHandle handle) override;
    bool TryGet(std::string_view key, engine::AssetHandle& handle) const override;

    // Unloads the handle's scene and releases the handle; a failure reaches the caller.
    engine::Task<void> UnloadSceneAsync(const std::string& key, engine::AssetHandle handle);
    // Unloads every scene stored now, all at once, and forgets each handle whose scene went. When
    // any unload fails, the handles of the failed ones stay and the first failure reaches the
    // caller once every unload has ended.
    engine::Task<void> DisposeAsync();
    int Count() const { return static_cast<int>(loadHandles.size()); }

  private:
    std::vector<std::pair<std::string, engine::AssetHandle>> loadHandles;
    engine::CancellationToken lifetime_;
};

class FetchablesSceneCacheProviderGroup {
  public:
    explicit FetchablesSceneCacheProviderGroup(engine::CancellationToken lifetime)
        : lifetime_(std::move(lifetime)) {}

    IFetchablesSceneCacheProvider& GetOrCreateCacheProvider(const std::string& releaseLabel);
    void Add(const std::string& key, const std::string& releaseLabel, engine::AssetHandle handle);
    // The label's DisposeAsync; an already completed task when the label has no provider. The
    // provider stays registered.
    engine::Task<void> ReleaseAsync(std::string_view releaseLabel);
    // ReleaseAsync of every registered label, all started together; ends when all have ended, with
    // the first failure when any failed.
    engine::Task<void> ReleaseAllAsync();

  private:
    std::map<std::string, std::unique_ptr<FetchablesSceneCacheProvider>, std::less<>> cacheProviders;
    engine::CancellationToken lifetime_;
};
