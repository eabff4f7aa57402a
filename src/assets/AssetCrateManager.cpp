#include "assets/AssetCrateManager.h"

engine::Task<engine::SceneInstance> AssetCrateManager::LoadSceneAsync(const std::string& loadSceneName,
                                                                      AssetCrateReleaseLabel releaseLabel) {
    return resourceManager.LoadSceneAsync(FetchablesKeys::GetSceneName(loadSceneName),
                                          ReleaseLabelName(releaseLabel), engine::LoadSceneMode::Additive,
                                          GetCancellationTokenOnDestroy());
}

void AssetCrateManager::ReleaseAssetCrate(AssetCrateReleaseLabel releaseLabel) {
    const std::string label = ReleaseLabelName(releaseLabel);
    resourceManager.Release(label);
    spriteAtlasCacheProviderGroupManager.Release(label);
}

engine::Task<void> AssetCrateManager::ReleaseSceneAsync(AssetCrateReleaseLabel releaseLabel) {
    return resourceManager.ReleaseSceneAsync(ReleaseLabelName(releaseLabel));
}

void AssetCrateManager::AddSpriteAtlasCacheProvider(const std::string& key,
                                                    AssetCrateReleaseLabel releaseLabel,
                                                    const std::shared_ptr<engine::SpriteAtlas>& spriteAtlas) {
    spriteAtlasCacheProviderGroupManager.Add(key, ReleaseLabelName(releaseLabel), spriteAtlas);
}

std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> AssetCrateManager::GetSpriteAtlasByType(
    FetchablesKeys::AtlasType atlasType, AssetCrateReleaseLabel releaseLabel) {
    return spriteAtlasCacheProviderGroupManager.TryGet(FetchablesKeys::GetSpriteAtlasAddress(atlasType),
                                                       ReleaseLabelName(releaseLabel));
}
