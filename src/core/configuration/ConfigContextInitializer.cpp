#include "core/configuration/ConfigContextInitializer.h"

#include <memory>

#include "core/configuration/AssetCrateConfigContext.h"
#include "core/configuration/ConfigContextProvider.h"
#include "core/configuration/MasterDataConfigContext.h"

void ConfigContextInitializer::Initialize() {
    ConfigContextProvider<MasterDataConfigContext>::Set(std::make_shared<MasterDataConfigContext>());
    ConfigContextProvider<AssetCrateConfigContext>::Set(std::make_shared<AssetCrateConfigContext>());
}
