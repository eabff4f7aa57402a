#pragma once
// The start-up hook that creates the config contexts, before the first scene loads.
class ConfigContextInitializer {
  public:
    // Stores a new MasterDataConfigContext, then a new AssetCrateConfigContext, with their providers.
    static void Initialize();
};
