// The in-game string table through InGameText: every key the HUD names has its text in both
// languages and the two keys with a named argument fill it (a missing key: InGameTextLookup's test).
#include "ingame/hud/InGameText.h"

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "engine/localization/LocalizationSettings.h"
#include "ingame/core/InGameTextLookup.h"

namespace {

using engine::LocalizationSettings;

// Selects a language, looks the HUD's keys up in it and compares the texts that come back. The
// selected language is state shared through LocalizationSettings, so TearDown resets it and no
// test inherits another's choice. Each test therefore has to select its language before its first
// lookup.
class InGameTextTest : public testing::Test {
  protected:
    void TearDown() override { LocalizationSettings::ResetForTests(); }
};

TEST_F(InGameTextTest, EveryKeyHasItsTextInBothLanguages) {
    // The last two entries belong to keys that take an argument. They are objects holding the key
    // as a string, so their Key is passed as a C string to fit the list.
    const char* keys[] = {InGameText::KEY_CONTINUE_TITLE,
                          InGameText::KEY_CONTINUE_DETAIL,
                          InGameText::KEY_BUTTON_YES,
                          InGameText::KEY_BUTTON_NO,
                          InGameText::KEY_MENU_PAUSED,
                          InGameText::KEY_MENU_CLOSE,
                          InGameText::KEY_MENU_RETIRE,
                          InGameText::KEY_MENU_SOUND,
                          InGameText::KEY_MENU_TOTAL_DAMAGE,
                          InGameText::KEY_CONFIRM_CANCEL,
                          InGameText::KEY_CONFIRM_CONFIRM,
                          InGameText::KEY_CONFIRM_DETAIL,
                          InGameText::KEY_SOUND_TITLE,
                          InGameText::KEY_SOUND_DECISION,
                          InGameText::KEY_SKILL_SELECTION,
                          InGameText::KEY_CONTINUE_POPUP_MESSAGE,
                          InGameText::KEY_CONTINUE_POPUP_DECIDE,
                          InGameText::KEY_RESTART_BUTTON,
                          InGameText::KEY_HP_FULL,
                          InGameText::KEY_ITEM_FULL,
                          InGameText::KEY_AUTO,
                          InGameText::KEY_AUTOPLAYING_UNLOCK_CONDITION,
                          InGameText::KEY_AUTO_UNAVAILABLE,
                          InGameText::KEY_CONTINUE_RECOVERY_ITEM.Key.c_str(),
                          InGameText::KEY_POWER_REQUIREMENT.Key.c_str()};
    // The count is fixed, so a key added to or dropped from this list fails here until the number
    // is changed too.
    EXPECT_EQ(std::size(keys), 25u);
    // The capture starts before the first lookup, so it covers all 50 of them: 25 keys in two
    // languages.
    testsupport::LogCapture log;
    for (const char* language : {"ja", "en"}) {
        LocalizationSettings::SetSelectedLanguage(language);
        for (const char* key : keys) {
            const std::string text = InGameTextLookup::Localize(key);
            EXPECT_FALSE(text.empty()) << key;
            // A lookup that merely hands the key back would pass the check for an empty text, so
            // that is ruled out separately. The comparison is by content, because text is a
            // std::string.
            EXPECT_NE(text, key) << language;
        }
    }
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
}

TEST_F(InGameTextTest, TheKeysWithANamedArgumentFillIt) {
    LocalizationSettings::SetSelectedLanguage("en");
    // The argument is a string and goes into the sentence as it stands: "12000" gets no thousands
    // separator.
    EXPECT_EQ(InGameText::KEY_POWER_REQUIREMENT.GetLocalizedString("12000"), "Unlocks at battle power 12000");
    EXPECT_EQ(InGameText::KEY_CONTINUE_RECOVERY_ITEM.GetLocalizedString("3"), "Revive item (3 owned)");
}

}  // namespace
