#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/save/AuthUtil.h"
#include "core/save/LocalCipherSettings.h"
#include "engine/crypto/RsaPublicKey.h"
#include "engine/platform/Resources.h"

namespace {

class ProjectConfigTest : public testing::Test {
  protected:
    void TearDown() override {
        engine::Resources::SetRoot("");
        ProjectDefinition::ProjectConfig.reset();
    }
    static std::string Encipher(const std::string& plain) {
        return Orvex::AuthUtil::Encrypt(plain, Orvex::LocalCipherSettings::Current());
    }
    testsupport::TempDirectory dir_;
};

}  // namespace

TEST_F(ProjectConfigTest, TheBundledResourceDeciphersIntoAUsableConfiguration) {
    ProjectDefinition::LoadProjectConfig();
    ASSERT_NE(ProjectDefinition::ProjectConfig, nullptr);
    const auto& config = *ProjectDefinition::ProjectConfig;
    EXPECT_FALSE(config.GetDeviceIDKey().empty());
    EXPECT_FALSE(config.Password.empty());
    EXPECT_FALSE(config.CheckDestinationJsonURL.empty());
    EXPECT_NO_THROW(engine::crypto::RsaPublicKey::FromPem(config.PublicKeyString));
}

TEST_F(ProjectConfigTest, AFixtureIsReadFieldByField) {
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(
        dir_ / "ProjectConfig.txt", Encipher(R"({"KeyDeviceID":"dev","PublicKeyString":"","Password":"pw",)"
                                             R"("CheckDestinationJsonURL":"http://x/r.json"})")));
    engine::Resources::SetRoot(dir_.Path());
    ProjectDefinition::LoadProjectConfig();
    const auto& config = *ProjectDefinition::ProjectConfig;
    EXPECT_EQ(config.KeyDeviceID, "dev");
    EXPECT_EQ(config.Password, "pw");
    EXPECT_EQ(config.CheckDestinationJsonURL, "http://x/r.json");
    EXPECT_EQ(config.PublicKeyString, "");
}

TEST_F(ProjectConfigTest, ABrokenResourceFailsCleanlyAndKeepsThePreviousConfiguration) {
    struct Case {
        const char* name;
        std::function<std::string()> content;  // empty result: no file at all
    };
    const Case cases[] = {
        {"missing", [] { return std::string(); }},
        {"not Base64", [] { return std::string("%%% not cipher text %%%"); }},
        {"damaged cipher text", [] { return Encipher(R"({"Password":"pw"})").substr(0, 10) + "AAAA"; }},
        {"not JSON", [] { return Encipher("Password=pw"); }},
        {"not an object", [] { return Encipher("[1,2,3]"); }},
        {"a field of the wrong type",
         [] {
             return Encipher(R"({"KeyDeviceID":"d","PublicKeyString":"k","Password":5,)"
                             R"("CheckDestinationJsonURL":"u"})");
         }},
        {"an empty record", [] { return Encipher("{}"); }},
        {"a missing field",
         [] { return Encipher(R"({"KeyDeviceID":"d","Password":"pw","CheckDestinationJsonURL":"u"})"); }},
        {"a null field",
         [] {
             return Encipher(R"({"KeyDeviceID":"d","PublicKeyString":null,"Password":"pw",)"
                             R"("CheckDestinationJsonURL":"u"})");
         }},
    };
    auto previous = std::make_shared<ProjectDefinition::ProjectConfigData>();
    previous->Password = "kept";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDirectory dir;
        const std::string content = c.content();
        if (!content.empty()) testsupport::WriteRaw(dir / "ProjectConfig.txt", content);
        engine::Resources::SetRoot(dir.Path());
        ProjectDefinition::ProjectConfig = previous;
        EXPECT_THROW(ProjectDefinition::LoadProjectConfig(), ProjectConfigException);
        EXPECT_EQ(ProjectDefinition::ProjectConfig, previous);
    }
}

TEST_F(ProjectConfigTest, ResourceNamesCannotLeaveTheRoot) {
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(dir_ / "inside.txt", "in"));
    engine::Resources::SetRoot(dir_.Path() + "/sub");
    for (const char* name : {"../inside", "/etc/hostname", ""})
        EXPECT_FALSE(engine::Resources::LoadText(name)) << name;
    engine::Resources::SetRoot(dir_.Path());
    EXPECT_EQ(engine::Resources::LoadText("inside"), "in");
}
