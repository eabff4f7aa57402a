/*
 * Caches sprites in three levels: the manager picks a group by release label, the group a provider
 * by atlas address, and the provider a sprite by name. Releasing a label empties its group, so a
 * later Add for the same address wraps the atlas passed then.
 */
#include "assets/SpriteAtlasCacheProvider.h"

std::shared_ptr<const engine::Sprite> SpriteAtlasCacheProvider::GetSprite(std::string_view spriteName) {
    // Checked before the atlas, so a cached sprite is still served after the atlas has gone.
    if (auto it = sprites.find(spriteName); it != sprites.end()) return it->second;
    // The lock keeps the atlas alive for the rest of this call.
    const std::shared_ptr<engine::SpriteAtlas> atlas = spriteAtlas.lock();
    if (!atlas) return nullptr;
    std::shared_ptr<const engine::Sprite> sprite = atlas->GetSprite(spriteName);
    if (!sprite) return nullptr;
    sprites.emplace(std::string(spriteName), sprite);
    return sprite;
}

void SpriteAtlasCacheProvider::Dispose() {
    sprites.clear();
    isDisposed = true;
}

std::shared_ptr<SpriteAtlasCacheProvider> SpriteAtlasCacheProviderGroup::Add(
    const std::string& key, const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas) {
    auto it = cacheProviders.find(key);
    if (it == cacheProviders.end())
        it = cacheProviders.emplace(key, std::make_shared<SpriteAtlasCacheProvider>(spriteAtlas)).first;
    return it->second;
}

std::shared_ptr<SpriteAtlasCacheProvider> SpriteAtlasCacheProviderGroup::TryGet(std::string_view key) const {
    auto it = cacheProviders.find(key);
    return it == cacheProviders.end() ? nullptr : it->second;
}

void SpriteAtlasCacheProviderGroup::Release() {
    // Callers may share ownership of a provider, so clearing the map alone would leave its sprites
    // held; disposing first drops them.
    for (auto& [key, provider] : cacheProviders)
        provider->Dispose();
    cacheProviders.clear();
}

SpriteAtlasCacheProviderGroup& SpriteAtlasCacheProviderGroupManager::GetOrCreate(
    const std::string& releaseLabel) {
    // Map nodes don't move, so the returned reference stays valid while further labels are added.
    return cacheProviderGroups[releaseLabel];
}

std::shared_ptr<SpriteAtlasCacheProvider> SpriteAtlasCacheProviderGroupManager::Add(
    const std::string& key, const std::string& releaseLabel,
    const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas) {
    return GetOrCreate(releaseLabel).Add(key, spriteAtlas);
}

std::shared_ptr<SpriteAtlasCacheProvider> SpriteAtlasCacheProviderGroupManager::TryGet(
    std::string_view key, const std::string& releaseLabel) {
    return GetOrCreate(releaseLabel).TryGet(key);
}

void SpriteAtlasCacheProviderGroupManager::Release(std::string_view releaseLabel) {
    // Uses find, not the index operator, so releasing an unknown label registers no group.
    if (auto it = cacheProviderGroups.find(releaseLabel); it != cacheProviderGroups.end())
        it->second.Release();
}
