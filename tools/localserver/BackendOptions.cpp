#include "BackendOptions.h"

#include <charconv>

#ifndef KORVO_MASTERDATA_PASSWORD
#define KORVO_MASTERDATA_PASSWORD ""
#endif

#ifndef KORVO_LOGIN_PRIVATE_KEY
#define KORVO_LOGIN_PRIVATE_KEY "content/localserver/login_private_key.pem"
#endif

namespace localserver {

BackendServerOptions DefaultBackendOptions() {
    BackendServerOptions options;
    options.privateKeyPath = KORVO_LOGIN_PRIVATE_KEY;
    options.masterDataPassword = KORVO_MASTERDATA_PASSWORD;
    return options;
}

bool IsBackendOption(std::string_view name) {
    return name == "--backend-data" || name == "--backend-port" || name == "--backend-key" ||
           name == "--backend-data-version" || name == "--master-data";
}

bool ParseBackendOption(std::string_view name, const std::string& value, BackendServerOptions& options) {
    if (value.empty()) return false;
    if (name == "--backend-data") {
        options.dataDirectory = value;
    } else if (name == "--backend-port") {
        int port = -1;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
        if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) return false;
        options.port = port;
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
