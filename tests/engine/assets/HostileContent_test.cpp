// The remote catalogue and its content against a hostile content server: every answer below is
// refused with an error, nothing hangs, nothing is written outside the cache folder and no bad
// file is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HostileServer.h"
#include "engine/assets/AssetFixture.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/crypto/Digest.h"

using engine::AsyncOperationStatus;
using engine::RemoteAssets;
using testsupport::HostileAnswer;
using Kind = testsupport::HostileAnswer::Kind;

namespace assettest {
namespace {

// Stands in front of the ids built from the provider's load path. The transform in SetUp swaps
// exactly this prefix for the test server's address.
constexpr const char* kLoadPath = "RemoteLoadPath/";
const std::string kFile = "Text/Lines.stringtable";
// 37 bytes long. The catalogue entry takes both its size and its SHA-256 from this string, so a
// changed text keeps the two in step.
const std::string kBytes = R"({"entries": {"KEY": {"en": "sound"}}})";

class HostileContentTest : public AssetTest {
  protected:
    // RemoteAssets is static state shared by the tests of this program, so it is reset before it
    // is configured, and a configuration left by an earlier test cannot leak in.
    void SetUp() override {
        AssetTest::SetUp();
        RemoteAssets::ResetForTests();
        engine::HttpAssetProviderSettings settings;
        settings.cacheFolder = data_ / "cache";
        settings.loadPath = kLoadPath;
        // A trickle fails within this; a sound file takes milliseconds.
        settings.fileTimeout = std::chrono::seconds(3);
        RemoteAssets::Configure(settings);
        // "RemoteLoadPath/Text/Lines.stringtable" becomes server_.Url("/files/") followed by
        // "Text/Lines.stringtable". rfind with position 0 is a prefix test, so an id that does not
        // begin with the load path passes through unchanged.
        RemoteAssets::SetInternalIdTransform([this](const std::string& id) {
            std::string url = id;
            if (url.rfind(kLoadPath, 0) == 0)
                url.replace(0, std::string(kLoadPath).size(), server_.Url("/files/"));
            return url;
        });
    }
    // The transform captures this and reads server_, so the reset has to come here, while the
    // fixture's members still exist.
    void TearDown() override {
        RemoteAssets::ResetForTests();
        AssetTest::TearDown();
    }

    // Serves the catalogue text with its true hash.
    void ServeCatalogue(const std::string& text) {
        // The hash is taken from the very text served, so a catalogue with a bad field still
        // matches its hash file and has to be refused for its content.
        server_.Answer("/files/catalogue.json", HostileAnswer::Of(text));
        server_.Answer("/files/catalogue.hash",
                       HostileAnswer::Of(engine::crypto::Sha256HexLower(text) + "\n"));
    }
    // A catalogue of the one entry, with a field of it replaced by a JSON value when given.
    static std::string Catalogue(const std::string& key = "", const std::string& value = "") {
        // array() is spelled out because an empty pair of braces would not give a JSON array,
        // while the braces around "Texts" do make an array of one label.
        nlohmann::json entry = {{"address", kFile},
                                {"type", "StringTable"},
                                {"file", kFile},
                                {"labels", {"Texts"}},
                                {"dependencies", nlohmann::json::array()},
                                {"size", kBytes.size()},
                                {"sha256", engine::crypto::Sha256HexLower(kBytes)}};
        if (!key.empty()) entry[key] = nlohmann::json::parse(value);
        return nlohmann::json{{"version", 1}, {"entries", {entry}}}.dump();
    }
    // Initialises the remote content; the error text, empty when it succeeded.
    std::string Initialize() {
        // GetResult rethrows the failure stored in the task, which is how an error becomes text.
        // It is called only after the frames have run, since the task advances with them.
        engine::Task<void> init = RemoteAssets::InitializeAsync();
        EXPECT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        try {
            init.GetResult();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
    // The bound turns a hang into a failed expectation. The condition is tested before each frame,
    // so finished work costs no frame, and once more for the result, so it must give the same
    // answer when asked twice.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2'000'000 && !done(); ++i)
            Frame();
        return done();
    }
    // Every file under the data folder that is not in the cache folder.
    std::vector<std::string> FilesOutsideTheCache() const {
        // The slash at the end of "cache/" keeps a sibling such as "cache2" from passing as the
        // cache folder. Directories are not reported, only regular files.
        std::vector<std::string> outside;
        for (const auto& file : std::filesystem::recursive_directory_iterator(data_.Path()))
            if (file.is_regular_file() && file.path().string().rfind(data_ / "cache/", 0) != 0)
                outside.push_back(file.path().string());
        return outside;
    }
    // A hash beginning with "ab12" lies at cache/ab/ab12..., which must match the provider's
    // layout. If it did not, the checks that the file is absent would pass for the wrong reason;
    // the sound download at the end of the last test rules that out.
    std::string CachedFile() const {
        const std::string hash = engine::crypto::Sha256HexLower(kBytes);
        return data_ / ("cache/" + hash.substr(0, 2) + "/" + hash);
    }

    testsupport::TempDirectory data_;
    testsupport::HostileServer server_;
};

// Shared by the catalogue test and the content test. The name goes into the failure trace, so each
// one should tell its case apart.
const std::vector<std::pair<const char*, HostileAnswer>> kTransportFaults = {
    {"truncated", HostileAnswer::Of(Kind::Truncated, "0123")},
    {"reset", HostileAnswer::Of(Kind::Reset)},
    {"redirect loop", HostileAnswer::Of(Kind::RedirectLoop)},
    {"10 GB announced", HostileAnswer::Of(Kind::HugeLength)},
    {"endless", HostileAnswer::Of(Kind::Endless)},
    {"error status", HostileAnswer::Of("{}", 500)},
};

TEST_F(HostileContentTest, ACatalogueOrHashThatCannotBeFetchedWhole) {
    for (const char* file : {"/files/catalogue.hash", "/files/catalogue.json"}) {
        for (const auto& [name, answer] : kTransportFaults) {
            SCOPED_TRACE(std::string(file) + ", " + name);
            // Both files are served sound again in each round, because the round before left a
            // fault on one of them. The fault set next is then the only one, over two files and
            // six faults.
            ServeCatalogue(Catalogue());
            server_.Answer(file, answer);
            EXPECT_NE(Initialize(), "");
            EXPECT_FALSE(RemoteAssets::IsInitialized());
        }
    }
    EXPECT_EQ(FilesOutsideTheCache(), std::vector<std::string>{});
}

TEST_F(HostileContentTest, ACatalogueWithHostileEntriesIsRefusedWhole) {
    // One field is spoilt at a time and the rest stay valid. The two sizes are 2^63, one above the
    // largest signed 64-bit value, and 2^64 - 1, the largest unsigned one.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"file", R"("../../outside.txt")"},
        {"file", R"("/tmp/outside.txt")"},
        {"file", R"("Text/\u0000.stringtable")"},
        {"file", "\"" + std::string(4000, 'f') + "\""},
        {"address", "\"" + std::string(4000, 'a') + "\""},
        {"size", "9223372036854775808"},
        {"size", "18446744073709551615"},
        {"sha256", R"("not a hash")"},
        {"labels", std::string(100, '[') + std::string(100, ']')},
    };
    for (const auto& [key, value] : fields) {
        SCOPED_TRACE(key + ": " + value.substr(0, 40));
        ServeCatalogue(Catalogue(key, value));
        // A successful start returns an empty text, in which find gives npos, so an accepted
        // catalogue fails this check too, as does an error with other words.
        EXPECT_NE(Initialize().find("Asset catalogue"), std::string::npos);
        EXPECT_FALSE(RemoteAssets::IsInitialized());
    }
    EXPECT_EQ(FilesOutsideTheCache(), std::vector<std::string>{});
}

TEST_F(HostileContentTest, AFileThatIsNotWhatTheCatalogueListsIsNeitherKeptNorUsed) {
    ServeCatalogue(Catalogue());
    ASSERT_EQ(Initialize(), "");
    std::vector<std::pair<const char*, HostileAnswer>> answers = kTransportFaults;
    // Only the first character changes and the length stays 37, so the size agrees and the hash
    // alone gives the file away. The next two cases are 39 and 36 bytes long.
    std::string altered = kBytes;
    altered[0] = '[';
    answers.push_back({"wrong SHA-256", HostileAnswer::Of(altered)});
    answers.push_back({"longer than listed", HostileAnswer::Of(kBytes + "  ")});
    answers.push_back({"shorter than listed", HostileAnswer::Of(kBytes.substr(1))});
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        server_.Answer("/files/" + kFile, answer);
        engine::ContentDownload download = RemoteAssets::DownloadDependencies("Texts");
        ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
        download.Release();
        EXPECT_FALSE(std::filesystem::exists(CachedFile()));
        // The full 37 bytes are still to be fetched: a failed attempt is not counted as content
        // already held, not even in part.
        EXPECT_EQ(RemoteAssets::GetDownloadSize("Texts"), kBytes.size());
    }
    EXPECT_EQ(FilesOutsideTheCache(), std::vector<std::string>{});
    // The same client then takes the sound file without a reset, so earlier failures do not block
    // a later attempt.
    server_.Answer("/files/" + kFile, HostileAnswer::Of(kBytes));
    engine::ContentDownload download = RemoteAssets::DownloadDependencies("Texts");
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(std::filesystem::exists(CachedFile()));
}

}  // namespace
}  // namespace assettest
