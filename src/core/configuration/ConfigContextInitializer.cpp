#include "core/configuration/ConfigContextInitializer.h"

#include <memory>

#include "core/configuration/AssetCrateConfigContext.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/singletons/Installed.h"

void ConfigContextInitializer::Initialize() {
    Installed<MasterDataConfigContext>::Set(std::make_shared<MasterDataConfigContext>());
    Installed<AssetCrateConfigContext>::Set(std::make_shared<AssetCrateConfigContext>());
}
