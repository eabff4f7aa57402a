#pragma once
// The services the title's start-up sequence runs on, placed in the root scene beside the scene
// flow: the configuration and its contexts, the local preferences, the back-end facade with its
// indicator and maintenance timer, master data, audio, the in-game bridge and the device managers,
// and the terms popup's back end.
#include <string>

namespace engine {
class ComponentRegistry;
}

// backendUrl: when not empty, replaces the configuration's back-end address. Throws
// ProjectConfigException when the project configuration does not load.
void InstallStartupServices(const engine::ComponentRegistry& registry, const std::string& backendUrl);
