#pragma once
// The endpoints and service settings of one build: back-end base URL, room-service address and
// application id, the content-delivery buckets of assets and master data, store pages and install
// attribution. Read from a JSON file whose keys are the field names (content/config/
// application_config.json; the review configuration in application_config_review.json).
//
// Content-delivery requests go to "https://" + projectID + contentDeliveryHostSuffix, or, when
// contentDeliveryBaseUrl is set (the local server of `make run` and the tests), to that base.
#include <optional>
#include <string>
#include <string_view>

#include "core/configuration/AssetCrateSettings.h"
#include "core/configuration/AttributionSettings.h"
#include "core/configuration/ContentDeliverySettings.h"
#include "core/configuration/MasterDataSettings.h"
#include "core/configuration/StoreSettings.h"

class ApplicationConfig {
  public:
    // The host-name suffix of the content-delivery client API; the project id is the first label.
    static constexpr std::string_view kDefaultContentDeliveryHostSuffix = ".client-api.korvo-content.net";

    // The configuration in a JSON text. Missing or null keys keep their defaults; text that is not
    // JSON, or a field of the wrong kind, raises std::runtime_error naming the problem (no values).
    static ApplicationConfig FromJson(std::string_view json);
    // The configuration in a JSON file; none (and why, in *error) when it is missing or invalid.
    static std::optional<ApplicationConfig> LoadFromFile(const std::string& path,
                                                         std::string* error = nullptr);

    // Fields, in declaration order.
    std::string packegeID;
    std::string backendUrl;
    ::AssetCrateSettings assetCrateSettings;
    ::MasterDataSettings masterDataSettings;
    ::StoreSettings storeSettings;
    ::AttributionSettings attributionSettings;
    std::string roomServiceAppID;
    bool enableRoomServiceCustomAuth = false;
    // "http://host:port" of the real-time room service; empty: no room service.
    std::string roomServiceUrl;
    std::string contentDeliveryHostSuffix = std::string(kDefaultContentDeliveryHostSuffix);
    // Replaces "https://" + projectID + contentDeliveryHostSuffix when not empty.
    std::string contentDeliveryBaseUrl;
    // The two-letter region the account login names when the locale names none (the C locale).
    std::string fallbackRegion = "JP";

    // Properties.
    const std::string& PackegeID() const { return packegeID; }
    const std::string& BackendUrl() const { return backendUrl; }
    void SetBackendUrl(std::string url) { backendUrl = std::move(url); }
    const std::string& RoomServiceAppID() const { return roomServiceAppID; }
    void SetRoomServiceAppID(std::string id) { roomServiceAppID = std::move(id); }
    bool EnableRoomServiceCustomAuth() const { return enableRoomServiceCustomAuth; }
    const std::string& RoomServiceUrl() const { return roomServiceUrl; }
    void SetRoomServiceUrl(std::string url) { roomServiceUrl = std::move(url); }
    void SetEnableRoomServiceCustomAuth(bool enable) { enableRoomServiceCustomAuth = enable; }
    const ::AttributionSettings& AttributionSettings() const { return attributionSettings; }
    // The asset bucket of this build's platform.
    const ::ContentDeliverySettings& AssetCrateSettings() const { return assetCrateSettings.android; }
    const ::ContentDeliverySettings& MasterDataSettings() const { return masterDataSettings.storageSettings; }
    void SetMasterDataSettings(::ContentDeliverySettings settings) {
        masterDataSettings.storageSettings = std::move(settings);
    }
    const ::StoreSettings& StoreSettings() const { return storeSettings; }
    const std::string& FallbackRegion() const { return fallbackRegion; }

    // The release of a bucket under a badge, nothing escaped:
    // <base> + "/client_api/v1/environments/" + environment + "/buckets/" + bucketID
    //        + "/release_by_badge/" + badge.
    std::string ContentDeliveryReleaseUrl(const ::ContentDeliverySettings& bucket,
                                          std::string_view badge) const;
};
