/*
 * Runs the local content server on a loopback port and talks to it through a real HTTP client. The
 * fixture builds a content folder with a large file, a nested file and two symbolic links, then
 * starts a server on it before each test and stops it afterwards. Requests go through Get, with
 * targets built by Metadata and Content and the header built by Authorization, so a test can vary
 * one part at a time. The tests cover access, path limits, injected faults, several buckets, hash
 * caching and start failures. Tests that need other options start servers of their own.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ContentServer.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "masterdata/MasterDataTestSupport.h"

using localserver::ContentFault;
using localserver::ContentServer;
using localserver::MetadataFault;

namespace {

namespace fs = std::filesystem;

// The members below are initialised before SetUp runs, so the folder, token and body are ready
// when the files are written and the server starts.
class ContentServerTest : public testing::Test {
  protected:
    void SetUp() override {
        masterdatatest::WriteFile(content + "/data.bin", body);
        masterdatatest::WriteFile(content + "/sub/inner.txt", "inner");
        masterdatatest::WriteFile(dir / "outside.txt", "outside");
        // This link lies in the content folder but leads out of it, while alias.bin stays inside.
        // The server must refuse the first and serve the second.
        fs::create_symlink(dir / "outside.txt", content + "/escape.txt");
        fs::create_symlink(content + "/data.bin", content + "/alias.bin");
        localserver::ContentServerOptions options;
        options.contentDirectory = content;
        options.environment = "env";
        options.bucket = "bkt";
        options.token = token;
        server = std::make_unique<ContentServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        // No port is set in the options, so the tests have to ask the server which one it got.
        ASSERT_GT(server->Port(), 0);
    }
    void TearDown() override { server->Stop(); }

    // An empty authorization sends no header at all, which differs from sending an empty one. The
    // result is empty when the exchange itself fails, so check it before reading a status where
    // that can happen.
    httplib::Result Get(const std::string& target, const std::string& authorization) {
        httplib::Client client("127.0.0.1", server->Port());
        httplib::Headers headers;
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        return client.Get(target.c_str(), headers);
    }
    // The credentials are an empty user name and the token as password: for "tok" the encoded text
    // is ":tok".
    std::string Authorization() const { return "Basic " + engine::crypto::Base64Encode(":" + token); }
    // The path goes into the query as it stands, so a test can supply its own percent escapes.
    std::string Metadata(const std::string& path) const {
        return server->ReleasePrefix("latest") + "/entry_by_path/?path=" + path;
    }
    // The badge differs from the one in Metadata on purpose of coverage: both must reach the same
    // files.
    std::string Content(const std::string& path) const {
        return server->ReleasePrefix("any-badge") + "/entry_by_path/content/?path=" + path;
    }

    // Declaration order matters: content is built from dir, and the server, declared last, is
    // destroyed before the folder it serves is removed.
    masterdatatest::TempDataDirectory dir;
    std::string content = dir / "content";
    std::string token = "tok";
    // 300003 bytes in all, with an ending that differs from the rest, so a lost tail shows in the
    // comparison.
    std::string body = std::string(300000, 'x') + "end";
    std::unique_ptr<ContentServer> server;
};

}  // namespace

TEST_F(ContentServerTest, ServesTheMetadataAndTheContentOfAFile) {
    EXPECT_EQ(server->BaseUrl(), "http://127.0.0.1:" + std::to_string(server->Port()));
    auto meta = Get(Metadata("data.bin"), Authorization());
    ASSERT_TRUE(meta);
    ASSERT_EQ(meta->status, 200);
    const auto record = nlohmann::json::parse(meta->body);
    // The hash is the lower-case SHA-256 of the file's bytes, the same form the engine's digest
    // gives.
    EXPECT_EQ(record.at("content_hash"), engine::crypto::Sha256HexLower(body));
    EXPECT_EQ(record.at("content_size"), static_cast<int>(body.size()));
    EXPECT_EQ(record.at("path"), "data.bin");
    for (const char* key : {"entryid", "current_versionid", "content_type", "labels", "content_link", "link",
                            "last_modified", "updated_at"})
        EXPECT_TRUE(record.contains(key)) << key;

    auto file = Get(Content("data.bin"), Authorization());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, body);
    EXPECT_EQ(file->get_header_value("Content-Length"), std::to_string(body.size()));

    auto inner = Get(Content("sub/inner.txt"), Authorization());
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->body, "inner");
    // Metadata and content requests are counted apart and per path, so the request for
    // sub/inner.txt adds nothing here.
    EXPECT_EQ(server->MetadataRequestCount("data.bin"), 1);
    EXPECT_EQ(server->ContentRequestCount("data.bin"), 1);
}

TEST_F(ContentServerTest, AnswersUnauthorizedWithoutTheBucketTokenAndNotFoundOutsideTheBucket) {
    struct Case {
        std::string target;
        std::string authorization;
        int status;
    };
    // The third case carries the right token but also a user name, and the fourth uses another
    // scheme; both are refused. The last two have valid credentials, so only the unknown bucket or
    // environment can give their 404.
    const std::vector<Case> cases = {
        {Metadata("data.bin"), "", 401},
        {Metadata("data.bin"), "Basic " + engine::crypto::Base64Encode(":other"), 401},
        {Content("data.bin"), "Basic " + engine::crypto::Base64Encode("user:tok"), 401},
        {Content("data.bin"), "Bearer tok", 401},
        {"/client_api/v1/environments/other/buckets/bkt/release_by_badge/latest/entry_by_path/?path=data.bin",
         Authorization(), 404},
        {"/client_api/v1/environments/env/buckets/other/release_by_badge/latest/entry_by_path/content/"
         "?path=data.bin",
         Authorization(), 404},
    };
    for (const Case& c : cases) {
        auto result = Get(c.target, c.authorization);
        ASSERT_TRUE(result) << c.target;
        EXPECT_EQ(result->status, c.status) << c.target << " " << c.authorization;
    }
    // Two of the refused requests asked for this file's metadata in the right bucket; a refused
    // request must not count.
    EXPECT_EQ(server->MetadataRequestCount("data.bin"), 0);
}

TEST_F(ContentServerTest, APathMustNameAFileInsideTheContentFolder) {
    // These cover an empty path, a missing file, folders, parent steps written plainly and
    // percent-encoded, absolute paths, and a link that leads outside.
    const std::vector<std::string> paths = {"",
                                            "missing.bin",
                                            "sub",
                                            "../outside.txt",
                                            "sub/../../outside.txt",
                                            "sub/..%2F..%2Foutside.txt",
                                            "%2E%2E/outside.txt",
                                            "/etc/passwd",
                                            fs::path(dir / "outside.txt").string(),
                                            "escape.txt",
                                            "."};
    for (const std::string& path : paths) {
        // Both routes are tried, since a path refused by one could still be let through by the
        // other.
        for (const std::string& target : {Metadata(path), Content(path)}) {
            auto result = Get(target, Authorization());
            ASSERT_TRUE(result) << target;
            EXPECT_EQ(result->status, 404) << target;
            // outside.txt holds the word "outside", so this catches its text in the answer as well
            // as an echo of its name.
            EXPECT_EQ(result->body.find("outside"), std::string::npos) << target;
        }
    }
    // A link that stays inside the folder is a file of the folder.
    auto alias = Get(Content("alias.bin"), Authorization());
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->status, 200);
}

TEST_F(ContentServerTest, TestHooksMakeAFileFailInTheWaysOfARealService) {
    // A fault is set per path and stays until another replaces it or ClearFaults removes it, so
    // each step below overrides the one before.
    server->SetMetadataFault("data.bin", MetadataFault::ErrorStatus, 503);
    EXPECT_EQ(Get(Metadata("data.bin"), Authorization())->status, 503);
    server->SetMetadataFault("data.bin", MetadataFault::InvalidJson);
    EXPECT_FALSE(nlohmann::json::accept(Get(Metadata("data.bin"), Authorization())->body));
    server->SetMetadataFault("data.bin", MetadataFault::NullBody);
    // "null" is valid JSON without being an object, a different failure from the unparsable body
    // above.
    EXPECT_EQ(Get(Metadata("data.bin"), Authorization())->body, "null");
    server->SetMetadataFault("data.bin", MetadataFault::NoContentHash);
    const auto record = nlohmann::json::parse(Get(Metadata("data.bin"), Authorization())->body);
    // Only the hash is left out; the rest of the record is still there.
    EXPECT_FALSE(record.contains("content_hash"));
    EXPECT_EQ(record.at("path"), "data.bin");
    // Another file is not affected.
    EXPECT_TRUE(nlohmann::json::parse(Get(Metadata("sub/inner.txt"), Authorization())->body)
                    .contains("content_hash"));

    server->SetContentFault("data.bin", ContentFault::ErrorStatus, 500);
    EXPECT_EQ(Get(Content("data.bin"), Authorization())->status, 500);
    server->SetContentFault("data.bin", ContentFault::Cut);
    // The client reports a body that ends before its announced length as a failed request, so
    // there is no result at all and not a short one.
    EXPECT_FALSE(Get(Content("data.bin"), Authorization())) << "a cut body must not arrive whole";

    server->SetContentFault("data.bin", ContentFault::Altered);
    const auto altered = Get(Content("data.bin"), Authorization());
    ASSERT_TRUE(altered);
    // The altered body keeps its length and differs in the first byte only, so a size check would
    // pass and only the content or its hash tells.
    EXPECT_EQ(altered->body.size(), body.size());
    EXPECT_NE(altered->body, body);
    EXPECT_EQ(altered->body.substr(1), body.substr(1));
    // A trickled body still arrives whole, byte by byte.
    server->SetContentFault("sub/inner.txt", ContentFault::Trickle);
    EXPECT_EQ(Get(Content("sub/inner.txt"), Authorization())->body, "inner");

    server->ClearFaults();
    // data.bin was still set to Altered, so getting the true body back shows that the fault was
    // cleared.
    EXPECT_EQ(Get(Content("data.bin"), Authorization())->body, body);
}

// One server can hold several buckets. The main one comes from the options' own fields and the
// others from moreBuckets, each given as name, folder and token.
TEST_F(ContentServerTest, ServesFurtherBucketsEachWithItsOwnFolderAndToken) {
    const std::string assets = dir / "assets";
    masterdatatest::WriteFile(assets + "/catalogue.hash", "hash");
    localserver::ContentServerOptions options;
    options.contentDirectory = content;
    options.bucket = "masterdata";
    options.token = token;
    options.moreBuckets = {{"assets", assets, "assets-token"}};
    ContentServer both(options);
    std::string error;
    ASSERT_TRUE(both.Start(&error)) << error;
    // Takes the bucket, path and token separately so that the checks can cross them. It
    // dereferences to a result only if the request got through.
    const auto get = [&](const std::string& bucket, const std::string& path, const std::string& secret) {
        httplib::Client client("127.0.0.1", both.Port());
        return client.Get(
            (both.ReleasePrefix("latest", bucket) + "/entry_by_path/content/?path=" + path).c_str(),
            {{"Authorization", "Basic " + engine::crypto::Base64Encode(":" + secret)}});
    };
    EXPECT_EQ(get("assets", "catalogue.hash", "assets-token")->body, "hash");
    EXPECT_EQ(get("masterdata", "data.bin", token)->body, body);
    // Each token opens its own bucket only, and each bucket serves its own folder.
    EXPECT_EQ(get("assets", "catalogue.hash", token)->status, 401);
    // A wrong token for a known bucket gives 401. An unknown bucket, or a file that only the other
    // bucket's folder has, gives 404.
    EXPECT_EQ(get("masterdata", "data.bin", "assets-token")->status, 401);
    EXPECT_EQ(get("assets", "data.bin", "assets-token")->status, 404);
    EXPECT_EQ(get("other", "data.bin", token)->status, 404);
    both.Stop();

    // The name repeats that of the main bucket, so the server must refuse to start even though
    // folder and token differ.
    options.moreBuckets = {{"masterdata", assets, "assets-token"}};
    EXPECT_FALSE(ContentServer(options).Start(&error));
    EXPECT_NE(error.find("twice"), std::string::npos) << error;
    // The message has to name the bucket without a token, as the main bucket's token is set.
    options.moreBuckets = {{"assets", assets, ""}};
    EXPECT_FALSE(ContentServer(options).Start(&error));
    EXPECT_NE(error.find("no bucket access token for assets"), std::string::npos) << error;
}

TEST_F(ContentServerTest, HashesAFileOncePerChangeAndAFreshlyChangedOneAtEveryRequest) {
    // Moves the file's time stamp an hour back, so that the server takes it as settled and may
    // keep its hash.
    const auto settle = [&](const std::string& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    // Every call is a metadata request, so the number of calls can be set against the number of
    // hashes computed.
    const auto hashOf = [&](const std::string& path) {
        return nlohmann::json::parse(Get(Metadata(path), Authorization())->body).at("content_hash");
    };
    settle(content + "/data.bin");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(hashOf("data.bin"), engine::crypto::Sha256HexLower(body));
    // Five requests, one computation: the other four answers came from the kept hash.
    EXPECT_EQ(server->HashComputationCount(), 1);

    // The same size, another content: a change of the file is a new hash.
    const std::string changed = std::string(300000, 'y') + "end";
    masterdatatest::WriteFile(content + "/data.bin", changed);
    // Without this the new file would count as fresh and be hashed three times. The stamp is
    // counted from the present, so it also differs from the one set before.
    settle(content + "/data.bin");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hashOf("data.bin"), engine::crypto::Sha256HexLower(changed));
    EXPECT_EQ(server->HashComputationCount(), 2);

    // A file changed a moment ago may change again unseen within its time stamp: hashed each time.
    masterdatatest::WriteFile(content + "/fresh.txt", "one");
    EXPECT_EQ(hashOf("fresh.txt"), engine::crypto::Sha256HexLower("one"));
    masterdatatest::WriteFile(content + "/fresh.txt", "two");
    EXPECT_EQ(hashOf("fresh.txt"), engine::crypto::Sha256HexLower("two"));
    // Two computations so far, plus one for each request for fresh.txt, makes four. "one" and
    // "two" have the same length, so size could not have revealed the change.
    EXPECT_EQ(server->HashComputationCount(), 4);
}

TEST_F(ContentServerTest, DoesNotStartOnAPortAnotherServerHolds) {
    localserver::ContentServerOptions options;
    options.contentDirectory = content;
    options.token = token;
    // The fixture's server already listens on this port.
    options.port = server->Port();
    std::string error;
    // If the two servers could share the port, this start would succeed and connections might go
    // to either. The four requests afterwards check that the first server still gets them.
    EXPECT_FALSE(ContentServer(options).Start(&error));
    EXPECT_NE(error.find("cannot bind 127.0.0.1:" + std::to_string(server->Port())), std::string::npos)
        << error;
    // The first server still answers every request.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Get(Metadata("data.bin"), Authorization())->status, 200);
}

TEST(ContentServer, DoesNotStartWithoutAToken) {
    masterdatatest::TempDataDirectory dir;
    // The folder exists, so the missing token is the only thing left for Start to object to.
    std::filesystem::create_directories(dir / "content");
    localserver::ContentServerOptions options;
    options.contentDirectory = dir / "content";
    ContentServer server(options);
    std::string error;
    EXPECT_FALSE(server.Start(&error));
    EXPECT_NE(error.find("no bucket access token"), std::string::npos) << error;
}

TEST(ContentServer, AServerStoppedAsSoonAsItStartedStops) {
    masterdatatest::TempDataDirectory dir;
    std::filesystem::create_directories(dir / "content");
    localserver::ContentServerOptions options;
    options.contentDirectory = dir / "content";
    options.token = "token";
    // A stop that came before the serving thread ran used to be lost, and Stop waited for ever.
    for (int i = 0; i < 200; ++i) {
        // A new server each round repeats the narrow moment between start and stop 200 times, as a
        // single round could miss a race.
        ContentServer server(options);
        // Passing null is allowed when the caller does not want the error text.
        ASSERT_TRUE(server.Start(nullptr));
        server.Stop();
    }
}

TEST_F(ContentServerTest, AServerWithoutAReviewRecordDoesNotServeItsRoute) {
    // Without a record the route is simply unknown: the answer is 404 with or without credentials,
    // never 401.
    EXPECT_EQ(Get(ContentServer::kReviewConfigRoute, "")->status, 404);
    EXPECT_EQ(Get(ContentServer::kReviewConfigRoute, Authorization())->status, 404);
}

TEST(ContentServer, ServesTheCommittedReviewRecordToAnyRequestAtItsRoute) {
    masterdatatest::TempDataDirectory dir;
    std::filesystem::create_directories(dir / "content");
    const std::string recordFile = std::string(KORVO_SOURCE_DIR) + "/content/localserver/review_config.json";
    std::string expected;
    {
        std::ifstream in(recordFile, std::ios::binary);
        // Read in binary and in full, so the body can be compared byte for byte with the file.
        expected.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(expected.empty()) << recordFile;
    localserver::ContentServerOptions options;
    options.contentDirectory = dir / "content";
    options.token = "token";
    options.reviewConfigFile = recordFile;
    ContentServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    httplib::Client client("127.0.0.1", server.Port());
    // No Authorization header is sent, although the server has a token: this route stands outside
    // the bucket's access check.
    const httplib::Result result = client.Get(ContentServer::kReviewConfigRoute);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(result->body, expected);
    const nlohmann::json record = nlohmann::json::parse(result->body);
    // The byte comparison would accept any text, so this also checks that the committed record is
    // JSON with a string appVersion.
    EXPECT_TRUE(record.at("appVersion").is_string());
}

TEST(ContentServer, DoesNotStartWithAReviewRecordItCannotRead) {
    masterdatatest::TempDataDirectory dir;
    std::filesystem::create_directories(dir / "content");
    localserver::ContentServerOptions options;
    options.contentDirectory = dir / "content";
    options.token = "token";
    // The file is never created. The failure must come at Start and not at the first request for
    // the record.
    options.reviewConfigFile = dir / "missing.json";
    ContentServer server(options);
    std::string error;
    EXPECT_FALSE(server.Start(&error));
    EXPECT_NE(error.find("cannot read the review record"), std::string::npos) << error;
}
