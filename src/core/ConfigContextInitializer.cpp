/*
 * Hands a newly made master-data context and asset-crate context to their per-type providers; a
 * repeated call makes and sets new ones.
 */
#include "core/ConfigContextInitializer.h"

#include <memory>

#include "core/AssetCrateConfigContext.h"
#include "core/ConfigContextProvider.h"
#include "core/MasterDataConfigContext.h"

void ConfigContextInitializer::Initialize() {
    ConfigContextProvider<MasterDataConfigContext>::Set(std::make_shared<MasterDataConfigContext>());
    ConfigContextProvider<AssetCrateConfigContext>::Set(std::make_shared<AssetCrateConfigContext>());
}
