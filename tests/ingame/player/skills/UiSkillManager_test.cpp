// UiSkillManager on the sample master data: its three maps, the evolved form, the maximum level,
// the full description with its line breaks and the element, each with its default or failure,
// and the refusal of two rows that name one evolved form.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "ingame/player/skills/SkillMasterIndex.h"
#include "ingame/player/skills/UiSkillManager.h"
#include "ingame/player/support/SkillFixture.h"
#include "masterdata/tables/SkillTables.h"
#include "stats/StatErrors.h"

namespace {

using Kind = SkillDefs::Kind;

// Runs the manager as a singleton over the sample database, changed by Patch before the manager is
// first asked for. Each test gets its own instance because the tear-down destroys the old one.
class UiSkills : public skilltest::SkillMasterData {
  protected:
    std::string Patch() const override {
        // In this raw string each \n is two characters, a backslash and an n, as the table stores
        // it. The manager has to turn them into real line breaks. Row 505 is the effect of the
        // Thunder at level 5, its maximum.
        return R"SQL(UPDATE master_skill_effects SET full_description = 'Strikes five\nenemies\nat once.' WHERE id = 505;)SQL";
    }
    void TearDown() override {
        // Destroyed before the base class clears up, so no instance outlives the data it was built
        // from, and the next test does not read maps made with another patch.
        UiSkillManager::Destroy();
        SkillMasterData::TearDown();
    }
};

TEST_F(UiSkills, MapsEveryRowTheEvolvedFormsToTheirRootsAndTheSupportSkills) {
    const UiSkillManager& ui = *UiSkillManager::Instance();
    // An exact count: a skill row added to the sample data has to be added here and to the text
    // below.
    EXPECT_EQ(ui.MasterDataSkillDictionary().size(), 97u)
        << "the 12 first sample rows, the 23 of the common skills I, the 7 of the friendly fire, "
           "the 5 of the volleys, the 2 balloons, the 3 eggs, the 2 fireworks, the 3 salamanders, the 9 "
           "of the chains and placed objects, the 2 kettles, the 2 pineapple wands, the 2 flame scythes, "
           "the 3 penetrating arrows, the 2 magnetic devices, the 2 lock-on missiles, the 2 flashes, the "
           "2 focus lasers, the 2 water swords, the 2 focus heals, the 2 wood battle axes, the 2 wood "
           "thunder rods, the 2 scratches, the 2 water crossbows and the 2 water gods chakrams";
    // Checked with an assertion first, because at() throws on a missing key and would hide which
    // expectation failed.
    ASSERT_TRUE(ui.MasterDataSkillDictionary().contains(Kind::Thunder));
    EXPECT_EQ(ui.MasterDataSkillDictionary().at(Kind::Thunder)->Kind(), Kind::Thunder);
    // Written as evolved form, then root, the direction of the map: its key is the evolved kind
    // and its value is the master of the skill that evolves into it. A new evolution in the sample
    // data needs a pair here.
    const std::pair<Kind, Kind> evolutions[] = {{Kind::ThunderStorm, Kind::Thunder},
                                                {Kind::EvolvedBigRock, Kind::Rock},
                                                {Kind::ExEvolvedSpear, Kind::ExSpear},
                                                {static_cast<Kind>(75), static_cast<Kind>(74)},
                                                {Kind::EvolvedGatlinggun, Kind::Shotgun},
                                                {Kind::EvolvedDField, Kind::ForceField},
                                                {Kind::EvolvedMeteor, Kind::Stone},
                                                {Kind::WindWhip, Kind::Whip},
                                                {Kind::EvolvedThunderHammer, Kind::ThunderHammer},
                                                {Kind::EvolvedSpreadAim, Kind::SpreadAim},
                                                {Kind::EvolvedHadou, Kind::Hadou},
                                                {Kind::EvolvedZenhouiKakusan, Kind::ZenhouiKakusan},
                                                {Kind::EvolvedWaterBreath, Kind::WaterBreath},
                                                {Kind::EvolvedStun, Kind::Stun},
                                                {Kind::EvolvedMitigationShield, Kind::MitigationShield},
                                                {Kind::EvolvedFireArrow, Kind::FireArrow},
                                                {Kind::EvolvedLandmine, Kind::Landmine},
                                                {Kind::HellFire, Kind::Blaze},
                                                {Kind::EvolvedBoundBubble, Kind::BoundBubble},
                                                {Kind::EvolvedBalloon, Kind::Balloon},
                                                {Kind::EvolvedEgg, Kind::Egg},
                                                {Kind::EvolvedFirework, Kind::Firework},
                                                {Kind::EvolvedSalamander, Kind::Salamander},
                                                {Kind::EvolvedLightningChain, Kind::LightningChain},
                                                {Kind::Guillotine, Kind::Cutter},
                                                {Kind::EvolvedKamaitachi, Kind::Kamaitachi},
                                                {Kind::EvolvedMiddleRangeParabola, Kind::MiddleRangeParabola},
                                                {Kind::EvolvedKettle, Kind::Kettle},
                                                {Kind::EvolvedPineappleWand, Kind::PineappleWand},
                                                {Kind::EvolvedFlameScythe, Kind::FlameScythe},
                                                {Kind::ExEvolvedPenetratingArrow, Kind::ExPenetratingArrow},
                                                {Kind::EvolvedWaterSword, Kind::WaterSword},
                                                {Kind::EvolvedWoodBattleAxe, Kind::WoodBattleAxe},
                                                {Kind::EvolvedWoodThunderRod, Kind::WoodThunderRod},
                                                {Kind::EvolvedWaterCrossbow, Kind::WaterCrossbow},
                                                {Kind::EvolvedExWaterGodsChakram, Kind::ExWaterGodsChakram},
                                                {Kind::EvolvedMagneticDevice, Kind::MagneticDevice},
                                                {Kind::EvolvedLockonMissile, Kind::LockonMissile},
                                                {Kind::EvolvedFlash, Kind::Flash},
                                                {Kind::EvolvedFocusLaser, Kind::FocusLaser},
                                                {Kind::EvolvedFocusHeal, Kind::FocusHeal},
                                                {Kind::EvolvedScratch, Kind::Scratch}};
    // The loop below only proves that the listed pairs are present. The equal size adds that there
    // is no further key, such as an assist evolution.
    EXPECT_EQ(ui.EvolutionarySkillDictionary().size(), std::size(evolutions))
        << "the evolved forms only: the assist evolutions are no key";
    for (const auto& [evolved, root] : evolutions) {
        SCOPED_TRACE(NameOf(evolved));
        ASSERT_TRUE(ui.EvolutionarySkillDictionary().contains(evolved));
        EXPECT_EQ(ui.EvolutionarySkillDictionary().at(evolved)->Kind(), root);
    }
    // The size and the two lookups together fix the whole content of the map.
    EXPECT_EQ(ui.SupportSkillDictionary().size(), 2u);
    EXPECT_TRUE(ui.SupportSkillDictionary().contains(Kind::SupportSkillMaxHPUp));
    EXPECT_TRUE(ui.SupportSkillDictionary().contains(Kind::SupportSkillAttackPowerUp));
}

TEST_F(UiSkills, AnswersTheEvolvedFormAndTheMaximumLevelWithTheirDefaults) {
    const UiSkillManager& ui = *UiSkillManager::Instance();
    EXPECT_EQ(ui.GetEvoloveSkill(Kind::Thunder), Kind::ThunderStorm);
    // A skill without a further evolution answers with itself, whether it is already evolved or,
    // as in the next line, a support skill.
    EXPECT_EQ(ui.GetEvoloveSkill(Kind::ThunderStorm), Kind::ThunderStorm);
    EXPECT_EQ(ui.GetEvoloveSkill(Kind::SupportSkillMaxHPUp), Kind::SupportSkillMaxHPUp);
    // Caught by hand instead of with EXPECT_THROW, so that the table name and the text of the
    // exception can be read. The added failure is needed because the test would otherwise pass
    // when nothing is thrown.
    try {
        (void)ui.GetEvoloveSkill(Kind::ExShadowHandAxeSpear);
        ADD_FAILURE() << "ExShadowHandAxeSpear has no row";
    } catch (const MasterRowMissingException& e) {
        EXPECT_EQ(e.Table(), "master_skills");
        EXPECT_NE(std::string(e.what()).find("ExShadowHandAxeSpear"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ui.GetSkillMaxLevel(Kind::Thunder), 5);
    EXPECT_EQ(ui.GetSkillMaxLevel(Kind::ThunderStorm), 1);
    // A kind without a row has a maximum level of 1 here, whereas asking for its evolved form
    // throws.
    EXPECT_EQ(ui.GetSkillMaxLevel(Kind::ExShadowHandAxeSpear), 1);
}

TEST_F(UiSkills, TheFullDescriptionOfLevelOneOrTheMaximumWithLineBreaksAndEmptyWithoutARow) {
    const UiSkillManager& ui = *UiSkillManager::Instance();
    struct Case {
        Kind kind;
        // False asks for the text of level 1, true for the one of the skill's maximum level.
        bool useMaxLevel;
        const char* text;
    };
    // The Thunder answers from level 1 and from the patched level 5, here with real line breaks.
    // ThunderStorm has a maximum level of 1, so its text comes from that level. A kind without a
    // row gives an empty text in both modes and does not throw.
    const Case cases[] = {
        {Kind::Thunder, false, "Strikes 1 enemy."},
        {Kind::Thunder, true, "Strikes five\nenemies\nat once."},
        {Kind::ThunderStorm, true, "Strikes 8 enemies in quick succession."},
        {Kind::ExShadowHandAxeSpear, false, ""},
        {Kind::ExShadowHandAxeSpear, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << (c.useMaxLevel ? " max" : " 1"));
        EXPECT_EQ(ui.GetSkillFullDescription(c.kind, c.useMaxLevel), c.text);
    }
}

TEST_F(UiSkills, TheElementOfTheMainEffectAtTheMaximumLevelOrNone) {
    const UiSkillManager& ui = *UiSkillManager::Instance();
    // Wood is read from the main effect at level 5; the support skill and the kind without a row
    // both fall back to None.
    EXPECT_EQ(ui.GetSkillElementType(Kind::Thunder), ElementDefs::Type::Wood);
    EXPECT_EQ(ui.GetSkillElementType(Kind::SupportSkillMaxHPUp), ElementDefs::Type::None);
    EXPECT_EQ(ui.GetSkillElementType(Kind::ExShadowHandAxeSpear), ElementDefs::Type::None);
}

// Replaces the patch of UiSkills instead of adding to it, so the changed description of row 505 is
// not in this data.
class UiSkillsWithOneEvolvedFormTwice : public UiSkills {
  protected:
    std::string Patch() const override {
        // Row 5, the Thunder, already evolves into 20, the ThunderStorm. Pointing row 30 there as
        // well gives one evolved form two roots, which a map keyed by the evolved form cannot
        // hold.
        return "UPDATE master_skills SET evolove_skill_id = 20 WHERE id = 30;";
    }
};

TEST_F(UiSkillsWithOneEvolvedFormTwice, TheSetUpFailsNamingBothRows) {
    // The maps are built inside the first Instance() call, so the refusal comes out of this line
    // and not out of the fixture's set-up.
    try {
        (void)UiSkillManager::Instance();
        ADD_FAILURE() << "two rows evolve into the thunder storm";
    } catch (const SkillMasterDataException& e) {
        const std::string message = e.what();
        // Both row ids have to be in the text, since either row could be the one to correct.
        EXPECT_NE(message.find("rows 5 and 30"), std::string::npos) << message;
        EXPECT_NE(message.find("ThunderStorm"), std::string::npos) << message;
    }
    // A failed build must leave no half-filled instance behind. The tear-down then calls Destroy
    // with none present, which has to be harmless.
    EXPECT_FALSE(UiSkillManager::HasInstance());
}

}  // namespace
