#pragma once
// The master-data bucket.
#include "core/ContentDeliverySettings.h"

struct MasterDataSettings {
    ContentDeliverySettings storageSettings;
};
