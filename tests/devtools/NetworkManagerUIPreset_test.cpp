/*
 * Checks the debug menu's saved settings, which are kept as one JSON text in the player
 * preferences. StoreChoices fills a screen, saves it and destroys it, so that a test starts from a
 * known text and a fresh screen. The tests compare that text and the reloaded screen with what was
 * saved, or edit the JSON, put it back and look at what loading makes of null, absent, unknown or
 * unusable content. A preset that cannot be used must leave the screen's own choices in place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "DebugMenuFixture.h"
#include "LogCapture.h"
#include "devtools/NetworkManagerUIPreset.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace {

using debugmenutest::DebugMenuTest;
using Row = InGameDebugPlayerSelectDropdown;
using Category = EquipmentCategoryDefs::EquipCategoryEnum;

class DebugPresetTest : public DebugMenuTest {
  protected:
    // The stored preset, written by a screen set up as a developer would.
    std::string StoreChoices() {
        NetworkManagerUI* screen = OpenScreen();
        screen->SetMapSelectValue(10002, 2, 1, 30);
        screen->GetPlayerRow(2)->SetCharacterParams(Row::Character(1, 3, 2, 1, 2, 0.5f, 1.25f, false));
        screen->GetEquipmentSelectorUI()->SetEquipmentParams(2, Category::Boot, 60001, 2, 1, 2);
        screen->GetTreasureSelectorUI()->FillTreasureDatasBySaveData({{1, 1, 3}});
        screen->GetDebugSkillSelectorUI()->SetSkillListBySaveData(
            DebugSkillLists{{{static_cast<SkillDefs::Kind>(1), 2}}, {}, {}, {}}, std::nullopt, std::nullopt);
        screen->GetTapItemSelectorUI()->SetTapItemListByDebugSave({{{3, 1}}, {}, {}, {}});
        screen->comDropdown.Get()->SetValue(2);
        screen->enableSpawnerLineToggle.Get()->SetIsOn(true);
        screen->debugDropDown.Get()->SetValue(4);
        screen->SetRoomNumber(77);
        // Taken from the same screen right before the save, so the struct and the stored text
        // describe the same choices.
        saved = screen->CreateDebugIngameInitialSetting();
        screen->SaveDebugMenuSettings();
        // The old screen has to be gone before a test opens the next one, hence the frame after
        // Destroy.
        engine::Destroy(screen->gameObject());
        Frame();
        return engine::PlayerPrefs::GetString("DebugInGameSaveData");
    }
    // Outlives the screen it was taken from, so the round trip can be compared with it.
    NetworkManagerUI::DebugIngameInitialSetting saved;
};

TEST_F(DebugPresetTest, APresetIsWrittenInItsJsonFormAndReadBackIntoAFreshScreen) {
    const std::string text = StoreChoices();
    // The ordered variant keeps the keys as they stand in the text; plain nlohmann::json would
    // sort them by name and hide their order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    // Order counts as well as content: adding, renaming or moving a key fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"versionString",
                                              "questId",
                                              "areaId",
                                              "waveId",
                                              "startTime",
                                              "characterDataArray",
                                              "equipmentDictionary",
                                              "resonanceEquipmentDictionary",
                                              "treasureList",
                                              "attackSkillList",
                                              "supportSkillList",
                                              "resonanceSkillList",
                                              "tapItemList",
                                              "areaEnemyAdjusterData",
                                              "randomAreaSelectorData",
                                              "comCount",
                                              "enableEnemy",
                                              "enableUnpauseSkillUp",
                                              "enableSpawnerLine",
                                              "enableRealTimeDebugUI",
                                              "debugDropDown",
                                              "multiRoomNumber",
                                              "damageRankingAttackSkillList",
                                              "damageRankingSupportSkillList",
                                              "assists"}));
    EXPECT_EQ(text.find('\n'), std::string::npos);  // compact
    EXPECT_EQ(json["versionString"], "0.0.2");
    EXPECT_EQ(json["areaId"], 2);
    EXPECT_EQ(json["startTime"], 30);
    // Rows count from 1 and the array from 0, so entry 1 is row 2. Comparing the dumped text also
    // fixes the order of the fields.
    EXPECT_EQ(json["characterDataArray"][1].dump(),
              R"({"CharacterId":1,"Level":3,"Evolution":2,"NFTRank":1,"InvincibleType":2,"HpAdjustRate":0.5,)"
              R"("AttackAdjustRate":1.25,"IsParticipantOnMulti":false})");
    // Equipment is keyed by the player number as a string, then by the category's name.
    EXPECT_EQ(json["equipmentDictionary"]["2"]["Boot"].dump(),
              R"({"EquipmentId":60001,"Level":2,"Awakend":1,"Rarity":2})");
    // A map is written as an array of Key/Value pairs, so skill kind 1 at level 2 becomes one pair
    // in the first player's list.
    EXPECT_EQ(json["attackSkillList"][0].dump(), R"([{"Key":1,"Value":2}])");
    EXPECT_EQ(json["tapItemList"][0].dump(), R"([{"Key":3,"Value":1}])");
    EXPECT_TRUE(json["supportSkillList"].is_null());
    EXPECT_TRUE(json["assists"].is_null());  // the assist panel was never opened
    EXPECT_TRUE(json["damageRankingAttackSkillList"].is_null());
    // StoreChoices sets nothing here, yet an object with quest id -1 is written, not a null.
    EXPECT_EQ(json["areaEnemyAdjusterData"]["QuestId"], -1);
    EXPECT_EQ(json["debugDropDown"], 4);
    EXPECT_EQ(json["multiRoomNumber"], 77);
    EXPECT_EQ(json["enableSpawnerLine"], true);

    NetworkManagerUI* screen = OpenScreen();
    screen->LoadDebugMenuSettingSaveData();
    NetworkManagerUI::DebugIngameInitialSetting again = screen->CreateDebugIngameInitialSetting();
    // Applying creates the assist and damage-ranking panels, which hand back the nulls they got.
    EXPECT_EQ(again, saved);
    // Stricter than the comparison above: the second save has to match the first character by
    // character, including key order and number format.
    EXPECT_EQ(SerializeDebugIngameInitialSetting(again), text);
    EXPECT_EQ(photon->GetEditPlayerDeck().GetOneParamByPlayerId(2).BootId, 60001);
}

TEST_F(DebugPresetTest, NullFlagsTurnTheEnemyOnAndTheOthersOff) {
    StoreChoices();
    nlohmann::ordered_json json =
        nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString("DebugInGameSaveData"));
    for (const char* flag : {"enableEnemy", "enableUnpauseSkillUp", "enableSpawnerLine"})
        json[flag] = nullptr;
    // Removed instead of set to null, so an absent key is shown to count like a null one.
    json.erase("enableRealTimeDebugUI");
    engine::PlayerPrefs::SetString("DebugInGameSaveData", json.dump());
    NetworkManagerUI* screen = OpenScreen();
    // The toggles start opposite to the expected result; a load that skipped the flags would
    // otherwise pass unnoticed.
    screen->enableEnemyToggle.Get()->SetIsOn(false);
    for (auto* toggle :
         {&screen->useUnpauseSkillUp, &screen->enableSpawnerLineToggle, &screen->enableRealTimeDebugUI})
        toggle->Get()->SetIsOn(true);
    screen->LoadDebugMenuSettingSaveData();
    EXPECT_TRUE(screen->EnableEnemy());
    EXPECT_FALSE(screen->EnableIseUnpauseSkillUp());
    EXPECT_FALSE(screen->EnableSpawnerDebugLine());
    EXPECT_FALSE(screen->EnableRealTimeDebugUI());
    // The stored start time arrives, so null flags do not cause the rest of the preset to be
    // dropped.
    EXPECT_EQ(screen->GetSelectedWaveStartTime(), 30);
}

TEST_F(DebugPresetTest, AStoredPresetThatCannotBeUsedIsIgnoredWithOneLineNamingWhy) {
    // Plain json sorts the keys, which does not matter here: the text is otherwise a complete
    // preset and differs in its version.
    nlohmann::json other = nlohmann::json::parse(StoreChoices());
    other["versionString"] = "0.0.1";
    struct Case {
        std::string text;
        const char* reason;
    };
    for (const Case& c :
         {Case{"", "empty"}, Case{"{\"questId\": 1", "not JSON"}, Case{"null", "null"},
          Case{"[1]", "another shape"}, Case{R"({"characterDataArray": 5})", "characterDataArray"},
          Case{other.dump(), "version 0.0.1"}}) {
        engine::PlayerPrefs::SetString("DebugInGameSaveData", c.text);
        NetworkManagerUI* screen = OpenScreen();
        // Wave 2 and time 9 differ from the stored wave 1 and time 30, so any part that was
        // applied would show.
        screen->SetMapSelectValue(10002, 1, 2, 9);
        // Starts after the screen is set up, so the count covers the load alone.
        testsupport::LogCapture log;
        screen->LoadDebugMenuSettingSaveData();
        int lines = 0;
        for (const testsupport::LogEntry& entry : log.Entries())
            if (entry.message.find("debug preset is ignored") != std::string::npos) {
                ++lines;
                EXPECT_NE(entry.message.find(c.reason), std::string::npos) << entry.message;
            }
        EXPECT_EQ(lines, 1) << c.text;
        EXPECT_EQ(screen->GetSelectedWaveStartTime(), 9) << c.text;  // nothing applied
        EXPECT_EQ(screen->GetSelectedWaveId(), 2) << c.text;
        // The next case opens its own screen and must not meet this one.
        engine::Destroy(screen->gameObject());
        Frame();
    }
}

TEST_F(DebugPresetTest, ARowEntryWithCharacterIdZeroLeavesItsRowAlone) {
    StoreChoices();
    nlohmann::ordered_json json =
        nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString("DebugInGameSaveData"));
    // Entry 1 belongs to row 2. Its stored level is 3, so the level of 1 found below shows that
    // the whole entry was skipped, not just the character.
    json["characterDataArray"][1]["CharacterId"] = 0;
    // No such quest exists, so the quest dropdown falls back to its first entry while the start
    // time is still taken over.
    json["questId"] = 424242;
    engine::PlayerPrefs::SetString("DebugInGameSaveData", json.dump());
    NetworkManagerUI* screen = OpenScreen();
    screen->LoadDebugMenuSettingSaveData();
    EXPECT_EQ(screen->GetPlayerRow(2)->Level(), 1);
    EXPECT_EQ(screen->questSelectDropDown.Get()->value(), 0);
    EXPECT_EQ(screen->GetSelectedWaveStartTime(), 30);
}

}  // namespace
