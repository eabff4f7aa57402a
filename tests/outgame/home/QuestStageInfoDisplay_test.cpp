// The stage information panel over the sample rows: quest 10003 (normal, first-clear row of item
// 150001) and a patched event quest 20010 ("Lair", level 2 "Hard") whose displayed rewards are
// three rows, one of them not displayed, listed by display_reward_sort on two reward icons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/rewards/RewardItemDetailPopups.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/home/QuestRewardIcon.h"
#include "outgame/home/QuestStageInfoDisplayComponent.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::StageData;
using Category = PopupDefinition::PopupCategory;

// The fixture wires a panel by hand on bare game objects instead of loading a template, so each
// test feeds it a parameter through UpdateContent and reads the texts, icons and chest straight
// from its public fields. Clicks are run through the buttons' callbacks, and the popups they open
// are waited for frame by frame.
class QuestStageInfoDisplayTest : public OutGameTest {
  protected:
    // A fatal assertion in the base SetUp returns only from that function, hence the
    // HasFatalFailure check before going on. The components, screens and popups are registered
    // ahead of MakePanel and of the tests, which enter the out game themselves.
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterOutGameCommonComponents(registry_);
        RegisterOutGameCommonPopups(popups_);
        MakePanel();
    }
    // The three reward rows carry display_reward_sort 3, 1 and 2. Row 302 would come first by its
    // sort of 1 but has display_reward 0, so the expected order is 303 (item 400001, number 1) and
    // then 301 (item 130000, number 5).
    std::string MasterPatch() const override {
        return "INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, "
               "quest_group, "
               "boost_id, cell_bg, difficult, order_no, quest_type, join_type, cost, daily_try_count) VALUES "
               "(20010, 1, 'g1', 0, 'Lair', 0, 20010, '', 'quest_cell_forest', 2, 1, 3, 1, 7, 0);"
               "INSERT INTO master_quest_rewards (id, enable, generation, del_flg, quest_id, area, "
               "display_reward, display_reward_sort, display_reward_num, rate, unit_type, item_id, rarity, "
               "min_amount, max_amount, is_multi, is_first, pick_up_flag) VALUES "
               "(301, 1, 'g1', 0, 20010, 1, 1, 3, 5, 10000, 2, 130000, 0, 5, 5, 0, 0, 0), "
               "(302, 1, 'g1', 0, 20010, 1, 0, 1, 9, 10000, 2, 600001, 0, 9, 9, 0, 0, 0), "
               "(303, 1, 'g1', 0, 20010, 1, 1, 2, 1, 5000, 2, 400001, 0, 1, 1, 0, 0, 0);";
    }
    // Fills the fields a template would otherwise provide, then calls the panel's own SetUp last,
    // when the buttons, texts and icons are all in place. A new field of the panel that its code
    // reads needs an entry here too.
    void MakePanel() {
        engine::GameObject* object = engine::GameObject::Create("QuestStageInfo");
        panel_ = object->AddComponent<QuestStageInfoDisplayComponent>();
        const auto text = [](const char* name) {
            return engine::GameObject::Create(name)->AddComponent<engine::Text>();
        };
        panel_->statusText = text("Status");
        panel_->questName = text("Name");
        panel_->questCost = text("Cost");
        panel_->dropText = text("Drop");
        panel_->bgImage = engine::GameObject::Create("Background")->AddComponent<engine::Image>();
        // The two colours differ so that the status check can tell which of them was applied, not
        // merely that some colour was set.
        panel_->newTextColor = engine::Color(1, 0.5f, 0, 1);
        panel_->clearTextColor = engine::Color(0, 0.5f, 1, 1);
        panel_->rewardLocalizedString = "KEY_COMMON_FIRSTREWARD";
        panel_->newLocalizedString = "KEY_QUEST_STAGE_NEW";
        panel_->clearLocalizedString = "KEY_QUEST_STAGE_CLEAR";
        // The chest's image and button sit on one game object, so the active state read through
        // the button tells about the picture as well.
        engine::GameObject* chest = engine::GameObject::Create("Chest");
        panel_->treasureChestImage = chest->AddComponent<engine::Image>();
        panel_->treasureChestButton = chest->AddComponent<KorvoButton>();
        panel_->openedTreasureChest = opened_;
        panel_->DropItemsObj = engine::GameObject::Create("Drops");
        // Two slots match the two displayed rewards of quest 20010, so each icon gets one reward
        // and none is left over. The icon, its item picture and its button share the slot's
        // object.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* slot = engine::GameObject::Create("RewardIcon");
            auto* icon = slot->AddComponent<QuestRewardIcon>();
            icon->itemIcon = slot->AddComponent<ItemIcon>();
            icon->button = slot->AddComponent<KorvoButton>();
            panel_->rewardIcons.emplace_back(icon);
        }
        panel_->SetUp();
    }
    static const KorvoMasterData::MasterQuest* Quest(int id) {
        return KorvoMasterData::MasterQuest::Get(*MasterDataManager::Instance()->GetQuestList(), id);
    }
    static std::string Localized(const char* key) {
        return GameTextStringExtensions::GetOutGameLocalizedString(key);
    }

    QuestStageInfoDisplayComponent* panel_ = nullptr;
    // Serves as a marker: the tests compare the shared pointer held by the chest image with this
    // one, so the sprite needs no picture of its own.
    std::shared_ptr<const engine::Sprite> opened_ = std::make_shared<const engine::Sprite>();
};

}  // namespace

// A normal quest: NEW in its colour before any play, CLEAR in its colour once cleared, neither for
// one played and not cleared (and NEW shows again on the next quest); the chest lists the
// first-clear rewards before the first clear and shows opened without a tap after.
TEST_F(QuestStageInfoDisplayTest, ANormalQuestShowsItsStatusAndItsFirstClearChestUntilCleared) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const KorvoMasterData::MasterQuest* meadow = Quest(10003);
    ASSERT_NE(meadow, nullptr);
    // The stage record reads id, plays, clears, open, first reward received. The rows run on the
    // same panel in this order on purpose: the third repeats the first after the status text was
    // disabled, which fails if the panel never enables it again.
    const struct {
        const char* name;
        StageData stage;
        bool isClear;
        const char* status;  // null: the status text disabled
        bool chestTaps;
    } cases[] = {
        {"never played", {10003, 0, 0, true, false}, false, "KEY_QUEST_STAGE_NEW", true},
        {"played, not cleared", {10003, 2, 0, true, false}, false, nullptr, true},
        {"never played again", {10003, 0, 0, true, false}, false, "KEY_QUEST_STAGE_NEW", true},
        {"cleared", {10003, 3, 1, true, true}, true, "KEY_QUEST_STAGE_CLEAR", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestStageInfoDisplayComponentParam param(meadow, c.stage, c.isClear, false);
        panel_->UpdateContent(&param);
        EXPECT_EQ(panel_->questName->text(), "Meadow Drill");
        EXPECT_EQ(panel_->questCost->text(), std::to_string(meadow->cost));
        EXPECT_EQ(panel_->dropText->text(), Localized("KEY_COMMON_FIRSTREWARD"));
        EXPECT_FALSE(panel_->DropItemsObj->activeSelf());
        EXPECT_EQ(panel_->statusText->enabled(), c.status != nullptr);
        // With no status expected the text component is disabled, and whatever string or colour it
        // still holds is not looked at.
        if (c.status) {
            EXPECT_EQ(panel_->statusText->text(), Localized(c.status));
            EXPECT_EQ(panel_->statusText->color(), c.isClear ? panel_->clearTextColor : panel_->newTextColor);
        }
        EXPECT_TRUE(panel_->treasureChestButton->gameObject()->activeSelf());
        EXPECT_EQ(panel_->treasureChestButton->IsButtonEnabled(), c.chestTaps);
        EXPECT_EQ(panel_->treasureChestImage->sprite() == opened_, !c.chestTaps);
    }

    // The loop ended on the received chest, so the panel is given an unreceived record again
    // before the reward list and the tap are examined.
    const QuestStageInfoDisplayComponentParam fresh(meadow, {10003, 0, 0, true, false}, false, false);
    panel_->UpdateContent(&fresh);
    ASSERT_EQ(panel_->normalQuestRewards.size(), 1u);
    EXPECT_EQ(panel_->normalQuestRewards[0].item_id, 150001);
    panel_->treasureChestButton->CustomOnClickCallBack();
    RewardItemDetailListPopup* list = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        list = PopupManager::Instance()->GetOpenningPopup<RewardItemDetailListPopup>(
            Category::RewardItemDetailListPopup);
        return list && list->IsInAnimationEnd();
    })) << "the chest opens the first-clear list";
}

// An event quest: "DROP", its name with the level, no chest, and its displayed rewards by
// display_reward_sort on the icons (the row not displayed left out); an icon's tap lists its drops.
TEST_F(QuestStageInfoDisplayTest, AnEventQuestListsItsDisplayedRewardsOnTheIconsInOrder) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const KorvoMasterData::MasterQuest* lair = Quest(20010);
    ASSERT_NE(lair, nullptr);
    // Marked as cleared, yet the rewards must still be listed: the chest and its received state
    // belong to the normal quest's layout.
    const QuestStageInfoDisplayComponentParam param(lair, {20010, 1, 1, true, false}, true, false);
    panel_->UpdateContent(&param);
    EXPECT_EQ(panel_->questName->text(), "Lair(Hard)");
    EXPECT_EQ(panel_->questCost->text(), "7");
    EXPECT_EQ(panel_->dropText->text(), "DROP");
    EXPECT_TRUE(panel_->DropItemsObj->activeSelf());
    EXPECT_FALSE(panel_->treasureChestButton->gameObject()->activeSelf());
    // Each reward starts with the item id and the unit type and ends with the number displayed.
    // Sort 2 comes before sort 3, so 400001 is on the first icon and 130000 on the second.
    const std::vector<QuestRewardIcon::Reward> expected[] = {{{400001, 2, 0, 1}}, {{130000, 2, 0, 5}}};
    for (std::size_t i = 0; i < 2; ++i) {
        QuestRewardIcon* icon = panel_->rewardIcons[i].Get();
        EXPECT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_EQ(icon->itemList, expected[i]);
        EXPECT_EQ(icon->itemIcon->ItemId(), std::get<0>(expected[i][0]));
    }
    panel_->rewardIcons[0]->button->CustomOnClickCallBack();
    RewardItemDetailPopup* drops = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        drops = PopupManager::Instance()->GetOpenningPopup<RewardItemDetailPopup>(
            Category::RewardItemDetailPopup);
        return drops && drops->IsInAnimationEnd();
    }));
    EXPECT_EQ(drops->titleText->text(), Localized("KEY_COMMON_DROPINFO"));
}

// A reward icon keeps the list it was given first across a later single reward; the list's first
// reward is the one the icon shows.
TEST_F(QuestStageInfoDisplayTest, ARewardIconKeepsItsFirstListAcrossALaterSingleReward) {
    QuestRewardIcon* icon = panel_->rewardIcons[0].Get();
    const std::vector<QuestRewardIcon::Reward> two = {{130000, 2, 0, 5}, {400001, 2, 0, 1}};
    icon->SetData(two);
    EXPECT_EQ(icon->itemIcon->ItemId(), 130000);
    // The single reward changes the picture to 150001 while itemList keeps the two entries, so the
    // picture and the list can differ after this call.
    icon->SetData(150001, 1, 0, 50);
    EXPECT_EQ(icon->itemList, two);
    EXPECT_EQ(icon->itemIcon->ItemId(), 150001);
}

// The panel shows the quest's map picture (cell_bg); the picture of a quest whose map picture is
// missing does not load and the old one stays.
TEST_F(QuestStageInfoDisplayTest, ThePanelShowsTheQuestsMapPictureAndKeepsItWhenTheNextDoesNotLoad) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const KorvoMasterData::MasterQuest* meadow = Quest(10003);
    ASSERT_NE(meadow, nullptr);
    const QuestStageInfoDisplayComponentParam param(meadow, {10003, 0, 0, true, false}, false, false);
    panel_->UpdateContent(&param);
    // The picture arrives some frames after UpdateContent, so the sprite is polled before its
    // texture is read.
    ASSERT_TRUE(FramesUntil([&] { return panel_->bgImage->sprite() != nullptr; }));
    const std::shared_ptr<const engine::Sprite> forest = panel_->bgImage->sprite();
    EXPECT_EQ(forest->texture->width(), 480);

    // A changed copy leaves the shared master row alone. The parameter is given its address, so
    // the copy is declared in the test's scope and outlives the update.
    KorvoMasterData::MasterQuest unpictured = *meadow;
    unpictured.cell_bg = "quest_cell_unpictured";
    const QuestStageInfoDisplayComponentParam missing(&unpictured, {10003, 0, 0, true, false}, false, false);
    panel_->UpdateContent(&missing);
    // The warning marks the end of the failed load. Comparing the sprite before it would pass
    // merely because the load had not finished yet.
    ASSERT_TRUE(FramesUntil([&] {
        return log.Contains(engine::LogType::Warning,
                            "[QuestMapPicture] The picture "
                            "Assets/Project/ArtAsset/IMAGES/quest_map_image/quest_cell_unpictured.png "
                            "did not load");
    }));
    EXPECT_EQ(panel_->bgImage->sprite(), forest);
}
