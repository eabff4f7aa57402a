// The in-game string table through InGameTextLookup: a text in the selected language, its
// arguments filled, and a key the table lacks shown as the key with one warning.
#include "ingame/core/InGameTextLookup.h"

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "engine/localization/LocalizationSettings.h"

namespace {

using engine::LocalizationSettings;

class InGameTextLookupTest : public testing::Test {
  protected:
    void TearDown() override { LocalizationSettings::ResetForTests(); }
};

TEST_F(InGameTextLookupTest, ATextComesInTheSelectedLanguageWithItsArgumentsFilled) {
    testsupport::LogCapture log;
    LocalizationSettings::SetSelectedLanguage("en");
    EXPECT_EQ(InGameTextLookup::Localize("KEY_WAIT_RESCUE"), "Wait for rescue");
    EXPECT_EQ(InGameTextLookup::Localize("KEY_PLAYER_DOWN", {engine::LocalizeArgument(std::string("Gavro"))}),
              "Gavro is down!");
    LocalizationSettings::SetSelectedLanguage("ja");
    EXPECT_EQ(InGameTextLookup::Localize("KEY_WAIT_RESCUE"), "助けを待とう");
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
}

TEST_F(InGameTextLookupTest, AKeyTheTableLacksShowsAsTheKeyWithOneWarning) {
    testsupport::LogCapture log;
    EXPECT_EQ(InGameTextLookup::Localize("KEY_NOT_IN_THE_TABLE"), "KEY_NOT_IN_THE_TABLE");
    EXPECT_EQ(InGameTextLookup::Localize("KEY_NOT_IN_THE_TABLE"), "KEY_NOT_IN_THE_TABLE");
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("KEY_NOT_IN_THE_TABLE"), std::string::npos);
}

}  // namespace
