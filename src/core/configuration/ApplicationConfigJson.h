#pragma once
// JSON reading of the configuration records: keys are the field names; a missing or null key
// keeps the field's default; a field of the wrong kind raises engine::json::JsonFieldError.
#include <nlohmann/json.hpp>

#include "core/configuration/AssetCrateSettings.h"
#include "core/configuration/AttributionSettings.h"
#include "core/configuration/ContentDeliverySettings.h"
#include "core/configuration/MasterDataSettings.h"
#include "core/configuration/StoreSettings.h"

void from_json(const nlohmann::json& json, ContentDeliverySettings& settings);
void from_json(const nlohmann::json& json, AssetCrateSettings& settings);
void from_json(const nlohmann::json& json, MasterDataSettings& settings);
void from_json(const nlohmann::json& json, StoreSettings& settings);
void from_json(const nlohmann::json& json, AttributionSettings& settings);
