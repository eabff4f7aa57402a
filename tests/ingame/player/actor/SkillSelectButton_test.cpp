// The skill button of the shipped template on the sample data with four more attack skills that
// the max-HP skill evolves: name, description, stars, frames, the evolution panel, the marks,
// the colours, the appear effect and the pointer's swell.
#include <gtest/gtest.h>

#include <algorithm>

#include "SelectorFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using selectortest::SelectorTest;

// Builds skill buttons on a panel and reads their images, texts and transforms back. The fixture
// prepares a party on the patched data, a player who owns its weapon's skill, and a panel that has
// not started; most tests then add one button with MakeButton. Owned and learnable skills are set
// before that call, because the button's stars, marks and evolution icons are worked out from them
// during its set-up. Only the growth test opens the panel and uses the panel's own buttons, since
// the appear delay, the input lock and the pointer's swell depend on its running flow.
const char* const kMaxHpEvolvesFour = R"SQL(
DELETE FROM master_skills WHERE id IN (2, 3, 10, 17);
DELETE FROM master_skill_effects WHERE skill_id IN (2, 3, 10, 17);
INSERT INTO master_skills (id, enable, type, name, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (2, 1, 1, 'Cutter', 1, 0, 6, 0), (3, 1, 1, 'Blaze', 1, 0, 6, 0), (10, 1, 1, 'Shotgun', 1, 0, 6, 0),
    (17, 1, 1, 'Force Field', 1, 0, 6, 0);
INSERT INTO master_skill_effects (id, enable, skill_id, level, is_sub_effect, sub_effect_ids, versatile_string_value, description)
    VALUES (90201, 1, 2, 1, 0, '', '', 'Cuts.'), (90301, 1, 3, 1, 0, '', '', 'Burns.'),
    (91001, 1, 10, 1, 0, '', '', 'Shoots.'), (91701, 1, 17, 1, 0, '', '', 'Guards.');
UPDATE master_skill_effects SET description = 'Strikes\nthree times.' WHERE skill_id = 5 AND level = 3 AND is_sub_effect = 0;
)SQL";

class SkillButton : public SelectorTest {
  protected:
    void SetUp() override {
        SelectorTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        // The patch deletes ids 2, 3, 10 and 17 before inserting them, so existing rows cannot
        // clash. Each new skill has a single level and names skill 6 as its evolution partner.
        player = Party(kMaxHpEvolvesFour);
        ASSERT_NE(player, nullptr);
        owned = player->playerSkills.get();
        // This makes the weapon's skill both owned and the starting one; the evolution panel tests
        // count on it being listed even when nothing is learnable.
        weapon = StartWithWeapon(*player);
        // Made but not stepped: the panel's start comes with the next frame, so a button can be
        // examined before the panel runs.
        panel = Make(0, true);
    }

    // Shown and lit per star, and shown and lit per background.
    struct Stars {
        std::vector<bool> shown, lit, bgShown, bgLit;
        // Lets a test compare all four rows of flags in one expectation.
        bool operator==(const Stars&) const = default;
    };
    // Separates two states that look alike on screen: shown is the game object's active flag, lit
    // is the image component's enabled flag. A star can therefore be shown yet unlit, with its
    // background lit in its place.
    static Stars StarsOf(const SkillSelectButton6& button) {
        Stars stars;
        for (int i = 0; i < SkillSelectButton6::maxStars; ++i) {
            const engine::Image* star = button.starImages[i].Get();
            const engine::Image* bg = button.starBGImages[i].Get();
            stars.shown.push_back(star->gameObject()->activeSelf());
            stars.lit.push_back(star->enabled());
            stars.bgShown.push_back(bg->gameObject()->activeSelf());
            stars.bgLit.push_back(bg->enabled());
        }
        return stars;
    }

    Player* player = nullptr;
    PlayerSkills* owned = nullptr;
    Kind weapon = Kind::None;
    SkillSelectorV2401* panel = nullptr;
};

TEST_F(SkillButton, ANormalSkillLightsTheStarsUpToTheLevelTakingItGivesAndBlinksTheLastOne) {
    owned->SkillLevelUp(Kind::Thunder);
    owned->SkillLevelUp(Kind::Thunder);
    SkillSelectButton6* button = MakeButton(*panel, *player, Kind::Thunder);
    // The skill is owned at level 2 and taking it gives level 3, so stars 0 to 2 are lit and the
    // backgrounds are lit for the other two. The blinking star is the last lit one, index 2.
    const Stars expected{{true, true, true, true, true},
                         {true, true, true, false, false},
                         {true, true, true, true, true},
                         {false, false, false, true, true}};
    EXPECT_EQ(StarsOf(*button), expected);
    EXPECT_EQ(button->BlinkStarIndex(), 2);
    EXPECT_EQ(button->nameText->text(), "Thunder");
    // The patch is a raw string, so the data holds a backslash followed by an n; the expected text
    // here has a real line break, which means the button converts it.
    EXPECT_EQ(button->descriptionText->text(), "Strikes\nthree times.");
    EXPECT_EQ(button->iconImage->sprite(), icons.GetSkillIcon(Kind::Thunder));
    EXPECT_FALSE(Shown(button->newIconImage.Get()));
    EXPECT_FALSE(Shown(button->checkMarkImage.Get()));
    EXPECT_FALSE(button->recommendObject->activeSelf());
    EXPECT_TRUE(button->IsPossible());
    // The blinking star fades from its colour toward (0.8, 0.8, 0.8) and back; the others keep theirs.
    const engine::Color lit = button->starImages[1]->color();
    Steps(15);
    const engine::Color blink = button->starImages[2]->color();
    EXPECT_NE(blink, lit);
    EXPECT_GE(blink.g, 0.8f);
    // The upper bound is the starting green, or 0.8 if the star starts darker than that.
    EXPECT_LE(blink.g, std::max(lit.g, 0.8f));
    EXPECT_EQ(button->starImages[1]->color(), lit);
    Steps(15);
    // Half a second after the first look the fade is close to its far end; the tolerance allows
    // for the exact frame.
    EXPECT_NEAR(button->starImages[2]->color().b, 0.8f, 0.05f);
}

TEST_F(SkillButton, AnEvolvedSkillShowsOneLitStarAndTheEvolvedFrame) {
    SkillSelectButton6* button = MakeButton(*panel, *player, Kind::ThunderStorm);
    const Stars expected{{true, false, false, false, false},
                         {true, false, false, false, false},
                         {false, false, false, false, false},
                         {false, false, false, false, false}};
    const Stars stars = StarsOf(*button);
    EXPECT_EQ(stars.shown, expected.shown);
    // Only the first star's lit flag is compared, as the flags of hidden stars make no visible
    // difference.
    EXPECT_TRUE(stars.lit[0]);
    EXPECT_EQ(stars.bgShown, expected.bgShown);
    EXPECT_EQ(button->BlinkStarIndex(), 0);
    EXPECT_TRUE(Shown(button->evolveSkillFrameImage.Get()));
    EXPECT_FALSE(Shown(button->attackSkillFrameImage.Get()));
    EXPECT_FALSE(Shown(button->supprtSkillFrameImage.Get()));
    EXPECT_FALSE(button->evoPanelObject->activeSelf());
    // The skill is not owned yet, so it is marked as new, unlike the owned Thunder above.
    EXPECT_TRUE(Shown(button->newIconImage.Get()));
}

TEST_F(SkillButton, AnAttackSkillShowsTheAttackFrameOnlyAndASingleLevelSkillOneStar) {
    SkillSelectButton6* button = MakeButton(*panel, *player, Kind::Cutter);
    EXPECT_TRUE(Shown(button->attackSkillFrameImage.Get()));
    EXPECT_FALSE(Shown(button->supprtSkillFrameImage.Get()));
    EXPECT_FALSE(Shown(button->evolveSkillFrameImage.Get()));
    EXPECT_FALSE(button->evoPanelObject->activeSelf());
    const Stars stars = StarsOf(*button);
    EXPECT_EQ(stars.shown, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(stars.lit[0], true);
    EXPECT_EQ(button->descriptionText->text(), "Cuts.");
}

TEST_F(SkillButton, ASupportSkillListsAtMostFourAttackSkillsItEvolvesOwnedFirstInAFrameThatGrowsPerIcon) {
    // The learnable list is set first, then one of its kinds is learnt, so that owned and merely
    // learnable skills both occur.
    owned->SetPossibleLearnAttackSkills({Kind::Cutter, Kind::Blaze, Kind::Shotgun, Kind::ForceField});
    owned->SkillLevelUp(Kind::Shotgun);
    SkillSelectButton6* button = MakeButton(*panel, *player, Kind::SupportSkillMaxHPUp);
    EXPECT_TRUE(Shown(button->supprtSkillFrameImage.Get()));
    EXPECT_FALSE(Shown(button->attackSkillFrameImage.Get()));
    ASSERT_TRUE(button->evoPanelObject->activeSelf());
    // Five skills qualify. The owned ones, the weapon and Shotgun, come first, then Cutter and
    // Blaze; ForceField is fifth and falls off the limit of four.
    const Kind shown[] = {weapon, Kind::Shotgun, Kind::Cutter, Kind::Blaze};
    for (int i = 0; i < SkillSelectButton6::maxEvoIcons; ++i) {
        SCOPED_TRACE(i);
        const engine::Image* icon = button->evoSkillIconImages[i].Get();
        EXPECT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_EQ(icon->sprite(), icons.GetSkillIcon(shown[i]));
    }
    auto* frame = dynamic_cast<engine::RectTransform*>(button->evoFrameImage->transform());
    ASSERT_NE(frame, nullptr);
    // The height is a base of 116 plus 120 per icon: 116 + 120 * 4 = 596. The width stays at 220.
    EXPECT_EQ(frame->sizeDelta(), engine::Vector2(220.0f, 116.0f + 120.0f * 4));
    // The owned ones pulse.
    Steps(8);
    EXPECT_GT(button->evoSkillIconImages[0]->transform()->localScale().x, 1.0f);
    EXPECT_GT(button->evoSkillIconImages[1]->transform()->localScale().x, 1.0f);
    // Cutter is learnable but not owned, so its icon keeps its size.
    EXPECT_FLOAT_EQ(button->evoSkillIconImages[2]->transform()->localScale().x, 1.0f);
}

TEST_F(SkillButton, TheEvolutionPanelKeepsLearnableKindsAndTheStartingWeaponOrHidesWithNone) {
    struct Case {
        std::vector<Kind> learnable;
        Kind support;
        int icons;
    };
    // The attack-power skill lists Thunder only while it is learnable. The max-HP skill lists the
    // starting weapon whatever the learnable list holds, so adding Cutter gives two icons.
    const Case cases[] = {
        {{Kind::Thunder}, Kind::SupportSkillAttackPowerUp, 1},
        {{}, Kind::SupportSkillAttackPowerUp, 0},
        {{}, Kind::SupportSkillMaxHPUp, 1},  // the starting weapon only
        {{Kind::Cutter}, Kind::SupportSkillMaxHPUp, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.support) << ", " << c.icons << " icons");
        owned->SetPossibleLearnAttackSkills(c.learnable);
        SkillSelectButton6* button = MakeButton(*panel, *player, c.support);
        EXPECT_EQ(button->evoPanelObject->activeSelf(), c.icons > 0);
        // With no icons the whole panel is hidden, so its icons and frame size are not looked at.
        if (c.icons == 0) continue;
        for (int i = 0; i < SkillSelectButton6::maxEvoIcons; ++i)
            EXPECT_EQ(button->evoSkillIconImages[i]->gameObject()->activeSelf(), i < c.icons) << i;
        auto* frame = dynamic_cast<engine::RectTransform*>(button->evoFrameImage->transform());
        EXPECT_EQ(frame->sizeDelta(), engine::Vector2(220.0f, 116.0f + 120.0f * c.icons));
    }
}

TEST_F(SkillButton, ColoursAreWhiteOrGreyAndTheLabelsKeepOrHalveTheirStartingColours) {
    SkillSelectButton6* button = MakeButton(*panel, *player, Kind::Thunder);
    // Read before any change, because the label returns to the colour it started with and not to
    // plain white.
    const engine::Color name = button->nameText->color();
    button->SetColor(false);
    EXPECT_EQ(button->iconImage->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(button->attackSkillFrameImage->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Only red, green and blue are halved; alpha stays, so a dimmed label does not turn
    // transparent.
    EXPECT_EQ(button->nameText->color(), engine::Color(name.r * 0.5f, name.g * 0.5f, name.b * 0.5f, name.a));
    button->SetColor(true);
    EXPECT_EQ(button->iconImage->color(), engine::Color::white);
    // Exact equality shows that the starting colour is kept aside and not recovered by doubling
    // the grey one.
    EXPECT_EQ(button->nameText->color(), name);
    EXPECT_EQ(SkillSelectButton6::CalcImpossibleColorForText(engine::Color(0.8f, 0.4f, 1.0f, 0.7f)),
              engine::Color(0.4f, 0.2f, 0.5f, 0.7f));
}

TEST_F(SkillButton, ItGrowsInAfterItsDelayAndSwellsUnderThePointerOnceThePanelTakesTaps) {
    SkillSelectorV2401* opened = Open(0, true);
    ASSERT_GE(opened->SelectButtons().size(), 3u);
    SkillSelectButton6* third = Button(*opened, 2);
    EXPECT_EQ(third->transform()->localScale(), engine::Vector3(0.0f, 0.0f, 1.0f));
    // Index 2: 0.1 s of delay (6 frames), then 0.3 s (18 frames) of growth.
    Steps(5);
    EXPECT_EQ(third->transform()->localScale(), engine::Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(third->IsAnimating());
    // 25 frames since the panel opened, one more than the 6 + 18 that delay and growth take
    // together.
    Steps(20);
    EXPECT_FALSE(third->IsAnimating());
    EXPECT_FLOAT_EQ(third->transform()->localScale().x, 1.1f);
    // The pointer arrives while input is locked and no second enter event follows, so the swell
    // seen after the lock shows that the button remembers the pointer.
    third->OnPointerEnter();
    Step();
    EXPECT_FLOAT_EQ(third->transform()->localScale().x, 1.1f);  // still locked
    Steps(kLockFrames);
    // The swell multiplies the button's resting size: 1.1 * 1.05 = 1.155.
    EXPECT_NEAR(third->transform()->localScale().x, 1.1f * 1.05f, 1e-5);
    third->OnPointerExit();
    Step();
    EXPECT_FLOAT_EQ(third->transform()->localScale().x, 1.1f);
}

TEST_F(SkillButton, ARerollPutsANewKindOnTheButtonAndRefreshesIt) {
    SkillSelectButton6* button = MakeButton(*panel, *player, Kind::Thunder);
    // The same button object is reused, so the name and icon checked below must be replaced along
    // with the kind.
    button->SetRerollSkill(Kind::Rock, 1);
    EXPECT_EQ(button->SkillKind(), Kind::Rock);
    EXPECT_FALSE(button->IsDecided());
    EXPECT_EQ(button->nameText->text(), "Rock");
    EXPECT_EQ(button->iconImage->sprite(), icons.GetSkillIcon(Kind::Rock));
}

}  // namespace
