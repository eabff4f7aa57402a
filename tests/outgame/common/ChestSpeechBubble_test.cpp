// The reward chest and its speech bubble on the sample rows: the bubble side by the chest's place
// on screen, one icon per reward (none for equipment without a row), and the bubble's removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleMaster.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/LoginBonusTables.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/rewards/ChestIcon.h"
#include "outgame/common/rewards/ChestSpeechBubble.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

using outgameuitest::KitTest;

// Builds a speech bubble manager by hand, with a plain and a mirrored template, over the sample
// master rows. Tests show bubbles through the manager, or through a chest's button, and look at
// the instance that appears.
class ChestSpeechBubbleTest : public KitTest {
  protected:
    void SetUp() override {
        RegisterOutGameCommonComponents(registry_);
        KitTest::SetUp();
        popuptest::LoadSampleMaster();
        engine::GameObject* managerObject = UiObject("SpeechBubbleManager", canvas_);
        manager_ = managerObject->AddComponent<SpeechBubbleManager>();
        // Shown bubbles become children of the manager itself, while the templates sit under the
        // canvas. The manager's child count is thus the number of live bubbles.
        manager_->speechBubbleParentParent = managerObject->transform();
        manager_->chestSpeechBubble = BubbleTemplate("ChestSpeechBubble");
        manager_->chestSpeechBubbleReverse = BubbleTemplate("ChestSpeechBubbleReverse");
    }

    // An inactive bubble template with its item and equipment icon templates.
    ChestSpeechBubble* BubbleTemplate(const char* name) {
        // The icon bases hang under the root and not under the item parent, so only the icons made
        // for rewards count as its children.
        engine::GameObject* root = UiObject(name, canvas_);
        auto* bubble = root->AddComponent<ChestSpeechBubble>();
        engine::GameObject* frame = UiObject("Bubble", root);
        bubble->speechBubble = RectOf(frame);
        bubble->itemParent = UiObject("Items", frame)->transform();
        engine::GameObject* item = UiObject("ItemIconBase", root);
        auto* itemIcon = item->AddComponent<ItemIcon>();
        itemIcon->countText = UiObject("Count", item)->AddComponent<engine::Text>();
        bubble->itemIconBase = itemIcon;
        engine::GameObject* equipment = UiObject("EquipIconBase", root);
        auto* equipIcon = equipment->AddComponent<EquipmentIcon>();
        equipIcon->countText = UiObject("Count", equipment)->AddComponent<engine::Text>();
        bubble->equipIconBase = equipIcon;
        // Everything starts inactive, the frame as well as the root, so showing a bubble has to
        // switch on both.
        item->SetActive(false);
        equipment->SetActive(false);
        frame->SetActive(false);
        root->SetActive(false);
        return bubble;
    }

    // Each entry is id, amount, unit type and rarity. 10001 is equipment with a sample row, 99999
    // is equipment without one, and 130000 is an item with an amount of 500.
    static ChestSpeechBubbleSetparam Rewards() {
        ChestSpeechBubbleSetparam rewards;
        rewards.Items = {{10001, 1, 3, 4}, {99999, 1, 3, 4}, {130000, 500, 2, 0}};
        return rewards;
    }

    // Not owned: the component belongs to its game object under the canvas.
    SpeechBubbleManager* manager_ = nullptr;
};

// The side changes at half the screen width, and the middle itself counts as right: 0.49 of the
// width takes the plain bubble, 0.5 the mirrored one.
TEST_F(ChestSpeechBubbleTest, AChestRightOfTheMiddleGetsTheMirroredBubble) {
    const struct {
        float x;
        const char* bubble;
    } cases[] = {
        {0.0f, "ChestSpeechBubble"},
        {0.49f * kWidth, "ChestSpeechBubble"},
        {0.5f * kWidth, "ChestSpeechBubbleReverse"},
        {0.6f * kWidth, "ChestSpeechBubbleReverse"},
    };
    for (const auto& c : cases) {
        ChestSpeechBubble* bubble = manager_->ShowSpeechBubble(Rewards(), engine::Vector2(c.x, 300.0f));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->gameObject()->name().rfind(c.bubble, 0), 0u)
            << c.x << ": " << bubble->gameObject()->name();
        EXPECT_EQ(bubble->transform()->parent(), manager_->transform());
        EXPECT_TRUE(bubble->gameObject()->activeSelf());
        EXPECT_TRUE(bubble->speechBubble->gameObject()->activeSelf());
        // The requested point is applied to the inner bubble rect, so that is the position to
        // compare and not the root's.
        EXPECT_FLOAT_EQ(bubble->speechBubble->position().x, c.x);
        EXPECT_FLOAT_EQ(bubble->speechBubble->position().y, 300.0f);
    }
    EXPECT_FALSE(manager_->chestSpeechBubble->gameObject()->activeSelf()) << "the templates stay hidden";
}

TEST_F(ChestSpeechBubbleTest, EachRewardGetsItsIconButEquipmentWithoutARowShowsNone) {
    ChestSpeechBubble* bubble = manager_->ShowSpeechBubble(Rewards(), engine::Vector2(100.0f, 300.0f));
    ASSERT_NE(bubble, nullptr);
    // Three rewards leave two icons. 99999 is skipped without a gap, so index 1 holds the third
    // reward, 130000.
    ASSERT_EQ(bubble->DisplayIconList().size(), 2u);
    ASSERT_EQ(bubble->itemParent->childCount(), 2);
    engine::GameObject* first = bubble->DisplayIconList()[0].Get();
    engine::GameObject* second = bubble->DisplayIconList()[1].Get();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), bubble->itemParent.Get());
    auto* equipment = first->GetComponent<EquipmentIcon>();
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->EquipmentId(), 10001);
    EXPECT_EQ(equipment->Rarity(), 4);
    auto* item = second->GetComponent<ItemIcon>();
    ASSERT_NE(item, nullptr);
    // Both texts come from the reward: id 130000 gives the sprite name's ending and amount 500
    // gives "x500".
    EXPECT_EQ(item->SpriteName(), "item_icon_L_130000");
    EXPECT_EQ(item->countText->text(), "x500");
}

TEST_F(ChestSpeechBubbleTest, HidingDestroysTheIconsAndTheBubble) {
    ChestSpeechBubble* bubble = manager_->ShowSpeechBubble(Rewards(), engine::Vector2(100.0f, 300.0f));
    ASSERT_NE(bubble, nullptr);
    // These references read as null once their object is destroyed, so they can still be asked
    // after the bubble is gone, when the raw pointer must not be used.
    engine::ObjectRef<engine::GameObject> bubbleObject(bubble->gameObject());
    engine::ObjectRef<engine::GameObject> icon = bubble->DisplayIconList().front();
    bubble->Hidden();
    // The destruction is given one frame to take effect before the references are read.
    Frame();
    EXPECT_EQ(bubbleObject.Get(), nullptr);
    EXPECT_EQ(icon.Get(), nullptr);
    EXPECT_EQ(manager_->transform()->childCount(), 0);
}

// The chest is never handed the manager. It finds it on its own when its button is tapped, and
// passes its own position as the bubble's.
TEST_F(ChestSpeechBubbleTest, TappingAChestShowsItsRewardsAtItsPosition) {
    engine::GameObject* chestObject = UiObject("Chest", canvas_);
    auto* chest = chestObject->AddComponent<ChestIcon>();
    chest->chestIconButton = UiObject("Button", chestObject)->AddComponent<KorvoButton>();
    chestObject->transform()->SetPosition(engine::Vector3(900.0f, 200.0f, 0.0f));
    ChestIconSetparam setParam;
    // The item comes before the equipment here, the other way round from Rewards(), so icons
    // grouped by type instead of kept in order would show up below.
    setParam.speechBubbleRewards = {{130000, 7, 2, 0}, {10001, 1, 3, 5}};
    chest->SetUp(setParam);
    // SetUp hooks up the callback. The check stops the test before an empty one is called.
    ASSERT_TRUE(chest->chestIconButton->CustomOnClickCallBack);
    chest->chestIconButton->CustomOnClickCallBack();
    // With exactly one child, the first child must be the bubble this tap opened.
    ASSERT_EQ(manager_->transform()->childCount(), 1);
    auto* bubble = manager_->transform()->GetChild(0)->gameObject()->GetComponent<ChestSpeechBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->speechBubble->position().x, 900.0f);
    ASSERT_EQ(bubble->DisplayIconList().size(), 2u);
    EXPECT_NE(bubble->DisplayIconList()[0]->GetComponent<ItemIcon>(), nullptr) << "the rewards in order";
    EXPECT_EQ(bubble->DisplayIconList()[1]->GetComponent<EquipmentIcon>()->Rarity(), 5);
}

// Needs no fixture, as the row is filled in by hand. The four values all differ, so two swapped
// fields would fail the comparison.
TEST(ChestSpeechBubbleItemParamTest, ALoginRewardRowGivesItsItemAmountUnitTypeAndRarity) {
    KorvoMasterData::MasterTotalLoginReward row;
    row.item_id = 10001;
    row.item_num = 2;
    row.unit_type = 3;
    row.rarity = 5;
    const ChestSpeechBubbleItemParam item(row);
    EXPECT_EQ(std::vector<int>({item.Id, item.Amount, item.UnitType, item.Rarity}),
              std::vector<int>({10001, 2, 3, 5}));
}

}  // namespace
