#pragma once
// The master-data bucket.
#include "core/configuration/ContentDeliverySettings.h"

struct MasterDataSettings {
    ContentDeliverySettings storageSettings;
};
