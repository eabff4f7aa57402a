#include "core/configuration/AssetCrateConfigContext.h"

#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "engine/http/UrlOrigin.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

AssetCrateConfigContext::AssetCrateConfigContext(bool developerBuild)
    : developerBuild(developerBuild),
      cacheDirectory(engine::Application::persistentDataPath() + "/RemoteAssets") {}

std::string AssetCrateConfigContext::GetAuthorizedKey() const {
    return ApplicationConfigContext::RequireActiveConfig("AssetCrateConfigContext")
        .AssetCrateSettings()
        .AuthorizationValue();
}

bool AssetCrateConfigContext::IsAcceptedFetchableLocation(std::string_view location, bool developerBuild) {
    if (!developerBuild || location.empty()) return false;
    const std::optional<engine::UrlOrigin> origin = engine::UrlOrigin::Of(location);
    return origin && (origin->scheme == "https" || origin->IsLoopback());
}

std::string AssetCrateConfigContext::GetLocationUri() const {
    std::string location = engine::PlayerPrefs::GetString(kFetchableLocationKey, "");
    if (IsAcceptedFetchableLocation(location, developerBuild)) return location;
    if (!location.empty())
        engine::Debug::LogWarning(
            std::string("[AssetCrateConfigContext] The preference \"") + kFetchableLocationKey +
            "\" is ignored: only developer builds take it, and only for https or a loopback "
            "host");
    const ApplicationConfig& config =
        ApplicationConfigContext::RequireActiveConfig("AssetCrateConfigContext");
    return config.ContentDeliveryReleaseUrl(config.AssetCrateSettings(), badge.value_or("")) +
           "/entry_by_path/content/?path=";
}
