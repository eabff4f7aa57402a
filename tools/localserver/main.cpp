// korvo-server: the local content-delivery server and back end for `make run` and manual tests.
//   korvo-server --content DIR [--port N] [--environment E] [--bucket B] [--token T]
//                [--backend-data DIR ...] (the back-end options: BackendOptions.h)
// --port 0 (the default) takes a free port. Prints "listening on 127.0.0.1:PORT" once serving, and
// "backend listening on 127.0.0.1:PORT" once the back end serves too; runs until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "BackendOptions.h"
#include "BackendServer.h"
#include "ContentServer.h"

namespace {

int Usage() {
    std::cerr << "usage: korvo-server --content DIR [--port N] [--environment E] [--bucket B] [--token T]\n"
                 "                    [--backend-data DIR] [--backend-port N] [--backend-key FILE]\n"
                 "                    [--backend-admin-token T] [--backend-data-version V]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    localserver::ContentServerOptions options;
    localserver::BackendServerOptions backendOptions = localserver::DefaultBackendOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--content") {
            options.contentDirectory = value;
        } else if (arg == "--port") {
            try {
                std::size_t used = 0;
                options.port = std::stoi(value, &used);
                if (used != value.size() || options.port < 0 || options.port > 65535) return Usage();
            } catch (...) {
                return Usage();
            }
        } else if (arg == "--environment") {
            options.environment = value;
        } else if (arg == "--bucket") {
            options.bucket = value;
        } else if (arg == "--token") {
            options.token = value;
        } else if (localserver::IsBackendOption(arg)) {
            if (!localserver::ParseBackendOption(arg, value, backendOptions)) return Usage();
        } else {
            return Usage();
        }
    }
    if (options.contentDirectory.empty()) return Usage();

    // Block the stop signals before the server threads start, so that only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    localserver::ContentServer server(options);
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "korvo-server: " << error << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server.Port() << std::endl;
    localserver::BackendServer backend(backendOptions);
    if (!backendOptions.dataDirectory.empty()) {
        if (!backend.Start(&error)) {
            std::cerr << "korvo-server: " << error << "\n";
            return 1;
        }
        std::cout << "backend listening on 127.0.0.1:" << backend.Port() << std::endl;
    }

    int received = 0;
    sigwait(&signals, &received);
    backend.Stop();
    server.Stop();
    return 0;
}
