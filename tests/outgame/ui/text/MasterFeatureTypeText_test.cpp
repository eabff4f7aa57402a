/*
 * Checks the sentence that tells a player how to unlock a feature. The feature's id picks the
 * condition with the same feature_type, whose condition_type picks the sentence and whose
 * condition_value picks the quest named in it.
 */
#include "outgame/ui/text/MasterFeatureTypeText.h"

#include <gtest/gtest.h>

#include "engine/localization/LocalizationSettings.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/QuestTables.h"

using namespace KorvoMasterData;

namespace {

TEST(MasterFeatureTypeText, TheUnlockTextOfTheBundledTableNamesTheConditionQuest) {
    engine::LocalizationSettings::ResetForTests();
    MasterList<MasterQuest> quests(2);
    quests[0].id = 10001, quests[0].name = "草原";
    quests[1].id = 10002, quests[1].name = "Cave";
    MasterList<MasterFeatureOpenCondition> conditions(3);
    conditions[0].feature_type = 1, conditions[0].condition_type = 1, conditions[0].condition_value = 10001;
    conditions[1].feature_type = 2, conditions[1].condition_type = 2, conditions[1].condition_value = 10002;
    // Quest 10001 exists, so the empty text expected for this condition comes from its
    // condition_type of 3 and not from a quest that cannot be found.
    conditions[2].feature_type = 3, conditions[2].condition_type = 3, conditions[2].condition_value = 10001;
    MasterFeatureType feature;
    feature.id = 1;
    EXPECT_EQ(MasterFeatureTypeText::GetUnlockConditionText(feature, conditions, quests),
              "「草原」をクリアすると解放されます");
    engine::LocalizationSettings::SetSelectedLanguage("en");
    feature.id = 2;
    EXPECT_EQ(MasterFeatureTypeText::GetUnlockConditionText(feature, conditions, quests),
              "Play \"Cave\" to unlock");
    feature.id = 3;
    EXPECT_EQ(MasterFeatureTypeText::GetUnlockConditionText(feature, conditions, quests), "");
    // The selected language is static state; without this reset, English would stay selected for
    // later tests.
    engine::LocalizationSettings::ResetForTests();
}

}  // namespace
