// The candidates, the slot lotteries of an offer, its recommended skill and the roulette, on
// scripted draws worked by hand; the engine's own draws repeat for a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"
#include "engine/math/Random.h"
#include "ingame/player/skills/SkillLotUtility.h"
#include "ingame/player/support/OwnedSkillsFixture.h"
#include "ingame/player/support/ScriptedDraws.h"

using skilltest::OwnedSkills;
using skilltest::ScriptedDraws;
using Kind = Skill::Kind;
using Kinds = std::vector<Kind>;

namespace {

// Joins the names with single spaces, the separator being skipped while the text is still empty;
// an empty list gives an empty text. Comparing texts lets a failed expectation show skill names.
std::string Names(const Kinds& kinds) {
    std::string text;
    for (Kind kind : kinds)
        text += (text.empty() ? "" : " ") + NameOf(kind);
    return text;
}

}  // namespace

class SkillOffers : public OwnedSkills {
  protected:
    // The Spear at level 1 as weapon, Thunder and Rock learnable, Max HP Up and Attack Up learnable.
    std::unique_ptr<PlayerSkills> Spearman() {
        // The weapon is in neither learnable list. It becomes a candidate only because StartWith
        // sets it as equipment and raises it to level 1.
        auto player =
            Make({Kind::Thunder, Kind::Rock}, {Kind::SupportSkillMaxHPUp, Kind::SupportSkillAttackPowerUp});
        StartWith(*player, Kind::ExSpear);
        return player;
    }

    // The list starts with a Cutter that no Spearman can learn: the extraction has to replace the
    // content of the list, and if it only appended, the Cutter would show up in each comparison.
    Kinds Candidates(PlayerSkills& player) {
        Kinds result = {Kind::Cutter};
        player.ExtractObtainableSkills(result);
        return result;
    }

    // The script must exist before the offer is asked for and must be used up by it, so a test
    // fixes how many draws are made as well as what they pick. The Cutter in the list checks that
    // old content is dropped.
    Kinds Offer(PlayerSkills& player, int numSkill, int level, std::deque<int> draws) {
        ScriptedDraws script(std::move(draws));
        Kinds offer = {Kind::Cutter};
        player.GetSelectSkillList(offer, numSkill, level);
        EXPECT_TRUE(script.Spent()) << "draws left over";
        return offer;
    }
};

TEST(SkillLotLevels, LevelsFallInTheCategoriesOfTheSlotBounds) {
    using Category = SkillLotUtility::LevelCategory;
    // Each pair of cases holds the lowest and a high level of a category: 4 is still Low and 5 is
    // Middle, 9 is still Middle and 10 is High.
    const std::vector<std::pair<int, Category>> cases = {{0, Category::Low},    {4, Category::Low},
                                                         {5, Category::Middle}, {9, Category::Middle},
                                                         {10, Category::High},  {99, Category::High}};
    for (const auto& [level, category] : cases)
        EXPECT_EQ(SkillLotUtility::GetLevelCategory(level), category) << "level " << level;
}

TEST_F(SkillOffers, CandidatesAreTheWeaponThenTheTableOrderOfWhatMayBeTaken) {
    auto player = Spearman();
    EXPECT_EQ(Names(Candidates(*player)),
              "ExSpear Thunder Rock SupportSkillMaxHPUp SupportSkillAttackPowerUp");
    // Four more levels bring the Spear from 1 to its maximum of 5. The evolution also needs Max HP
    // Up, which the next line gives; that skill stays a candidate because it can still rise.
    LevelUp(*player, Kind::ExSpear, 4);
    player->SkillLevelUp(Kind::SupportSkillMaxHPUp);
    EXPECT_EQ(Names(Candidates(*player)),
              "ExEvolvedSpear Thunder Rock SupportSkillMaxHPUp SupportSkillAttackPowerUp")
        << "the maxed weapon gives way to its evolution";
}

TEST_F(SkillOffers, TwoCandidatesGiveAnOfferOfTwo) {
    auto player = Make({}, {Kind::SupportSkillAttackPowerUp});
    StartWith(*player, Kind::ExSpear);
    // Three skills are asked for below, but only two candidates exist, so the offer has to stop at
    // two instead of repeating one or failing.
    ASSERT_EQ(Candidates(*player).size(), 2u);
    // Slot 0: no own pick (99), the one growth skill (0); slot 1 at level 1: the common lot, whose
    // growth pick is empty, then the one candidate left (0).
    EXPECT_EQ(Offer(*player, 3, 1, {99, 0, 0}), (Kinds{Kind::ExSpear, Kind::SupportSkillAttackPowerUp}));
}

TEST_F(SkillOffers, SlotTwoFavoursGrowthSkillsUpToLevelFourOnly) {
    auto player = Spearman();
    // Level 3, candidates [Spear, Thunder, Rock, 6, 8]: slot 0 Spear (99, growth 0 of 3); slot 1
    // the common lot's growth pick (1 of [Thunder, Rock]); slot 2 the growth pick (0 of [Thunder]).
    EXPECT_EQ(Offer(*player, 3, 3, {99, 0, 1, 0}), (Kinds{Kind::ExSpear, Kind::Rock, Kind::Thunder}));
    // Level 5: slots 1 and 2 pick from all that is left (2 of 4, then 2 of 3).
    EXPECT_EQ(Offer(*player, 3, 5, {99, 0, 2, 2}),
              (Kinds{Kind::ExSpear, Kind::SupportSkillMaxHPUp, Kind::SupportSkillAttackPowerUp}));
}

TEST_F(SkillOffers, SlotZeroPicksAnOwnedSkillThirtyPercentOfTheTime) {
    auto player = Spearman();
    // Owning the Thunder gives the owned pick two entries to choose from; with the Spear alone,
    // the index 1 below would have nothing to point at.
    player->SkillLevelUp(Kind::Thunder);
    // 29 < 30: the owned pick over [Spear, Thunder] (1); 30: the growth pick over [Spear, Thunder, Rock] (2).
    EXPECT_EQ(Offer(*player, 1, 1, {29, 1}), (Kinds{Kind::Thunder}));
    EXPECT_EQ(Offer(*player, 1, 1, {30, 2}), (Kinds{Kind::Rock}));
}

// Slot 1 of a player with a maxed Thunder (needs Attack Up) and the Spear (needs Max HP Up), after
// slot 0 has taken the Spear (99, 0). Candidates left: [Rock, 6, 8].
struct SlotOneCase {
    const char* name;
    int level;
    // The first two draws belong to slot 0. What follows is slot 1's: from level 10 a chance is
    // drawn first and then an index, below it only the index.
    std::deque<int> draws;
    Kind offered;
};

TEST_F(SkillOffers, SlotOneTurnsToTheFirstEvolutionFromLevelTen) {
    // The needed support skills are listed as [Max HP Up, Attack Up], so index 1 gives Attack Up
    // at level 10 and index 0 gives Max HP Up at level 20. At level 20 the chance is still drawn,
    // and even 99 passes. In the common lot, index 0 is the Rock, the first candidate left.
    const SlotOneCase cases[] = {
        {"level 9: the common lot, no chance drawn", 9, {99, 0, 0}, Kind::Rock},
        {"level 10, 49 < 50: a needed support skill", 10, {99, 0, 49, 1}, Kind::SupportSkillAttackPowerUp},
        {"level 10, 50: the common lot", 10, {99, 0, 50, 0}, Kind::Rock},
        {"level 20: certain", 20, {99, 0, 99, 0}, Kind::SupportSkillMaxHPUp},
    };
    for (const SlotOneCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = Spearman();
        // Five levels from nothing reach the maximum of the Thunder. Without Attack Up its
        // evolution stays shut, so the Thunder leaves the candidates and nothing takes its place.
        LevelUp(*player, Kind::Thunder, 5);
        const Kinds offer = Offer(*player, 2, c.level, c.draws);
        // Stops the test before the two index accesses if the offer came out shorter.
        ASSERT_EQ(offer.size(), 2u);
        EXPECT_EQ(offer[0], Kind::ExSpear);
        EXPECT_EQ(offer[1], c.offered);
    }
}

TEST_F(SkillOffers, SlotOneOffersTheEvolutionOnceTheSupportSkillIsOwned) {
    auto player = Spearman();
    LevelUp(*player, Kind::Thunder, 5);
    // This one level opens the evolution, and ThunderStorm then stands in the candidates where the
    // Thunder stood.
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    ASSERT_EQ(Names(Candidates(*player)),
              "ExSpear ThunderStorm Rock SupportSkillMaxHPUp SupportSkillAttackPowerUp");
    // Slot 0: Spear (99, 0 of [Spear, ThunderStorm, Rock]); slot 1: the evolution of Thunder (99, 0 of [20]).
    EXPECT_EQ(Offer(*player, 2, 20, {99, 0, 99, 0}), (Kinds{Kind::ExSpear, Kind::ThunderStorm}));
    // The skills hold a pointer to the owner, so the grant counts at the next offer without a new
    // player. The same four draws now land on the assist evolution, which replaces ThunderStorm.
    owner.grantedAssistEvolutions = {Kind::AssistEvolvedThunder};
    EXPECT_EQ(Offer(*player, 2, 20, {99, 0, 99, 0}), (Kinds{Kind::ExSpear, Kind::AssistEvolvedThunder}));
}

TEST_F(SkillOffers, SlotOneIsTheCommonLotOnceAnEvolvedSkillIsOwned) {
    auto player = Spearman();
    // The evolved form is set to level 1 directly, without levelling the Rock first. Owning it
    // also removes the Rock from the candidates.
    player->SetAttackSkillLevel(Kind::EvolvedBigRock, 1);
    LevelUp(*player, Kind::Thunder, 5);
    // Left after the Spear: [6, 8]; the common lot at level 20 picks 0 of them.
    EXPECT_EQ(Offer(*player, 2, 20, {99, 0, 99, 0}), (Kinds{Kind::ExSpear, Kind::SupportSkillMaxHPUp}));
}

TEST_F(SkillOffers, TheForcedModeOffersTheEvolvedWeaponFirstWithoutADraw) {
    auto player = Spearman();
    // Both conditions of the weapon's evolution are met here, the maximum level and Max HP Up; the
    // mode set below only decides that the evolved weapon comes first.
    LevelUp(*player, Kind::ExSpear, 4);
    player->SkillLevelUp(Kind::SupportSkillMaxHPUp);
    player->SetSkillUpLimitMode(PlayerSkills::SkillUpLimitMode::ForceEquipmentEvolutionSkill);
    EXPECT_EQ(Offer(*player, 1, 1, {}), (Kinds{Kind::ExEvolvedSpear}));
}

TEST_F(SkillOffers, FullMaxedListsWithoutAnOpenEvolutionOfferNothing) {
    // Five support skills of one level each. None of them is Max HP Up or Attack Up, the two that
    // the Spear and the Thunder need to evolve.
    const Kinds supports = {Kind::SupportSkillMoveSpeedUp, Kind::SupportSkillCoolTimeIncrease,
                            Kind::SupportSkillRegenerate, Kind::SupportSkillItemPickupRangeUp,
                            Kind::SupportSkillShieldDamageUp};
    auto player = Make({Kind::Cutter, Kind::Blaze, Kind::Shotgun, Kind::Thunder, Kind::Rock}, supports);
    // The fixture's rows give these three a maximum level of 1 and no evolved form, so one level
    // finishes them. The Thunder and the Rock need five levels each, and their evolutions stay
    // shut with these support skills.
    for (Kind kind : {Kind::Cutter, Kind::Blaze, Kind::Shotgun})
        player->SkillLevelUp(kind);
    LevelUp(*player, Kind::Thunder, 5);
    LevelUp(*player, Kind::Rock, 5);
    for (Kind kind : supports)
        player->SkillLevelUp(kind);
    EXPECT_TRUE(Candidates(*player).empty());
    // The empty script shows that an offer without candidates makes no draw, even at level 20 with
    // three slots asked for.
    EXPECT_TRUE(Offer(*player, 3, 20, {}).empty());
    // Filled beforehand, so that the roulette list has to be emptied even when there is nothing to
    // put in it.
    Kinds roulette = {Kind::Cutter};
    player->ExtractSkillRouletteList(roulette);
    EXPECT_TRUE(roulette.empty());
}

TEST_F(SkillOffers, TheRecommendedSkillFollowsItsRules) {
    auto player = Spearman();
    // An owned Thunder is no longer a new attack skill, which the cases below rely on to have it
    // passed over.
    player->SkillLevelUp(Kind::Thunder);
    struct RecommendCase {
        Kinds offer;
        Kind recommended;
    };
    // The weapon wins over the new Rock listed before it. A new attack skill wins over a needed
    // support skill. Of two needed support skills, Max HP Up for the Spear wins over Attack Up for
    // the Thunder, although it is listed second. Regenerate serves neither skill, so with an owned
    // Thunder beside it nothing is recommended, as with an empty offer.
    const RecommendCase cases[] = {
        {{Kind::Rock, Kind::ExSpear, Kind::SupportSkillAttackPowerUp}, Kind::ExSpear},
        {{Kind::Thunder, Kind::Rock, Kind::SupportSkillMaxHPUp}, Kind::Rock},
        {{Kind::SupportSkillAttackPowerUp, Kind::SupportSkillMaxHPUp}, Kind::SupportSkillMaxHPUp},
        {{Kind::Thunder, Kind::SupportSkillAttackPowerUp}, Kind::SupportSkillAttackPowerUp},
        {{Kind::Thunder, Kind::SupportSkillRegenerate}, Kind::None},
        {{}, Kind::None},
    };
    for (const RecommendCase& c : cases)
        EXPECT_EQ(player->SearchImportantSkill(c.offer), c.recommended) << Names(c.offer);
    player->SkillLevelUp(Kind::SupportSkillMaxHPUp);
    EXPECT_EQ(player->SearchImportantSkill({Kind::SupportSkillMaxHPUp, Kind::SupportSkillAttackPowerUp}),
              Kind::SupportSkillAttackPowerUp)
        << "an owned support skill is no recommendation";
}

TEST_F(SkillOffers, TheRouletteRaisesOwnedSkillsAndOffersOpenEvolutions) {
    auto player = Spearman();
    LevelUp(*player, Kind::Thunder, 5);
    player->SkillLevelUp(Kind::SupportSkillAttackPowerUp);
    // Rock and Max HP Up are learnable but not owned, so they must not appear in this list.
    Kinds roulette;
    player->ExtractSkillRouletteList(roulette);
    EXPECT_EQ(roulette, (Kinds{Kind::ExSpear, Kind::ThunderStorm, Kind::SupportSkillAttackPowerUp}));
    owner.grantedAssistEvolutions = {Kind::AssistEvolvedThunder};
    // The list still holds the three entries of the first call and again ends with three, so the
    // extraction replaces them.
    player->ExtractSkillRouletteList(roulette);
    EXPECT_EQ(roulette, (Kinds{Kind::ExSpear, Kind::AssistEvolvedThunder, Kind::SupportSkillAttackPowerUp}));
}

struct RouletteCase {
    const char* name;
    Kinds list;
    // Index draws, which choose among the entries of the group that won, not among the whole list.
    std::deque<int> ints;
    // Chance draws; the list stays empty where the roulette must decide without a chance.
    std::deque<float> floats;
    // A position in the list, not a kind.
    int winner;
};

TEST_F(SkillOffers, TheRouletteDrawLandsOnEvolutionsThenByTheAttackChance) {
    // The cases below sit right at this value, so a changed chance stops the test here instead of
    // failing them one by one.
    ASSERT_FLOAT_EQ(skills->SkillRouletteAttackSkillChance, 0.6f);
    // The chance includes its bound: 0.6 still gives the attack skill, 0.61 the support skill. In
    // the weapon case the attack entries stand at positions 1 and 2, so index 1 among them is the
    // Rock and the answer is 2, its position in the full list. The chance is drawn only when
    // attack and support entries are both present and no evolution is.
    const RouletteCase cases[] = {
        {"an evolution wins whatever the chance",
         {Kind::SupportSkillAttackPowerUp, Kind::ThunderStorm},
         {0},
         {},
         1},
        {"at the chance: the attack skill", {Kind::Thunder, Kind::SupportSkillAttackPowerUp}, {0}, {0.6f}, 0},
        {"above the chance: the support skill",
         {Kind::Thunder, Kind::SupportSkillAttackPowerUp},
         {0},
         {0.61f},
         1},
        {"a weapon counts as attack", {Kind::SupportSkillMaxHPUp, Kind::ExSpear, Kind::Rock}, {1}, {0.0f}, 2},
        {"no support entry: any index", {Kind::Thunder, Kind::Rock}, {1}, {}, 1},
        {"no attack entry: any index",
         {Kind::SupportSkillMaxHPUp, Kind::SupportSkillAttackPowerUp},
         {0},
         {},
         0},
    };
    for (const RouletteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws script(c.ints, c.floats);
        EXPECT_EQ(SkillLotUtility::LotSkillForSkillRoulette(c.list), c.winner);
        // Catches a chance drawn where a case has none to spare, or an index left untaken, even if
        // the winner happens to be right.
        EXPECT_TRUE(script.Spent());
    }
    // An empty list has no valid position to return, so the call throws.
    EXPECT_THROW(SkillLotUtility::LotSkillForSkillRoulette({}), ArgumentException);
}

TEST_F(SkillOffers, TheEngineDrawsRepeatForASeedAndOfferOnlyCandidatesOnce) {
    auto player = Spearman();
    LevelUp(*player, Kind::Thunder, 5);
    // Taken once for all seeds, since an offer does not change what the player owns. The maxed
    // Thunder is missing from it, which leaves four candidates for three slots.
    const Kinds candidates = Candidates(*player);
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        Kinds first;
        player->GetSelectSkillList(first, 3, 12);
        // Seeding again rewinds the generator; without this the second offer would go on from
        // where the first stopped and could differ.
        engine::Random::InitState(seed);
        Kinds second;
        player->GetSelectSkillList(second, 3, 12);
        EXPECT_EQ(first, second);
        ASSERT_EQ(first.size(), 3u);
        for (Kind kind : first) {
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), kind), candidates.end())
                << NameOf(kind);
            // A count of one for each entry means that a slot never repeats what an earlier slot
            // took.
            EXPECT_EQ(std::count(first.begin(), first.end(), kind), 1) << NameOf(kind);
        }
    }
}
