#include "BuildContentServer.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtil.h"

namespace apptest {

namespace {

struct Bucket {
    const char* name;
    const char* folder;
    const char* token;  // the configuration's token of the bucket
};

constexpr Bucket kBuckets[] = {
    {"masterdata", KORVO_MASTERDATA_BUCKET, "local-masterdata-token"},
    {"assets", KORVO_ASSET_BUCKET, "local-assets-token"},
};

}  // namespace

BuildContentServer::BuildContentServer() {
    // The process's own (empty) first bucket is renamed so that the build's master data can take
    // the configured name; the tokens go in files, as a command line is visible to every user.
    std::vector<std::string> arguments = {"--bucket", "spare"};
    for (const Bucket& bucket : kBuckets) {
        const std::string tokenFile = tokens_ / (std::string(bucket.name) + ".token");
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(tokenFile, bucket.token));
        arguments.insert(arguments.end(),
                         {"--bucket-content", std::string(bucket.name) + "=" + bucket.folder,
                          "--bucket-token-file", std::string(bucket.name) + "=" + tokenFile});
    }
    server_ = std::make_unique<testsupport::LocalServerProcess>(KORVO_SERVER_BINARY, "", arguments);
    // The content server's line comes first, before the back end's.
    const std::string log = server_->Log();
    const std::string marker = "listening on 127.0.0.1:";
    if (server_->BackendPort() > 0 && log.rfind(marker, 0) == 0)
        contentUrl_ = "http://127.0.0.1:" + std::to_string(std::stoi(log.substr(marker.size())));
    EXPECT_FALSE(contentUrl_.empty()) << log;
}

std::vector<std::string> BuildContentServer::KorvoArguments() const {
    return {"--content-url", contentUrl_, "--backend-url", server_->BackendUrl()};
}

}  // namespace apptest
