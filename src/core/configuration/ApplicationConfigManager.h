#pragma once
// Holds the active application configuration. At its creation it loads the build's configuration
// and the review configuration from the content folder; SetReviewConfig switches, once, to the
// review configuration updated with the record the title fetched.
#include <memory>
#include <string>
#include <string_view>

#include "core/configuration/ApplicationConfig.h"
#include "core/singletons/SingletonScenode.h"

class ApplicationConfigManager : public SingletonScenode<ApplicationConfigManager> {
  public:
    // Where the configuration files are found, relative to the content folder.
    static constexpr std::string_view kConfigFile = "config/application_config.json";
    static constexpr std::string_view kReviewConfigFile = "config/application_config_review.json";

    // The review record fetched at start-up; keys equal to the field names.
    struct ExternalApplicationConfig {
        std::string appVersion;
        std::string backendUrl;
        std::string roomServiceAppID;
        ::AssetCrateSettings assetCrateSettings;
        ::MasterDataSettings masterDataSettings;
        bool enableRoomServiceCustomAuth = false;

        // Missing or null keys keep their defaults. Text that is not JSON, or a field of the wrong
        // kind, raises std::runtime_error (the message quotes no values).
        static ExternalApplicationConfig FromJson(std::string_view json);
    };

    // contentDirectory: the folder holding config/ (empty: the configurations are set by code).
    explicit ApplicationConfigManager(std::string contentDirectory = "content");

    // The active configuration; never null.
    const std::shared_ptr<::ApplicationConfig>& ApplicationConfig() const { return applicationConfig; }
    const std::shared_ptr<::ApplicationConfig>& ReviewConfig() const { return applicationConfigReview; }

    // Replaces both configurations (the build's one becomes the active one).
    void SetConfigs(::ApplicationConfig build, ::ApplicationConfig review);
    // Loads both configuration files from the content folder; false (with one error logged) when one
    // is missing or invalid, leaving the configurations as they were.
    bool LoadFromContent(const std::string& contentDirectory);

    // Copies into the review configuration the record's asset buckets (both platforms), master-data
    // bucket, back-end URL, room-service id and custom-auth flag, then makes it the active one. Its
    // store, attribution and package settings stay as built.
    void SetReviewConfig(const ExternalApplicationConfig& extConfig);

  protected:
    void Awake() override;

  private:
    std::string contentDirectory_;
    std::shared_ptr<::ApplicationConfig> applicationConfig = std::make_shared<::ApplicationConfig>();
    std::shared_ptr<::ApplicationConfig> applicationConfigReview = std::make_shared<::ApplicationConfig>();
};
