#pragma once
// Remote content against the real local content server on 127.0.0.1: a bucket folder of files,
// its catalogue and hash file, the server serving it with its token, and the remote asset system
// configured on a cache in a temporary folder, its ids turned into the bucket's URLs and its
// requests carrying the bucket's Authorization header.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContentServer.h"
#include "engine/assets/AssetFixture.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/crypto/Base64.h"

namespace assettest {

class RemoteContentTest : public AssetTest {
  protected:
    static constexpr const char* kLoadPath = "RemoteLoadPath/";
    static constexpr const char* kToken = "bucket-token";

    void SetUp() override {
        AssetTest::SetUp();
        if (HasFatalFailure()) return;
        engine::RemoteAssets::ResetForTests();
        localserver::ContentServerOptions options;
        options.contentDirectory = masterdata_.Path();
        options.token = "other-token";
        options.moreBuckets = {{"assets", bucket_.Path(), kToken}};
        server_ = std::make_unique<localserver::ContentServer>(options);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
        engine::RemoteAssets::Configure(Settings());
        engine::RemoteAssets::SetInternalIdTransform([this](const std::string& id) {
            std::string url = id;
            if (url.rfind(kLoadPath, 0) == 0) url.replace(0, std::string(kLoadPath).size(), Location());
            return url;
        });
        SetToken(kToken);
    }
    void TearDown() override {
        engine::RemoteAssets::ResetForTests();
        server_->Stop();
        AssetTest::TearDown();
    }

    virtual engine::HttpAssetProviderSettings Settings() {
        engine::HttpAssetProviderSettings settings;
        settings.cacheFolder = cache_.Path();
        settings.loadPath = kLoadPath;
        // A trickling body fails within this; a sound one takes milliseconds.
        settings.fileTimeout = std::chrono::seconds(3);
        return settings;
    }
    void SetToken(const std::string& token) {
        engine::RemoteAssets::SetWebRequestOverride([token](engine::HttpRequest& request) {
            request.SetHeader("Authorization", "Basic " + engine::crypto::Base64Encode(":" + token));
        });
    }
    std::string Location() const {
        return server_->BaseUrl() + server_->ReleasePrefix("latest", "assets") +
               "/entry_by_path/content/?path=";
    }

    // Writes a file of the bucket (its file is its address) and returns its catalogue entry.
    engine::AssetEntry RemoteFile(const std::string& address, engine::AssetType type,
                                  const std::string& bytes, std::vector<std::string> labels = {},
                                  std::vector<std::string> dependencies = {}) {
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(bucket_ / address, bytes));
        return EntryOf(address, type, bytes, std::move(labels), std::move(dependencies));
    }
    // A string table whose entry KEY reads `value` in English.
    static std::string Table(const std::string& value) {
        return R"({"entries": {"KEY": {"en": ")" + value + R"("}}})";
    }
    // Publishes the catalogue of the entries and its hash file.
    std::string PublishRemote(std::vector<engine::AssetEntry> entries) {
        const std::string json = engine::AssetCatalogue(std::move(entries)).ToJson();
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(bucket_ / "catalogue.json", json));
        const std::string hash = engine::crypto::Sha256HexLower(json);
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(bucket_ / "catalogue.hash", hash + "\n"));
        return hash;
    }

    std::string CachePath(const engine::AssetEntry& entry) const {
        return cache_.Path() + "/" + entry.sha256.substr(0, 2) + "/" + entry.sha256;
    }
    // Files under the cache folder (temporaries included), the cached catalogue and the cache's index
    // left out.
    int CachedFileCount() const {
        int count = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(cache_.Path()))
            count += file.is_regular_file() &&
                     file.path().filename() != engine::RemoteAssets::kCatalogueFile &&
                     file.path().filename() != engine::HashNamedCache::kIndexFile;
        return count;
    }

    // Runs frames until the condition holds; the bound only keeps a broken test from hanging.
    bool RunUntil(const std::function<bool()>& done, int frames = 2'000'000) {
        for (int i = 0; i < frames && !done(); ++i)
            Frame();
        return done();
    }
    template <class T>
    bool Finish(const engine::Task<T>& task) {
        return RunUntil([&task] { return task.IsCompleted(); });
    }

    testsupport::TempDirectory bucket_;
    testsupport::TempDirectory masterdata_;
    testsupport::TempDirectory cache_;
    std::unique_ptr<localserver::ContentServer> server_;
};

}  // namespace assettest
