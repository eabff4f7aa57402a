// The skill check popup from its template over the sample rows with a few of its own: the tap
// skill, the NFT lines of the owned rank, and the level and awakening buff lists with their locks
// (owned or not); and the awakening bonus row.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "backend/records/CharacterRecords.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterComponents.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/characters/EvoSkillCell.h"
#include "outgame/characters/SkillCheckLists.h"
#include "outgame/characters/SkillCheckPopup.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::CharacterData;

// Character 1 gains a tagged level buff at 7 and one at 99, above the level table (to 10); its two
// awakening buffs (awakening 1 and 2) take buff skills without a condition, the second two of them.
const char* const kPatch = R"SQL(
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description,
    effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (9601, 1, 'g1', 0, 0, 0, '<b>Attack</b> +<color=#f00>{0}</color>', '', 1, 2, 2, 0, 0, 1, 1, 0),
    (9602, 1, 'g1', 0, 0, 0, 'Awakened HP +{0}', '', 2, 2, 2, 0, 0, 1, 1, 0);
UPDATE master_character_evolution_buff_skills SET buff_skill_id = 9602 WHERE character_id = 1;
UPDATE master_character_evolution_buff_skills SET buff_skill_id2 = 9601, buff_skill2_value = 7
    WHERE character_id = 1 AND level = 2;
INSERT INTO master_character_level_buff_skills (id, enable, generation, del_flg, character_id, level, buff_skill_id,
    value, battle_power) VALUES (9601, 1, 'g1', 0, 1, 7, 9601, 40, 0), (9602, 1, 'g1', 0, 1, 99, 9601, 90, 0);
)SQL";

// Runs the popup on the patched master rows. Open brings up a popup for character 1, and the line
// readers flatten what its lists show into strings, so that a test compares texts, order and locks
// in one expectation.
class SkillCheckPopupTest : public OutGameTest {
  protected:
    // A fatal failure in the base SetUp returns only from that function, so it is checked here
    // before its registries are used. The components and popups have to be registered before a
    // test calls Open.
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterCharacterComponents(registry_);
        RegisterCharacterPopups(popups_);
    }
    std::string MasterPatch() const override { return kPatch; }

    // A null nftRank leaves the NFT list unset, which stands for a character owned without an NFT.
    static std::shared_ptr<CharacterData> Owned(int level, int awakened, const char* nftRank) {
        auto character = std::make_shared<CharacterData>();
        character->characterId = 1;
        character->level = level;
        character->awakened = awakened;
        if (nftRank) {
            KorvoFunctionApp::NftCharaInfo nft;
            nft.rank = nftRank;
            character->nftCharaInfoList = std::vector<KorvoFunctionApp::NftCharaInfo>{nft};
        }
        return character;
    }
    // A null record opens the popup for a character that is not owned. The master row is character
    // 1's in either case, so the lists have the same rows and differ only in locks and text.
    SkillCheckPopup* Open(std::shared_ptr<CharacterData> owned) {
        auto param =
            std::make_shared<SkillCheckPopupParam>(owned, MasterDataManager::Instance()->GetCharacter(1));
        engine::Task<PopupControllerBase*> open =
            PopupManager::Instance()->OpenPopupAsync(PopupDefinition::PopupCategory::SkillCheckPopup, param);
        // Opening is asynchronous, so frames are run until the task completes; its result is read
        // only after that.
        EXPECT_TRUE(FramesUntil([&] { return open.IsCompleted(); }));
        auto* popup = open.IsCompleted() ? dynamic_cast<SkillCheckPopup*>(open.GetResult()) : nullptr;
        // ASSERT macros cannot be used in a function that returns a value, so a failure is
        // recorded here and null is returned. The callers stop on null themselves.
        EXPECT_NE(popup, nullptr);
        // The contents are read only once the opening animation has ended and one more frame has
        // run.
        if (popup) EXPECT_TRUE(FramesUntil([&] { return popup->IsInAnimationEnd(); }));
        Frame();
        return popup;
    }
    template <class View>
    static View* List(const SkillCheckPopup& popup, const char* path) {
        engine::GameObject* object = popup.transform()->Find(path)->gameObject();
        return object->GetComponent<View>();
    }
    // Each level line as "level|text|locked".
    static std::vector<std::string> LevelLines(const SkillCheckPopup& popup) {
        auto* view = List<SkillCheckListPassiveScrollView>(popup, "Frame/Contents/Content3/List");
        std::vector<std::string> lines;
        for (int i = 0; i < static_cast<int>(view->Items().size()); ++i) {
            const SkillCheckListPassiveCell* cell = view->CellShowing(i);
            // A row that has no cell at the moment is skipped, so the lines cover the rows on show
            // and not necessarily all items.
            if (!cell) continue;
            const bool locked = cell->lockIconObj->activeSelf();
            // The grey cover and the lock icon have to agree on each row, which lets the single
            // "locked" mark stand for both.
            EXPECT_EQ(cell->grayOutImage->gameObject()->activeSelf(), locked);
            lines.push_back(cell->levelText->text() + "|" + cell->statusText->text() +
                            (locked ? "|locked" : ""));
        }
        return lines;
    }
    // Each awakening line as "stars|text|locked".
    static std::vector<std::string> AwakeLines(const SkillCheckPopup& popup) {
        auto* view = List<SkillCheckListAwakeScrollView>(popup, "Frame/Contents/Content4/List");
        std::vector<std::string> lines;
        for (int i = 0; i < static_cast<int>(view->Items().size()); ++i) {
            const SkillCheckListAwakeCell* cell = view->CellShowing(i);
            if (!cell) continue;
            int stars = 0;
            // The awakening step is read from the number of active star objects, as the cell has
            // no level text to compare.
            for (const auto& star : cell->rarityStars->stars)
                stars += star->activeSelf() ? 1 : 0;
            lines.push_back(std::to_string(stars) + "|" + cell->skillValueText->text() +
                            (cell->lockedMaskImage->gameObject()->activeSelf() ? "|locked" : ""));
        }
        return lines;
    }
    static std::vector<std::string> NftLines(const SkillCheckPopup& popup) {
        std::vector<std::string> lines;
        // Labels that are switched off are left out, so an empty result means that no NFT line is
        // visible.
        for (const auto& label : popup.nftSkillDescriptionTexts)
            if (label->gameObject()->activeSelf()) lines.push_back(label->text());
        return lines;
    }
};

}  // namespace

// At level 5 the line for level 5 is already open, so the bound is inclusive, and 7 is locked. A
// locked level line loses its rich text tags: buff 9601 reads "Attack +40". The awakening list
// keeps the tags even when locked. Step 2 has two buffs, 9602 with 40 and 9601 with 7, joined by a
// comma in one line.
TEST_F(SkillCheckPopupTest, AnOwnedCharacterOpensItsLinesUpToItsLevelAndAwakening) {
    SkillCheckPopup* popup = Open(Owned(5, 1, "Gold"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tapSkillTitleText->text(), "Shout");
    EXPECT_EQ(popup->tapSkillDescriptionText->text(), "Raises the attack of the party.");
    EXPECT_TRUE(popup->nftSkillRoot->activeSelf());
    EXPECT_EQ(popup->currentNftRankText->text(), "現在のNFTランク：ゴールド");
    EXPECT_EQ(NftLines(*popup), (std::vector<std::string>{"Max HP +200"}));
    // Level 99 is above the level table: not listed.
    EXPECT_EQ(LevelLines(*popup),
              (std::vector<std::string>{"3|Max HP +100", "5|Max HP +1000%", "7|Attack +40|locked"}));
    EXPECT_EQ(AwakeLines(*popup),
              (std::vector<std::string>{"1|Awakened HP +500",
                                        "2|Awakened HP +40, <b>Attack</b> +<color=#f00>7</color>|locked"}));
    EXPECT_EQ(popup->TabParam().param1->CharacterId, 1);
    EXPECT_FALSE(popup->TabParam().param1->IsSupportSkill);
    EXPECT_TRUE(popup->TabParam().param2->IsSupportSkill);
}

// The two lists lock by separate values. Level 7 opens all three level lines, the last one now
// with its tags, while awakening 0 keeps both awakening lines locked. Without a record everything
// is locked.
TEST_F(SkillCheckPopupTest, WithoutAnOwnedRecordOrRankTheNftSectionHidesAndTheLinesLock) {
    const struct {
        const char* name;
        std::shared_ptr<CharacterData> owned;
        std::vector<std::string> levelLines;
    } cases[] = {
        {"not owned", nullptr, {"3|Max HP +100|locked", "5|Max HP +1000%|locked", "7|Attack +40|locked"}},
        {"owned at level 7 without NFT",
         Owned(7, 0, nullptr),
         {"3|Max HP +100", "5|Max HP +1000%", "7|<b>Attack</b> +<color=#f00>40</color>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkillCheckPopup* popup = Open(c.owned);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->nftSkillRoot->activeSelf());
        EXPECT_TRUE(NftLines(*popup).empty());
        EXPECT_EQ(LevelLines(*popup), c.levelLines);
        EXPECT_EQ(AwakeLines(*popup), (std::vector<std::string>{
                                          "1|Awakened HP +500|locked",
                                          "2|Awakened HP +40, <b>Attack</b> +<color=#f00>7</color>|locked"}));
        // Each pass closes its popup and runs a frame, so the next case opens without the previous
        // popup.
        PopupManager::Instance()->DestroyAllPopup();
        Frame();
    }
}

// A character whose tap skill has no row: the tap skill lines stay empty, with one warning naming it.
TEST_F(SkillCheckPopupTest, AMissingTapSkillRowLeavesItsLinesEmptyWithAWarning) {
    // The capture starts before the popup opens, because the warning is logged on the way.
    testsupport::LogCapture log;
    // A copy is changed, so the shared master table keeps its valid tap skill for other tests. The
    // popup gets the copy's address, and the copy stays in scope until after the popup is
    // destroyed.
    KorvoMasterData::MasterCharacter master = *MasterDataManager::Instance()->GetCharacter(1);
    master.tap_skill_id = 9999;
    // Open always takes the master row from the manager, so this test opens the popup itself to
    // pass the changed copy.
    engine::Task<PopupControllerBase*> open =
        PopupManager::Instance()->OpenPopupAsync(PopupDefinition::PopupCategory::SkillCheckPopup,
                                                 std::make_shared<SkillCheckPopupParam>(nullptr, &master));
    ASSERT_TRUE(FramesUntil([&] { return open.IsCompleted(); }));
    auto* popup = dynamic_cast<SkillCheckPopup*>(open.GetResult());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tapSkillTitleText->text(), "");
    EXPECT_EQ(popup->tapSkillDescriptionText->text(), "");
    // The exact count also catches a second warning, such as one for the title and another for the
    // description.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[SkillCheckPopup] Character 1: no tap skill 9999"));
    PopupManager::Instance()->DestroyAllPopup();
    Frame();
}

// The cell is built by hand, without a template, so each reference that the checks read is
// assigned here before Setup runs.
TEST_F(SkillCheckPopupTest, TheAwakeningBonusRowShowsItsCountDescriptionValueAndLock) {
    engine::GameObject* row = engine::GameObject::Create("Row");
    auto* cell = row->AddComponent<EvoSkillCell>();
    engine::GameObject* starsObject = engine::GameObject::Create("Stars");
    auto* stars = starsObject->AddComponent<RarityStars>();
    // Five stars exist but the step is 2, so the count below shows that Setup lights as many as
    // the level and not all of them.
    for (int i = 0; i < 5; ++i)
        stars->stars.emplace_back(engine::GameObject::Create("Star"));
    cell->rarityStars = stars;
    cell->skillNameText = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    cell->skillValueText = engine::GameObject::Create("Value")->AddComponent<engine::Text>();
    cell->lockedMaskImage = engine::GameObject::Create("Mask")->AddComponent<engine::Image>();

    KorvoMasterData::MasterCharacterEvolutionBuffSkill evolution;
    evolution.level = 2;
    evolution.value = 40;
    KorvoMasterData::MasterBuffSkill buff;
    // The description has no {0} placeholder. The name shows it as it stands, and the value text
    // is expected to end with the evolution's value: "Attack +" and 40 give "Attack +40".
    buff.description = "Attack +";
    // The same cell is set up twice, locked and then open, so the second pass proves that the mask
    // is taken off again and that nothing is left over from the first.
    for (const bool open : {false, true}) {
        cell->Setup(evolution, buff, open);
        int shown = 0;
        for (const auto& star : stars->stars)
            shown += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(cell->skillNameText->text(), "Attack +");
        EXPECT_EQ(cell->skillValueText->text(), "Attack +40");
        EXPECT_EQ(cell->lockedMaskImage->gameObject()->activeSelf(), !open);
    }
}

TEST(SkillCheckListText, RichTextTagsAreRemovedShortestFirst) {
    // A match from the first "<" to the last ">" would swallow this whole string; stopping at the
    // nearest ">" keeps "Attack" and "+40".
    EXPECT_EQ(RemoveRichTextTags("<b>Attack</b> +<color=#f00>40</color>"), "Attack +40");
    // A "<" with no ">" after it is not a tag and stays in the text.
    EXPECT_EQ(RemoveRichTextTags("a < b"), "a < b");
    // "<>" counts as a tag although it is empty. The next tag runs from the first "<" of "<<y>" to
    // its ">", so both brackets go and "xz" remains.
    EXPECT_EQ(RemoveRichTextTags("<>x<<y>z"), "xz");
    EXPECT_EQ(RemoveRichTextTags(""), "");
}
