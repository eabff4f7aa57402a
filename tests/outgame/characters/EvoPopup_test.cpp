// The character awakening popup from its template over the sample rows, with the real korvo-server
// on loopback for the awakening itself: the stars now and next, the HP and attack, the one need
// cell against the pieces held, the bonus list's locks, the evolve button, the last step, the
// presentation's star row, and an awakening that the server and the cache agree on.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "HomeServerFixture.h"
#include "LogCapture.h"
#include "OutGameFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/characters/CharacterComponents.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/characters/EvoPopup.h"
#include "outgame/characters/EvoPopupEffectController.h"
#include "outgame/characters/SkillCheckLists.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "stats/CharacterUtility.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::ItemInfo;

class EvoPopupTest : public HomeServerTest<OutGameTest> {
  protected:
    void SetUp() override {
        HomeServerTest<OutGameTest>::SetUp();
        // The base SetUp brings up the server and the session; if that failed there is nothing to
        // register popups for.
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterCharacterComponents(registry_);
        RegisterCharacterPopups(popups_);
    }
    // Rank 5 with character 1 awakened once and 25 of its pieces (the second step takes 20).
    nlohmann::json SeedRecord() const override {
        // Character 1 stands first in the array, which the awakening test relies on when it reads
        // characters[0] back from the server. Its 25 pieces pay for the step of 20 and leave 5,
        // too few for the following step of 40.
        return {{"tutorialProgress", 1},
                {"level", 5},
                {"gold", 5000},
                {"characters", nlohmann::json::array({{{"id", 1}, {"awakening", 1}}, {{"id", 2}}})},
                {"decks", nlohmann::json::array({{{"deckNumber", 1}, {"characters", {1, 2}}}})},
                {"items", {{"100011", 25}}}};
    }

    // Returns a copy of the cached record, or null if the character is not listed. A test may
    // therefore change the copy without touching the cache, and has to call this again to see what
    // an awakening wrote there.
    static std::shared_ptr<CharacterData> Cached(int characterId) {
        for (const CharacterData& one : *PlayerDataManager::Instance()->CharacterListData->characters)
            if (one.characterId == characterId) return std::make_shared<CharacterData>(one);
        return nullptr;
    }
    // Opens the popup with no deck and no worn pieces, so its figures are those of the bare
    // character. The character must not be null, as its id is read for the master row. The
    // completions pointer is kept by the callback and must outlive the popup; null means the calls
    // are not counted.
    EvoPopup* Open(std::shared_ptr<CharacterData> character, int* completions = nullptr) {
        auto param = std::make_shared<EvoPopupParam>(
            character, nullptr, nullptr, MasterDataManager::Instance()->GetCharacter(character->characterId),
            [completions] {
                if (completions) ++*completions;
            });
        engine::Task<PopupControllerBase*> open =
            PopupManager::Instance()->OpenPopupAsync(PopupDefinition::PopupCategory::EvoPopup, param);
        EXPECT_TRUE(FramesUntil([&] { return open.IsCompleted(); }));
        auto* popup = open.IsCompleted() ? dynamic_cast<EvoPopup*>(open.GetResult()) : nullptr;
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    void CloseAll() {
        PopupManager::Instance()->DestroyAllPopup();
        Frame();
    }
    static int StarsShown(const engine::ObjectRef<RarityStarsWithEmpty>& stars) {
        int shown = 0;
        for (const auto& star : stars->stars)
            shown += star->activeSelf() ? 1 : 0;
        return shown;
    }
    // The shown need cells as (item id, need, owned).
    static std::vector<std::vector<int>> Cells(const EvoPopup& popup) {
        std::vector<std::vector<int>> cells;
        // CreatedItemCells also holds cells that are currently hidden, so those are filtered out
        // here. The last test counts the unfiltered list as well.
        for (const NeedItemCountCell* cell : popup.CreatedItemCells())
            if (cell->gameObject()->activeSelf())
                cells.push_back({cell->ItemId(), cell->NeedCount(), cell->HasCount()});
        return cells;
    }
    // The bonus list's lines as (stars, locked), in the list's order.
    static std::vector<std::pair<int, bool>> Bonuses(const EvoPopup& popup) {
        std::vector<std::pair<int, bool>> lines;
        const SkillCheckListAwakeScrollView& view = *popup.scrollView;
        // A line without a cell showing it gives null and is left out, so the result covers only
        // the lines on display, not necessarily the whole list.
        for (int i = 0; i < static_cast<int>(view.Items().size()); ++i)
            if (const SkillCheckListAwakeCell* cell = view.CellShowing(i)) {
                int stars = 0;
                for (const auto& star : cell->rarityStars->stars)
                    stars += star->activeSelf() ? 1 : 0;
                lines.emplace_back(stars, cell->lockedMaskImage->gameObject()->activeSelf());
            }
        return lines;
    }
    // A count of 0 leaves the item out of the list altogether, so the "none owned" case covers a
    // missing record and the need cell still has to report 0.
    static void SetItem(int itemId, int count) {
        std::vector<ItemInfo> items;
        if (count > 0) {
            ItemInfo item;
            item.itemId = itemId;
            item.num = count;
            items.push_back(item);
        }
        PlayerDataManager::Instance()->SetupItemListData(items);
    }
};

}  // namespace

TEST_F(EvoPopupTest, TheNeedCellWeighsTheNextStepAndTheButtonFollowsIt) {
    // The step from awakening 1 costs 20 pieces: 25 are enough, 19 are one short. At awakening 3
    // no step is left, so 500 pieces neither make a cell nor enable the button.
    const struct {
        const char* name;
        int awakened;
        int pieces;
        std::vector<std::vector<int>> cells;
        bool enabled;
    } cases[] = {
        {"the second step's 20 of 25", 1, 25, {{100011, 20, 25}}, true},
        {"one short", 1, 19, {{100011, 20, 19}}, false},
        {"none owned", 1, 0, {{100011, 20, 0}}, false},
        {"the last step reached: no cell", 3, 500, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetItem(100011, c.pieces);
        auto character = Cached(1);
        // Only the copy handed to the popup changes; the cached character stays at awakening 1 for
        // the next case.
        character->awakened = c.awakened;
        EvoPopup* popup = Open(character);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(StarsShown(popup->nowRarityStar), c.awakened);
        // This holds at the last step too: with awakening 3 the next row still shows 4 stars,
        // although there is nothing left to pay for.
        EXPECT_EQ(StarsShown(popup->nextRarityStar), c.awakened + 1);
        EXPECT_EQ(Cells(*popup), c.cells);
        EXPECT_EQ(popup->evoButton->IsButtonEnabled(), c.enabled);
        EXPECT_FALSE(popup->defaultNeedItemCell->gameObject()->activeSelf()) << "the template stays hidden";
        // Calculated with the same null deck and pieces that Open passes, so the popup's figures
        // and the expected ones start from equal inputs.
        const CharacterParameters now =
            CharacterUtility::GetCharacterParameters(nullptr, *character, nullptr, nullptr);
        EXPECT_EQ(popup->nowHpValue->text(), std::to_string(now.Hp));
        EXPECT_EQ(popup->nowAttackValue->text(), std::to_string(now.Attack));
        CloseAll();
    }
}

// The new star is the awakened-th: the ones before it earned, its place hidden and the star root
// on it; below 2 the row shows every star and none earned.
TEST_F(EvoPopupTest, ThePresentationsStarRowHidesTheNewStarsPlace) {
    EvoPopup* popup = Open(Cached(1));
    ASSERT_NE(popup, nullptr);
    EvoPopupEffectController& effect = *popup->evoPopupEffect;
    ASSERT_EQ(effect.starImages.size(), 5u);
    // Taken before any SetupStars call, as the reference for a star that is not earned in any of
    // the cases below.
    const engine::Color plain = effect.starImages[4]->color();
    const struct {
        int awakened;
        int hidden;
        int earned;
    } cases[] = {{1, -1, 0}, {2, 0, 0}, {4, 2, 2}};
    // The hidden index is awakened - 2: for 2 it is 0 with none earned before it, for 4 it is 2
    // with stars 0 and 1 earned. All cases share one row, so the star hidden for 2 has to come
    // back for 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awakened);
        effect.SetupStars(c.awakened);
        for (int i = 0; i < 5; ++i) {
            const engine::Image& star = *effect.starImages[static_cast<std::size_t>(i)];
            // A hidden index of -1 equals no i, so in that case all five stars must be active.
            EXPECT_EQ(star.gameObject()->activeSelf(), i != c.hidden) << i;
            if (i < c.earned) {
                EXPECT_EQ(star.color(), effect.starActiveColor) << i;
            }
        }
        if (c.hidden >= 0) {
            // The position belongs to RectTransform, while transform() gives the base type, hence
            // the cast.
            const auto* place = dynamic_cast<const engine::RectTransform*>(
                effect.starImages[static_cast<std::size_t>(c.hidden)]->transform());
            EXPECT_EQ(effect.starRootRect->anchoredPosition().x, place->anchoredPosition().x);
        }
    }
    EXPECT_EQ(effect.starImages[4]->color(), plain) << "a star past the new one is not earned";
}

// The evolve button awakens character 1 once: the server and the cache agree, the presentation
// plays its five seconds once, the popup shows the next step (40 pieces, 5 left, the button off)
// with exactly one cell, and the detail's callback runs.
TEST_F(EvoPopupTest, AnAwakeningIsKeptByTheServerAndThePopupOffersTheNextStep) {
    // The capture starts before the popup opens, so the line logged by the awakening falls within
    // it.
    testsupport::LogCapture log;
    int completions = 0;
    EvoPopup* popup = Open(Cached(1), &completions);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->evoButton->IsButtonEnabled());
    Frame();
    // Character 1's bonuses open at awakening 1 and 2.
    EXPECT_EQ(Bonuses(*popup), (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
    engine::Task<void> awakening = popup->CharacterEvolutionAsync();
    // The awakening is stopped halfway on purpose: once the effect object is active the server has
    // been asked but the completion callback must not have run. Waiting only for the end would not
    // show that order.
    ASSERT_TRUE(FramesUntilReal([&] { return popup->evoPopupEffect->effectObj->activeSelf(); }));
    EXPECT_EQ(completions, 0) << "the refresh waits for the presentation";
    ASSERT_TRUE(FramesUntilReal([&] { return awakening.IsCompleted(); }));
    awakening.GetResult();
    EXPECT_FALSE(popup->evoPopupEffect->effectObj->activeSelf());
    EXPECT_TRUE(popup->evoPopupEffect->IsSpineGenerated());
    EXPECT_EQ(completions, 1);
    // The same result is read from three places: the popup's own record, a fresh copy from the
    // cache, and the server's player. A stale one among them would show here.
    EXPECT_EQ(popup->CharacterDataShown()->awakened, 2);
    EXPECT_EQ(Cached(1)->awakened, 2);
    const nlohmann::json player = server_->Player(userId_);
    EXPECT_EQ(player["characters"][0]["awakening"], 2);
    EXPECT_EQ(player["items"].value("100011", 0), 5);
    // 25 pieces less the 20 spent leave 5, against the 40 of the next step, so the button goes off
    // as well.
    EXPECT_EQ(Cells(*popup), (std::vector<std::vector<int>>{{100011, 40, 5}}));
    // The refresh must reuse the first cell. ShownCells-style filtering alone would miss a hidden
    // extra one, so the whole list is counted.
    EXPECT_EQ(popup->CreatedItemCells().size(), 1u);
    EXPECT_FALSE(popup->evoButton->IsButtonEnabled());
    EXPECT_EQ(StarsShown(popup->nowRarityStar), 2);
    EXPECT_EQ(StarsShown(popup->nextRarityStar), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[EvoPopup] Character 1: awakening 1 → 2"));
    Frame();
    // Awakening 2 opens the second bonus, so its lock is gone while the first line stays as it
    // was.
    EXPECT_EQ(Bonuses(*popup), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}}));
}
