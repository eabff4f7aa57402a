/*
 * Starts the back end first, because its port goes into the session URL on the Node service's
 * command line, then reads the service's own port from the first line it prints. Login runs a
 * separate script against the same back end and parses what it prints as JSON. Failures are
 * recorded as test failures and not thrown, so a caller learns from Started whether there is a
 * port to use.
 */
#include "RoomServiceProcess.h"

#include <gtest/gtest.h>

#include <csignal>

#include <nlohmann/json.hpp>

namespace testsupport {

namespace {

constexpr std::string_view kListening = "roomservice listening on 127.0.0.1:";

}  // namespace

RoomServiceProcess::RoomServiceProcess(const std::string& korvoServer, const std::string& repository,
                                       const std::vector<std::string>& environment)
    : repository_(repository), backend_(std::make_unique<LocalServerProcess>(korvoServer)) {
    const std::string sessionUrl =
        "http://127.0.0.1:" + std::to_string(backend_->BackendPort()) + "/roomservice/session";
    service_ = std::make_unique<ChildProcess>(
        "/usr/bin/env",
        std::vector<std::string>{"node", repository + "/server/roomservice/src/main.js", "--session-url",
                                 sessionUrl},
        environment);
    const std::string& out = service_->ReadOutputUntil("\n");
    const std::size_t at = out.find(kListening);
    // port_ keeps its -1 on this path, so Started() is false although the object is constructed.
    if (at == std::string::npos) {
        ADD_FAILURE() << "the room service did not start: " << out << service_->Error();
        return;
    }
    // stoi stops at the first character that is no digit: "4100\n" gives 4100.
    port_ = std::stoi(out.substr(at + kListening.size()));
}

RoomServiceProcess::~RoomServiceProcess() {
    if (service_ && service_->Started()) {
        // This runs before the members are destroyed, so the back end is still up while the
        // service shuts down.
        service_->Signal(SIGTERM);
        service_->Wait();
    }
}

RoomServiceCredentials RoomServiceProcess::Login(const std::string& deviceId) {
    ChildProcess login("/usr/bin/env", {"node", repository_ + "/server/roomservice/tools/login.js",
                                        std::to_string(backend_->BackendPort()), deviceId});
    login.Wait();
    // With exceptions off, bad output becomes a discarded value, which is_object() rejects.
    const nlohmann::json answer = nlohmann::json::parse(login.Output(), nullptr, false);
    if (!answer.is_object() || !answer.contains("sessionToken")) {
        ADD_FAILURE() << "login of " << deviceId << " failed: " << login.Error();
        return {};
    }
    return {answer["userId"].get<std::string>(), answer["sessionToken"].get<std::string>()};
}

std::string RoomServiceProcess::Log() {
    return service_ ? service_->Output() : std::string();
}

}  // namespace testsupport
