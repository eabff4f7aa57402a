/*
 * Checks how a quest row turns its raw columns into labels, boost text, autoplay permission and
 * entry cost. Most tests build a bare row with Quest(), set the columns under test and run it
 * through a table of cases. Stage records, boosts and decks are handed in as plain lists, so no
 * database is needed. The cost and deck tests also depend on saved preferences, so they run in the
 * WithPreferences fixture, which builds a scene holding a LocalSaveManager before the test body
 * and resets the scenes after it.
 */
#include "masterdata/tables/QuestTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MasterDataTestSupport.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace KorvoMasterData;
using Stage = MasterQuest::StageData;
using Lists = std::vector<MasterQuest::StageLists>;
using Deck = MasterQuest::DeckPower;

namespace {

MasterQuest Quest(int id, int questType = 1, int joinType = 1) {
    MasterQuest quest;
    quest.id = id;
    quest.enable = 1;
    quest.quest_type = questType;
    quest.join_type = joinType;
    return quest;
}

MasterQuestBoost Boost(int id, std::string name) {
    MasterQuestBoost boost;
    boost.id = id;
    boost.name = std::move(name);
    return boost;
}

// Stands in for the text lookup. The result still contains the key, so a label check shows both
// which key was asked for and that the label went through the lookup.
std::string Text(const std::string& key) {
    return "text of " + key;
}

// A preference store in a fresh data folder and a LocalSaveManager in the root scene.
class WithPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
        engine::GameObject::Create("Managers")->AddComponent<LocalSaveManager>();
    }
    // folder_ is destroyed only after TearDown has run, so the scene and its manager are reset
    // while the data folder object is still alive.
    void TearDown() override { engine::SceneManager::ResetForTests(); }

    masterdatatest::TempDataDirectory folder_;
};

}  // namespace

TEST(MasterQuest, TheBattlePowerLabelFollowsTheForcesAndTheJoinType) {
    struct Case {
        int recommend;
        int require;
        int joinType;
        std::string key;
    };
    // The empty key is expected only when both forces are 0; a negative force still counts as set.
    // The required-main key appears only with recommend_force 0, require_force above 0 and join
    // type 3, so 0/9000 gives it for type 3 but not for types 1 and 2.
    const Case cases[] = {
        {12000, 0, 3, "KEY_RECOMMEND_DECK_POTENTIAL"},
        {12000, 9000, 3, "KEY_RECOMMEND_DECK_POTENTIAL"},
        {0, 9000, 3, "KEY_REQUIRE_MAIN_POTENTIAL"},
        {0, 9000, 1, "KEY_RECOMMEND_DECK_POTENTIAL"},
        {0, 9000, 2, "KEY_RECOMMEND_DECK_POTENTIAL"},
        {0, 1, 3, "KEY_REQUIRE_MAIN_POTENTIAL"},
        {-5, 0, 3, "KEY_RECOMMEND_DECK_POTENTIAL"},
        {0, -1, 3, "KEY_RECOMMEND_DECK_POTENTIAL"},
        {0, 0, 3, ""},
    };
    for (const Case& c : cases) {
        MasterQuest quest = Quest(1, 1, c.joinType);
        quest.recommend_force = c.recommend;
        quest.require_force = c.require;
        EXPECT_EQ(quest.GetReccommendOrRequireBpLabelKey(), c.key) << c.recommend << "/" << c.require;
        // An empty key must give an empty label without going through the lookup, which would have
        // returned "text of ".
        EXPECT_EQ(quest.GetReccommendOrRequireBpLabel(Text), c.key.empty() ? "" : Text(c.key));
    }
    for (int joinType : {1, 2, 3}) {
        const std::string key = joinType == 3 ? "KEY_COMMON_MAIN_POTENTIAL" : "KEY_COMMON_DECK_POTENTIAL";
        EXPECT_EQ(Quest(1, 1, joinType).GetDeckOrMainBpLabelKey(), key);
        EXPECT_EQ(Quest(1, 1, joinType).GetDeckOrMainBpLabel(Text), Text(key));
    }
}

TEST(MasterQuest, GetFindsTheFirstQuestWithTheIdAndKindsComeFromQuestType) {
    // Id 10002 appears twice, with type 6 and then type 1. Only the first is a damage ranking
    // quest, so the check below fails if Get returns the later row.
    const MasterList<MasterQuest> quests = {Quest(10001, 5), Quest(10002, 6), Quest(10002, 1)};
    ASSERT_NE(MasterQuest::Get(quests, 10002), nullptr);
    EXPECT_TRUE(MasterQuest::Get(quests, 10002)->IsDamageRankingQuest());
    EXPECT_FALSE(MasterQuest::Get(quests, 10001)->IsDamageRankingQuest());
    EXPECT_EQ(MasterQuest::Get(quests, 10001)->QuestType(), StageType::Tutorial);
    EXPECT_EQ(MasterQuest::Get(quests, 3), nullptr);
}

TEST(MasterQuest, TheBoostTextIsTheFirstListedBoostInLoadOrderSkippingMalformedEntries) {
    const MasterList<MasterQuestBoost> boosts = {Boost(0, "zero"), Boost(5, "five"), Boost(3, "three")};
    struct Case {
        std::string boostId;
        std::vector<int> ids;
        std::optional<std::string> text;
    };
    // The boost list decides which text wins, not the order of the ids: "3,5" gives "five" because
    // boost 5 is listed before boost 3. "3:5" is not a number and is dropped with the empty entry,
    // leaving 7, which no boost has. Id 0 is parsed but yields no text, although boost 0 exists.
    const Case cases[] = {
        {"3,5", {3, 5}, "five"},       {" 3 ", {3}, "three"},    {"x,3", {3}, "three"},
        {"3:5,,7", {7}, std::nullopt}, {"0", {0}, std::nullopt}, {"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        MasterQuest quest = Quest(1);
        quest.boost_id = c.boostId;
        EXPECT_EQ(quest.BoostIds(), c.ids) << c.boostId;
        EXPECT_EQ(quest.GetBoostText(boosts), c.text) << c.boostId;
    }
}

TEST(MasterQuest, AutomaticPlayNeedsAThresholdAClearAndNoDamageRanking) {
    const Lists records = {{1, {{100, 2}, {101, 0}}}, {3, {{102, 1}}}};
    struct Case {
        const char* what;
        int id;
        int questType;
        int autoRequire;
        const Stage* given;
        bool has;
    };
    const Stage clearedStage{100, 1};
    const Stage neverCleared{100, 0};
    // A given stage replaces the records completely. Quest 103 has no record yet passes with
    // clearedStage, while quest 100 has two recorded clears yet fails with neverCleared.
    const Case cases[] = {
        {"cleared", 100, 1, 5000, nullptr, true},
        {"event stage cleared", 102, 3, 5000, nullptr, true},
        {"no threshold", 100, 1, 0, nullptr, false},
        {"damage ranking", 100, 6, 5000, nullptr, false},
        {"never cleared", 101, 1, 5000, nullptr, false},
        {"no record", 103, 1, 5000, nullptr, false},
        {"given stage", 103, 1, 5000, &clearedStage, true},
        {"given stage never cleared", 100, 1, 5000, &neverCleared, false},
    };
    for (const Case& c : cases) {
        MasterQuest quest = Quest(c.id, c.questType);
        quest.auto_require_force = c.autoRequire;
        EXPECT_EQ(quest.HasAutoplayingSetting(c.given, records), c.has) << c.what;
        EXPECT_EQ(quest.IsAbleAutoplay(c.autoRequire, c.given, records), c.has) << c.what;
        // Power equal to the threshold is enough, as the line above shows with 5000; one less,
        // 4999, must fail even for a cleared stage.
        EXPECT_FALSE(quest.IsAbleAutoplay(c.autoRequire - 1, c.given, records)) << c.what;
    }
}

TEST(MasterQuest, TheEventStageIsLookedUpInTheFirstEventList) {
    // Two lists have type 3, and only the first is searched. Quest 101 is found there with 4
    // clears; quest 100 is in the type 1 list and the second type 3 list, so it yields null.
    const Lists records = {{1, {{100, 1}}}, {3, {{101, 4}}}, {3, {{100, 7}}}};
    const Stage* first = Quest(101).EventStageData(records);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->clearCount, 4);
    EXPECT_EQ(Quest(100).EventStageData(records), nullptr);
    EXPECT_EQ(Quest(101).EventStageData({}), nullptr);
}

TEST_F(WithPreferences, TheCostDoublesOnlyWithTheToggleOnAndTheOfferHeld) {
    MasterQuest quest = Quest(1);
    quest.cost = 10;
    EXPECT_EQ(quest.CostWithApDoubleCheck(true), 10);  // the toggle was never set
    struct Case {
        bool toggle;
        bool offer;
        int cost;
    };
    for (const Case& c :
         {Case{true, true, 20}, Case{true, false, 10}, Case{false, true, 10}, Case{false, false, 10}}) {
        // The toggle is written in every round, false included, because the store outlives the
        // round and would otherwise still hold the previous value.
        LocalSaveManagerExtension::Set(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, c.toggle);
        EXPECT_EQ(quest.CostWithApDoubleCheck(c.offer), c.cost) << c.toggle << c.offer;
    }
}

TEST_F(WithPreferences, TheDeckCheckTakesTheGivenOrTheSelectedDecksBattlePower) {
    const Lists records = {{1, {{100, 1}}}};
    // Each deck is its number, the whole deck's power and the main character's power. Join type 3
    // compares the last figure, the other quest here the middle one, so deck 3 meets the 5000
    // threshold exactly for one and misses it with 2000 for the other.
    const std::vector<Deck> decks = {{0, 4000, 900}, {2, 6000, 5000}, {3, 5000, 2000}};
    MasterQuest both = Quest(100, 1, 1);
    both.auto_require_force = 5000;
    MasterQuest multi = Quest(100, 1, 3);
    multi.auto_require_force = 5000;

    EXPECT_FALSE(both.IsDeckIsAbleAutoplay(std::nullopt, records, decks));  // DeckSelectNumber unset: deck 0
    EXPECT_TRUE(both.IsDeckIsAbleAutoplay(2, records, decks));
    EXPECT_TRUE(both.IsDeckIsAbleAutoplay(3, records, decks));
    EXPECT_TRUE(multi.IsDeckIsAbleAutoplay(2, records, decks));        // the main character's 5000
    EXPECT_FALSE(multi.IsDeckIsAbleAutoplay(3, records, decks));       // the main character's 2000
    EXPECT_FALSE(both.IsDeckIsAbleAutoplay(4, records, decks));        // no such deck
    EXPECT_FALSE(Quest(101).IsDeckIsAbleAutoplay(2, records, decks));  // no stage record

    // With no deck given, the saved number picks the deck, so 3 must lead to the same answers as
    // passing 3 did above.
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::DeckSelectNumber, 3);
    EXPECT_TRUE(both.IsDeckIsAbleAutoplay(std::nullopt, records, decks));
    EXPECT_FALSE(multi.IsDeckIsAbleAutoplay(std::nullopt, records, decks));
    // No deck has number 7, and an unmatched saved number gives false just as the unmatched
    // argument 4 did.
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::DeckSelectNumber, 7);
    EXPECT_FALSE(both.IsDeckIsAbleAutoplay(std::nullopt, records, decks));
}
