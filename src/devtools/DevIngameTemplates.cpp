/*
 * Turns the requested kinds into asset addresses, loads them together and registers each result
 * with the in-game manager.
 */
#include "devtools/DevIngameTemplates.h"

#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "engine/templates/ObjectTemplate.h"

engine::Task<void> LoadCommonTemplatesAsync(IngameManagerBase& manager,
                                            std::span<const IngameManagerDefs::LoadedObjects> kinds) {
    std::vector<std::string> addresses;
    for (const IngameManagerDefs::LoadedObjects kind : kinds)
        addresses.push_back(std::string(kIngameAssetRoot) + "/" +
                            std::string(IngameManagerBase::IngameCommonResources()[kind].address));
    // The manager's destroy token bounds the load, so the registration below is not reached once
    // the load is cancelled. The Ingame label is passed for the release of the assets.
    const auto loaded = co_await AssetCrateManager::Instance()->LoadAssetsAsync<engine::ObjectTemplate>(
        std::move(addresses), AssetCrateReleaseLabel::Ingame, manager.GetCancellationTokenOnDestroy());
    for (const auto& [address, asset] : loaded)
        manager.RegisterActualLoadedObject(asset);
}
