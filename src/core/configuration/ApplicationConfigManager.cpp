#include "core/configuration/ApplicationConfigManager.h"

#include <stdexcept>

#include "core/configuration/ApplicationConfigJson.h"
#include "engine/json/JsonUtil.h"
#include "engine/log/Debug.h"

using engine::json::ReadTo;

ApplicationConfigManager::ExternalApplicationConfig
ApplicationConfigManager::ExternalApplicationConfig::FromJson(std::string_view json) {
    const std::optional<nlohmann::json> parsed = engine::json::TryParse(json);
    if (!parsed || !parsed->is_object())
        throw std::runtime_error("[ApplicationConfigManager] the review record is not a JSON object");
    ExternalApplicationConfig config;
    try {
        ReadTo(*parsed, "appVersion", config.appVersion);
        ReadTo(*parsed, "backendUrl", config.backendUrl);
        ReadTo(*parsed, "roomServiceAppID", config.roomServiceAppID);
        ReadTo(*parsed, "assetCrateSettings", config.assetCrateSettings);
        ReadTo(*parsed, "masterDataSettings", config.masterDataSettings);
        ReadTo(*parsed, "enableRoomServiceCustomAuth", config.enableRoomServiceCustomAuth);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("[ApplicationConfigManager] review record: ") + error.what());
    }
    return config;
}

ApplicationConfigManager::ApplicationConfigManager(std::string contentDirectory)
    : contentDirectory_(std::move(contentDirectory)) {}

void ApplicationConfigManager::Awake() {
    SingletonScenode<ApplicationConfigManager>::Awake();
    if (!contentDirectory_.empty()) LoadFromContent(contentDirectory_);
}

void ApplicationConfigManager::SetConfigs(::ApplicationConfig build, ::ApplicationConfig review) {
    applicationConfig = std::make_shared<::ApplicationConfig>(std::move(build));
    applicationConfigReview = std::make_shared<::ApplicationConfig>(std::move(review));
}

bool ApplicationConfigManager::LoadFromContent(const std::string& contentDirectory) {
    std::string error;
    std::optional<::ApplicationConfig> build =
        ::ApplicationConfig::LoadFromFile(contentDirectory + "/" + std::string(kConfigFile), &error);
    std::optional<::ApplicationConfig> review;
    if (build)
        review = ::ApplicationConfig::LoadFromFile(contentDirectory + "/" + std::string(kReviewConfigFile),
                                                   &error);
    if (!build || !review) {
        engine::Debug::LogError("[ApplicationConfigManager] " + error);
        return false;
    }
    SetConfigs(std::move(*build), std::move(*review));
    return true;
}

void ApplicationConfigManager::SetReviewConfig(const ExternalApplicationConfig& extConfig) {
    ::ApplicationConfig& review = *applicationConfigReview;
    review.assetCrateSettings = extConfig.assetCrateSettings;
    review.SetMasterDataSettings(extConfig.masterDataSettings.storageSettings);
    review.SetBackendUrl(extConfig.backendUrl);
    review.SetRoomServiceAppID(extConfig.roomServiceAppID);
    review.SetEnableRoomServiceCustomAuth(extConfig.enableRoomServiceCustomAuth);
    applicationConfig = applicationConfigReview;
}
