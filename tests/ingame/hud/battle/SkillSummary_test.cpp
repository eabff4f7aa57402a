// The pause menu's skill summary over the real player's skills and the skill manager's damage
// totals: one row per attack skill in the order learnt, the share of the character's damage, the
// glow of the first highest, and the support skills' icons with their levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "HudPlayerFixture.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/hud/menu/InGameToggleMenuPopup.h"
#include "ingame/hud/skills/InGameToggleMenuAttackSkillForm.h"
#include "ingame/hud/skills/IngameAttackSkillFormUtility.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using Kind = Skill::Kind;
using Form = InGameToggleMenuAttackSkillForm;
using Utility = IngameAttackSkillFormUtility;

const std::string kMenuTemplatePath = std::string(KORVO_SOURCE_DIR) +
                                      "/content/assets/Assets/ProjectAssets/InGame/Common/UI/"
                                      "InGameToggleMenuPopup.prefab";

// The menu is instantiated directly, not opened from the header. The tests add damage to the skill
// manager and then call the utility that fills the rows, so no battle hits are needed.
class SkillSummaryTest : public hudplayertest::HudPlayerSkillsTest {
  protected:
    void SetUp() override {
        HudPlayerSkillsTest::SetUp();
        if (HasFatalFailure()) return;
        // The player keeps ownership of its skills; this pointer is good only while the player
        // lives.
        skills = player->playerSkills.get();
        manager = SkillManager::Instance();
        ASSERT_NE(manager, nullptr);
        menu = Make(kMenuTemplatePath)->GetComponent<InGameToggleMenuPopup>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->attackSkillForm.size(), 5u);
    }
    // Adds to the kind's running total and doesn't replace it, so 500 followed by 1 makes 501.
    void Damage(Kind kind, int damage) { manager->AccumulateSkillDamage(kind, damage); }
    Form& Row(int i) { return *menu->attackSkillForm[i]; }

    PlayerSkills* skills = nullptr;
    SkillManager* manager = nullptr;
    InGameToggleMenuPopup* menu = nullptr;
};

// The digits after the first tenth are cut, not rounded: 1099 is 1.099 thousand and reads 1.0K,
// where rounding would give 1.1K. Likewise 1234567 reads 1,234.5K, with a comma between the
// thousands.
TEST_F(SkillSummaryTest, DamageReadsPlainUpTo999AndInTenthsOfThousandsFrom1000RoundedDown) {
    const struct {
        std::uint64_t value;
        const char* text;
    } cases[] = {{0, "0"},       {999, "999"},     {1000, "1.0K"},
                 {1099, "1.0K"}, {12345, "12.3K"}, {1234567, "1,234.5K"}};
    for (const auto& c : cases)
        EXPECT_EQ(Form::FormatDamageValue(c.value), c.text) << c.value;
}

// The time is multiplied by the time scale before the pulse is taken, so 0.25 at scale 2 is the
// same point as 0.5 at scale 1, the peak. The floor is 20/90, about 0.22, so the glow never goes
// fully dark.
TEST_F(SkillSummaryTest, TheGlowPulsesBetweenItsFloorAndFullOncePerSecond) {
    EXPECT_FLOAT_EQ(Form::GlowAlpha(0.0f, 1.0f), 20.0f / 90.0f);
    EXPECT_FLOAT_EQ(Form::GlowAlpha(0.5f, 1.0f), 1.0f);
    EXPECT_NEAR(Form::GlowAlpha(1.0f, 1.0f), 20.0f / 90.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Form::GlowAlpha(0.25f, 2.0f), 1.0f) << "twice as fast at time scale 2";
}

// The order of learning decides a tie, so Thunder has to be learnt first here.
TEST_F(SkillSummaryTest, EqualTopDamageGlowsOnlyTheFirstLearntAndSharesSplitTheTotal) {
    skills->SetAttackSkillLevel(Kind::Thunder, 2);
    skills->SetAttackSkillLevel(Kind::AssistEvolvedThunder, 1);
    Damage(Kind::Thunder, 500);
    Damage(Kind::AssistEvolvedThunder, 500);
    const std::vector<Kind> kinds = skills->OrderedAttackSkillKinds();
    // At least the two skills learnt here, and no more than the five rows can show, since the
    // kinds are used as row indexes below.
    ASSERT_GE(kinds.size(), 2u);
    ASSERT_LE(kinds.size(), 5u);
    const int thunder =
        static_cast<int>(std::find(kinds.begin(), kinds.end(), Kind::Thunder) - kinds.begin());
    const int assist =
        static_cast<int>(std::find(kinds.begin(), kinds.end(), Kind::AssistEvolvedThunder) - kinds.begin());
    ASSERT_LT(thunder, assist) << "learnt in this order";

    // The rows are filled from the totals as they stand at this call, so the damage has to be
    // added before it.
    Utility::UpdateAttackSkillFrames(menu->attackSkillForm, skills);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i).gameObject()->activeSelf(), i < static_cast<int>(kinds.size())) << i;
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i)
        EXPECT_EQ(Row(i).IsHighest(), i == thunder) << i;
    // Each skill did 500 of a total of 1000, so the rate is 0.5, written as 50% and used as the
    // bar's fill.
    EXPECT_FLOAT_EQ(Row(thunder).DamageRate(), 0.5f);
    EXPECT_EQ(Row(thunder).totalAttackDamageText->text(), "500");
    EXPECT_EQ(Row(thunder).attackDamageRateText->text(), "50%");
    EXPECT_FLOAT_EQ(Row(thunder).attackDamageBar->fillAmount(), 0.5f);
    EXPECT_EQ(Row(thunder).skillLevelText->text(), "2");
    EXPECT_EQ(Row(thunder).skillNameText->text(), manager->GetSkillData(Kind::Thunder).name);
    // The row's object is renamed after its skill as well, not just its label.
    EXPECT_EQ(Row(thunder).gameObject()->name(), manager->GetSkillData(Kind::Thunder).name);
    // Whether this kind counts as evolved comes from the skill's status, so the expectation reads
    // it there too.
    EXPECT_EQ(Row(assist).skillLevelText->enabled(),
              !skills->GetSkillStatus(Kind::AssistEvolvedThunder).evolved)
        << "an evolved skill shows no level";

    // The glow pulses the highest row's images with the game clock and leaves the other's.
    Steps(15);
    // The bound lies just under the floor of 20/90, so the check holds wherever in its pulse the
    // glow is after these frames.
    EXPECT_GT(Row(thunder).frameGlowImage->color().a, 0.2f);
    EXPECT_FLOAT_EQ(Row(assist).frameGlowImage->color().a, 0.0f);

    // The tie is broken at 501 to 500. The rate is computed from the totals on each call, so this
    // is seen without filling the rows again.
    Damage(Kind::AssistEvolvedThunder, 1);
    EXPECT_TRUE(Utility::GetSkillDamageRate(kinds, Kind::AssistEvolvedThunder).isHighest);
    EXPECT_FALSE(Utility::GetSkillDamageRate(kinds, Kind::Thunder).isHighest);
}

// With a total of 0 the rate is 0 and not the result of a division by zero. All the skills are
// level at 0 here, yet none of them counts as the highest.
TEST_F(SkillSummaryTest, SkillsWithoutDamageShowNoShareAndNoGlow) {
    skills->SetAttackSkillLevel(Kind::Thunder, 1);
    const std::vector<Kind> kinds = skills->OrderedAttackSkillKinds();
    const Utility::SkillDamageRate share = Utility::GetSkillDamageRate(kinds, Kind::Thunder);
    EXPECT_FLOAT_EQ(share.rate, 0.0f);
    EXPECT_FALSE(share.isHighest);
    Utility::UpdateAttackSkillFrames(menu->attackSkillForm, skills);
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        EXPECT_EQ(Row(i).attackDamageRateText->text(), "0%") << i;
        EXPECT_FALSE(Row(i).IsHighest()) << i;
    }
}

TEST_F(SkillSummaryTest, SupportIconsShowTheLearntSkillsWithTheirLevelsAndTheRestAreOff) {
    skills->SetSupportSkillLevel(Kind::SupportSkillAttackPowerUp, 3);
    // The icon list and the level list run in parallel: the same index in both belongs to one
    // support skill.
    Utility::UpdateSupportSkillFrames(menu->supportSkillIcon, menu->supportSkillLevelText, skills);
    EXPECT_TRUE(menu->supportSkillIcon[0]->enabled());
    EXPECT_TRUE(menu->supportSkillLevelText[0]->enabled());
    EXPECT_EQ(menu->supportSkillLevelText[0]->text(), "3");
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(menu->supportSkillIcon[i]->enabled()) << i;
        EXPECT_FALSE(menu->supportSkillLevelText[i]->enabled()) << i;
    }
}

}  // namespace
