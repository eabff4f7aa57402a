#include "core/configuration/ApplicationConfig.h"

#include <stdexcept>

#include "core/configuration/ApplicationConfigJson.h"
#include "engine/json/JsonUtil.h"
#include "engine/platform/FileUtil.h"

using engine::json::ReadTo;

ApplicationConfig ApplicationConfig::FromJson(std::string_view json) {
    std::string parseError;
    const std::optional<nlohmann::json> parsed = engine::json::TryParse(json, &parseError);
    // The parser message quotes the text; a configuration holds secrets, so it is not passed on.
    if (!parsed) throw std::runtime_error("[ApplicationConfig] the text is not valid JSON");
    if (!parsed->is_object()) throw std::runtime_error("[ApplicationConfig] not a JSON object");
    ApplicationConfig config;
    try {
        ReadTo(*parsed, "packegeID", config.packegeID);
        ReadTo(*parsed, "backendUrl", config.backendUrl);
        ReadTo(*parsed, "assetCrateSettings", config.assetCrateSettings);
        ReadTo(*parsed, "masterDataSettings", config.masterDataSettings);
        ReadTo(*parsed, "storeSettings", config.storeSettings);
        ReadTo(*parsed, "attributionSettings", config.attributionSettings);
        ReadTo(*parsed, "roomServiceAppID", config.roomServiceAppID);
        ReadTo(*parsed, "enableRoomServiceCustomAuth", config.enableRoomServiceCustomAuth);
        ReadTo(*parsed, "roomServiceUrl", config.roomServiceUrl);
        ReadTo(*parsed, "contentDeliveryHostSuffix", config.contentDeliveryHostSuffix);
        ReadTo(*parsed, "contentDeliveryBaseUrl", config.contentDeliveryBaseUrl);
        ReadTo(*parsed, "fallbackRegion", config.fallbackRegion);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("[ApplicationConfig] ") + error.what());
    }
    return config;
}

std::optional<ApplicationConfig> ApplicationConfig::LoadFromFile(const std::string& path,
                                                                 std::string* error) {
    std::string readError;
    const std::optional<std::string> text = engine::FileUtil::ReadAllBytes(path, &readError);
    if (!text) {
        if (error) *error = "cannot read " + path + ": " + readError;
        return std::nullopt;
    }
    try {
        return FromJson(*text);
    } catch (const std::exception& failure) {
        if (error) *error = path + ": " + failure.what();
        return std::nullopt;
    }
}

std::string ApplicationConfig::ContentDeliveryReleaseUrl(const ::ContentDeliverySettings& bucket,
                                                         std::string_view badge) const {
    const std::string base = contentDeliveryBaseUrl.empty()
                                 ? "https://" + bucket.projectID + contentDeliveryHostSuffix
                                 : contentDeliveryBaseUrl;
    return base + "/client_api/v1/environments/" + bucket.environment + "/buckets/" + bucket.bucketID +
           "/release_by_badge/" + std::string(badge);
}
