/*
 * Checks which title each item popup type gets. One list of type and key pairs drives both tests.
 * The first writes a table whose texts spell out their language and key, so a wrong choice of
 * either shows in the result; the second uses the table that is in place after a reset and checks
 * that each title is found there without warnings or errors.
 */
#include "outgame/ui/text/ProjectDefinitionExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/configuration/ProjectDefinition.h"
#include "engine/localization/LocalizationSettings.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using engine::LocalizationSettings;
using Type = ProjectDefinition::ItemDetailPopupType;

namespace {

struct TitleCase {
    int type;
    const char* key;
};

// Types 8 and -1 lie outside the range 0 to 7 and are expected to fall back to the key that type 2
// also uses.
const std::vector<TitleCase> kTitleCases = {
    {0, "KEY_COMMON_DROPINFO"},     {1, "KEY_COMMON_FIRSTREWARD"},       {2, "KEY_RECEIVED_REWARDS"},
    {3, "KEY_PRESENT_POPUP_TITLE"}, {4, "KEY_EVENT_GACHA_RESULT_TITLE"}, {5, "KEY_SHOP_PURCHASED_TITLE"},
    {6, "KEY_EXCHANGE_COMPLETED"},  {7, "KEY_CHANCE_LOTTERY_TITLE"},     {8, "KEY_RECEIVED_REWARDS"},
    {-1, "KEY_RECEIVED_REWARDS"},
};

class ProjectDefinitionExtensionTest : public testing::Test {
  protected:
    void SetUp() override { LocalizationSettings::ResetForTests(); }
    void TearDown() override { LocalizationSettings::ResetForTests(); }
};

TEST_F(ProjectDefinitionExtensionTest, EachPopupTypeGetsTheTextOfItsTitleKeyAndOthersThatOfReceivedRewards) {
    // A table whose every text names its key, in both languages.
    testsupport::TempDirectory dir;
    std::string entries;
    // Leaves out 8 and -1, whose key is already written for type 2 and would appear twice in the
    // JSON object. A comma goes before each entry except the first.
    for (const TitleCase& c : kTitleCases)
        if (c.type >= 0 && c.type <= 7)
            entries += std::string(entries.empty() ? "" : ",") + "\"" + c.key + "\": {\"ja\": \"ja " + c.key +
                       "\", \"en\": \"en " + c.key + "\"}";
    ASSERT_NO_FATAL_FAILURE(
        testsupport::WriteRaw(dir / "OutGameLocalizeTable.json", "{\"entries\": {" + entries + "}}"));
    LocalizationSettings::SetRoot(dir.Path());

    for (const char* language : {"ja", "en"}) {
        LocalizationSettings::SetSelectedLanguage(language);
        for (const TitleCase& c : kTitleCases) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(c.type));
            // For "ja" and type 0 the expected text is "ja KEY_COMMON_DROPINFO".
            EXPECT_EQ(ProjectDefinitionExtension::GetTitleText(static_cast<Type>(c.type)),
                      std::string(language) + " " + c.key);
        }
    }
}

TEST_F(ProjectDefinitionExtensionTest, TheBundledTableHoldsAJapaneseTitleForEveryPopupType) {
    testsupport::LogCapture log;
    for (const TitleCase& c : kTitleCases) {
        SCOPED_TRACE(c.type);
        const std::string title = ProjectDefinitionExtension::GetTitleText(static_cast<Type>(c.type));
        EXPECT_FALSE(title.empty());
        // A title that is not empty proves little, since a key without an entry also yields a
        // text; hence the comparison with that text.
        EXPECT_NE(title, LocalizationSettings::MissingEntryText("OutGameLocalizeTable", c.key));
    }
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
    EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
}

}  // namespace
