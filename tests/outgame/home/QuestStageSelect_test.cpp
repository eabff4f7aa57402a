// The stage list and the deck selection from their templates on the Outgame scene: the stages
// listed by kind, mode, schedule and daily tries; a cell's status mark, time left and tap by the
// player's stamina; the deck selection's start, wrapping arrows, saved choice and decision, its
// member cells, assist strip and view; the boost text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/extensions/GlyphtextExtension.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "core/utility/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/characters/AssistIcon.h"
#include "outgame/characters/AssistSaveData.h"
#include "outgame/characters/AssistSlotParts.h"
#include "outgame/characters/CharacterEquipmentSlotPanel.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/rewards/RewardItemDetailPopups.h"
#include "outgame/home/DeckSelectCharacterCell.h"
#include "outgame/home/DeckSelectPopup.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/home/QuestDifficultyPopup.h"
#include "outgame/home/QuestRewardIcon.h"
#include "outgame/home/QuestStageSelect.h"
#include "outgame/home/QuestUtility.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/CharacterIcon.h"
#include "outgame/ui/widgets/EmptyEquipmentIcon.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"
#include "stats/SharedCharacterUtility.h"
#include "stats/SharedUtility.h"
#include "stats/StatEngineDeckBattlePower.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::StageData;
using Category = PopupDefinition::PopupCategory;

// Event quests on schedule: 20009 (group 0, three tries a day), 20002 and 20003 (one group of
// levels 1 and 2, 20003 recommending 1200; a third, 20006, has no stage record), 20004 (group 0,
// co-op only); 20005 (group 0) whose only schedule has ended. 20007 (co-op only, a main member of
// 1000 power required) has no schedule.
class QuestStageSelectTest : public OutGameTest {
  protected:
    // Runs the base setup first and stops if it failed fatally, since such a failure returns only
    // from the base function. The common reward popups are not registered here; the tests that tap
    // a chest do that themselves before entering the out game.
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterHomePopups(popups_);
        // The home's entry sequence shows nothing: no news, the service notice dismissed for good.
        PlayerDataManager::Instance()->IsShowedInfomation = true;
        LocalSaveManagerExtension::Set(KorvoLocalSaveKey::ClosureServiceNotice, true);
    }
    // Builds one SQL script run over the sample rows. The group's levels are inserted as 20006,
    // 20003, 20002, the reverse of their order_no 6, 3, 2, so a list that kept the insertion order
    // would fail. A join_type of 3 marks the co-op only quests, and difficult 0 a quest without
    // levels.
    std::string MasterPatch() const override {
        std::string sql =
            "INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, "
            "boost_id, cell_bg, difficult, order_no, quest_type, join_type, cost, daily_try_count, "
            "recommend_force) VALUES "
            "(20009, 1, 'g1', 0, 'Daily', 0, 0, '', 'quest_cell_forest', 0, 5, 3, 1, 5, 3, 0), "
            "(20006, 1, 'g1', 0, 'Cave', 0, 20002, '', 'quest_cell_forest', 2, 6, 3, 1, 5, 0, 0), "
            "(20003, 1, 'g1', 0, 'Cave', 0, 20002, '', 'quest_cell_forest', 2, 3, 3, 1, 5, 0, 1200), "
            "(20002, 1, 'g1', 0, 'Cave', 0, 20002, '', 'quest_cell_forest', 1, 2, 3, 1, 5, 0, 0), "
            "(20004, 1, 'g1', 0, 'Raid', 0, 0, '', 'quest_cell_forest', 0, 1, 3, 3, 5, 0, 0), "
            "(20005, 1, 'g1', 0, 'Gone', 0, 0, '', 'quest_cell_forest', 0, 4, 3, 1, 5, 0, 0);"
            "INSERT INTO master_quest_schedules (id, enable, generation, remaining_dates_flag, del_flg, "
            "quest_id, "
            "start_time, end_time) VALUES ";
        // Each schedule reuses its quest's id and runs, in Unix seconds, from the turn of 2024 to
        // the turn of 2050. Every tuple ends in a comma, so the statement is complete only with
        // the 20005 row appended below, whose window lasts one second and is long over.
        for (int quest : {20009, 20002, 20003, 20004})
            sql += "(" + std::to_string(quest) + ", 1, 'g1', 0, 0, " + std::to_string(quest) +
                   ", 1704034800, 2524575600), ";
        // 10002 (10 stamina) without difficulty levels, so that its tap goes to the deck selection.
        // 20003's first-clear rewards, listed by display_reward_sort; a row not first-clear beside.
        return sql +
               "(20005, 1, 'g1', 0, 0, 20005, 1704034800, 1704034801);"
               "INSERT INTO master_quest_rewards (id, enable, generation, del_flg, quest_id, area, "
               "display_reward, "
               "display_reward_sort, display_reward_num, rate, unit_type, item_id, rarity, min_amount, "
               "max_amount, "
               "is_multi, is_first, pick_up_flag) VALUES "
               "(201, 1, 'g1', 0, 20003, 1, 1, 2, 30, 10000, 1, 150001, 0, 30, 30, 0, 1, 0), "
               "(202, 1, 'g1', 0, 20003, 1, 1, 1, 2, 10000, 2, 400001, 0, 2, 2, 0, 1, 0), "
               "(203, 1, 'g1', 0, 20003, 1, 1, 0, 300, 10000, 2, 130000, 0, 200, 400, 0, 0, 0);"
               "UPDATE master_quests SET difficult = 0 WHERE id = 10002;"
               "INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, "
               "quest_group, "
               "boost_id, cell_bg, difficult, order_no, quest_type, join_type, cost, daily_try_count, "
               "require_force) VALUES "
               "(20007, 1, 'g1', 0, 'Duel', 0, 0, '', 'quest_cell_forest', 0, 7, 3, 3, 5, 0, 1000);";
    }
    // The player's normal and event stages, with the daily plays of 20009.
    static void SetStages(bool forestOpen, int dailyPlays) {
        // Builds a whole new stage list and hands it to the player cache, so a test can call this
        // again halfway to change what is open or played. 20006 gets no record on purpose, while
        // 20005 has one, so that its ended schedule is what keeps it off the list.
        auto stages = std::make_shared<KorvoFunctionApp::UserStageList>();
        KorvoFunctionApp::StageLists normal;
        normal.stageType = static_cast<int>(KorvoFunctionApp::StageType::Normal);
        // 10003 stands before 10002 here, the opposite of their order_no, so the listing tests
        // notice when the cells follow the record's order. 90001 is open too and is left out only
        // for want of a schedule.
        normal.stages = std::vector<StageData>{
            {10003, 0, 0, true, false}, {10002, 1, 1, forestOpen, false}, {90001, 0, 0, true, false}};
        KorvoFunctionApp::StageLists tutorial;
        tutorial.stageType = static_cast<int>(KorvoFunctionApp::StageType::Tutorial);
        tutorial.stages = std::vector<StageData>{{10001, 1, 1, true, false}};
        KorvoFunctionApp::StageLists events;
        events.stageType = static_cast<int>(KorvoFunctionApp::StageType::Event);
        // 20003 is played and cleared once, 20002 played once and not cleared, 20004 and 20005
        // never played. The status marks and the clear state of the groups in the tests below
        // follow from these counts.
        events.stages = std::vector<StageData>{{20009, 2, 1, true, false},
                                               {20003, 1, 1, true, false},
                                               {20002, 1, 0, true, false},
                                               {20004, 0, 0, true, false},
                                               {20005, 0, 0, true, false}};
        // The order of the three lists matters: the level cell test picks the event list by its
        // index 2 when it changes the record of 20003.
        stages->stageInfo = std::vector<KorvoFunctionApp::StageLists>{normal, tutorial, events};
        // The limit record holds the quest, its three tries a day and the plays used today. With 2
        // plays one try is left, and with 3 the quest drops off the list.
        stages->playLimitInfos = std::vector<KorvoFunctionApp::PlayLimitInfo>{{20009, 3, dailyPlays, false}};
        PlayerDataManager::Instance()->SetupQuestData(stages);
    }
    // One deck list: deck 1 with character 1, deck 2 empty, deck 3 with character 2 (900 each, level 1).
    static void SetDecks() {
        // The member list is an optional, and emplace makes it present but empty. Deck 2 therefore
        // has a list without members, and loops over the decks may dereference deckChara but must
        // check for empty before taking the front member.
        std::vector<KorvoFunctionApp::ResDeckData> decks(3);
        for (int i = 0; i < 3; ++i) {
            decks[i].deckNumber = i + 1;
            decks[i].deckChara.emplace();
        }
        // The pairs are deck index and character id, so index 0 is deck number 1 and index 2 is
        // deck number 3. The power of 900 is written both to the member and to the deck's total,
        // since some requirements look at the main member and others at the whole deck.
        for (const auto& [deck, character] : {std::pair{0, 1}, std::pair{2, 2}}) {
            KorvoFunctionApp::ResDeckCharacterData member;
            member.position = 1;
            member.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
            member.characterData->characterId = character;
            member.characterData->level = 1;
            member.combatPower = 900;
            decks[deck].deckChara->push_back(member);
            decks[deck].totalPower = 900;
        }
        PlayerDataManager::Instance()->DeckList = decks;
    }
    // Gives null when the active menu is not the stage screen, so a test should have switched to
    // it first. The pointer is fetched again after each switch instead of being kept.
    QuestStageSelectController* Screen() const {
        return dynamic_cast<QuestStageSelectController*>(manager_->activeMenuController());
    }
    // Keeps the order of the cells, so comparing the result checks the sorting as well as the
    // selection. Each cell must have its master row, which is dereferenced without a check.
    static std::vector<int> Ids(const std::vector<QuestStageSelectCellData>& cells) {
        std::vector<int> ids;
        for (const QuestStageSelectCellData& cell : cells)
            ids.push_back(cell.masterQuest->id);
        return ids;
    }
    // Opens the popup and runs frames until the task is complete and the opening animation has
    // ended. It returns a value, where gtest's fatal assertions cannot be used, so failures are
    // recorded with EXPECT and reported as null; callers assert on the pointer before using it.
    // The result is read only from a completed task.
    DeckSelectPopup* OpenDeckSelect(std::shared_ptr<DeckSelectPopup::DeckSelectPopupParam> param) {
        engine::Task<PopupControllerBase*> open =
            PopupManager::Instance()->OpenPopupAsync(Category::DeckSelectPopup, param);
        EXPECT_TRUE(FramesUntil([&] { return open.IsCompleted(); }));
        auto* popup = open.IsCompleted() ? dynamic_cast<DeckSelectPopup*>(open.GetResult()) : nullptr;
        EXPECT_NE(popup, nullptr);
        FramesUntil([&] { return popup && popup->IsInAnimationEnd(); });
        return popup;
    }
    using M = OutGameManagerDefs::MenuCategory;

    // Declared before the scope that installs it: members are built in order and destroyed in
    // reverse, so the engine exists before it is installed and outlives the installation. The two
    // lines must not be swapped.
    StatEngineDeckBattlePower statEngine_;
    Installed<const IDeckBattlePower>::Scope install_{statEngine_};
};

// The element an element icon shows: 1 fire, 2 water, 3 wood, 0 none.
int ShownElement(const AttributeIcon& icon) {
    if (icon.attributeIconFire->activeSelf()) return 1;
    if (icon.attributeIconWater->activeSelf()) return 2;
    return icon.attributeIconTree->activeSelf() ? 3 : 0;
}

}  // namespace

// Calls BuildCells directly on the live screen under three conditions: a solo screen with two of
// three tries used, the same screen after the stage records changed, and the co-op screen. The
// same cache and master rows serve all of them, so a difference comes from the records or the
// mode.
TEST_F(QuestStageSelectTest, TheListsHoldTheOpenScheduledStagesOfTheScreensModeByTheirOrder) {
    SetDecks();
    SetStages(true, 2);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(false, false)));
    ASSERT_NE(Screen(), nullptr);
    // 90001 has no schedule; 10001 is a tutorial stage; 10002 comes first by order_no.
    EXPECT_EQ(Ids(Screen()->BuildCells(false)), (std::vector<int>{10002, 10003}));
    // Group 0 first (20004 is co-op only, 20005 out of schedule), then the group by its first
    // level; two of three tries played leave 20009 listed.
    std::vector<QuestStageSelectCellData> events = Screen()->BuildCells(true);
    // 20009 has order_no 5 and 20002 has 2, yet 20009 comes first because group 0 precedes the
    // grouped quests. 20003 does not appear by itself: its group is represented by one cell, the
    // one with the lower level.
    EXPECT_EQ(Ids(events), (std::vector<int>{20009, 20002}));
    EXPECT_FALSE(events[1].isClear) << "20002 is not cleared";
    EXPECT_FALSE(events[0].isClear) << "cleared only with every quest of group 0 (20004 and 20005 are not)";

    // The screen is not switched here, so BuildCells must read the cache anew at each call:
    // closing 10002 and using the third try show up at once.
    SetStages(false, 3);
    EXPECT_EQ(Ids(Screen()->BuildCells(false)), (std::vector<int>{10003})) << "10002 closed";
    EXPECT_EQ(Ids(Screen()->BuildCells(true)), (std::vector<int>{20002})) << "the tries are used";
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(false, true), false, false));
    // 20002 is open to both modes and stays, and the co-op only 20004 joins in front of it as a
    // quest of group 0. 20009 is still missing because its three tries remain used from the step
    // before.
    EXPECT_EQ(Ids(Screen()->BuildCells(true)), (std::vector<int>{20004, 20002})) << "the multi screen";
}

// 10002 costs 10, so the two rows sit on either side of the limit: 10 pays exactly and opens the
// deck selection, 9 is one short and opens the recovery. The tap reaches the deck selection
// directly because the patch removed the quest's difficulty levels.
TEST_F(QuestStageSelectTest, ACellOpensTheDeckSelectionWhenTheStaminaPaysTheCostElseTheRecovery) {
    SetDecks();
    SetStages(true, 0);
    const struct {
        int ap;
        Category opened;
    } cases[] = {{10, Category::DeckSelectPopup}, {9, Category::ApRecoveryPopup}};
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ap);
        SetPlayer(1, 0, c.ap, 60, 1000, 50);
        // The stage screen is entered again for each stamina value, after the player was changed,
        // and the grid and cell are looked up afresh from the new screen.
        ASSERT_NO_FATAL_FAILURE(
            Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(false, false), false, false));
        QuestStageSelectGridView* grid = Screen()->questStageSelectGridView.Get();
        ASSERT_NE(grid, nullptr);
        QuestStageSelectCellBase* forest = grid->GetCellByQuestId(10002);
        ASSERT_NE(forest, nullptr);
        forest->OnClick();
        // The popup opens over several frames. It is looked up by category with the common base
        // type, so one check serves both popups.
        EXPECT_TRUE(FramesUntil([&] {
            return PopupManager::Instance()->GetOpenningPopup<PopupControllerBase>(c.opened) != nullptr;
        }));
        PopupManager::Instance()->ForceClosePopupAll();
        // Waiting for the count to reach zero keeps a popup of this round from being found by the
        // next round's lookup, or from lying over its screen.
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    }
}

// Follows one popup from a saved index out of range through the arrows to the decision, then opens
// it again with nothing to choose. Both openings share the decided list, so the second part can
// show that no further callback came.
TEST_F(QuestStageSelectTest, TheDeckSelectionWrapsItsArrowsAndSavesTheDecidedDeck) {
    SetDecks();
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const KorvoMasterData::MasterQuest* forest =
        KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), 10002);
    ASSERT_NE(forest, nullptr);
    // A saved choice beyond the list starts on the first deck.
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, 7);
    std::vector<int> decided;
    // The callback records deck numbers, which start at 1, while SelectedIndex and the saved
    // choice are indexes from 0. Deciding on the third deck therefore gives 3 in the list and 2 in
    // the save.
    DeckSelectPopup* popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
        true, forest, StageData{10002, 0, 0, true, false}, false,
        [&](const KorvoFunctionApp::ResDeckData& deck) { decided.push_back(deck.deckNumber); }, nullptr));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedIndex(), 0);
    EXPECT_TRUE(popup->leftArrowButton->gameObject()->activeSelf()) << "two decks to step through";
    EXPECT_TRUE(popup->rightArrowButton->gameObject()->activeSelf());
    // Recommended 1200: the deck's 900 is red.
    EXPECT_NE(popup->powerText->text().find("900"), std::string::npos);
    // The number is found inside the text but is not the whole text: the rest is the colour markup
    // around it. The same pair of checks would fail for an uncoloured 900.
    EXPECT_NE(popup->powerText->text(), "900");
    popup->OnClickArrow(-1);
    EXPECT_EQ(popup->SelectedIndex(), 2) << "wraps to the last deck, the empty deck 2 skipped";
    // From index 2 the first step wraps to 0, and the second passes over the empty index 1 and
    // lands on 2 again. Two steps thus go once round the two selectable decks.
    popup->OnClickArrow(1);
    popup->OnClickArrow(1);
    EXPECT_EQ(popup->SelectedIndex(), 2);
    popup->OnClickDecide();
    EXPECT_EQ(decided, std::vector<int>{3});
    EXPECT_EQ(LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, -1), 2);

    // No deck with a main member: nothing shows and the decision does nothing.
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    // A single default record has no member list at all, unlike deck 2 of SetDecks, whose list is
    // present but empty. The popup must cope with both.
    PlayerDataManager::Instance()->DeckList = std::vector<KorvoFunctionApp::ResDeckData>(1);
    popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
        true, forest, StageData{}, false,
        [&](const KorvoFunctionApp::ResDeckData& deck) { decided.push_back(deck.deckNumber); }, nullptr));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->HasSelectableDeck());
    EXPECT_FALSE(popup->leftArrowButton->gameObject()->activeSelf()) << "no deck to step to";
    EXPECT_FALSE(popup->rightArrowButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->decideButton->IsButtonEnabled());
    EXPECT_EQ(popup->deckNameText->text(), "");
    // Calls the handler directly, past the disabled button, so the handler's own guard is what is
    // tested: the list still holds the one decision made before.
    popup->OnClickDecide();
    EXPECT_EQ(decided.size(), 1u);
}

// The AP line: 10002 costs 10 and allows double AP; doubled only while the stored toggle is on
// and the VIP pass (double AP in its row) is in force.
TEST_F(QuestStageSelectTest, TheDeckSelectionDoublesTheCostOnlyWithTheToggleAndAPassInForce) {
    SetDecks();
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const KorvoMasterData::MasterQuest* forest =
        KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), 10002);
    ASSERT_NE(forest, nullptr);
    // Checked first because the rows below mean nothing for a quest that does not allow double AP:
    // each would then show the plain 10.
    ASSERT_NE(forest->double_ap_reward, 0);
    const std::int64_t now = TimeUtility::GetUnixTimeNow();
    // The cost is 20 in the first row alone. Each other row takes away one condition: no expiry
    // stored, an expiry one minute in the past, or the toggle off beside a pass with thirty days
    // left.
    const struct {
        const char* name;
        bool toggleOn;
        std::optional<std::int64_t> vipExpiry;
        std::string ap;
    } cases[] = {
        {"toggle on, pass in force", true, now + 86400 * 30, "20"},
        {"toggle on, no pass", true, std::nullopt, "10"},
        {"toggle on, pass expired", true, now - 60, "10"},
        {"toggle off, pass in force", false, now + 86400 * 30, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The toggle and the pass are written before the popup opens, because the opening reads
        // them. The purchase record is made new for each row, so nothing of the previous pass
        // remains.
        LocalSaveManagerExtension::Set<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, c.toggleOn);
        PlayerDataManager::Instance()->PlayerData->purchaseData =
            std::make_shared<KorvoFunctionApp::PurchaseData>();
        PlayerDataManager::Instance()->PlayerData->purchaseData->timestampToBuyMonthlyVipPassExpire =
            c.vipExpiry;
        DeckSelectPopup* popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, forest, StageData{10002, 0, 0, true, false}, false, nullptr, nullptr));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->apText->text(), c.ap);
        PopupManager::Instance()->ForceClosePopupAll();
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    }
}

// The stamina before and after the run, both red when it does not pay the cost (10002: 10, 20
// with double AP; 800 deck power required; 20007: 5, a main member of 1000 required). The decision
// is enabled exactly when the stamina pays and the deck is strong enough; tapped while disabled it
// names what is short.
TEST_F(QuestStageSelectTest, TheDeckSelectionDecidesOnlyWhenTheStaminaPaysAndTheDeckIsStrongEnough) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const std::int64_t now = TimeUtility::GetUnixTimeNow();
    const auto red = [](const std::string& text) {
        return StringExtensions::AppendColor(text, engine::Color(1, 0, 0, 1));
    };
    // The stamina after the run is the stamina less the cost, not below zero: 60 - 10 = 50 and 60
    // - 5 = 55, while 9 - 10 and 19 - 20 both show 0. Each disabled row falls short in one respect
    // only, so the expected message cannot be confused with another.
    const struct {
        const char* what;
        int quest;
        int ap;
        int power;
        bool doubleAp;
        std::string before;
        std::string after;
        const char* toast;  // null: the decision is enabled
    } cases[] = {
        {"stamina equal to the cost", 10002, 10, 900, false, "10", "0", nullptr},
        {"one short", 10002, 9, 900, false, red("9"), red("0"), "KEY_COMMON_NO_AP"},
        {"double AP, equal to the doubled cost", 10002, 20, 900, true, "20", "0", nullptr},
        {"double AP, one short", 10002, 19, 900, true, red("19"), red("0"), "KEY_COMMON_NO_AP"},
        {"the deck below the required power", 10002, 60, 700, false, "60", "50",
         "KEY_COMMON_POTENTIAL_NOT_ENOUGH"},
        {"the main member below a co-op quest's", 20007, 60, 900, false, "60", "55",
         "KEY_COMMON_MAIN_POTENTIAL_NOT_ENOUGH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDecks();
        // SetDecks restored the 900 for each row, and this loop then gives the deck's total and
        // its first member the same power, so the deck rule of 10002 and the main member rule of
        // 20007 both see it. The emptiness check is needed for deck 2, where front would be
        // undefined.
        for (KorvoFunctionApp::ResDeckData& deck : *PlayerDataManager::Instance()->DeckList)
            if (!deck.deckChara->empty()) {
                deck.totalPower = c.power;
                deck.deckChara->front().combatPower = c.power;
            }
        SetPlayer(1, 0, c.ap, 60, 1000, 50);
        LocalSaveManagerExtension::Set<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, c.doubleAp);
        PlayerDataManager::Instance()->PlayerData->purchaseData =
            std::make_shared<KorvoFunctionApp::PurchaseData>();
        // The pass is in force in every row, so whether the cost is doubled depends on the stored
        // toggle alone.
        PlayerDataManager::Instance()->PlayerData->purchaseData->timestampToBuyMonthlyVipPassExpire =
            now + 86400 * 30;
        const KorvoMasterData::MasterQuest* quest =
            KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), c.quest);
        ASSERT_NE(quest, nullptr);
        // The fourth argument is true for 20007 to open the popup for co-op play, where the main
        // member's power is judged. The quest is passed in directly, so its missing schedule does
        // not matter.
        DeckSelectPopup* popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, quest, StageData{c.quest, 0, 0, true, false}, c.quest == 20007, nullptr, nullptr));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->apBeforeText->text(), c.before);
        EXPECT_EQ(popup->apAfterText->text(), c.after);
        EXPECT_EQ(popup->decideButton->IsButtonEnabled(), c.toast == nullptr);
        if (c.toast) {
            // While the decision is disabled a separate button takes its taps, and it is this
            // one's callback that names the shortage.
            KorvoButton* disabledTap = popup->decideButton->DisabledClickButton();
            ASSERT_NE(disabledTap, nullptr);
            // The capture starts after the popup is open, so a message found in it comes from the
            // tap and not from the opening.
            testsupport::LogCapture log;
            disabledTap->CustomOnClickCallBack();
            EXPECT_TRUE(log.Contains(engine::LogType::Log,
                                     GameTextStringExtensions::GetOutGameLocalizedString(c.toast)));
        }
        PopupManager::Instance()->ForceClosePopupAll();
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    }
}

// The requirement line of 10002 (1200 recommended, 800 required, 1500 for automatic play): red
// above the deck's power; the automatic play's part only once the quest is cleared, red above the
// deck's power, its separator red when both are. 10003 needs no power: the line stays empty.
TEST_F(QuestStageSelectTest, TheRequirementLineNamesTheRecommendedAndTheAutomaticPlaysPowerRedAboveTheDecks) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const auto red = [](const std::string& text) {
        return StringExtensions::AppendColor(text, engine::Color(1, 0, 0, 1));
    };
    // The expected strings are put together from the same localised texts the player sees, with
    // 1200 and 1500 written out, so a changed translation does not break the test but a changed
    // sample row does.
    const std::string recommended =
        GameTextStringExtensions::GetOutGameLocalizedString("KEY_RECOMMEND_DECK_POTENTIAL") + " 1200";
    const std::string automatic = GameTextStringExtensions::GetOutGameLocalizedString(
        "KEY_AUTO_BATTLE_REQIRED_FORCE", {engine::NamedArguments::FromPairs({{"AutoBp", "1500"}})});
    // The middle case separates the colours: 1300 covers the recommended 1200 but not the 1500 for
    // automatic play, so only the second part is red and the separator stays plain. At 900 both
    // parts and the separator are red, each in markup of its own.
    const struct {
        const char* what;
        int quest;
        int power;
        int clears;
        std::string line;
    } cases[] = {
        {"below both, never cleared", 10002, 900, 0, red(recommended)},
        {"below both, cleared", 10002, 900, 1, red(recommended) + red("  :  ") + red(automatic)},
        {"above the recommendation, below automatic play", 10002, 1300, 1,
         recommended + "  :  " + red(automatic)},
        {"above both", 10002, 1600, 1, recommended + "  :  " + automatic},
        {"no power needed", 10003, 900, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDecks();
        // Only the deck's total is changed and the members keep their 900. A line judged by the
        // main member would still be red at 1300 and 1600, so these rows also show that the total
        // decides.
        for (KorvoFunctionApp::ResDeckData& deck : *PlayerDataManager::Instance()->DeckList)
            deck.totalPower = c.power;
        const KorvoMasterData::MasterQuest* quest =
            KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), c.quest);
        ASSERT_NE(quest, nullptr);
        // The clears count is used for the plays as well, so a quest is either untouched or played
        // once and cleared. No clears means the automatic play's part is left out.
        DeckSelectPopup* popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, quest, StageData{c.quest, c.clears, c.clears, true, false}, false, nullptr, nullptr));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->showBpText->text(), c.line);
        PopupManager::Instance()->ForceClosePopupAll();
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    }
}

// The double-AP toggle of 10002 (double_ap_reward 1): on from the stored choice with the pass, and
// switched it stores the choice and doubles or halves the cost; without the pass it opens off,
// stores off and goes off again when switched on. 10003 offers no double AP.
TEST_F(QuestStageSelectTest, TheDoubleApToggleStoresTheChoiceAndStaysOffWithoutThePass) {
    // One player with 60 stamina goes through three openings in a row: with the pass, without it,
    // and on a quest without double AP. The stored choice carries over from one opening to the
    // next and is part of what is tested.
    SetDecks();
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    SetPlayer(1, 0, 60, 60, 1000, 50);
    const auto quest = [](int id) {
        return KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), id);
    };
    const auto stored = [] {
        return LocalSaveManagerExtension::Get<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, false);
    };
    // Replaces the purchase record with a fresh one holding just this expiry; an empty optional
    // stands for having no pass.
    const auto setPass = [](std::optional<std::int64_t> expiry) {
        PlayerDataManager::Instance()->PlayerData->purchaseData =
            std::make_shared<KorvoFunctionApp::PurchaseData>();
        PlayerDataManager::Instance()->PlayerData->purchaseData->timestampToBuyMonthlyVipPassExpire = expiry;
    };
    const auto open = [&](int id) {
        return OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, quest(id), StageData{id, 0, 0, true, false}, false, nullptr, nullptr));
    };
    // Returns whether the popups were gone in time, so the callers can assert it before opening
    // the next one.
    const auto closeAll = [this] {
        PopupManager::Instance()->ForceClosePopupAll();
        return FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; });
    };

    setPass(TimeUtility::GetUnixTimeNow() + 86400 * 30);
    LocalSaveManagerExtension::Set<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, true);
    DeckSelectPopup* popup = open(10002);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->apGroup->activeSelf());
    EXPECT_EQ(popup->doubleApToggelText->text(), GameTextStringExtensions::GetOutGameLocalizedString(
                                                     "KEY_MONTHLYPASS_APDOUBLE_TOGGLE_TEXT",
                                                     {engine::NamedArguments::FromPairs({{"times", "2"}})}));
    EXPECT_TRUE(popup->doubleApToggelButton->isOn());
    EXPECT_EQ(popup->apText->text(), "20");
    // The stamina left follows the toggle at once, without opening the popup again: 60 - 20 = 40
    // while on, and 60 - 10 = 50 after switching off below.
    EXPECT_EQ(popup->apAfterText->text(), "40");
    popup->doubleApToggelButton->SetIsOn(false);
    EXPECT_FALSE(stored());
    EXPECT_EQ(popup->apText->text(), "10");
    EXPECT_EQ(popup->apAfterText->text(), "50");
    popup->doubleApToggelButton->SetIsOn(true);
    EXPECT_TRUE(stored());
    EXPECT_EQ(popup->apText->text(), "20");
    ASSERT_TRUE(closeAll());

    // The choice stored at this point is on, left by the last switch above. The popup must
    // therefore not just show the toggle off but also overwrite the stored value, which the check
    // after the opening reads.
    setPass(std::nullopt);
    popup = open(10002);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->doubleApToggelButton->isOn()) << "no pass";
    EXPECT_FALSE(stored());
    // Switching on without a pass is undone within the same call: the toggle is off again when it
    // returns, nothing is stored and the cost stays 10.
    popup->doubleApToggelButton->SetIsOn(true);
    EXPECT_FALSE(popup->doubleApToggelButton->isOn());
    EXPECT_FALSE(stored());
    EXPECT_EQ(popup->apText->text(), "10");
    ASSERT_TRUE(closeAll());

    popup = open(10003);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->apGroup->activeSelf()) << "no double AP on 10003";
    ASSERT_TRUE(closeAll());
}

// The quests are built in memory with just an id and a boost list, and GetBoostText is called on
// them directly, so no screen is entered.
TEST_F(QuestStageSelectTest, TheBoostTextIsTheFirstListedBoostOfTheTableAndABadPieceIsSkippedWithAWarning) {
    const struct {
        std::string boostId;
        std::string text;
        bool warned;
    } cases[] = {{"3,1", "EXP x2", false}, {"", "", false}, {"7", "", false}, {"x,3", "Coins x2", true}};
    // For 3,1 the text is that of boost 1, so the order of the boost table decides and not the
    // order in the quest. An id without a row, like 7, gives an empty text without a warning,
    // while x is skipped with one and the 3 after it still counts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boostId);
        KorvoMasterData::MasterQuest quest;
        quest.id = 1;
        quest.boost_id = c.boostId;
        testsupport::LogCapture log;
        EXPECT_EQ(QuestUtility::GetBoostText(quest), c.text);
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "is not a decimal id"), c.warned);
    }
}

// The status mark: NEW for a quest never played, even one marked cleared; else CLEAR when cleared.
TEST_F(QuestStageSelectTest, ACellMarksANeverPlayedQuestNewOverClearAndAPlayedOneClearWhenCleared) {
    SetDecks();
    SetStages(true, 0);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(false, false)));
    auto* cell =
        dynamic_cast<QuestStageSelectCell*>(Screen()->questStageSelectGridView->GetCellByQuestId(10002));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->Data().has_value());
    // The rows cover the four combinations of played and cleared. The first is the telling one: no
    // plays but marked cleared must show NEW alone, so the two marks are never on together.
    const struct {
        int playCount;
        bool isClear;
        bool isNew;
        bool cleared;
    } cases[] = {
        {0, true, true, false}, {0, false, true, false}, {2, true, false, true}, {2, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "plays " << c.playCount << ", cleared " << c.isClear);
        // Works on a copy of the cell's data and feeds it back through UpdateContent, which
        // redraws the same cell. The marks must therefore be switched off as well as on from row
        // to row.
        QuestStageSelectCellData data = *cell->Data();
        data.questData.playCount = c.playCount;
        data.questData.clearCount = c.isClear ? 1 : 0;
        data.isClear = c.isClear;
        cell->UpdateContent(data);
        EXPECT_EQ(cell->newObject->activeSelf(), c.isNew);
        EXPECT_EQ(cell->clearObject->activeSelf(), c.cleared);
    }
}

// The time left of a schedule: whole days from one day on, else hours and minutes in two digits,
// "--" once over; shown only for a schedule row with remaining_dates_flag. Half a minute of slack
// on each span keeps the count from turning while the test runs.
TEST_F(QuestStageSelectTest, ACellShowsTheTimeLeftOfItsScheduleInDaysOrHoursAndMinutes) {
    const auto text = [](const char* key, std::vector<std::pair<std::string, std::string>> values) {
        return GameTextStringExtensions::GetOutGameLocalizedString(
            key, {engine::NamedArguments::FromPairs(values)});
    };
    const char* hours = "KEY_QUEST_STAGE_REMAINING_TIME_HOURS";
    const char* days = "KEY_QUEST_STAGE_REMAINING_TIME_DAYS";
    // Amounts are cut, not rounded: 25 hours give 1 day, and half a minute short of 3 days gives
    // 2. Just under one day changes to 23 hours 59 minutes, 9 hours 5 minutes is padded to 09 and
    // 05, and a time already past gives dashes in both places.
    const struct {
        std::int64_t left;
        std::string shown;
    } cases[] = {
        {25 * 3600 + 30, text(days, {{"Days", "1"}})},
        {3 * 86400 - 30, text(days, {{"Days", "2"}})},
        {86400 - 30, text(hours, {{"Hours", "23"}, {"Minutes", "59"}})},
        {59 * 60 + 30, text(hours, {{"Hours", "00"}, {"Minutes", "59"}})},
        {9 * 3600 + 5 * 60 + 30, text(hours, {{"Hours", "09"}, {"Minutes", "05"}})},
        {-60, text(hours, {{"Hours", "--"}, {"Minutes", "--"}})},
    };
    // The function takes the end of the schedule as an absolute time and needs no cell, so the
    // spans are checked before any screen is entered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(QuestStageSelectCell::GetRemainingTimeString(TimeUtility::GetUnixTimeNow() + c.left),
                  c.shown);
    }

    SetDecks();
    SetStages(true, 0);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(false, false)));
    auto* cell =
        dynamic_cast<QuestStageSelectCell*>(Screen()->questStageSelectGridView->GetCellByQuestId(10002));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->Data().has_value() && cell->Data()->masterQuestSchedule);
    EXPECT_FALSE(cell->remainingTime->activeSelf()) << "10002's schedule row does not show it";
    // The schedule row is copied so that its flag and end can be changed without touching the
    // master data. The cell's data holds a pointer to it, so the copy has to stay alive while the
    // cell uses it.
    KorvoMasterData::MasterQuestSchedule shown = *cell->Data()->masterQuestSchedule;
    shown.remaining_dates_flag = 1;
    // Two hours and thirty seconds from now are shown as 02 and 00; the extra seconds keep the
    // text from falling to 01 and 59 before it is read.
    shown.end_time = TimeUtility::GetUnixTimeNow() + 2 * 3600 + 30;
    QuestStageSelectCellData data = *cell->Data();
    data.masterQuestSchedule = &shown;
    cell->UpdateContent(data);
    EXPECT_TRUE(cell->remainingTime->activeSelf());
    EXPECT_EQ(cell->remainingTimeText->text(), text(hours, {{"Hours", "02"}, {"Minutes", "00"}}));
}

// The normal cell's first-clear chest: 10003's first-clear row (item 150001) until received; its tap
// lists it; once received the opened sprite and no tap.
TEST_F(QuestStageSelectTest, ANormalCellsChestListsItsFirstClearRewardsUntilReceived) {
    // Registered before the out game is entered, because the chest's tap opens the common reward
    // popup, which the fixture's own setup leaves out.
    RegisterOutGameCommonComponents(registry_);
    RegisterOutGameCommonPopups(popups_);
    SetDecks();
    SetStages(true, 0);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(false, false)));
    auto* meadow =
        dynamic_cast<QuestStageSelectCell*>(Screen()->questStageSelectGridView->GetCellByQuestId(10003));
    ASSERT_NE(meadow, nullptr);
    // The cell is redrawn from a copy of the quest's row with element 2. A normal cell shows that
    // element itself, unlike the event cell, which shows the one recommended against it. The copy
    // stays in scope because the cell's data points to it.
    KorvoMasterData::MasterQuest watery = *meadow->Data()->masterQuest;
    watery.element = 2;
    QuestStageSelectCellData wateryData = *meadow->Data();
    wateryData.masterQuest = &watery;
    meadow->UpdateContent(wateryData);
    EXPECT_EQ(ShownElement(*meadow->attributeIcon), 2) << "a normal cell shows the quest's element";
    EXPECT_TRUE(meadow->treasureChestButton->gameObject()->activeSelf());
    EXPECT_TRUE(meadow->treasureChestButton->IsButtonEnabled());
    ASSERT_EQ(meadow->normalQuestRewards.size(), 1u);
    EXPECT_EQ(meadow->normalQuestRewards[0].item_id, 150001);
    meadow->treasureChestButton->CustomOnClickCallBack();
    RewardItemDetailPopup* list = nullptr;
    // The lookup gives null until the popup exists, and its title is read only once the opening
    // animation has ended.
    ASSERT_TRUE(FramesUntil([&] {
        list = PopupManager::Instance()->GetOpenningPopup<RewardItemDetailPopup>(
            Category::RewardItemDetailPopup);
        return list && list->IsInAnimationEnd();
    }));
    EXPECT_EQ(list->titleText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_FIRSTREWARD"));

    const auto opened = std::make_shared<const engine::Sprite>();
    // The marker sprite is set before the update, since the update is what puts it on the chest.
    // Comparing shared pointers then proves that this sprite was chosen.
    meadow->openedTreasureChest = opened;
    QuestStageSelectCellData received = *meadow->Data();
    received.questData.isFirstRewardReceived = true;
    meadow->UpdateContent(received);
    EXPECT_EQ(meadow->treasureChestImage->sprite(), opened);
    EXPECT_FALSE(meadow->treasureChestButton->IsButtonEnabled());
    EXPECT_TRUE(meadow->normalQuestRewards.empty());
}

// The event cell: the tries left today and the daily tries of 20009 (3 a day, 2 played), no drops
// or boost of its own; a copy of its row with drop slots 1 and 3 and boost 1 shows one reward icon
// listing both slots and the boost's name, and without a daily limit neither count. The time left in
// days from one day on, else hours, else minutes (0 once over).
TEST_F(QuestStageSelectTest, AnEventCellShowsItsTriesLeftDropSlotsBoostAndTimeLeft) {
    const auto text = [](const char* key, const char* name, const std::string& value) {
        return GameTextStringExtensions::GetOutGameLocalizedString(
            key, {engine::NamedArguments::FromPairs({{name, value}})});
    };
    // An event cell names one unit only, the largest that fits: 25 hours are 1 day, 5 hours and 30
    // seconds are 5 hours, 59 and a half minutes are 59 minutes. A time already past is held at 0
    // minutes instead of going negative.
    const struct {
        std::int64_t left;
        std::string shown;
    } spans[] = {
        {25 * 3600 + 30, text("KEY_QUEST_REMAINING_TIME_DAYS", "Time", "1")},
        {5 * 3600 + 30, text("KEY_QUEST_REMAINING_TIME_HOURS", "Time", "5")},
        {59 * 60 + 30, text("KEY_QUEST_REMAINING_TIME_MINUTES", "Time", "59")},
        {-90, text("KEY_QUEST_REMAINING_TIME_MINUTES", "Time", "0")},
    };
    for (const auto& c : spans) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(QuestStageSelectEventCell::GetRemainingTimeString(TimeUtility::GetUnixTimeNow() + c.left),
                  c.shown);
    }

    SetDecks();
    SetStages(true, 2);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    // The first argument opens the screen on the event quests, whose cells live in a grid of their
    // own; the normal grid is not used in this test.
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(true, false)));
    auto* daily = dynamic_cast<QuestStageSelectEventCell*>(
        Screen()->questStageSelectEventGridView->GetCellByQuestId(20009));
    ASSERT_NE(daily, nullptr) << "the event grid's cells are event cells";
    // The map picture is loaded over some frames, so its sprite has to be waited for before the
    // texture can be read.
    ASSERT_TRUE(FramesUntil([&] { return daily->bgImage->sprite() != nullptr; })) << "the map picture";
    EXPECT_EQ(daily->bgImage->sprite()->texture->width(), 480);
    EXPECT_TRUE(daily->dropItemsObj->activeSelf());
    // The drops area stays active even with nothing to list; it is the single icon inside it that
    // is hidden.
    EXPECT_FALSE(daily->rewardIcons[0]->gameObject()->activeSelf()) << "no drop slot";
    EXPECT_TRUE(daily->remainingCountObject->activeSelf());
    // One try is left because the limit record has 3 tries and 2 plays. The count beside it is the
    // daily limit itself and stays 3 however many are used.
    EXPECT_EQ(daily->remainingCountText->text(), text("KEY_QUEST_REMAINING_COUNT", "Count", "1"));
    EXPECT_TRUE(daily->dailyTryCountText->gameObject()->activeSelf());
    EXPECT_EQ(daily->dailyTryCountText->text(), text("KEY_QUEST_DAILY_TRY_COUNT", "Count", "3"));
    EXPECT_FALSE(daily->boostObject->activeSelf());
    EXPECT_FALSE(daily->remainingTimeObject->activeSelf()) << "the schedule does not show it";

    // A changed copy of the row lets one cell show drops, a boost, an element and no daily limit
    // together. It is declared in the test's scope because the cell's data keeps a pointer to it.
    KorvoMasterData::MasterQuest dropping = *daily->Data()->masterQuest;
    dropping.drop_reward_item_id1 = 130000;
    dropping.drop_reward_unit_type1 = 2;
    dropping.drop_reward_item_id2 = 400001;  // no unit type: not a slot
    dropping.drop_reward_item_id3 = 10002;
    dropping.drop_reward_unit_type3 = 3;
    dropping.boost_id = "1";
    dropping.daily_try_count = 0;
    dropping.element = 1;
    QuestStageSelectCellData data = *daily->Data();
    data.masterQuest = &dropping;
    daily->UpdateContent(data);
    QuestRewardIcon* icon = daily->rewardIcons[0].Get();
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    // Slots 1 and 3 are gathered into one icon's list, in slot order, with a zero in the last
    // place where a displayed number would stand. Slot 2 has an item but no unit type and leaves
    // no gap.
    EXPECT_EQ(icon->itemList, (std::vector<QuestRewardIcon::Reward>{{130000, 2, 0, 0}, {10002, 3, 0, 0}}));
    EXPECT_TRUE(daily->boostObject->activeSelf());
    EXPECT_EQ(daily->boostText->text(), "EXP x2");
    EXPECT_EQ(ShownElement(*daily->attributeIcon), 2) << "water, recommended against fire";
    EXPECT_FALSE(daily->remainingCountObject->activeSelf());
    EXPECT_FALSE(daily->dailyTryCountText->gameObject()->activeSelf());
}

// A quest with difficulty levels: its tap lists the levels of its group by order_no that have a
// stage record (20006 has none), each with its badge, needed power and status; a level's tap opens
// its deck selection, whose close closes the difficulty popup too.
TEST_F(QuestStageSelectTest, ADifficultyQuestListsTheLevelsWithAStageRecordAndALevelOpensItsDeckSelection) {
    // Goes the whole way a player does: event cell, list of levels, a level's deck selection and
    // back. Nothing is force closed, so the popups have to close each other.
    SetDecks();
    SetStages(true, 0);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(true, false)));
    QuestStageSelectCellBase* cave = Screen()->questStageSelectEventGridView->GetCellByQuestId(20002);
    ASSERT_NE(cave, nullptr);
    // 20006 belongs to the same group by its master row and is dropped only because the player has
    // no stage record for it. The others come by order_no, 2 before 3, although they were inserted
    // the other way round.
    EXPECT_EQ(Ids(cave->DifficultyLevelRecords()), (std::vector<int>{20002, 20003}));
    cave->OnClick();
    QuestDifficultyPopup* popup = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        popup =
            PopupManager::Instance()->GetOpenningPopup<QuestDifficultyPopup>(Category::QuestDifficultyPopup);
        return popup && popup->IsInAnimationEnd();
    }));
    EXPECT_EQ(popup->questFrame->titleText->text(), "Cave");
    // The popup's opening animation can end before the picture is loaded, so the background is
    // waited for separately.
    ASSERT_TRUE(FramesUntil([&] { return popup->questFrame->backgroundImage->sprite() != nullptr; }));
    EXPECT_EQ(popup->questFrame->backgroundImage->sprite()->texture->width(), 480);
    ASSERT_EQ(popup->Cells().size(), 2u);
    // The stage records explain the marks: 20002 was played but not cleared and has neither, 20003
    // was cleared. 20002 recommends no power, hence the empty text.
    const struct {
        const char* level;
        const char* power;
        bool isNew;
        bool cleared;
    } cases[] = {{"Normal", "", false, false}, {"Hard", "1200", false, true}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].level);
        Difficultycell* cell = popup->Cells()[i].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->difficultyTitleFrame->difficultyText->text(), cases[i].level);
        const std::string power = cell->bpValueText->text();
        EXPECT_NE(power.find(cases[i].power), std::string::npos);
        // Searching for an empty string always succeeds, so for the first level it is this
        // comparison that demands an exactly empty text. For the second the text must contain 1200
        // and yet differ from it, which is the colour markup added because the deck has only 900.
        EXPECT_EQ(power != cases[i].power, std::string(cases[i].power) == "1200") << "red below the need";
        EXPECT_EQ(cell->newObject->activeSelf(), cases[i].isNew);
        EXPECT_EQ(cell->clearObject->activeSelf(), cases[i].cleared);
        EXPECT_TRUE(cell->cellButton->IsButtonEnabled());
    }

    popup->Cells()[1]->cellButton->CustomOnClickCallBack();
    DeckSelectPopup* deck = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        deck = PopupManager::Instance()->GetOpenningPopup<DeckSelectPopup>(Category::DeckSelectPopup);
        return deck && deck->IsInAnimationEnd();
    }));
    EXPECT_NE(deck->powerText->text(), "900") << "20003 needs 1200: the deck's 900 is red";
    // Only the deck selection is closed, so the count can reach zero only if the difficulty popup
    // beneath it closes as a consequence.
    deck->Close();
    EXPECT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }))
        << "the difficulty popup closes with the deck selection";
}

// The level cells' backgrounds in their level's colour and their first-clear chests: 20003 lists its
// two first-clear rows by display_reward_sort in the reward popup, 20002 has none and shows no chest;
// once received the chest shows the opened sprite and takes no tap, and a closed stage takes none.
TEST_F(QuestStageSelectTest, ALevelCellIsColouredByItsLevelAndItsChestListsTheLevelsFirstClearRewards) {
    // The two registrations have to come before the out game is entered; the reward popup opened
    // from the chest below depends on them.
    RegisterOutGameCommonComponents(registry_);
    RegisterOutGameCommonPopups(popups_);
    SetDecks();
    SetStages(true, 0);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(
        Switch(M::QuestStageSelect, std::make_shared<QuestStageSelectParam>(true, false)));
    QuestStageSelectCellBase* cave = Screen()->questStageSelectEventGridView->GetCellByQuestId(20002);
    ASSERT_NE(cave, nullptr);
    cave->OnClick();
    QuestDifficultyPopup* popup = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        popup =
            PopupManager::Instance()->GetOpenningPopup<QuestDifficultyPopup>(Category::QuestDifficultyPopup);
        return popup && popup->IsInAnimationEnd();
    }));
    ASSERT_EQ(popup->Cells().size(), 2u);
    Difficultycell* normal = popup->Cells()[0].Get();
    Difficultycell* hard = popup->Cells()[1].Get();
    ASSERT_TRUE(normal && hard);
    // Guards the index 1 used below. A level's colour is found at the level less one: index 0 for
    // level 1 and index 1 for level 2.
    ASSERT_GE(hard->difficultyColors.size(), 2u);
    EXPECT_EQ(normal->backgroundImage->color(), normal->difficultyColors[0]);
    EXPECT_EQ(hard->backgroundImage->color(), hard->difficultyColors[1]);
    // Without this the two checks above would also pass if both levels had the same colour.
    EXPECT_NE(normal->difficultyColors[0], hard->difficultyColors[1]);

    EXPECT_TRUE(normal->rewards.empty());
    EXPECT_FALSE(normal->treasureChestButton->gameObject()->activeSelf()) << "20002 has no first-clear row";
    std::vector<int> items;
    for (const auto& reward : hard->rewards)
        items.push_back(reward.item_id);
    // Sort 1 is item 400001 and sort 2 is item 150001, the reverse of their row ids. The third row
    // has the lowest sort, 0, but is not a first-clear reward and must not appear.
    EXPECT_EQ(items, (std::vector<int>{400001, 150001}));
    EXPECT_TRUE(hard->treasureChestButton->gameObject()->activeSelf());
    EXPECT_TRUE(hard->treasureChestButton->IsButtonEnabled());

    hard->treasureChestButton->CustomOnClickCallBack();
    RewardItemDetailPopup* list = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        list = PopupManager::Instance()->GetOpenningPopup<RewardItemDetailPopup>(
            Category::RewardItemDetailPopup);
        return list && list->IsInAnimationEnd();
    }));
    EXPECT_EQ(list->titleText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_FIRSTREWARD"));
    // Counts what is visible in the list: children that are inactive or carry no reward cell are
    // passed over, so they do not upset the number of rows.
    engine::Transform* rows = list->scrollRect->content->transform();
    std::vector<RewardItemDetailCell*> shown;
    for (int i = 0; i < rows->childCount(); ++i)
        if (engine::GameObject* row = rows->GetChild(i)->gameObject(); row->activeSelf())
            if (auto* cell = row->GetComponent<RewardItemDetailCell>()) shown.push_back(cell);
    ASSERT_EQ(shown.size(), 2u) << "one row per first-clear reward";
    // A row may have no rate text at all or a hidden one; both count as showing no rate.
    for (RewardItemDetailCell* row : shown)
        EXPECT_FALSE(row->rateText.Get() && row->rateText->gameObject()->activeSelf()) << "no rates";
    list->Close();
    // Closing the reward list leaves one popup, the difficulty popup below it, whose cells are
    // still used in the second half of the test.
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 1; }));

    const struct {
        const char* name;
        bool received;
        bool open;
        bool chestTaps;
    } cases[] = {{"received", true, true, false}, {"closed stage", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes the record of 20003 in a copy of the cached stage list and hands the copy back
        // through SetupQuestData. Index 2 is the event list, following the order in which
        // SetStages builds the lists.
        auto stages =
            std::make_shared<KorvoFunctionApp::UserStageList>(*PlayerDataManager::Instance()->QuestData());
        for (StageData& stage : *(*stages->stageInfo)[2].stages)
            if (stage.stageId == 20003) {
                stage.isFirstRewardReceived = c.received;
                stage.isOpen = c.open;
            }
        PlayerDataManager::Instance()->SetupQuestData(stages);
        // A new marker sprite for each row, so the sprite set on the chest by an earlier row
        // cannot be taken for this row's.
        auto opened = std::make_shared<engine::Sprite>();
        hard->openedTreasureChest = opened;
        const KorvoMasterData::MasterQuest* level =
            KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), 20003);
        ASSERT_NE(level, nullptr);
        // Setup is given the level's master row but no stage record, so the cell takes the
        // received and open states from the cache. The cache therefore has to be updated before
        // this call.
        hard->Setup(*level, false, [] {});
        EXPECT_EQ(hard->treasureChestImage->sprite() == opened, c.received);
        EXPECT_EQ(hard->treasureChestButton->IsButtonEnabled(), c.chestTaps);
        EXPECT_EQ(hard->cellButton->IsButtonEnabled(), c.open);
    }
}

// The exp ticket of 10002 (exp_boost_ticket 1, double_ap_reward 1): offered to an owner only;
// a choice restored from the use list is judged against the tickets owned; a run takes two while
// double AP is on, so one ticket is too few then: the toast, the toggle off and the list emptied.
TEST_F(QuestStageSelectTest,
       TheExpTicketFillsTheUseListAgainstTheTicketsOwnedAndARestoredChoiceKeepsOnWhenOwned) {
    SetDecks();
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const KorvoMasterData::MasterQuest* forest =
        KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), 10002);
    ASSERT_NE(forest, nullptr);
    // The restored list holds one ticket even for the row with double AP, where a run takes two.
    // The popup must work out the number needed itself and not trust the stored amount.
    const std::vector<KorvoFunctionApp::UseItemData> ticket{{600001, 1}};
    const std::string notEnough = GameTextStringExtensions::GetOutGameLocalizedString(
        "KEY_NOT_ENOUGH", {engine::NamedArguments::FromPairs({{"item", "EXP Boost Ticket\n"}})});
    // The count shown while on is what would be left after the run: 2 - 1 = 1, 2 - 2 = 0 with
    // double AP, and 1 - 1 = 0. One ticket against the two needed with double AP is refused. The
    // stale choice with none owned is dropped quietly, with the toggle hidden and no message.
    const struct {
        const char* what;
        int owned;
        bool doubleAp;
        bool restoredOn;
        // The toggle tapped after the opening: none, or the state it is set to.
        std::optional<bool> set;
        bool shown;
        bool on;
        bool listed;
        std::string afterCount;
        bool toast;
    } cases[] = {
        {"two owned, the choice restored", 2, false, true, std::nullopt, true, true, true, "1", false},
        {"two owned, double AP, the choice restored", 2, true, true, std::nullopt, true, true, true, "0",
         false},
        {"none owned, a stale choice", 0, false, true, std::nullopt, false, false, false, "", false},
        {"one owned, switched on", 1, false, false, true, true, true, true, "0", false},
        {"one owned with double AP, switched on", 1, true, false, true, true, false, false, "", true},
        {"two owned, switched off", 2, false, true, false, true, false, false, "", false},
    };
    const std::int64_t now = TimeUtility::GetUnixTimeNow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerDataManager& cache = *PlayerDataManager::Instance();
        // The owned items and the use list are both replaced for each row, also when the list is
        // to be empty; otherwise a ticket listed by the row before would look like a restored
        // choice.
        cache.SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{{std::nullopt, 600001, c.owned}});
        cache.UpdateQuestUseItemList(c.restoredOn ? ticket : std::vector<KorvoFunctionApp::UseItemData>{});
        LocalSaveManagerExtension::Set<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, c.doubleAp);
        cache.PlayerData->purchaseData = std::make_shared<KorvoFunctionApp::PurchaseData>();
        cache.PlayerData->purchaseData->timestampToBuyMonthlyVipPassExpire = now + 86400 * 30;
        // Starts before the popup opens, so a message given already at the opening would be caught
        // too, as the rows without a toast require.
        testsupport::LogCapture log;
        DeckSelectPopup* popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, forest, StageData{10002, 0, 0, true, false}, false, nullptr, nullptr));
        ASSERT_NE(popup, nullptr);
        if (c.set) popup->expUpToggleButton->SetIsOn(*c.set);
        EXPECT_EQ(popup->expUpToggleButton->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(popup->expUpToggleButton->isOn(), c.on);
        EXPECT_EQ(cache.IsUsingQuestItem(600001), c.listed);
        // The name and the counts are meaningful only where the toggle is offered. Of the two
        // count texts one is visible at a time: the number owned while off, the number left while
        // on.
        if (c.shown) {
            EXPECT_EQ(popup->expUpItemName->text(), "EXP Boost Ticket");
            EXPECT_EQ(popup->expUpItemAfterNum->gameObject()->activeSelf(), c.on);
            EXPECT_EQ(popup->expUpItemBeforeNum->gameObject()->activeSelf(), !c.on);
            if (c.on) {
                EXPECT_EQ(popup->expUpItemAfterNum->text(), c.afterCount);
            } else {
                EXPECT_EQ(popup->expUpItemBeforeNum->text(), std::to_string(c.owned));
            }
        }
        EXPECT_EQ(log.Contains(engine::LogType::Log, notEnough), c.toast);
        PopupManager::Instance()->ForceClosePopupAll();
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    }
}

// The member cells: Elsk (level 5, the spear worn), an empty member record and Gavro (level 3) in a
// co-op deck, where the cells past the main member are greyed; the values are the stat engine's
// for the deck, and so is the power line (the main member's alone for a co-op-only quest). Deck 2
// holds Fennic alone: stepping to it resets the three cells after the first.
TEST_F(QuestStageSelectTest, TheDeckSelectionsCellsShowEachMemberWithItsPiecesAndResetTheFreeOnes) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    // The spear's instance id 7 is the link: the deck record names the worn weapon by that id, and
    // the player's equipment list leads from it to equipment 10000, the number the slot's icon
    // shows.
    KorvoFunctionApp::EquipmentData spear;
    spear.itemInstanceId = "7";
    spear.equipmentId = 10000;
    spear.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    spear.status->rarity = 1;
    spear.status->level = 1;
    PlayerDataManager::Instance()->GetEquipmentListData = std::vector<KorvoFunctionApp::EquipmentData>{spear};
    const auto member = [](int characterId, int level) {
        KorvoFunctionApp::ResDeckCharacterData entry;
        entry.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
        entry.characterData->characterId = characterId;
        entry.characterData->level = level;
        entry.characterData->isOpen = true;
        return entry;
    };
    std::vector<KorvoFunctionApp::ResDeckData> decks(2);
    decks[0].deckNumber = 1;
    // The record in the middle has no character data, which differs from a missing record: its
    // cell has to reset itself and the member after it must stay in the third cell.
    decks[0].deckChara = std::vector<KorvoFunctionApp::ResDeckCharacterData>{
        member(1, 5), KorvoFunctionApp::ResDeckCharacterData{}, member(2, 3)};
    (*decks[0].deckChara)[0].charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
    (*decks[0].deckChara)[0].charaEquip->weapon = "7";
    decks[1].deckNumber = 2;
    decks[1].deckChara = std::vector<KorvoFunctionApp::ResDeckCharacterData>{member(3, 2)};
    PlayerDataManager::Instance()->DeckList = decks;
    // Fixes the opening on the first deck, whatever choice was saved.
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    const KorvoMasterData::MasterQuest* forest =
        KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), 10002);
    ASSERT_NE(forest, nullptr);
    DeckSelectPopup* popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
        true, forest, StageData{10002, 0, 0, true, false}, true, nullptr, nullptr));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->deckSelectCharacterCells.size(), 4u);
    const auto values = [](const DeckSelectCharacterCell& cell) {
        return std::vector<std::string>{cell.characterLevelText->text(), cell.characterHpText->text(),
                                        cell.characterAttackText->text(), cell.bpText->text()};
    };
    // Asks the stat engine for the same member in the same deck, so the test holds when the
    // formulas change. It dereferences the character data and must not be called for the empty
    // record, which is compared with the zero texts instead.
    const auto expected = [](const KorvoFunctionApp::ResDeckData& deck, std::size_t index) {
        const KorvoFunctionApp::ResDeckCharacterData& entry = (*deck.deckChara)[index];
        const auto stats = SharedCharacterUtility::GetCharacterParameters(&deck, *entry.characterData,
                                                                          entry.charaEquip.get(), nullptr);
        return std::vector<std::string>{std::to_string(entry.characterData->level), std::to_string(stats.Hp),
                                        std::to_string(stats.Attack), std::to_string(stats.BattlePower)};
    };
    const std::vector<std::string> reset{"0", "0", "0", "0"};
    const auto tint = [](const DeckSelectCharacterCell& cell) {
        return cell.characterIcon->characterIcon->color();
    };
    const DeckSelectCharacterCell& elsk = *popup->deckSelectCharacterCells[0];
    EXPECT_EQ(values(elsk), expected(decks[0], 0));
    EXPECT_NE(elsk.bpText->text(), "0");
    EXPECT_EQ(tint(elsk), engine::Color::white) << "the main member is never greyed";
    const CharacterEquipmentSlotPanel& pieces = *elsk.equipmentSlotPanel;
    ASSERT_EQ(pieces.slots.size(), 6u);
    // The spear fills the first of the six slots as the weapon. The member wears nothing else, so
    // the second slot shows its empty icon.
    EXPECT_TRUE(pieces.slots[0]->equipmentIcon->gameObject()->activeSelf());
    EXPECT_EQ(pieces.slots[0]->equipmentIcon->idText->text(), "10000");
    EXPECT_TRUE(pieces.slots[1]->emptyEquipmentIcon->gameObject()->activeSelf());
    EXPECT_EQ(values(*popup->deckSelectCharacterCells[1]), reset) << "the empty member record";
    const DeckSelectCharacterCell& gavro = *popup->deckSelectCharacterCells[2];
    EXPECT_EQ(values(gavro), expected(decks[0], 2));
    EXPECT_EQ(tint(gavro), engine::Color(0.5f, 0.5f, 0.5f, 1.0f)) << "co-op: only the main member fights";
    EXPECT_EQ(values(*popup->deckSelectCharacterCells[3]), reset) << "no fourth member";
    // 10002 is open to solo play: the deck's power, above its main member's.
    const int deckPower = SharedUtility::GetDeckBattlePower(decks[0]);
    // Makes sure the two powers differ, so that the check of the power line can tell the deck's
    // total from the main member's alone.
    EXPECT_GT(deckPower, SharedUtility::GetMainCharacterBattlePower(&decks[0]));
    // The brackets around the number belong to the colour tags before and after it. A plain number
    // would not match, so this checks the value and the colouring together.
    EXPECT_NE(popup->powerText->text().find(">" + std::to_string(deckPower) + "<"), std::string::npos)
        << "red below 10002's recommendation: " << popup->powerText->text();

    // The second deck has one member, so the cells that showed the first deck's other members must
    // lose their values, portrait and equipment, not just stay unwritten.
    popup->OnClickArrow(1);
    EXPECT_EQ(values(*popup->deckSelectCharacterCells[0]), expected(decks[1], 0));
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        const DeckSelectCharacterCell& cell = *popup->deckSelectCharacterCells[i];
        EXPECT_EQ(values(cell), reset) << "the previous deck's members are not left behind";
        EXPECT_EQ(cell.characterIcon->characterIcon->sprite(), nullptr);
        EXPECT_FALSE(cell.equipmentSlotPanel->slots[0]->equipmentIcon->gameObject()->activeSelf());
    }

    // A co-op-only quest (20004) counts the main member alone.
    PopupManager::Instance()->ForceClosePopupAll();
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    const KorvoMasterData::MasterQuest* raid =
        KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), 20004);
    ASSERT_NE(raid, nullptr);
    // The pointer is assigned anew because the earlier popup was closed. 20004 recommends no
    // power, so the line is the bare number and can be compared exactly.
    popup = OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
        true, raid, StageData{20004, 0, 0, true, false}, true, nullptr, nullptr));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->powerText->text(),
              std::to_string(SharedUtility::GetMainCharacterBattlePower(&decks[0])));
}

// The assist strip with four open slots: Talon and Mira set (an entry without an assist between
// them skipped), two empty and two locked slots, none tapping; the bonus counts up from 0 to the
// stat engine's. The swap button shows the strip instead of the members, and the view is kept.
TEST_F(QuestStageSelectTest, TheDeckSelectionsAssistStripShowsTheSetAssistsThenTheEmptyAndLockedSlots) {
    SetDecks();
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    PlayerDataManager& cache = *PlayerDataManager::Instance();
    cache.SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5, 18});
    const auto assist = [](int uniqueId, int assistId, int level, int awakened) {
        auto data = std::make_shared<KorvoFunctionApp::AssistCharacterData>();
        data->uniqueId = uniqueId;
        data->assistCharacterId = assistId;
        data->level = level;
        data->awakened = awakened;
        data->isOpen = true;
        return data;
    };
    // Mira is first in the player's own list but Talon first in the deck, so the strip's order
    // shows which of the two it follows.
    const auto talon = assist(12, 2, 3, 0), mira = assist(11, 1, 5, 1);
    cache.AssistCharacterListData = std::make_shared<KorvoFunctionApp::AssistCharacterListData>();
    cache.AssistCharacterListData->assistCharacters =
        std::vector<KorvoFunctionApp::AssistCharacterData>{*mira, *talon};
    (*cache.DeckList)[0].deckAssistChara =
        std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>{{1, talon}, {2, nullptr}, {3, mira}};
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    LocalSaveManagerExtension::Set<std::string>(KorvoLocalSaveKey::AssistSaveData, "");
    const KorvoMasterData::MasterQuest* forest =
        KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), 10002);
    ASSERT_NE(forest, nullptr);
    // Used twice with the same parameters, so a different view at the second opening can only come
    // from what the first one saved.
    const auto open = [&] {
        return OpenDeckSelect(std::make_shared<DeckSelectPopup::DeckSelectPopupParam>(
            true, forest, StageData{10002, 0, 0, true, false}, false, nullptr, nullptr));
    };
    DeckSelectPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->normalGroup[0]->activeSelf());
    EXPECT_FALSE(popup->assistGroup[0]->activeSelf());
    // The button names the view it would switch to, not the one on screen: the assists while the
    // members show, and the status after the swap below.
    EXPECT_EQ(popup->swapModeButtonText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_ASSIST"));

    AssistSlotParts& strip = *popup->assistSlot;
    ASSERT_EQ(strip.icons.size(), 6u);
    using State = AssistIcon::IconState;
    // The set assists close up: Mira is the deck's third entry but the second icon, as the entry
    // without an assist leaves no gap. Shown icons both carry index 0, while empty and locked ones
    // carry their own place, 2 to 5.
    const struct {
        State state;
        int assistId;
        int index;
    } slots[] = {{State::show, 2, 0},  {State::show, 1, 0},   {State::empty, 0, 2},
                 {State::empty, 0, 3}, {State::locked, 0, 4}, {State::locked, 0, 5}};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const AssistIcon& icon = *strip.icons[i];
        ASSERT_NE(icon.LocalData(), nullptr);
        EXPECT_EQ(icon.CurrentState(), slots[i].state);
        EXPECT_EQ(icon.LocalData()->AssistId(), slots[i].assistId);
        EXPECT_EQ(icon.LocalData()->Index, slots[i].index);
        EXPECT_EQ(icon.showGroup[0]->activeSelf(), slots[i].state == State::show);
        EXPECT_EQ(icon.emptyGroup[0]->activeSelf(), slots[i].state == State::empty);
        EXPECT_EQ(icon.lockGroup[0]->activeSelf(), slots[i].state == State::locked);
        EXPECT_FALSE(icon.button->enabled()) << "the strip gives no tap";
    }
    // Talon is of rarity 3: its frame alone, the portrait inside it, awakening 0, level 3.
    const AssistIcon& first = *strip.icons[0];
    // Rarity 3 stands at index 2 of the frames, and the other frames must be hidden. The portrait
    // is moved under the frame in use, which the parent check below confirms.
    for (std::size_t r = 0; r < 3; ++r)
        EXPECT_EQ(first.bgImages[r]->gameObject()->activeSelf(), r == 2) << r;
    EXPECT_EQ(first.mainIcon->transform()->parent(), first.bgImages[2]->transform());
    EXPECT_EQ(first.evoText->text(), "0");
    EXPECT_EQ(first.levelText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_LEVEL_WITH_DOT") + "3");
    EXPECT_EQ(strip.icons[1]->evoText->text(), "1");

    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    // The bonus is worked out from the same two assists in the strip's order and the player's
    // overall totals, so the expected value comes from the stat code and not from a number written
    // here.
    const std::optional<std::vector<AssistCharacterInfo>> infos(
        std::vector<AssistCharacterInfo>{SharedUtility::GetAssistCharacterInfoByData(*talon),
                                         SharedUtility::GetAssistCharacterInfoByData(*mira)});
    const int hp = SharedCharacterUtility::CalcAssistCharacterTargetBonusValue(CalcTarget::Hp, 0, false,
                                                                               infos, totals.Hp);
    // A bonus of zero would make the count up from 0 meaningless, as the text would be right from
    // the start.
    ASSERT_GT(hp, 0);
    EXPECT_EQ(strip.HpCurrent(), hp);
    const std::string red = GlyphtextExtension::FormatValue(hp, false, "+", engine::Color(1, 0, 0, 1));
    // HpCurrent already holds the final value, but the visible text climbs to it over several
    // frames and has to be waited for.
    EXPECT_TRUE(FramesUntil([&] { return strip.hpText->text() == red; }))
        << "counted up to the bonus in red, above the reference 0: " << strip.hpText->text();

    popup->onClickSwap();
    EXPECT_FALSE(popup->normalGroup[0]->activeSelf());
    EXPECT_TRUE(popup->assistGroup[0]->activeSelf());
    EXPECT_EQ(popup->swapModeButtonText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_STATUS"));
    EXPECT_EQ(AssistSaveData::Load().lastMode, 1);
    // Compares the whole saved string, so renaming, adding or reordering a field of the saved
    // record fails here. Such a change also concerns records that players have already stored.
    EXPECT_EQ(
        LocalSaveManagerExtension::Get<std::string>(KorvoLocalSaveKey::AssistSaveData, ""),
        R"({"isViewNewFunctionAlert":false,"lastMode":1,"ViewedIconAssistId":[],"AssistListViewedIconAssistId":[]})");
    PopupManager::Instance()->ForceClosePopupAll();
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->assistGroup[0]->activeSelf()) << "the saved view";
    EXPECT_FALSE(popup->normalGroup[0]->activeSelf());
}
