// The skill-frame strip over the real player's skills: five attack and five support frames at
// their places with the edge shapes at the ends, icons on exactly for the slots with a skill, and
// a skill at its maximum level passed to its frame as level -1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudPlayerFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/skills/InGameSkillFrame.h"
#include "ingame/hud/skills/InGameSkillFrameUI.h"

namespace {

using Kind = Skill::Kind;

// The path starts at the source directory given at compile time, so the test doesn't depend on the
// directory it is run from.
const std::string kStripTemplatePath = std::string(KORVO_SOURCE_DIR) +
                                       "/content/assets/Assets/ProjectAssets/InGame/Common/UI/"
                                       "InGameSkillFrameUI.prefab";

// Places the strip's template beside the real player, whose skills it follows by itself: tests
// change a skill, run a frame and read the frames.
class SkillFrameStripTest : public hudplayertest::HudPlayerSkillsTest {
  protected:
    void SetUp() override {
        HudPlayerSkillsTest::SetUp();
        if (HasFatalFailure()) return;
        strip = Make(kStripTemplatePath)->GetComponent<InGameSkillFrameUI>();
        ASSERT_NE(strip, nullptr);
        // The strip gets one frame to set itself up. The sizes are then asserted because the tests
        // index slots 0 to 4 without checking.
        Step();
        ASSERT_EQ(strip->AttackSkills().size(), 5u);
        ASSERT_EQ(strip->SupportSkills().size(), 5u);
    }
    // A UI element is placed by its anchored position, so that is read where the transform is a
    // RectTransform. With a plain transform the cast gives null and the local position is used.
    static float Place(const engine::Component& frame) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(frame.transform());
        return rect ? rect->anchoredPosition().x : frame.transform()->localPosition().x;
    }
    InGameSkillFrameUI* strip = nullptr;
};

TEST_F(SkillFrameStripTest, TheFramesStandAtTheirPlacesWithTheEdgeShapesAtTheEnds) {
    EXPECT_FLOAT_EQ(InGameSkillFrameUI::CalcTotalFrameSize(5), 505.0f);
    EXPECT_FLOAT_EQ(InGameSkillFrameUI::CalcLeftFrameOffset(5), -200.5f);
    // Both rows have the same steps of 100.5, 97, 97 and 103.5. The support row is the attack row
    // moved by 540, for example -470.5 + 540 = 69.5. Each row begins at the offset -200.5 from its
    // own origin, -270 or 270.
    const float attackX[] = {-470.5f, -370.0f, -273.0f, -176.0f, -72.5f};
    const float supportX[] = {69.5f, 170.0f, 267.0f, 364.0f, 467.5f};
    for (int i = 0; i < 5; ++i) {
        const InGameAttackSkillFrame* attack = strip->AttackSkills()[i].Get();
        const InGameSupportSkillFrame* support = strip->SupportSkills()[i].Get();
        EXPECT_FLOAT_EQ(Place(*attack), attackX[i]) << i;
        EXPECT_FLOAT_EQ(Place(*support), supportX[i]) << i;
        // Exactly one of the three shapes is on in each frame: the left edge in slot 0, the right
        // edge in slot 4 and the centre in slots 1 to 3.
        EXPECT_EQ(attack->frameObjectEdgeLeft->activeSelf(), i == 0) << i;
        EXPECT_EQ(attack->frameObjectEdgeRight->activeSelf(), i == 4) << i;
        EXPECT_EQ(attack->frameObjectCenter->activeSelf(), i != 0 && i != 4) << i;
        // The sibling order runs against the slot order, slot 0 having index 4, because later
        // siblings are drawn on top.
        EXPECT_EQ(attack->transform()->GetSiblingIndex(), 4 - i) << "earlier slots drawn over later ones";
    }
    // The two base frames stay off, so they don't appear beside the ten in the lists.
    EXPECT_FALSE(strip->attackSkillFrameBase->gameObject()->activeSelf());
    EXPECT_FALSE(strip->supportSkillFrameBae->gameObject()->activeSelf());
}

TEST_F(SkillFrameStripTest, ASkillAtItsMaximumGoesToItsFrameWithLevelMinusOne) {
    PlayerSkills& skills = *player->playerSkills;
    skills.SetAttackSkillLevel(Kind::Thunder, 2);
    Step();
    const std::vector<Kind> kinds = skills.OrderedAttackSkillKinds();
    const int slot = static_cast<int>(std::find(kinds.begin(), kinds.end(), Kind::Thunder) - kinds.begin());
    ASSERT_LT(slot, 5);
    // The reference is held across the level change, so the check below also shows that the same
    // frame is updated in place.
    const InGameAttackSkillFrame& frame = *strip->AttackSkills()[slot];
    EXPECT_EQ(frame.SkillKind(), Kind::Thunder);
    EXPECT_EQ(frame.Level(), 2);
    skills.SetAttackSkillLevel(Kind::Thunder, 5);
    // Makes sure that 5 really is the maximum in the loaded data; otherwise the -1 expected below
    // would have no ground.
    ASSERT_TRUE(skills.GetSkillStatus(Kind::Thunder).reachedMaxLevel);
    Step();
    EXPECT_EQ(frame.Level(), -1);
    for (int i = 0; i < 5; ++i) {
        // The list read before the level change still holds, as raising a known skill doesn't move
        // it.
        const InGameAttackSkillFrame& each = *strip->AttackSkills()[i];
        const bool has = i < static_cast<int>(kinds.size());
        EXPECT_EQ(each.SkillKind(), has ? kinds[i] : Kind::None) << i;
        ASSERT_NE(each.SkillIcon(), nullptr) << i;
        EXPECT_EQ(each.SkillIcon()->enabled(), has) << i;
    }
}

// Support skills fill their own row from slot 0, whatever the attack skills are. With one learnt,
// slot 1 already has kind None and its icon off.
TEST_F(SkillFrameStripTest, SupportFramesFollowTheSupportSkillsLearnt) {
    player->playerSkills->SetSupportSkillLevel(Kind::SupportSkillAttackPowerUp, 1);
    Step();
    EXPECT_EQ(strip->SupportSkills()[0]->SkillKind(), Kind::SupportSkillAttackPowerUp);
    EXPECT_TRUE(strip->SupportSkills()[0]->SkillIcon()->enabled());
    EXPECT_EQ(strip->SupportSkills()[1]->SkillKind(), Kind::None);
    EXPECT_FALSE(strip->SupportSkills()[1]->SkillIcon()->enabled());
}

}  // namespace
