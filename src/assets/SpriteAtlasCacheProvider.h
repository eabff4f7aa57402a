#pragma once
// The sprite-atlas cache: per release label and atlas address one provider that wraps a loaded
// atlas and keeps every sprite taken from it, so that a sprite name is looked up in the atlas
// once per provider. The provider does not own the atlas (its handle in the handle cache does);
// it owns its sprites and lets go of them when it is disposed. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

class IReadOnlySpriteAtlasCacheProvider {
  public:
    virtual ~IReadOnlySpriteAtlasCacheProvider() = default;
    // True while the atlas exists.
    virtual bool IsLoaded() const = 0;
    // The sprite of that name, or nullptr when the atlas has none (or is gone).
    virtual std::shared_ptr<const engine::Sprite> GetSprite(std::string_view spriteName) = 0;
};

class SpriteAtlasCacheProvider final : public IReadOnlySpriteAtlasCacheProvider {
  public:
    explicit SpriteAtlasCacheProvider(const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas)
        : spriteAtlas(spriteAtlas) {}

    bool IsLoaded() const override { return !spriteAtlas.expired(); }
    // A name already asked for gives the same sprite again; a name the atlas lacks is asked
    // again next time.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view spriteName) override;
    // Lets go of every sprite it owns. A provider a caller still holds answers as before.
    void Dispose();
    bool IsDisposed() const { return isDisposed; }

  private:
    std::weak_ptr<engine::SpriteAtlas> spriteAtlas;
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> sprites;
    bool isDisposed = false;
};

class SpriteAtlasCacheProviderGroup {
  public:
    // The provider already stored under the address (the atlas given is then ignored), or a new
    // provider of the atlas.
    std::shared_ptr<SpriteAtlasCacheProvider> Add(const std::string& key,
                                                  const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas);
    std::shared_ptr<SpriteAtlasCacheProvider> TryGet(std::string_view key) const;
    // Disposes every provider and forgets them.
    void Release();

  private:
    std::map<std::string, std::shared_ptr<SpriteAtlasCacheProvider>, std::less<>> cacheProviders;
};

class SpriteAtlasCacheProviderGroupManager {
  public:
    SpriteAtlasCacheProviderGroup& GetOrCreate(const std::string& releaseLabel);
    std::shared_ptr<SpriteAtlasCacheProvider> Add(const std::string& key, const std::string& releaseLabel,
                                                  const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas);
    // nullptr when not found; a lookup under an unknown label registers an empty group for it.
    std::shared_ptr<SpriteAtlasCacheProvider> TryGet(std::string_view key, const std::string& releaseLabel);
    // Releases the label's group, which stays registered.
    void Release(std::string_view releaseLabel);

  private:
    std::map<std::string, SpriteAtlasCacheProviderGroup, std::less<>> cacheProviderGroups;
};
