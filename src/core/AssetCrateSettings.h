#pragma once
// The asset bucket per platform.
#include "core/ContentDeliverySettings.h"

struct AssetCrateSettings {
    ContentDeliverySettings iOS;
    ContentDeliverySettings android;
};
