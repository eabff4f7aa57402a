/*
 * Loads cut-in pictures one after another into a dictionary keyed by kind, which GetSpriteObject
 * reads. Each run first drops the sprites of the run before, so a lookup answers only for what the
 * latest request has stored so far. A missing path or a failed load surfaces as an exception that
 * names the kind.
 */
#include "ingame/enemies/core/BossEnemyCutInImageLoader.h"

#include <stdexcept>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "core/utility/EnumExtensions.h"
#include "engine/render/Texture.h"

// The parameters are taken by value because the coroutine still uses them after its awaits, when a
// caller's temporaries would be gone.
engine::Task<void> BossEnemyCutInImageLoader::LoadResourcesAsync(
    std::unordered_map<Kind, std::string> pathDic, std::vector<Kind> requestlist, std::string pathPrefix,
    std::string pathSuffix, engine::CancellationToken cancellation) {
    isLoading = true;
    loadedSpriteDictionary.clear();
    loadedSpriteDictionary.reserve(requestlist.size());
    for (Kind kind : requestlist) {
        // A kind listed twice is loaded once: for A, B, A the second A finds its sprite stored and
        // is skipped.
        if (loadedSpriteDictionary.contains(kind)) continue;
        const auto path = pathDic.find(kind);
        if (path == pathDic.end())
            throw std::invalid_argument("BossEnemyCutInImageLoader: " + NameOf(kind) + " has no path");
        co_await LoadAssetAsync(kind, pathPrefix + path->second + pathSuffix, cancellation);
    }
    isLoading = false;
}

engine::Task<void> BossEnemyCutInImageLoader::LoadAssetAsync(Kind kind, std::string path,
                                                             engine::CancellationToken cancellation) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) throw std::runtime_error("BossEnemyCutInImageLoader: no AssetCrateManager");
    std::shared_ptr<engine::Texture> texture;
    try {
        texture = co_await assets->LoadAssetAsync<engine::Texture>(path, AssetCrateReleaseLabel::Ingame,
                                                                   std::move(cancellation));
    } catch (const engine::OperationCanceledException&) {
        // Caught ahead of the general handler so that a cancellation reaches the caller as itself,
        // not as a load error.
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error("BossEnemyCutInImageLoader: the cut-in picture of " + NameOf(kind) + " at " +
                                 path + " did not load: " + error.what());
    }
    // A null texture stores nothing, so a later lookup of this kind throws.
    if (texture) loadedSpriteDictionary.emplace(kind, engine::Sprite::Create(std::move(texture)));
}

std::shared_ptr<const engine::Sprite> BossEnemyCutInImageLoader::GetSpriteObject(Kind kind) const {
    const auto found = loadedSpriteDictionary.find(kind);
    if (found == loadedSpriteDictionary.end())
        throw std::out_of_range("BossEnemyCutInImageLoader: no cut-in picture is loaded for " + NameOf(kind));
    return found->second;
}
