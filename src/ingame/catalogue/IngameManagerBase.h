#pragma once
// The base of the battle's IngameManager: what the libraries below the quest use of it. The
// catalogue is static: it exists without an instance.
#include <string>
#include <unordered_map>

#include "ingame/catalogue/IngameCommonResources.h"

class IngameManagerBase {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;

    // The catalogue: kind -> (address, component type, label); 700 entries.
    static const IngameCommonResourceTable& IngameCommonResources();
    // Asset name -> kind, built from the catalogue on the first read (names compared exactly).
    static const std::unordered_map<std::string, LoadedObjects>& LoadedObjectsByAssetName();

  protected:
    IngameManagerBase() = default;
    ~IngameManagerBase() = default;
};
