/*
 * Checks how text keys become displayed text, using two small tables that the fixture writes to a
 * temporary directory. Lookups take two routes: extension functions that are given a raw key, and
 * key objects whose constructor sets Key and whose base class decides the table. Both routes read
 * the language and the table directory from the static LocalizationSettings, so the fixture resets
 * it around each test and sets the directory once the tables are written. The last test runs the
 * generated key catalogue against the same tables.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/localization/LocalizationSettings.h"
#include "outgame/ui/text/GameTextBase.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using engine::LocalizationSettings;

namespace {

// A key object as the generated key classes write them.
class RoomPlayerCountValue : public OutGameTextBase {
  public:
    RoomPlayerCountValue() { Key = "KEY_ROOM_PLAYER_COUNT_VALUE"; }
    // The names must match the placeholders in the table's text: with "3" and "4" the Japanese
    // entry "{current}/{max}人" becomes "3/4人".
    std::string GetLocalizedString(const std::string& current, const std::string& max) const {
        return GameTextBase::GetLocalizedString({{"current", current}, {"max", max}});
    }
    // Gives the name "a" two different values, which the lookup has to refuse with
    // std::invalid_argument instead of choosing one.
    std::string WithRepeatedName() const {
        return GameTextBase::GetLocalizedString({{"a", "1"}, {"a", "2"}});
    }
};

class BattleStart : public InGameTextBase {
  public:
    BattleStart() { Key = "KEY_ONLY_IN_GAME"; }
};

// Sets neither a key nor a table, so a lookup has nothing to search and shows what the base class
// answers by itself.
class PlainBase : public GameTextBase {};

class GameTextTest : public testing::Test {
  protected:
    void SetUp() override {
        LocalizationSettings::ResetForTests();
        ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(dir_ / "OutGameLocalizeTable.json", R"({"entries": {
            "KEY_ROOM_PLAYER_COUNT_VALUE": {"ja": "{current}/{max}人", "en": "{current} of {max}"},
            "KEY_TITLE": {"ja": "タイトル", "en": "Title"},
            "KEY_RATE": {"ja": "確率 {0:F2}%", "en": "Rate {0:F2}%"}}})"));
        // KEY_ONLY_IN_GAME exists in this table alone and KEY_TITLE in the other alone, so a
        // lookup that fell through to the wrong table would find a text and be noticed.
        ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(dir_ / "InGameLocalizeTable.json", R"({"entries": {
            "KEY_ONLY_IN_GAME": {"ja": "開始", "en": "Start"},
            "KEY_PROGRESS": {"ja": "{0} / {1}", "en": "{0} / {1}"}}})"));
        LocalizationSettings::SetRoot(dir_.Path());
    }
    // Runs before the fixture's members are destroyed, so the static settings are reset before
    // dir_ goes.
    void TearDown() override { LocalizationSettings::ResetForTests(); }
    testsupport::TempDirectory dir_;
};

TEST_F(GameTextTest, ExtensionsLookUpEachTableWithAndWithoutArguments) {
    EXPECT_EQ(GameTextStringExtensions::GetOutGameLocalizedString("KEY_TITLE"), "タイトル");
    // F2 writes two decimals, so 0.5 becomes "0.50"; the percent sign is plain text of the entry
    // and the value is not multiplied by 100.
    EXPECT_EQ(GameTextStringExtensions::GetOutGameLocalizedString("KEY_RATE", {0.5}), "確率 0.50%");
    EXPECT_EQ(GameTextStringExtensions::GetInGameLocalizedString("KEY_ONLY_IN_GAME"), "開始");
    EXPECT_EQ(GameTextStringExtensions::GetInGameLocalizedString("KEY_PROGRESS",
                                                                 {std::int64_t{2}, std::int64_t{5}}),
              "2 / 5");
}

TEST_F(GameTextTest, AMissingKeyAnswersTheMissingEntryTextAndNeverReadsTheOtherTable) {
    testsupport::LogCapture log;
    EXPECT_EQ(GameTextStringExtensions::GetOutGameLocalizedString("KEY_ONLY_IN_GAME"),
              "No translation found for 'KEY_ONLY_IN_GAME' in OutGameLocalizeTable");
    EXPECT_EQ(GameTextStringExtensions::GetInGameLocalizedString("KEY_TITLE"),
              "No translation found for 'KEY_TITLE' in InGameLocalizeTable");
    EXPECT_EQ(GameTextStringExtensions::GetOutGameLocalizedString(""),
              "No translation found for '' in OutGameLocalizeTable");
    // An unknown key is answered with a text and is not logged as an error.
    EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
}

TEST_F(GameTextTest, ATextObtainedBeforeALanguageChangeStaysAndTheNextLookupFollows) {
    RoomPlayerCountValue key;
    // The result is held as a std::string of its own, so the later language change cannot reach
    // it. No language has been selected yet, and the Japanese text is the default.
    std::string before = key.GetLocalizedString("3", "4");
    EXPECT_EQ(before, "3/4人");
    LocalizationSettings::SetSelectedLanguage("en");
    EXPECT_EQ(before, "3/4人");
    EXPECT_EQ(key.GetLocalizedString("3", "4"), "3 of 4");
    EXPECT_EQ(GameTextStringExtensions::GetOutGameLocalizedString("KEY_TITLE"), "Title");
}

TEST_F(GameTextTest, KeyObjectsNameTheirTableAndRefuseARepeatedArgumentName) {
    EXPECT_EQ(BattleStart().GetLocalizedString(), "開始");
    EXPECT_THROW(RoomPlayerCountValue().WithRepeatedName(), std::invalid_argument);
    testsupport::LogCapture log;
    PlainBase plain;
    EXPECT_TRUE(plain.Key.empty());
    // The text ends after "in " because this object names no table.
    EXPECT_EQ(plain.GetLocalizedString(), "No translation found for '' in ");
}

}  // namespace

namespace {

// The generated catalogue against the fixture's table: a key's object fills its named arguments from
// the values in the declared order; a plain key is its own name.
TEST_F(GameTextTest, TheGeneratedKeysTakeTheirArgumentsByPositionAndPlainKeysHoldThemselves) {
    // The first value fills {current} and the second {max}; swapping them would give "4/2人".
    EXPECT_EQ(OutGameText::KEY_ROOM_PLAYER_COUNT_VALUE.GetLocalizedString("2", "4"), "2/4人");
    EXPECT_EQ(std::string(OutGameText::KEY_APPLICATION_QUIT_CONFIRM_TITLE),
              "KEY_APPLICATION_QUIT_CONFIRM_TITLE");
    EXPECT_EQ(OutGameText::KEY_ROOM_PLAYER_COUNT_VALUE.Key, "KEY_ROOM_PLAYER_COUNT_VALUE");
}

}  // namespace
