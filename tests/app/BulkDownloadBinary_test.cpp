// The developer option that runs the bulk download with confirmation in the built executable,
// against the real local server serving the assets bucket of the build; the confirmation is
// accepted by an input script.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "AppOptions.h"
#include "BuildContentServer.h"
#include "ChildProcess.h"
#include "TempDirectory.h"
#include "engine/platform/FileUtil.h"

namespace {

TEST(BulkDownloadBinaryTest, TheOptionsAreFlagsAndAURL) {
    const AppOptionsParse parsed =
        ParseAppOptions({"--dev-bulk-download", "--content-url", "http://127.0.0.1:1"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.options.devBulkDownload);
    EXPECT_EQ(parsed.options.contentUrl, "http://127.0.0.1:1");
    EXPECT_EQ(ParseAppOptions({"--content-url"}).error, "korvo: option '--content-url' needs a URL");
    EXPECT_NE(ParseAppOptions({"--dev-bulk-download=1"}).error, "");
}

std::vector<std::string> CachedHashes(const std::string& folder) {
    std::vector<std::string> hashes;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().filename().string().size() == 64)
            hashes.push_back(entry.path().filename().string());
    return hashes;
}

// The local server with the build's buckets, and the arguments of a run that taps a button of the
// popup at (x, 714) every 70 frames (beyond the shared tap interval) until it is taken; the run
// ends by itself once the bulk download is over.
class BulkDownloadRun : public testing::Test {
  protected:
    void SetUp() override {
        server_ = std::make_unique<apptest::BuildContentServer>();
        ASSERT_FALSE(server_->ContentUrl().empty());
    }
    std::vector<std::string> Arguments(int x) {
        std::string script;
        for (int frame = 100; frame < 3000; frame += 70)
            script += std::to_string(frame) + " down 0 " + std::to_string(x) + " 714\n" +
                      std::to_string(frame + 1) + " up 0 " + std::to_string(x) + " 714\n";
        const std::string file = folder / ("taps-" + std::to_string(x) + ".txt");
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(file, script));
        std::vector<std::string> arguments = {
            "--headless",          "--frames", "3600", "--data-dir", folder / "data",
            "--dev-bulk-download", "--input",  file};
        const std::vector<std::string> server = server_->KorvoArguments();
        arguments.insert(arguments.end(), server.begin(), server.end());
        return arguments;
    }

    testsupport::TempDirectory folder;
    std::unique_ptr<apptest::BuildContentServer> server_;
};

constexpr int kDecideX = 375;
constexpr int kCancelX = 165;

// The first run asks with the size, shows the bytes and percent on the gauge and leaves the
// bucket's files in the cache, named by their hash; the second asks nothing.
TEST_F(BulkDownloadRun, AScriptedAcceptDownloadsTheBucketAndASecondRunAsksNothing) {
    const std::vector<std::string> arguments = Arguments(kDecideX);

    testsupport::ChildProcess first(KORVO_BINARY, arguments);
    ASSERT_EQ(first.Wait(), 0) << first.Error();
    const std::string& log = first.Error();
    const std::size_t asked = log.find("[DevBulkDownload] The bulk-download popup asks:");
    // The size in readable units, whichever unit the bucket's size reaches.
    const std::size_t size = log.find("B\n", asked);
    const std::size_t bytes = log.find("[DevBulkDownload] Gauge: 0.00 B/");
    // The unit follows the bucket's size.
    const std::size_t full = log.find("B\n95.0%", bytes);
    const std::size_t done = log.find("[DevBulkDownload] Bulk download: Success; ");
    ASSERT_NE(asked, std::string::npos) << log;
    ASSERT_NE(size, std::string::npos) << log;
    ASSERT_NE(bytes, std::string::npos) << log;
    ASSERT_NE(full, std::string::npos) << "the bar's download part ends at 95 %: " << log;
    ASSERT_NE(done, std::string::npos) << log;
    EXPECT_LT(asked, bytes);
    EXPECT_LT(bytes, full);
    EXPECT_LT(full, done);
    EXPECT_NE(log.find("0 bytes left to download", done), std::string::npos) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;

    // Every file of the bulk download, under its hash.
    const std::string catalogue =
        *engine::FileUtil::ReadAllBytes(std::string(KORVO_ASSET_BUCKET) + "/catalogue.json");
    const std::vector<std::string> cached = CachedHashes(folder / "data/RemoteAssets");
    ASSERT_FALSE(cached.empty());
    for (const std::string& hash : cached)
        EXPECT_NE(catalogue.find("\"" + hash + "\""), std::string::npos) << hash;
    // Files of equal content share one cache file; the bulk download takes the files labelled
    // BulkDownload (the in-game common templates come with the battle).
    std::set<std::string> hashes;
    for (const nlohmann::json& entry : nlohmann::json::parse(catalogue).at("entries")) {
        const auto& labels = entry.value("labels", nlohmann::json::array());
        if (std::find(labels.begin(), labels.end(), "BulkDownload") != labels.end())
            hashes.insert(entry.at("sha256").get<std::string>());
    }
    const std::size_t entries = hashes.size();
    EXPECT_EQ(cached.size(), entries);

    testsupport::ChildProcess second(KORVO_BINARY, arguments);
    ASSERT_EQ(second.Wait(), 0) << second.Error();
    EXPECT_EQ(second.Error().find("popup asks"), std::string::npos) << second.Error();
    EXPECT_NE(second.Error().find("[DevBulkDownload] Bulk download: Success; "), std::string::npos)
        << second.Error();
    EXPECT_NE(second.Error().find("0 bytes left to download"), std::string::npos) << second.Error();
    EXPECT_EQ(CachedHashes(folder / "data/RemoteAssets").size(), entries);
}

TEST_F(BulkDownloadRun, DecliningTheConfirmationDownloadsNothing) {
    testsupport::ChildProcess run(KORVO_BINARY, Arguments(kCancelX));
    ASSERT_EQ(run.Wait(), 0) << run.Error();
    EXPECT_NE(run.Error().find("popup asks"), std::string::npos) << run.Error();
    // Only what the run loaded meanwhile (the popup's own template is remote content) is cached;
    // the rest is still to download.
    const std::size_t done = run.Error().find("[DevBulkDownload] Bulk download: Canceled; ");
    ASSERT_NE(done, std::string::npos) << run.Error();
    EXPECT_EQ(run.Error().find(" 0 bytes left to download", done), std::string::npos) << run.Error();
    EXPECT_EQ(run.Error().find("Gauge: 0.00 B/"), std::string::npos) << run.Error();
}

}  // namespace
