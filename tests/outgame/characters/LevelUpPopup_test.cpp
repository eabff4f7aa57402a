// The character level-up popup from its template over the sample rows, with the real korvo-server
// on loopback for the level-up itself: the reachable level held by the rank, the gold or a
// material, the buttons it enables, the material cells merged with the gold last, and a level-up
// of three levels that the server and the cache agree on.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeServerFixture.h"
#include "LogCapture.h"
#include "OutGameFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/characters/LevelUpPopupController.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::ItemInfo;

class LevelUpPopupTest : public HomeServerTest<OutGameTest> {
  protected:
    void SetUp() override {
        HomeServerTest<OutGameTest>::SetUp();
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterCharacterPopups(popups_);
    }
    // Rank 5 with characters 1 and 2, 5 000 gold and the materials of character 1's steps to 4.
    nlohmann::json SeedRecord() const override {
        // The materials are exactly what three levels cost, from 1 to 4, so level 5 is out of
        // reach even though the rank of 5 would allow it and plenty of gold remains.
        return {{"tutorialProgress", 1},
                {"level", 5},
                {"gold", 5000},
                {"characters", nlohmann::json::array({{{"id", 1}}, {{"id", 2}}})},
                {"decks", nlohmann::json::array({{{"deckNumber", 1}, {"characters", {1, 2}}}})},
                {"items", {{"400001", 6}, {"400011", 1}, {"400021", 1}}}};
    }

    // Gives a copy of the cached character, or null if there is none. Raising the level on it
    // leaves the cache alone, and a level-up shows only in a copy fetched afterwards.
    static std::shared_ptr<CharacterData> Cached(int characterId) {
        for (const CharacterData& one : *PlayerDataManager::Instance()->CharacterListData->characters)
            if (one.characterId == characterId) return std::make_shared<CharacterData>(one);
        return nullptr;
    }
    // The popup reads the player's rank, gold and items from the cache, so a test sets those
    // before calling this. A null completions pointer switches the counting off; otherwise the
    // counter must live as long as the popup.
    LevelUpPopupController* Open(std::shared_ptr<CharacterData> character, int* completions = nullptr) {
        auto param = std::make_shared<LevelUpPopupParam>(
            character, nullptr, nullptr, MasterDataManager::Instance()->GetCharacter(character->characterId),
            [completions] {
                if (completions) ++*completions;
            });
        engine::Task<PopupControllerBase*> open =
            PopupManager::Instance()->OpenPopupAsync(PopupDefinition::PopupCategory::LevelUpPopup, param);
        EXPECT_TRUE(FramesUntil([&] { return open.IsCompleted(); }));
        auto* popup = open.IsCompleted() ? dynamic_cast<LevelUpPopupController*>(open.GetResult()) : nullptr;
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    void CloseAll() {
        PopupManager::Instance()->DestroyAllPopup();
        Frame();
    }
    static bool Enabled(const engine::ObjectRef<KorvoButton>& button) { return button->IsButtonEnabled(); }
    static std::string TextOf(const engine::ObjectRef<engine::Text>& label) { return label->text(); }
    // The shown cells as (item id, need, owned), in their order.
    static std::vector<std::vector<int>> ShownCells(const LevelUpPopupController& popup) {
        // Keeps the popup's own cell order, since the tests compare the position of the gold as
        // well as the amounts.
        std::vector<std::vector<int>> cells;
        for (const NeedItemCountCell* cell : popup.ItemCountCells())
            if (cell->gameObject()->activeSelf())
                cells.push_back({cell->ItemId(), cell->NeedCount(), cell->HasCount()});
        return cells;
    }
    // SetGold, SetRank and SetItem write to the cache only. The server keeps its seeded record, so
    // they suit tests that send nothing.
    static void SetGold(int gold) { PlayerDataManager::Instance()->PlayerData->virtualCurrency->gold = gold; }
    static void SetRank(int rank) { PlayerDataManager::Instance()->PlayerData->userInfo->userLevel = rank; }
    // Changes an entry that is already listed and does nothing for an unknown id. Setting 0 keeps
    // the entry with a count of 0.
    static void SetItem(int itemId, int count) {
        for (ItemInfo& item : *PlayerDataManager::Instance()->ItemListData->items)
            if (item.itemId == itemId) item.num = count;
    }
};

}  // namespace

TEST_F(LevelUpPopupTest, TheReachableLevelIsHeldByTheRankTheGoldOrAMaterial) {
    // Reachable is a level, not a number of steps. The steps to levels 2 and 3 cost 100 and 200
    // gold, so 300 reaches level 3, 299 only level 2, and 99 leaves the character at 1. With gold
    // to spare, the rank, the emblem or the manuals set the limit instead.
    const struct {
        const char* name;
        int rank;
        int gold;
        int classEmblems;
        int reachable;
    } cases[] = {
        {"the fifth level's manuals are short", 5, 5000, 1, 4},
        {"the gold pays for two levels exactly", 5, 300, 1, 3},
        {"the gold pays for one", 5, 299, 1, 2},
        {"the rank holds at 3: the rows above it are skipped", 3, 5000, 1, 3},
        {"the tank emblem of level 3 is short", 5, 5000, 0, 2},
        {"nothing is affordable", 5, 99, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three limits are set in each case, because the cache carries over: the emblem count
        // of 0 would otherwise still hold in the case after it.
        SetRank(c.rank);
        SetGold(c.gold);
        SetItem(400011, c.classEmblems);
        LevelUpPopupController* popup = Open(Cached(1));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->LevelMaxValue(), c.reachable);
        // The popup opens on one step even if that step cannot be paid for; the disabled level-up
        // button is what tells the two apart.
        EXPECT_EQ(popup->LevelUpCount(), 1);
        EXPECT_EQ(Enabled(popup->levelUpButton), c.reachable >= 2) << "level 2 is paid for";
        popup->OnClickMaxButton();
        // The character starts at level 1, so the count is the reachable level less 1: level 4
        // gives 3. With nothing affordable the count stays at 1 instead of dropping to 0.
        EXPECT_EQ(popup->LevelUpCount(), c.reachable == 1 ? 1 : c.reachable - 1);
        popup->OnClickPlusButton();
        EXPECT_EQ(popup->LevelUpCount(), c.reachable == 1 ? 1 : c.reachable - 1)
            << "plus stops at the reachable";
        EXPECT_FALSE(Enabled(popup->plusButton));
        EXPECT_FALSE(Enabled(popup->maxButton));
        // Minus needs a count above 1, which takes a reachable level of at least 3.
        EXPECT_EQ(Enabled(popup->minusButton), c.reachable > 2);
        CloseAll();
    }
}

TEST_F(LevelUpPopupTest, TheCellsSumEachMaterialOnceWithTheGoldLastAndFollowTheCount) {
    LevelUpPopupController* popup = Open(Cached(1));
    ASSERT_NE(popup, nullptr);
    // Gold is shown as a cell like any material, under the item id 130000, and stays behind the
    // others.
    EXPECT_EQ(ShownCells(*popup), (std::vector<std::vector<int>>{{400001, 1, 6}, {130000, 100, 5000}}));
    EXPECT_EQ(TextOf(popup->levelUpgradeValue), "1 > 2");
    EXPECT_EQ(TextOf(popup->targetLevelText), "2");
    EXPECT_FALSE(Enabled(popup->minusButton));
    EXPECT_FALSE(Enabled(popup->minButton));
    popup->OnClickPlusButton();
    popup->OnClickPlusButton();
    // Each cell sums the steps to levels 2, 3 and 4: gold 100 + 200 + 300 = 600, and all six of
    // the 400001 in a single cell instead of one per level.
    EXPECT_EQ(ShownCells(*popup), (std::vector<std::vector<int>>{
                                      {400001, 6, 6}, {400011, 1, 1}, {400021, 1, 1}, {130000, 600, 5000}}));
    EXPECT_EQ(TextOf(popup->levelUpgradeValue), "1 > 4");
    // Three levels at 150 each make 450.
    EXPECT_EQ(TextOf(popup->hpUpgradeValue), "+450") << "the tank curve adds 150 a level";
    popup->OnClickMinButton();
    EXPECT_EQ(ShownCells(*popup), (std::vector<std::vector<int>>{{400001, 1, 6}, {130000, 100, 5000}}))
        << "the later levels' cells are hidden, not gone";
    // Four cells were made for the count of 3. Two are now hidden and stay in the list, ready for
    // the count to go up again.
    EXPECT_EQ(popup->ItemCountCells().size(), 4u);
}

TEST_F(LevelUpPopupTest, AtTheTopRowOrTheRankTheButtonsAreOff) {
    auto top = Cached(2);
    // Level 10 is the last row of the table, so there is no step to offer: the count is 0, not 1,
    // and the upgrade values have nothing to show.
    top->level = 10;
    LevelUpPopupController* popup = Open(top);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->LevelUpCount(), 0);
    EXPECT_FALSE(popup->hpUpgradeValue->gameObject()->activeSelf());
    EXPECT_FALSE(popup->attackUpgradeValue->gameObject()->activeSelf());
    for (const auto* button : {&popup->levelUpButton, &popup->minButton, &popup->minusButton,
                               &popup->plusButton, &popup->maxButton})
        EXPECT_FALSE(Enabled(*button));
    EXPECT_FALSE(popup->levelLimitTextObject->activeSelf()) << "the table, not the rank, holds it";
    CloseAll();

    auto atRank = Cached(2);
    // Level 5 equals the seeded rank. The table has further rows here, so the limit text must
    // appear, unlike at level 10.
    atRank->level = 5;
    popup = Open(atRank);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->levelUpgradeValue), "5");
    EXPECT_TRUE(popup->levelLimitTextObject->activeSelf());
    EXPECT_FALSE(Enabled(popup->levelUpButton));
    EXPECT_FALSE(Enabled(popup->plusButton));
    // Calls the handler directly, past the disabled button. It has to refuse by itself, and the
    // phase staying at 0 shows that no level-up was started.
    popup->OnClickLevelUp();
    EXPECT_EQ(popup->Phase(), 0);
}

TEST_F(LevelUpPopupTest, ALevelUpByThreeIsSentAsTheTargetAndTheServerAndTheCacheAgree) {
    testsupport::LogCapture log;
    int completions = 0;
    LevelUpPopupController* popup = Open(Cached(1), &completions);
    ASSERT_NE(popup, nullptr);
    // Max picks three steps from level 1, so the level sent is 4.
    popup->OnClickMaxButton();
    ASSERT_EQ(popup->LevelUpCount(), 3);
    popup->levelUpButton->CustomOnClickCallBack();
    // The phase turns to 1 within the click itself, before any frame runs, and returns to 0 when
    // the level-up is over. Waiting for 0 without this check would pass even if nothing had
    // started.
    EXPECT_EQ(popup->Phase(), 1);
    ASSERT_TRUE(FramesUntilReal([&] { return popup->Phase() == 0; }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(popup->NowLevel(), 4);
    // Fetched again after the level-up, because the copy given to Open says nothing about what the
    // cache now holds.
    EXPECT_EQ(Cached(1)->level, 4);
    // 5000 less the 600 for three levels; the server must arrive at the same 4400 below.
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerData->virtualCurrency->gold, 4400);
    const nlohmann::json player = server_->Player(userId_);
    EXPECT_EQ(player["characters"][0]["level"], 4);
    EXPECT_EQ(player["gold"], 4400);
    bool logged = false;
    // The whole message is compared, so the levels and both gold amounts have to be right, not
    // just the prefix.
    for (const testsupport::LogEntry& entry : log.Entries())
        logged |= entry.message == "[LevelUpPopup] Character 1: level 1 → 4, gold 5000 → 4400";
    EXPECT_TRUE(logged);
    // Level 5 is not paid for (its manuals are gone): the popup offers nothing more.
    EXPECT_EQ(TextOf(popup->levelUpgradeValue), "4 > 5");
    // The popup still previews the step to level 5, as it does whenever the next level exists but
    // cannot be paid for, so only the button shows that it is out of reach.
    EXPECT_FALSE(Enabled(popup->levelUpButton));
}
