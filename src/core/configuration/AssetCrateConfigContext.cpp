#include "core/configuration/AssetCrateConfigContext.h"

#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

AssetCrateConfigContext::AssetCrateConfigContext()
    : cacheDirectory(engine::Application::persistentDataPath() + "/RemoteAssets") {}

std::string AssetCrateConfigContext::GetAuthorizedKey() const {
    return ApplicationConfigContext::RequireActiveConfig("AssetCrateConfigContext")
        .AssetCrateSettings()
        .AuthorizationValue();
}

std::string AssetCrateConfigContext::GetLocationUri() const {
    std::string location = engine::PlayerPrefs::GetString(kFetchableLocationKey, "");
    if (!location.empty()) return location;
    const ApplicationConfig& config =
        ApplicationConfigContext::RequireActiveConfig("AssetCrateConfigContext");
    return config.ContentDeliveryReleaseUrl(config.AssetCrateSettings(), badge.value_or("")) +
           "/entry_by_path/content/?path=";
}
