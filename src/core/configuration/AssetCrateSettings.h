#pragma once
// The asset bucket per platform.
#include "core/configuration/ContentDeliverySettings.h"

struct AssetCrateSettings {
    ContentDeliverySettings iOS;
    ContentDeliverySettings android;
};
