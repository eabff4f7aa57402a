/*
 * Stores a device id if one is given, then reads the stored id back and prints it.
 */
#include "devtools/DevDeviceId.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "backend/core/DeviceManager.h"
#include "core/configuration/ProjectDefinition.h"

int RunDevDeviceId(const std::string& newId) {
    try {
        ProjectDefinition::LoadProjectConfig();
        const std::shared_ptr<DeviceManager> devices = DeviceManager::Instance();
        // An empty id means print only, and leaves the stored one untouched.
        if (!newId.empty()) devices->ReplaceDeviceId(newId);
        const std::optional<std::string> stored = devices->StoredDeviceId();
        if (stored) {
            std::printf("%s\n", stored->c_str());
        } else {
            // Having no id is a normal answer, so the exit code is still 0.
            std::printf("korvo: the data folder holds no device id\n");
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvo: %s\n", error.what());
        return 1;
    }
}
