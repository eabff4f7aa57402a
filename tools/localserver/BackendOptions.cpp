/*
 * Supplies the back end's startup options: defaults fixed at build time, then overrides taken one
 * name and value at a time. DefaultBackendOptions has to run first, since ParseBackendOption
 * changes only the field its option names.
 */
#include "BackendOptions.h"

#include <cstdint>
#include <optional>

#include "engine/text/ParseWhole.h"

#ifndef KORVO_MASTERDATA_PASSWORD
#define KORVO_MASTERDATA_PASSWORD ""
#endif

#ifndef KORVO_NEW_PLAYER
// Used only when the build defines no path; being relative, it is resolved against the working
// directory.
#define KORVO_NEW_PLAYER "content/localserver/new-player.json"
#endif

#ifndef KORVO_LOGIN_PRIVATE_KEY
#define KORVO_LOGIN_PRIVATE_KEY "content/localserver/login_private_key.pem"
#endif

namespace localserver {

// The fields not set here keep the initial values of BackendServerOptions. No option sets the
// master data password, so it comes from the build alone.
BackendServerOptions DefaultBackendOptions() {
    BackendServerOptions options;
    options.privateKeyPath = KORVO_LOGIN_PRIVATE_KEY;
    options.masterDataPassword = KORVO_MASTERDATA_PASSWORD;
    options.starterSetPath = KORVO_NEW_PLAYER;
    return options;
}

// Keep this list in step with the branches of ParseBackendOption: a name found only here is
// claimed and then rejected there.
bool IsBackendOption(std::string_view name) {
    return name == "--backend-data" || name == "--backend-port" || name == "--backend-key" ||
           name == "--backend-data-version" || name == "--master-data" || name == "--new-player" ||
           name == "--backend-seed";
}

// Returns false for an empty value, an unknown name or a bad number, and leaves options unchanged
// then, as each check precedes its assignment.
bool ParseBackendOption(std::string_view name, const std::string& value, BackendServerOptions& options) {
    if (value.empty()) return false;
    if (name == "--backend-data") {
        options.dataDirectory = value;
    } else if (name == "--backend-port") {
        const std::optional<int> port = engine::text::ParseWhole<int>(value);
        // Port 0 is accepted, 65536 is not.
        if (!port || *port < 0 || *port > 65535) return false;
        options.port = *port;
    } else if (name == "--backend-seed") {
        // A decimal number of 64 bits; from_chars takes no sign for an unsigned type.
        const std::optional<std::uint64_t> seed = engine::text::ParseWhole<std::uint64_t>(value);
        if (!seed) return false;
        options.lotterySeed = *seed;
    } else if (name == "--new-player") {
        options.starterSetPath = value;
    } else if (name == "--backend-key") {
        options.privateKeyPath = value;
    } else if (name == "--backend-data-version") {
        options.dataVersion = value;
    } else if (name == "--master-data") {
        options.masterDataPath = value;
    } else {
        return false;
    }
    return true;
}

}  // namespace localserver
