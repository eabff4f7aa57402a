#pragma once
// The asset half of the handle cache: per release label one provider, per cache key in it one
// load handle of the asset system. The first handle stored under a key stays until it is removed
// or its label is released; releasing a label releases its handles through the asset system.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetHandle.h"

class IFetchablesCacheProvider {
  public:
    virtual ~IFetchablesCacheProvider() = default;

    // Stores the handle when the key is absent; otherwise nothing happens.
    virtual void Add(const std::string& key, engine::AssetHandle handle) = 0;
    // The stored handle, untyped; false (and an invalid handle) when the key is absent.
    virtual bool TryGetHandle(std::string_view key, engine::AssetHandle& handle) const = 0;

    // The stored handle as a typed view of R; InvalidAssetCastError when it was started for
    // another result type (another asset type, or one asset against a list).
    template <class R>
    bool TryGet(std::string_view key, engine::TypedAssetHandle<R>& handle) const {
        engine::AssetHandle stored;
        if (!TryGetHandle(key, stored)) {
            handle = {};
            return false;
        }
        handle = stored.template Convert<R>();
        return true;
    }
};

class FetchablesCacheProvider final : public IFetchablesCacheProvider {
  public:
    FetchablesCacheProvider() = default;
    FetchablesCacheProvider(const FetchablesCacheProvider&) = delete;
    FetchablesCacheProvider& operator=(const FetchablesCacheProvider&) = delete;
    ~FetchablesCacheProvider() override { Dispose(); }

    void Add(const std::string& key, engine::AssetHandle handle) override;
    bool TryGetHandle(std::string_view key, engine::AssetHandle& handle) const override;
    // Forgets the entry without releasing its handle.
    void Remove(std::string_view key);
    int Count() const { return static_cast<int>(loadHandles.size()); }
    int GetStateCount(engine::AsyncOperationStatus targetState) const;
    // Releases every stored handle, then forgets them.
    void Dispose();

  private:
    std::map<std::string, engine::AssetHandle, std::less<>> loadHandles;
};

class FetchablesCacheProviderGroup {
  public:
    // The label's provider, made and registered when there is none.
    IFetchablesCacheProvider& GetOrCreateCacheProvider(const std::string& releaseLabel);
    // Plain lookup; nullptr when the label has no provider.
    FetchablesCacheProvider* TryGetCacheProvider(std::string_view releaseLabel) const;

    void Add(const std::string& key, const std::string& releaseLabel, engine::AssetHandle handle);
    // A lookup under an unknown label registers an empty provider for it.
    template <class R>
    bool TryGet(std::string_view key, const std::string& releaseLabel, engine::TypedAssetHandle<R>& handle) {
        return GetOrCreateCacheProvider(releaseLabel).TryGet<R>(key, handle);
    }
    bool TryGetHandle(std::string_view key, const std::string& releaseLabel, engine::AssetHandle& handle);
    // Forgets the entry when the label has a provider; the handle is not released.
    void Remove(std::string_view key, std::string_view releaseLabel);
    // Releases every handle of the label; its emptied provider stays registered.
    void Release(std::string_view releaseLabel);
    // Releases every handle of every label but ignoreReleaseLabel.
    void ReleaseAll(std::string_view ignoreReleaseLabel);
    // True while any handle of any label is still running.
    bool IsLoading() const;

  private:
    std::map<std::string, std::unique_ptr<FetchablesCacheProvider>, std::less<>> cacheProviders;
};
