// korvo-server: the local content-delivery server and back end for `make run` and manual tests.
//   korvo-server --content DIR [--port N] [--environment E] [--bucket B] [--token-file FILE]
//                [--bucket-content NAME=DIR [--bucket-token-file NAME=FILE]] ...
//                [--review-config FILE] [--backend-data DIR ...] (the back-end options: BackendOptions.h)
// The bucket access token comes from FILE (its first line) or else from the environment variable
// KORVO_SERVER_TOKEN, never from the command line, which every user of the machine can read; the
// server does not start without one. Each further bucket (--bucket-content) serves its folder with
// a token of its own: from its --bucket-token-file, or else from KORVO_SERVER_TOKEN_<NAME> (the
// name in capitals, other characters than letters and digits as "_"). --review-config serves FILE,
// the review record of the client's start-up check, at /review_config.json to anyone. --port 0 (the
// default) takes a free port. Prints "listening on 127.0.0.1:PORT" once serving, and "backend
// listening on 127.0.0.1:PORT" once the back end serves too; runs until SIGINT or SIGTERM.
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BackendOptions.h"
#include "BackendServer.h"
#include "ContentServer.h"
#include "engine/platform/FileUtil.h"

namespace {

constexpr const char* kTokenVariable = "KORVO_SERVER_TOKEN";
// The back end's admin routes exist only when this variable names their token.
constexpr const char* kAdminTokenVariable = "KORVO_BACKEND_ADMIN_TOKEN";
// The master data's password, when it is not the sample's.
constexpr const char* kMasterDataPasswordVariable = "KORVO_MASTERDATA_PASSWORD";

int Usage() {
    std::cerr << "usage: korvo-server --content DIR [--port N] [--environment E] [--bucket B] "
                 "[--token-file FILE]\n"
                 "                    [--bucket-content NAME=DIR [--bucket-token-file NAME=FILE]] ...\n"
                 "                    [--review-config FILE]\n"
                 "                    [--backend-data DIR] [--backend-port N] [--backend-key FILE]\n"
                 "                    [--backend-data-version V] [--master-data FILE] [--new-player FILE]\n"
                 "                    [--backend-seed N]\n"
                 "  the token is read from FILE, or else from "
              << kTokenVariable << "; the back end's admin token from " << kAdminTokenVariable
              << "; the master data's password from " << kMasterDataPasswordVariable
              << " (else the sample's)\n";
    return 2;
}

// "NAME=VALUE" split at the first "="; none without a name or a value.
std::optional<std::pair<std::string, std::string>> SplitNamed(const std::string& text) {
    const std::size_t at = text.find('=');
    if (at == 0 || at == std::string::npos || at + 1 == text.size()) return std::nullopt;
    return std::pair{text.substr(0, at), text.substr(at + 1)};
}

// The environment variable that holds the token of a further bucket.
std::string TokenVariableOf(const std::string& bucket) {
    std::string name = std::string(kTokenVariable) + "_";
    for (char c : bucket)
        name += std::isalnum(static_cast<unsigned char>(c))
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    return name;
}

// The first line of the file, without its line end; none when the file cannot be read.
std::optional<std::string> ReadToken(const std::string& path, std::string& error) {
    std::optional<std::string> text = engine::FileUtil::ReadAllBytes(path, &error);
    if (!text) return std::nullopt;
    const std::size_t end = text->find_first_of("\r\n");
    if (end != std::string::npos) text->resize(end);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    localserver::ContentServerOptions options;
    std::string tokenFile;
    std::map<std::string, std::string> bucketTokenFiles;
    localserver::BackendServerOptions backendOptions = localserver::DefaultBackendOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--token") {
            std::cerr << "korvo-server: --token is not taken: a command line is visible to every user; "
                         "use --token-file or "
                      << kTokenVariable << "\n";
            return 2;
        }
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
        } else if (arg == "--review-config") {
            options.reviewConfigFile = value;
        } else if (arg == "--token-file") {
            tokenFile = value;
        } else if (arg == "--bucket-content" || arg == "--bucket-token-file") {
            const auto named = SplitNamed(value);
            if (!named) return Usage();
            if (arg == "--bucket-content")
                options.moreBuckets.push_back({named->first, named->second, ""});
            else
                bucketTokenFiles[named->first] = named->second;
        } else if (localserver::IsBackendOption(arg)) {
            if (!localserver::ParseBackendOption(arg, value, backendOptions)) return Usage();
        } else {
            return Usage();
        }
    }
    if (options.contentDirectory.empty()) return Usage();
    if (!tokenFile.empty()) {
        std::string error;
        std::optional<std::string> token = ReadToken(tokenFile, error);
        if (!token) {
            std::cerr << "korvo-server: cannot read the token file: " << error << "\n";
            return 1;
        }
        options.token = std::move(*token);
    } else if (const char* token = std::getenv(kTokenVariable)) {
        options.token = token;
    }
    for (localserver::ContentBucket& bucket : options.moreBuckets) {
        if (auto file = bucketTokenFiles.find(bucket.name); file != bucketTokenFiles.end()) {
            std::string error;
            std::optional<std::string> token = ReadToken(file->second, error);
            if (!token) {
                std::cerr << "korvo-server: cannot read the token file of the bucket " << bucket.name << ": "
                          << error << "\n";
                return 1;
            }
            bucket.token = std::move(*token);
        } else if (const char* token = std::getenv(TokenVariableOf(bucket.name).c_str())) {
            bucket.token = token;
        }
    }
    if (const char* adminToken = std::getenv(kAdminTokenVariable)) backendOptions.adminToken = adminToken;
    if (const char* password = std::getenv(kMasterDataPasswordVariable))
        backendOptions.masterDataPassword = password;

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
