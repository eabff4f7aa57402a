#pragma once
// One assets bucket in a temporary folder, served by the real local content server on loopback,
// and the asset crate configured on it as the title configures it; files of the download label
// "BulkDownload" are published into it with their catalogue.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "ContentServer.h"
#include "TempDirectory.h"
#include "assets/AssetCratePath.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/singletons/Installed.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/crypto/Digest.h"
#include "engine/object/GameObject.h"
#include "engine/platform/FileUtil.h"

namespace testsupport {

class BulkContentBucket {
  public:
    static constexpr const char* kToken = "assets-token";

    // The server; a failure to start fails the test.
    void StartServer() {
        engine::RemoteAssets::ResetForTests();
        localserver::ContentServerOptions options;
        options.contentDirectory = bucket_.Path();
        options.bucket = "assets";
        options.token = kToken;
        server_ = std::make_unique<localserver::ContentServer>(options);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
    }
    // The application's configuration pointing at the server, and the asset crate's paths.
    void Configure() {
        ApplicationConfig config;
        config.contentDeliveryBaseUrl = server_->BaseUrl();
        config.assetCrateSettings.android = {"korvo-dev", "assets", "development", kToken};
        engine::GameObject::Create("Config")->AddComponent<ApplicationConfigManager>("")->SetConfigs(config,
                                                                                                     config);
        contextInstall_.emplace(std::make_shared<AssetCrateConfigContext>());
        AssetCratePath::ResetForTests();
        engine::RemoteAssets::SetInternalIdTransform(AssetCratePath::ReplacePlaceholder);
    }
    void Stop() {
        engine::RemoteAssets::ResetForTests();
        contextInstall_.reset();
        AssetCratePath::ResetForTests();
        if (server_) server_->Stop();
    }

    // Publishes one file of the label with the catalogue of it alone; its hash. A listed size other
    // than the file's replaces it in the catalogue's text.
    std::string Publish(const std::string& address, std::size_t size, const std::string& listedSize = "") {
        const std::string bytes(size, 'b');
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(bucket_ / address, bytes));
        engine::AssetEntry entry;
        entry.address = address;
        entry.type = engine::AssetType::Texture;
        entry.file = address;
        entry.labels = {"BulkDownload"};
        entry.size = size;
        entry.sha256 = engine::crypto::Sha256HexLower(bytes);
        std::string json = engine::AssetCatalogue({entry}).ToJson();
        if (!listedSize.empty()) {
            const std::string field = "\"size\": " + std::to_string(size);
            json.replace(json.find(field), field.size(), "\"size\": " + listedSize);
        }
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(bucket_ / "catalogue.json", json));
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(bucket_ / "catalogue.hash",
                                                          engine::crypto::Sha256HexLower(json)));
        return entry.sha256;
    }

    localserver::ContentServer& Server() { return *server_; }

  private:
    TempDirectory bucket_;
    std::unique_ptr<localserver::ContentServer> server_;
    std::optional<Installed<AssetCrateConfigContext>::Scope> contextInstall_;
};

}  // namespace testsupport
