#pragma once
// The server of a road bench: korvo-server with the build's content (the master data and assets
// buckets) and its back end on a free loopback port, in a folder of the process's own under the
// temporary folder, with the client's arguments for both addresses and the roads' data folders
// in the same folder. Made once per program; the server stops and the folder goes with it. A
// server that does not start ends the program.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "BenchPorts.h"
#include "ChildProcess.h"

namespace benchroads {

class RoadServer {
  public:
    // name: the folder's prefix; environment: the server's variables beside the buckets' tokens.
    RoadServer(const std::string& name, std::vector<std::string> environment)
        : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
          backendPort_(benchports::FreePort()) {
        std::filesystem::create_directories(root_);
        environment.push_back("KORVO_SERVER_TOKEN=local-masterdata-token");
        environment.push_back("KORVO_SERVER_TOKEN_ASSETS=local-assets-token");
        server_ = std::make_unique<testsupport::ChildProcess>(
            KORVO_SERVER_BINARY,
            std::vector<std::string>{
                "--content", KORVO_BUILD_CONTENT, "--port", "0", "--bucket", "masterdata", "--bucket-content",
                std::string("assets=") + KORVO_BUILD_CONTENT + "/buckets/assets", "--backend-data",
                (root_ / "backend").string(), "--backend-port", std::to_string(backendPort_), "--master-data",
                std::string(KORVO_BUILD_CONTENT) + "/korvo-master-data.client.sqlite"},
            std::move(environment));
        // The content server's line (with its port) is complete once the back end's begins.
        const std::string content = "listening on 127.0.0.1:";
        const std::string& started = server_->ReadOutputUntil("backend " + content);
        if (started.rfind(content, 0) != 0 || started.find("backend " + content) == std::string::npos)
            Fail("korvo-server did not start: " + started);
        urls_ = {"--content-url",
                 "http://127.0.0.1:" + std::to_string(std::stoi(started.substr(content.size()))),
                 "--backend-url", "http://127.0.0.1:" + std::to_string(backendPort_) + "/api/"};
    }
    ~RoadServer() {
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    RoadServer(const RoadServer&) = delete;
    RoadServer& operator=(const RoadServer&) = delete;

    int BackendPort() const { return backendPort_; }

    // A data folder no road has used yet, named after its use.
    std::filesystem::path FreshFolder(const std::string& use) {
        return root_ / (use + "-" + std::to_string(folders_++));
    }

    // A headless client's arguments on the data folder: more, then the server's addresses.
    std::vector<std::string> ClientArguments(const std::filesystem::path& data,
                                             const std::vector<std::string>& more) const {
        std::vector<std::string> arguments = {"--headless", "--data-dir", data.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.insert(arguments.end(), urls_.begin(), urls_.end());
        return arguments;
    }

    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::exit(1);
    }

  private:
    std::filesystem::path root_;
    int backendPort_;
    std::unique_ptr<testsupport::ChildProcess> server_;
    std::vector<std::string> urls_;
    // Folders handed out so far: every road gets one of its own, in every repetition of every
    // benchmark.
    int folders_ = 0;
};

}  // namespace benchroads
