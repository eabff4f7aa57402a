#pragma once
// One process-wide config context per context type, stored by the start-up hook
// (ConfigContextInitializer) and read by the systems that build content-delivery requests.
// Get() returns what was stored, nullptr before; nothing is created on demand. Main thread.
#include <memory>
#include <utility>

class AssetCrateConfigContext;
class MasterDataConfigContext;

template <class TConfigContext>
class ConfigContextProvider {
  public:
    static void Set(std::shared_ptr<TConfigContext> configContext) {
        ConfigContext = std::move(configContext);
    }
    static const std::shared_ptr<TConfigContext>& Get() { return ConfigContext; }

  private:
    static inline std::shared_ptr<TConfigContext> ConfigContext;
};

class AssetCrateConfigContextProvider : public ConfigContextProvider<AssetCrateConfigContext> {};
class MasterDataConfigContextProvider : public ConfigContextProvider<MasterDataConfigContext> {};
