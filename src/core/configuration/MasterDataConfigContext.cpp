#include "core/configuration/MasterDataConfigContext.h"

#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigContext.h"

std::string MasterDataConfigContext::GetAuthorizedKey() const {
    return ApplicationConfigContext::RequireActiveConfig("MasterDataConfigContext")
        .MasterDataSettings()
        .AuthorizationValue();
}

std::string MasterDataConfigContext::Release() const {
    const ApplicationConfig& config =
        ApplicationConfigContext::RequireActiveConfig("MasterDataConfigContext");
    return config.ContentDeliveryReleaseUrl(config.MasterDataSettings(), badge);
}

std::string MasterDataConfigContext::GetMasterHashUrl(std::string_view fileName) const {
    return Release() + "/entry_by_path/?path=" + std::string(fileName);
}

std::string MasterDataConfigContext::GetMasterDataUrl(std::string_view fileName) const {
    return Release() + "/entry_by_path/content/?path=" + std::string(fileName);
}
