#include "core/configuration/ApplicationConfigJson.h"

#include "core/collections/SerializedDictionaryJson.h"
#include "engine/json/JsonUtil.h"

using engine::json::ReadTo;

void from_json(const nlohmann::json& json, ContentDeliverySettings& settings) {
    ReadTo(json, "projectID", settings.projectID);
    ReadTo(json, "bucketID", settings.bucketID);
    ReadTo(json, "environment", settings.environment);
    ReadTo(json, "bucketAccessToken", settings.bucketAccessToken);
}

void from_json(const nlohmann::json& json, AssetCrateSettings& settings) {
    ReadTo(json, "iOS", settings.iOS);
    ReadTo(json, "android", settings.android);
}

void from_json(const nlohmann::json& json, MasterDataSettings& settings) {
    ReadTo(json, "storageSettings", settings.storageSettings);
}

void from_json(const nlohmann::json& json, StoreSettings& settings) {
    ReadTo(json, "iOSStoreUrl", settings.iOSStoreUrl);
    ReadTo(json, "androidStoreUrl", settings.androidStoreUrl);
}

void from_json(const nlohmann::json& json, AttributionSettings& settings) {
    ReadTo(json, "appToken", settings.appToken);
    ReadTo(json, "events", settings.events);
}
