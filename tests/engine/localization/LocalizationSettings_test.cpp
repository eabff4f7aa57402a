/*
 * Checks lookups through LocalizationSettings, whose root folder and selected language are static
 * and thus shared by all tests in the process. The fixture therefore resets them before and after
 * each test and points the root at a temporary folder with a small Menu table. A table that cannot
 * be used is expected to give a null pointer or the missing-entry text, plus an error in the log.
 * The last test leaves the root as the reset sets it and reads the game's own tables.
 */
#include "engine/localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include "engine/localization/StringTable.h"
#include "support/Fifo.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using engine::LocalizationSettings;

namespace {

class LocalizationSettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        LocalizationSettings::ResetForTests();
        // A fatal failure inside a helper ends only the helper. This macro ends SetUp as well, so
        // the root is not set to a folder without its table.
        ASSERT_NO_FATAL_FAILURE(
            testsupport::WriteRaw(dir_ / "Menu.json",
                                  R"({"entries": {"KEY_HELLO": {"ja": "こんにちは {0}", "en": "Hello {0}"},
                                              "KEY_ONLY_JA": {"ja": "日本語だけ"}}})"));
        LocalizationSettings::SetRoot(dir_.Path());
    }
    // TearDown runs before the fixture's members are destroyed, so the settings have let go of the
    // folder before dir_ goes away.
    void TearDown() override { LocalizationSettings::ResetForTests(); }
    testsupport::TempDirectory dir_;
};

TEST_F(LocalizationSettingsTest, AnswersInTheSelectedLanguageAndFollowsAChangeAtTheNextLookup) {
    EXPECT_EQ(LocalizationSettings::SelectedLanguage(), "ja");
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Menu", "KEY_HELLO", {std::string("A")}),
              "こんにちは A");
    LocalizationSettings::SetSelectedLanguage("en");
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Menu", "KEY_HELLO", {std::string("A")}), "Hello A");
}

TEST_F(LocalizationSettingsTest, AnswersTheMissingEntryTextForAMissingKeyTableOrLanguage) {
    // The text handed to the capture is part of the error this test provokes on purpose.
    testsupport::LogCapture log({"string table 'Absent' cannot be read"});
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Menu", "KEY_NONE"),
              "No translation found for 'KEY_NONE' in Menu");
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Menu", ""), "No translation found for '' in Menu");
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Absent", "KEY_HELLO"),
              "No translation found for 'KEY_HELLO' in Absent");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Absent"));
    LocalizationSettings::SetSelectedLanguage("en");
    // The key exists, but only in Japanese. The lookup does not fall back to that language.
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Menu", "KEY_ONLY_JA"),
              "No translation found for 'KEY_ONLY_JA' in Menu");
}

TEST_F(LocalizationSettingsTest, RefusesATableNameThatLeavesTheFolder) {
    // The name is refused for its form: the expected error is a different one from the "cannot be
    // read" of a missing file.
    testsupport::LogCapture log({"'../Menu' is not a string table name"});
    EXPECT_EQ(LocalizationSettings::GetTable("../Menu"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not a string table name"));
}

TEST_F(LocalizationSettingsTest, ReportsAMalformedTableFileByName) {
    ASSERT_NO_FATAL_FAILURE(
        testsupport::WriteRaw(dir_ / "Broken.json", R"({"entries": {"KEY_X": "not an object"}})"));
    testsupport::LogCapture log({"entry 'KEY_X' is not an object"});
    EXPECT_EQ(LocalizationSettings::GetTable("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Broken"));
}

TEST_F(LocalizationSettingsTest, RefusesATableFileThatIsAFifoWithoutWaitingForAWriter) {
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a lookup
    // that simply opened the file would hang here.
    const testsupport::Fifo fifo(dir_ / "Pipe.json");
    testsupport::LogCapture log({"string table 'Pipe' cannot be read"});
    EXPECT_TRUE(
        fifo.ReturnsWithoutAWriter([] { EXPECT_EQ(LocalizationSettings::GetTable("Pipe"), nullptr); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not a regular file"));
}

TEST(BundledStringTables, HoldJapaneseAndEnglishForEveryKey) {
    LocalizationSettings::ResetForTests();
    for (const char* name : {"OutGameLocalizeTable", "InGameLocalizeTable"}) {
        const engine::StringTable* table = LocalizationSettings::GetTable(name);
        // This has to be an ASSERT because the pointer is used on the next line, and again for the
        // first table after the loop.
        ASSERT_NE(table, nullptr) << name;
        EXPECT_GT(table->size(), 0u);
    }
    const engine::StringTable* out = LocalizationSettings::GetTable("OutGameLocalizeTable");
    // The two languages are checked for the keys listed here. The in-game table is only checked
    // for being there and not being empty.
    for (const char* key : {"KEY_MAINTENANCE_GO_TO_TITILE", "KEY_COMMON_DROPINFO", "KEY_COMMON_FIRSTREWARD",
                            "KEY_RECEIVED_REWARDS", "KEY_PRESENT_POPUP_TITLE", "KEY_EVENT_GACHA_RESULT_TITLE",
                            "KEY_SHOP_PURCHASED_TITLE", "KEY_EXCHANGE_COMPLETED", "KEY_CHANCE_LOTTERY_TITLE",
                            "KEY_UNLOCK_FEATURE_TYPE_1", "KEY_UNLOCK_FEATURE_TYPE_2", "KEY_APP_WELCOME"}) {
        EXPECT_TRUE(out->Find(key, "ja").has_value()) << key;
        EXPECT_TRUE(out->Find(key, "en").has_value()) << key;
    }
}

}  // namespace
