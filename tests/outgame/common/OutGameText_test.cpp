/*
 * Checks the generated text keys against the localization tables. The first test looks up a list
 * of keys in Japanese and English, and the second fills key objects with arguments and compares
 * the English text. Both go through the process-wide localization settings, so each starts from a
 * reset, and the second resets again after selecting a language.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/StringTable.h"
#include "outgame/ui/text/OutGameText.gen.h"

namespace {

TEST(OutGameTextTest, EveryKeyTheCommonPopupsNameHasItsTextInBothLanguages) {
    engine::LocalizationSettings::ResetForTests();
    const engine::StringTable* table = engine::LocalizationSettings::GetTable("OutGameLocalizeTable");
    ASSERT_NE(table, nullptr);
    // Most keys here are plain C strings, while the last two are key objects that carry their name
    // in Key. c_str() brings both kinds into one list, and the objects own the characters it
    // points to.
    for (const char* key :
         {OutGameText::KEY_COMMON_INFO, OutGameText::KEY_COMMON_YES, OutGameText::KEY_COMMON_NO,
          OutGameText::KEY_ERROR_TITLE, OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_SOLO1_TEXT,
          OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT,
          OutGameText::KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT,
          OutGameText::KEY_TERMS_OF_SERVICE_URL, OutGameText::KEY_PRIVACY_POLICY_URL,
          OutGameText::KEY_NEWS_URL, OutGameText::KEY_SUPPORT_URL, OutGameText::KEY_SELECTBOX_GET_TITLE,
          OutGameText::KEY_SELECTBOX_GET_DESCRIPTION, OutGameText::KEY_BULK_DOWNLOAD_BODY.Key.c_str(),
          OutGameText::KEY_INITIALIZATION_FAILED_LABEL.Key.c_str()}) {
        EXPECT_TRUE(table->Find(key, "ja").has_value()) << key;
        EXPECT_TRUE(table->Find(key, "en").has_value()) << key;
    }
}

TEST(OutGameTextTest, KeyObjectsFillTheirNamedArguments) {
    engine::LocalizationSettings::ResetForTests();
    // The expected texts below are English, so the language is set before the first lookup.
    engine::LocalizationSettings::SetSelectedLanguage("en");
    EXPECT_NE(OutGameText::KEY_BULK_DOWNLOAD_BODY.GetLocalizedString("1.5 KB").find("Download size: 1.5 KB"),
              std::string::npos);
    EXPECT_NE(OutGameText::KEY_INITIALIZATION_FAILED_LABEL.GetLocalizedString("4").find("(error code: 4)"),
              std::string::npos);
    EXPECT_EQ(OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT.GetLocalizedString("2"),
              "2 resumes left today");
    EXPECT_NE(OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT.GetLocalizedString("1").find("1 resumes"),
              std::string::npos);
    EXPECT_NE(
        OutGameText::KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT.GetLocalizedString("5").find(
            "5 resumes"),
        std::string::npos);
    // Two arguments, by position.
    EXPECT_EQ(OutGameText::KEY_QUEST_STAGE_REMAINING_TIME_HOURS.GetLocalizedString("3", "05"), "3:05 left");
    // The positional "2" must end up as the argument named Time, so the call is compared with the
    // same lookup given that name outright.
    EXPECT_EQ(OutGameText::KEY_QUEST_REMAINING_TIME_DAYS.GetLocalizedString("2"),
              engine::LocalizationSettings::GetLocalizedString(
                  "OutGameLocalizeTable", "KEY_QUEST_REMAINING_TIME_DAYS",
                  {engine::NamedArguments::FromPairs({{"Time", "2"}})}));
    // The expectations above are not fatal, so this runs even when one fails and English does not
    // leak into later tests.
    engine::LocalizationSettings::ResetForTests();
}

}  // namespace
