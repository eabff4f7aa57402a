#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"

#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/configuration/ConfigContextInitializer.h"
#include "core/configuration/MasterDataConfigContext.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

ContentDeliverySettings Bucket(std::string project, std::string bucket, std::string environment,
                               std::string token) {
    return {std::move(project), std::move(bucket), std::move(environment), std::move(token)};
}

// A temporary data folder with an empty preference store, and an ApplicationConfigManager whose
// active configuration the test sets.
class ConfigContexts : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvo-contexts-XXXXXX").string();
        dataPath_ = mkdtemp(pattern.data());
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath(dataPath_);
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
        manager = engine::GameObject::Create("Config")->AddComponent<ApplicationConfigManager>("");
        config.masterDataSettings.storageSettings = Bucket("proj", "B", "E", "md-token");
        config.assetCrateSettings.android = Bucket("assetproj", "AB", "AE", "asset-token");
        config.assetCrateSettings.iOS = Bucket("iosproj", "IB", "IE", "ios-token");
        Apply();
    }
    void TearDown() override {
        engine::SceneManager::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        std::error_code ec;
        fs::remove_all(dataPath_, ec);
    }
    void Apply() { manager->SetConfigs(config, config); }

    std::string dataPath_;
    ApplicationConfigManager* manager = nullptr;
    ApplicationConfig config;
};

const std::string kHost = std::string(ApplicationConfig::kDefaultContentDeliveryHostSuffix);

// Locations a developer build takes from the preference.
const std::string kTakenByADeveloperBuild[] = {
    "https://elsewhere/x?y=", "http://127.0.0.1:8090/c/?path=", "http://localhost/"};

// The asset bucket's release address of the fixture's configuration, without the badge.
std::string AssetRelease() {
    return "https://assetproj" + kHost + "/client_api/v1/environments/AE/buckets/AB/release_by_badge/";
}

}  // namespace

TEST_F(ConfigContexts, MasterDataUrlsJoinTheBucketTheBadgeAndTheFileWithNothingEscaped) {
    struct Case {
        std::string badge;  // empty: the initial badge
        std::string fileName;
        std::string release;
    };
    const std::string release =
        "https://proj" + kHost + "/client_api/v1/environments/E/buckets/B/release_by_badge/";
    const std::vector<Case> cases = {
        {"", "korvo-master-data.client.sqlite", release + "latest"},
        {"", "a b/c?d=e&f#g%20\xe3\x81\x82", release + "latest"},
        {"v 2/x", "f", release + "v 2/x"},
    };
    for (const Case& c : cases) {
        MasterDataConfigContext context;
        if (!c.badge.empty()) context.SetVersion(c.badge);
        EXPECT_EQ(context.GetMasterHashUrl(c.fileName), c.release + "/entry_by_path/?path=" + c.fileName);
        EXPECT_EQ(context.GetMasterDataUrl(c.fileName),
                  c.release + "/entry_by_path/content/?path=" + c.fileName);
    }
    EXPECT_EQ(MasterDataConfigContext().GetVersion(), "latest");
}

TEST_F(ConfigContexts, TheBaseUrlSettingReplacesTheSchemeProjectAndHost) {
    config.contentDeliveryBaseUrl = "http://127.0.0.1:4567";
    Apply();
    EXPECT_EQ(MasterDataConfigContext().GetMasterHashUrl("F"),
              "http://127.0.0.1:4567/client_api/v1/environments/E/buckets/B/release_by_badge/latest/"
              "entry_by_path/?path=F");
    config.contentDeliveryBaseUrl.clear();
    config.contentDeliveryHostSuffix = ".cdn.test";
    Apply();
    EXPECT_EQ(
        MasterDataConfigContext().GetMasterDataUrl("F"),
        "https://proj.cdn.test/client_api/v1/environments/E/buckets/B/release_by_badge/latest/entry_by_path/"
        "content/?path=F");
}

TEST_F(ConfigContexts, TheAssetLocationIsBuiltFromTheAndroidBucketUnlessTheFetchableLocationIsSet) {
    AssetCrateConfigContext context(true);
    EXPECT_FALSE(context.GetVersion().has_value());
    const std::string release = AssetRelease();
    EXPECT_EQ(context.GetLocationUri(), release + "/entry_by_path/content/?path=");
    context.SetVersion("42");
    EXPECT_EQ(context.GetVersion(), "42");
    EXPECT_EQ(context.GetLocationUri(), release + "42/entry_by_path/content/?path=");

    // A developer build takes https and loopback locations, whatever the badge.
    for (const std::string& stored : kTakenByADeveloperBuild) {
        engine::PlayerPrefs::SetString("fetchablelocation", stored);
        EXPECT_EQ(context.GetLocationUri(), stored);
        context.SetVersion("other");
        EXPECT_EQ(context.GetLocationUri(), stored);
    }
    // Any other text is ignored: content and its bucket token would go to whatever it names.
    context.SetVersion("other");
    for (const std::string stored :
         {"http://elsewhere/x?y=", " ", "file:///cache/", "http://127.0.0.1.evil/"}) {
        engine::PlayerPrefs::SetString("fetchablelocation", stored);
        EXPECT_EQ(context.GetLocationUri(), release + "other/entry_by_path/content/?path=") << stored;
    }
    engine::PlayerPrefs::SetString("fetchablelocation", "");
    EXPECT_EQ(context.GetLocationUri(), release + "other/entry_by_path/content/?path=");
    EXPECT_EQ(context.GetCacheDirectory(), dataPath_ + "/RemoteAssets");
}

TEST_F(ConfigContexts, AReleaseBuildIgnoresEveryFetchableLocationAndWarnsOfIt) {
    AssetCrateConfigContext context(false);
    context.SetVersion("7");
    const std::string built = AssetRelease() + "7/entry_by_path/content/?path=";
    for (const std::string& stored : kTakenByADeveloperBuild) {
        engine::PlayerPrefs::SetString("fetchablelocation", stored);
        testsupport::LogCapture log;
        EXPECT_EQ(context.GetLocationUri(), built) << stored;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"fetchablelocation\" is ignored")) << stored;
    }
    EXPECT_EQ(context.GetCacheDirectory(), dataPath_ + "/RemoteAssets");
}

TEST(AssetCrateConfigContext, TakesAFetchableLocationOnlyInDeveloperBuildsAndOnlyForHttpsOrLoopback) {
    struct Case {
        const char* location;
        bool accepted;
    };
    const Case cases[] = {
        {"https://cdn.example/x/?path=", true},
        {"HTTPS://CDN.EXAMPLE", true},
        {"http://127.0.0.1:8090/", true},
        {"http://127.3.4.5/", true},
        {"http://[::1]:80/", true},
        {"http://localhost:1/", true},
        {"http://cdn.example/", false},
        {"http://127.0.0.1.example/", false},
        {"http://user@127.0.0.1/", false},
        {"http://127.0.0.256/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///tmp/", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetCrateConfigContext::IsAcceptedFetchableLocation(c.location, true), c.accepted)
            << c.location;
        EXPECT_FALSE(AssetCrateConfigContext::IsAcceptedFetchableLocation(c.location, false)) << c.location;
    }
}

TEST_F(ConfigContexts, TheAuthorizedKeyIsBasicAuthenticationWithTheBucketTokenAsPassword) {
    struct Case {
        std::string token;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"", "Basic Og=="},                       // Base64(":")
        {"secret", "Basic OnNlY3JldA=="},         // Base64(":secret")
        {"a:b", "Basic OmE6Yg=="},                // Base64(":a:b"), nothing escaped
        {"\xc3\xa9t\xc3\xa9", "Basic OsOpdMOp"},  // UTF-8 bytes of ":été"
    };
    for (const Case& c : cases) {
        config.masterDataSettings.storageSettings.bucketAccessToken = c.token;
        config.assetCrateSettings.android.bucketAccessToken = c.token;
        Apply();
        EXPECT_EQ(MasterDataConfigContext().GetAuthorizedKey(), c.key) << c.token;
        EXPECT_EQ(AssetCrateConfigContext().GetAuthorizedKey(), c.key) << c.token;
    }
    // Each context takes its own bucket's token.
    config.masterDataSettings.storageSettings.bucketAccessToken = "secret";
    config.assetCrateSettings.android.bucketAccessToken = "";
    Apply();
    EXPECT_EQ(MasterDataConfigContext().GetAuthorizedKey(), "Basic OnNlY3JldA==");
    EXPECT_EQ(AssetCrateConfigContext().GetAuthorizedKey(), "Basic Og==");
}

TEST_F(ConfigContexts, TheSwitchToTheReviewConfigurationTakesEffectForLaterCalls) {
    MasterDataConfigContext masterData;
    AssetCrateConfigContext assets;
    assets.SetVersion("7");
    const std::string before = masterData.GetMasterHashUrl("F");
    const std::string beforeKey = masterData.GetAuthorizedKey();

    ApplicationConfigManager::ExternalApplicationConfig ext;
    ext.masterDataSettings.storageSettings = Bucket("rproj", "RB", "RE", "review-token");
    ext.assetCrateSettings.android = Bucket("raproj", "RAB", "RAE", "");
    manager->SetReviewConfig(ext);

    EXPECT_NE(masterData.GetMasterHashUrl("F"), before);
    EXPECT_EQ(masterData.GetMasterHashUrl("F"),
              "https://rproj" + kHost +
                  "/client_api/v1/environments/RE/buckets/RB/release_by_badge/latest/entry_by_path/?path=F");
    EXPECT_NE(masterData.GetAuthorizedKey(), beforeKey);
    EXPECT_EQ(masterData.GetAuthorizedKey(), "Basic OnJldmlldy10b2tlbg==");  // Base64(":review-token")
    EXPECT_EQ(
        assets.GetLocationUri(),
        "https://raproj" + kHost +
            "/client_api/v1/environments/RAE/buckets/RAB/release_by_badge/7/entry_by_path/content/?path=");
    EXPECT_EQ(assets.GetAuthorizedKey(), "Basic Og==");
}

TEST_F(ConfigContexts, TheInitializerStoresNewContextsWithTheirProviders) {
    // Nothing installed before; what the initializer installs goes with the scopes.
    Installed<MasterDataConfigContext>::Scope masterDataInstall{nullptr};
    Installed<AssetCrateConfigContext>::Scope assetsInstall{nullptr};
    EXPECT_EQ(Installed<MasterDataConfigContext>::Get(), nullptr);
    EXPECT_EQ(Installed<AssetCrateConfigContext>::Get(), nullptr);

    ConfigContextInitializer::Initialize();
    MasterDataConfigContext* masterData = Installed<MasterDataConfigContext>::Get();
    const AssetCrateConfigContext* assets = Installed<AssetCrateConfigContext>::Get();
    ASSERT_NE(masterData, nullptr);
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(masterData->GetVersion(), "latest");
    EXPECT_FALSE(assets->GetVersion().has_value());
    EXPECT_EQ(assets->GetCacheDirectory(), dataPath_ + "/RemoteAssets");
    masterData->SetVersion("3");
    EXPECT_EQ(Installed<MasterDataConfigContext>::Get()->GetVersion(), "3");

    // A new context replaces the first (freed: its address is not compared), at the default version.
    ConfigContextInitializer::Initialize();
    EXPECT_EQ(Installed<MasterDataConfigContext>::Get()->GetVersion(), "latest");
}

TEST(ConfigContextsWithoutConfiguration, BuildingAUrlWithoutAManagerRaises) {
    EXPECT_THROW(MasterDataConfigContext().GetMasterHashUrl("F"), std::runtime_error);
    EXPECT_THROW(MasterDataConfigContext().GetAuthorizedKey(), std::runtime_error);
}
