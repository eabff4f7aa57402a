/*
 * Checks how application settings are parsed, loaded from files and chosen at run time. FromJson
 * builds a configuration from text, and the manager component holds a built one and a review one,
 * read from a content folder at creation or handed over with SetConfigs. SetReviewConfig copies an
 * external record into the review configuration and makes that one active.
 * ApplicationConfigContext then answers from the active configuration. Tests that create a manager
 * use a fixture that loads a scene first and resets the engine afterwards.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/configuration/ApplicationConfig.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/RecordingUrlOpener.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

// The committed configuration files of this source tree.
const fs::path kContent = fs::path(KORVO_SOURCE_DIR) / "content";

// The text values differ from one another, so a field filled from the wrong key or from the wrong
// platform's block shows up in the comparisons. The events are stored as key and value records
// under m_list.
constexpr const char* kFullConfig = R"json({
  "packegeID": "pkg",
  "backendUrl": "https://backend.example/fn/",
  "assetCrateSettings": {
    "iOS": {"projectID": "p-ios", "bucketID": "b-ios", "environment": "e-ios", "bucketAccessToken": "t-ios"},
    "android": {"projectID": "p-and", "bucketID": "b-and", "environment": "e-and", "bucketAccessToken": "t-and"}
  },
  "masterDataSettings": {"storageSettings": {"projectID": "p-md", "bucketID": "b-md", "environment": "e-md",
                                             "bucketAccessToken": "t-md"}},
  "storeSettings": {"iOSStoreUrl": "https://store/ios", "androidStoreUrl": "https://store/android"},
  "attributionSettings": {"appToken": "app-token", "events": {"m_list": [{"Key": "Initialize", "Value": "ev1"},
                                                                      {"Key": "Purchase", "Value": "ev2"}]}},
  "roomServiceAppID": "room",
  "enableRoomServiceCustomAuth": true,
  "roomServiceUrl": "http://127.0.0.1:4567",
  "contentDeliveryHostSuffix": ".cdn.example",
  "contentDeliveryBaseUrl": "http://127.0.0.1:1234",
  "fallbackRegion": "DE"
})json";

// Creates a folder of its own below the system's temporary directory and deletes it with its
// contents on destruction. It has to outlive the creation of a manager that reads from it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "korvo-config-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer it is given, so the pattern must be
        // a writable string and not a literal.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failed deletion without throwing; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        // Names may contain a folder, such as config/application_config.json. An output stream
        // does not create folders, so the parent has to exist first.
        fs::create_directories((path_ / name).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is written
        // out before a manager opens the file.
        std::ofstream(path_ / name) << text;
    }
    std::string Path() const { return path_.string(); }

  private:
    fs::path path_;
};

// A manager on an object of its own, destroyed with every object at the end of the test.
class WithConfigManager : public testing::Test {
  protected:
    void SetUp() override {
        // Registered before loading, since LoadScene names the scene by this string. The builder
        // adds nothing, so a test starts with no objects but its own.
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
    }
    // The context test at the end uses no fixture and expects to find no manager, so none may be
    // left over from an earlier test.
    void TearDown() override { engine::SceneManager::ResetForTests(); }
    // The configurations are read while the component is created, so a test must write its files
    // before this call. The returned pointer must not be used after TearDown. Tests that call
    // SetConfigs leave the folder empty.
    ApplicationConfigManager* AddManager(const std::string& contentDirectory = "") {
        return engine::GameObject::Create("ApplicationConfigManager")
            ->AddComponent<ApplicationConfigManager>(contentDirectory);
    }
};

}  // namespace

TEST(ApplicationConfig, ReadsEveryFieldFromItsKey) {
    const ApplicationConfig config = ApplicationConfig::FromJson(kFullConfig);
    EXPECT_EQ(config.PackegeID(), "pkg");
    EXPECT_EQ(config.BackendUrl(), "https://backend.example/fn/");
    // The member gives access to both platform blocks, while the accessor of the same settings
    // picks one, as the next check shows.
    EXPECT_EQ(config.assetCrateSettings.iOS.ProjectID(), "p-ios");
    EXPECT_EQ(config.AssetCrateSettings().ProjectID(), "p-and");  // the build's platform: android
    EXPECT_EQ(config.AssetCrateSettings().BucketID(), "b-and");
    EXPECT_EQ(config.AssetCrateSettings().Environment(), "e-and");
    EXPECT_EQ(config.AssetCrateSettings().BucketAccessToken(), "t-and");
    EXPECT_EQ(config.MasterDataSettings().BucketID(), "b-md");
    // StoreUrl() chooses by platform in the same way; the iOS address stays readable as a field.
    EXPECT_EQ(config.StoreSettings().StoreUrl(), "https://store/android");
    EXPECT_EQ(config.StoreSettings().iOSStoreUrl, "https://store/ios");
    EXPECT_EQ(config.AttributionSettings().AppToken(), "app-token");
    EXPECT_EQ(config.AttributionSettings().Events().size(), 2u);
    EXPECT_EQ(config.AttributionSettings().Events().at("Initialize"), "ev1");
    EXPECT_EQ(config.RoomServiceAppID(), "room");
    EXPECT_TRUE(config.EnableRoomServiceCustomAuth());
    EXPECT_EQ(config.RoomServiceUrl(), "http://127.0.0.1:4567");
    EXPECT_EQ(config.contentDeliveryHostSuffix, ".cdn.example");
    EXPECT_EQ(config.contentDeliveryBaseUrl, "http://127.0.0.1:1234");
    EXPECT_EQ(config.FallbackRegion(), "DE");
}

TEST(ApplicationConfig, MissingOrNullKeysKeepTheirDefaults) {
    // Covers a key that is present but null, keys that are absent, and a nested object holding one
    // of its keys. The object's other fields have to keep their defaults.
    const ApplicationConfig config = ApplicationConfig::FromJson(
        R"({"backendUrl": null, "masterDataSettings": {"storageSettings": {"bucketID": "only"}}})");
    EXPECT_EQ(config.BackendUrl(), "");
    EXPECT_EQ(config.MasterDataSettings().BucketID(), "only");
    EXPECT_EQ(config.MasterDataSettings().ProjectID(), "");
    EXPECT_FALSE(config.EnableRoomServiceCustomAuth());
    EXPECT_EQ(config.RoomServiceUrl(), "");
    EXPECT_EQ(config.contentDeliveryHostSuffix, ApplicationConfig::kDefaultContentDeliveryHostSuffix);
    EXPECT_EQ(config.contentDeliveryBaseUrl, "");
    // kFullConfig says DE, so the two tests together tell a region read from the text apart from
    // the default.
    EXPECT_EQ(config.FallbackRegion(), "JP");
    EXPECT_TRUE(config.AttributionSettings().Events().empty());
}

TEST(ApplicationConfig, TextThatIsNotAConfigurationRaisesWithoutQuotingIt) {
    // In turn: text that breaks off, an array, a bare string, and three values of the wrong type,
    // at the top level, nested, and where a boolean belongs.
    for (const char* text :
         {"{\"bucketAccessToken\": \"s3cr3t\"", "[1, 2]", "\"s3cr3t\"", R"({"backendUrl": 5})",
          R"({"assetCrateSettings": {"android": {"bucketAccessToken": 7}}})",
          R"({"enableRoomServiceCustomAuth": "s3cr3t"})"}) {
        try {
            ApplicationConfig::FromJson(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            // Error messages may end up in logs, so they must not repeat any of the input. The
            // marker stands in three of the texts, where a message quoting them would show it.
            EXPECT_EQ(std::string(error.what()).find("s3cr3t"), std::string::npos) << error.what();
        }
    }
}

TEST(ApplicationConfig, TheCommittedConfigurationsLoad) {
    for (std::string_view name :
         {ApplicationConfigManager::kConfigFile, ApplicationConfigManager::kReviewConfigFile}) {
        std::string error;
        // LoadFromFile reports failure through an empty optional and the error text, whereas
        // FromJson throws.
        const auto config = ApplicationConfig::LoadFromFile((kContent / name).string(), &error);
        ASSERT_TRUE(config.has_value()) << error;
        // Requires the values to be present without fixing what they are, so the committed files
        // can be edited without touching this test.
        EXPECT_FALSE(config->MasterDataSettings().BucketID().empty()) << name;
        EXPECT_FALSE(config->AssetCrateSettings().BucketID().empty()) << name;
        EXPECT_FALSE(config->StoreSettings().StoreUrl().empty()) << name;
        EXPECT_EQ(config->AttributionSettings().Events().count("Initialize"), 1u) << name;
    }
    std::string error;
    EXPECT_FALSE(ApplicationConfig::LoadFromFile((kContent / "config/none.json").string(), &error));
    // The error has to name the file, so that a failed load can be traced to its path.
    EXPECT_NE(error.find("none.json"), std::string::npos);
}

TEST_F(WithConfigManager, TheManagerLoadsBothConfigurationsFromTheContentFolderAtCreation) {
    TempFolder content;
    // The two files carry different addresses, so mixing up the built and the review configuration
    // would be noticed.
    content.Write("config/application_config.json", R"({"backendUrl": "https://built/"})");
    content.Write("config/application_config_review.json", R"({"backendUrl": "https://review/"})");
    ApplicationConfigManager* manager = AddManager(content.Path());
    EXPECT_EQ(ApplicationConfigManager::Instance(), manager);
    EXPECT_EQ(manager->ApplicationConfig()->BackendUrl(), "https://built/");
    EXPECT_EQ(manager->ReviewConfig()->BackendUrl(), "https://review/");
}

TEST_F(WithConfigManager, AMissingConfigurationIsOneErrorAndKeepsTheDefaults) {
    TempFolder content;
    content.Write("config/application_config.json", R"({"backendUrl": "https://built/"})");
    testsupport::LogCapture log({"[ApplicationConfigManager] cannot read"});
    ApplicationConfigManager* manager = AddManager(content.Path());
    ASSERT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "application_config_review.json"));
    // The built file was present and readable, yet its address is not used: one missing file keeps
    // the manager from taking over the other.
    EXPECT_EQ(manager->ApplicationConfig()->BackendUrl(), "");
}

TEST_F(WithConfigManager, SetReviewConfigCopiesTheRecordIntoTheReviewConfigurationAndActivatesIt) {
    ApplicationConfig built = ApplicationConfig::FromJson(kFullConfig);
    ApplicationConfig review = ApplicationConfig::FromJson(kFullConfig);
    // These fields now differ from the built configuration, so the checks below can tell whether a
    // value came from the built, the review or the external one.
    review.packegeID = "review-pkg";
    review.storeSettings.androidStoreUrl = "https://review-store/android";
    review.attributionSettings.appToken = "review-app-token";
    review.masterDataSettings.storageSettings.projectID = "review-md-project";
    ApplicationConfigManager* manager = AddManager();
    manager->SetConfigs(built, review);
    // Before SetReviewConfig is called, the built configuration is the active one.
    EXPECT_EQ(ApplicationConfigContext::GetStoreUrl(), "https://store/android");

    // The iOS block holds nothing but a bucketID, which shows whether the copy replaces whole
    // objects or merges them key by key.
    const auto ext = ApplicationConfigManager::ExternalApplicationConfig::FromJson(R"({
      "appVersion": "1.2.0", "backendUrl": "https://ext-backend/", "roomServiceAppID": "ext-room",
      "assetCrateSettings": {"iOS": {"bucketID": "ext-ios"}, "android": {"projectID": "ext-p", "bucketID": "ext-and",
                             "environment": "ext-e", "bucketAccessToken": "ext-t"}},
      "masterDataSettings": {"storageSettings": {"projectID": "ext-md-p", "bucketID": "ext-md", "environment": "ext-md-e",
                             "bucketAccessToken": "ext-md-t"}},
      "enableRoomServiceCustomAuth": false})");
    EXPECT_EQ(ext.appVersion, "1.2.0");
    manager->SetReviewConfig(ext);

    const ApplicationConfig& active = *manager->ApplicationConfig();
    // Both getters must return the same object and not two equal ones, so activating the review
    // configuration means switching to it.
    EXPECT_EQ(manager->ApplicationConfig(), manager->ReviewConfig());
    EXPECT_EQ(active.BackendUrl(), "https://ext-backend/");
    EXPECT_EQ(active.RoomServiceAppID(), "ext-room");
    // The flag was true in both configurations, so a false in the record must be copied like any
    // other value and not be taken for a missing one.
    EXPECT_FALSE(active.EnableRoomServiceCustomAuth());
    EXPECT_EQ(active.assetCrateSettings.iOS.BucketID(), "ext-ios");
    // Merging key by key would have left "p-ios" here from kFullConfig.
    EXPECT_EQ(active.assetCrateSettings.iOS.ProjectID(), "");  // the whole object is copied
    EXPECT_EQ(active.AssetCrateSettings().BucketAccessToken(), "ext-t");
    EXPECT_EQ(active.MasterDataSettings().ProjectID(), "ext-md-p");
    EXPECT_EQ(active.MasterDataSettings().BucketAccessToken(), "ext-md-t");
    // Store, attribution and package settings stay the review configuration's own.
    EXPECT_EQ(ApplicationConfigContext::GetStoreUrl(), "https://review-store/android");
    EXPECT_EQ(active.PackegeID(), "review-pkg");
    EXPECT_EQ(active.AttributionSettings().AppToken(), "review-app-token");
    EXPECT_EQ(active.AttributionSettings().Events().at("Initialize"), "ev1");
}

TEST(ExternalApplicationConfig, MissingKeysKeepDefaultsAndTextThatIsNotARecordRaises) {
    const auto ext =
        ApplicationConfigManager::ExternalApplicationConfig::FromJson(R"({"appVersion": "2.0"})");
    EXPECT_EQ(ext.appVersion, "2.0");
    EXPECT_EQ(ext.backendUrl, "");
    EXPECT_FALSE(ext.enableRoomServiceCustomAuth);
    EXPECT_EQ(ext.masterDataSettings.storageSettings.BucketID(), "");
    // Empty text, invalid JSON, valid JSON that is not an object, and a field of the wrong type
    // must all raise the same exception type.
    for (const char* text : {"", "not json", "null", "[]", R"({"appVersion": 2})"})
        EXPECT_THROW(ApplicationConfigManager::ExternalApplicationConfig::FromJson(text), std::runtime_error)
            << text;
}

TEST_F(WithConfigManager, GoToStoreOpensTheActiveStoreUrl) {
    ApplicationConfig config;
    // The android address is the one that StoreUrl() picks in this build, so setting it alone is
    // enough.
    config.storeSettings.androidStoreUrl = "https://store/page?id=1";
    AddManager()->SetConfigs(config, config);
    {
        RecordingUrlOpener opener;
        // The recording opener is in place until this block ends, after which the desktop opener
        // answers again. It is declared before the scope object and so outlives its own
        // installation.
        Installed<IUrlOpener>::Scope openerInstall{opener};
        ApplicationConfigContext::GoToStore();
        EXPECT_EQ(opener.opened, std::vector<std::string>{"https://store/page?id=1"});
    }
    // The desktop opener logs the URL.
    testsupport::LogCapture log;
    ApplicationConfigContext::GoToStore();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "https://store/page?id=1"));
}

TEST(ApplicationConfigContext, WithoutAManagerThereIsNoStoreUrl) {
    testsupport::LogCapture log;
    EXPECT_EQ(ApplicationConfigContext::GetStoreUrl(), "");
    EXPECT_EQ(ApplicationConfigContext::ActiveConfig(), nullptr);
    // The two ways to ask differ when there is no manager: ActiveConfig returns null for callers
    // that can do without, and RequireActiveConfig throws.
    EXPECT_THROW(ApplicationConfigContext::RequireActiveConfig("test"), std::runtime_error);
    // The version does not depend on a manager either; without one the default constant is
    // returned.
    EXPECT_EQ(ApplicationConfigContext::Version(), ApplicationConfigContext::kDefaultVersion);
}
