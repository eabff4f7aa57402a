#pragma once
// The services the title's start-up sequence runs on, placed in the root scene beside the scene
// flow: the configuration and its contexts, the local preferences, the back-end facade with its
// indicator, maintenance timer and network-error prompt, master data, audio, the in-game bridge and
// the device managers, the terms popup's back end, and the stat engine as the party slot's
// parameter source.
#include <string>

namespace engine {
class ComponentRegistry;
}

// backendUrl, contentUrl, roomServiceUrl: when not empty, replace the configuration's back-end
// address, content-delivery base URL and room-service address. Throws ProjectConfigException when
// the project configuration does not load.
void InstallStartupServices(const engine::ComponentRegistry& registry, const std::string& backendUrl,
                            const std::string& contentUrl, const std::string& roomServiceUrl = {});
