// The character detail screen from its template on the out-game frame over the sample characters
// (1 Elsk, 2 Gavro, 3 Fennic): the header of an owned character, of one with an unreleased record
// and of one without a record; the release panel and the piece counter against the pieces held;
// paging and leaving; and, over the real korvo-server on loopback, a release by pieces that the
// server and the cache agree on and a refused release by gems that changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeServerFixture.h"
#include "LogCapture.h"
#include "OutGameFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterDetailSpineExpansionController.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/characters/EvoPopup.h"
#include "outgame/characters/LevelUpPopupController.h"
#include "outgame/characters/NftIcon.h"
#include "outgame/characters/SkillCheckPopup.h"
#include "outgame/characterscreens/CharacterDetailController.h"
#include "outgame/characterscreens/CharacterDetailPanels.h"
#include "outgame/characterscreens/CharacterListController.h"
#include "outgame/characterscreens/CharacterListTabController.h"
#include "outgame/characterscreens/CharacterPresentationControllers.h"
#include "outgame/characterscreens/CharacterScreens.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"
#include "stats/CharacterUtility.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::ItemInfo;
using Ids = std::vector<int>;

bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}
template <class T>
bool Shown(const engine::ObjectRef<T>& component) {
    return component.Get() && component->gameObject()->activeSelf();
}
std::string TextOf(const engine::ObjectRef<engine::Text>& label) {
    return label->text();
}
// A piece icon shows the portrait of the character whose pieces they are (100011 is 1's).
std::string PieceSprite(int pieceItemId) {
    return "character_icon_L_" + std::to_string(pieceItemId - 100010);
}
// The number of filled stars shown.
int StarsShown(const RarityStarsWithEmpty& stars) {
    int shown = 0;
    for (const auto& star : stars.stars)
        shown += star->activeSelf() ? 1 : 0;
    return shown;
}

template <class Base>
class CharacterDetailFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        RegisterHomeComponents(this->registry_);
        RegisterHomeScreens(this->table_);
        RegisterOutGameCommonComponents(this->registry_);
        RegisterCharacterScreenComponents(this->registry_);
        RegisterCharacterScreens(this->table_);
        RegisterCharacterPopups(this->popups_);
    }
    CharacterDetailController* Open(std::shared_ptr<OutGameMenuParamBase> param) {
        this->Switch(MenuCategory::CharacterDetail, std::move(param), false, false);
        EXPECT_TRUE(this->FramesUntil([this] { return this->Settled(); }));
        auto* detail = dynamic_cast<CharacterDetailController*>(this->manager_->activeMenuController());
        EXPECT_NE(detail, nullptr);
        // The class label comes a frame later, the stand after it is placed.
        for (int i = 0; i < 5; ++i)
            this->Frame();
        return detail;
    }
    CharacterDetailController* Open(int characterId, Ids ids) {
        return Open(std::make_shared<CharacterDetailParam>(characterId, std::move(ids)));
    }
    static CharacterDetailReleasePanel& Panel(CharacterDetailController& detail) {
        return *detail.releasePanel;
    }
    static CharacterDetailCharaPieceComponent& Pieces(CharacterDetailController& detail) {
        return *detail.charaPieceComponent;
    }
    static void SetItem(int itemId, int count) {
        PlayerDataManager& player = *PlayerDataManager::Instance();
        std::vector<ItemInfo> items = player.ItemListData && player.ItemListData->items
                                          ? *player.ItemListData->items
                                          : std::vector<ItemInfo>{};
        std::erase_if(items, [itemId](const ItemInfo& item) { return item.itemId == itemId; });
        ItemInfo item;
        item.itemId = itemId;
        item.num = count;
        items.push_back(item);
        player.SetupItemListData(items);
    }
};

class CharacterDetailTest : public CharacterDetailFixture<OutGameTest> {
  protected:
    void SetUp() override {
        CharacterDetailFixture<OutGameTest>::SetUp();
        if (HasFatalFailure()) return;
        PlayerDataManager& player = *PlayerDataManager::Instance();
        player.CharacterListData = std::make_shared<KorvoFunctionApp::CharacterListData>();
        player.CharacterListData->characters =
            std::vector<CharacterData>{Record(1, 4, 2, true), Record(2, 6, 0, false)};
        player.SetupItemListData(std::vector<ItemInfo>{});
        ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    }
    static CharacterData Record(int id, int level, int awakened, bool isOpen) {
        CharacterData record;
        record.uniqueId = 100 + id;
        record.characterId = id;
        record.level = level;
        record.awakened = awakened;
        record.isOpen = isOpen;
        return record;
    }
};

}  // namespace

// An owned character: its level, stars, name, class, element and stand; the level-up panel; the
// counter of the next awakening's items. One not released (a record with isOpen false) keeps its
// record's level and stars under the release panel; one without a record shows level 1, one star,
// no NFT badge and the pieces a release needs.
TEST_F(CharacterDetailTest, TheHeaderAndTheLowerPanelFollowTheRecord) {
    testsupport::LogCapture log;
    SetItem(100011, 7);
    SetItem(100012, 12);
    SetItem(100013, 3);
    const struct {
        const char* name;
        int id;
        std::string level;
        int stars;
        bool owned;
        std::string counter;
        int counterItem;
        std::string className;
    } cases[] = {
        {"owned, awakened twice: the third step's 40 pieces", 1, "4", 2, true, "7 / 40", 100011, "タンク"},
        {"a record not released yet", 2, "6", 0, false, "12 / 50", 100012, "アタッカー"},
        {"no record", 3, "1", 1, false, "3 / 50", 100013, "サポート"},
    };
    CharacterDetailController* detail = Open(1, Ids{1, 2, 3});
    ASSERT_NE(detail, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        detail->Refresh(c.id).Forget();
        for (int i = 0; i < 5; ++i)
            Frame();
        ASSERT_NE(detail->MasterCharacterShown(), nullptr);
        EXPECT_EQ(detail->MasterCharacterShown()->id, c.id);
        EXPECT_EQ(TextOf(detail->levelText), c.level);
        EXPECT_EQ(StarsShown(*detail->rarityStar), c.stars);
        EXPECT_EQ(TextOf(detail->characterNameText), detail->MasterCharacterShown()->name);
        EXPECT_EQ(TextOf(detail->classTypeText), c.className);
        EXPECT_EQ(Shown(detail->nftIcon), false);
        EXPECT_EQ(Shown(detail->levelUpPanelObject.Get()), c.owned);
        EXPECT_EQ(Shown(detail->releasePanel), !c.owned);
        EXPECT_EQ(TextOf(Pieces(*detail).countText), c.counter);
        EXPECT_EQ(Pieces(*detail).icon->SpriteName(), PieceSprite(c.counterItem));
        EXPECT_EQ(detail->CharacterDataShown() != nullptr, c.id != 3);
    }
    ASSERT_EQ(detail->characterSpineGenerator->spineDict.size(), 3u) << "one stand per character";
    for (const auto& [id, stand] : detail->characterSpineGenerator->spineDict)
        EXPECT_EQ(stand->activeSelf(), id == 3) << id;
}

// The gem button shows the price and is hidden without one; the piece button is off with the
// plain count while the pieces are short, on with the abbreviated count once they suffice; both
// icons show the character's pieces.
TEST_F(CharacterDetailTest, TheReleasePanelHidesAFreeGemPriceAndWeighsThePieces) {
    const struct {
        const char* name;
        int id;
        int pieces;
        bool gemShown;
        std::string gem;
        bool isShort;
        std::string numerator;
        std::string surplus;
    } cases[] = {
        {"3 short of its 50 pieces", 3, 49, true, "x300", true, "49", ""},
        {"3 with exactly 50", 3, 50, true, "x300", false, "", "50/50"},
        {"3 with 12 345 pieces", 3, 12345, true, "x300", false, "", "12.3K/50"},
        {"2 without pieces", 2, 0, true, "x500", true, "0", ""},
        {"1 (not released here) has no gem price", 1, 60, false, "x0", false, "", "60/50"},
    };
    PlayerDataManager::Instance()->CharacterListData->characters->at(0).isOpen = false;
    CharacterDetailController* detail = Open(3, Ids{3});
    ASSERT_NE(detail, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetItem(100010 + c.id, c.pieces);
        detail->Refresh(c.id).Forget();
        Frame();
        CharacterDetailReleasePanel& panel = Panel(*detail);
        EXPECT_EQ(Shown(panel.gemButton), c.gemShown);
        EXPECT_EQ(TextOf(panel.gemText), c.gem);
        EXPECT_EQ(Shown(panel.charaPieceShortageObject.Get()), c.isShort);
        EXPECT_EQ(Shown(panel.charaPieceSurplusObject.Get()), !c.isShort);
        EXPECT_EQ(panel.charaPieceButton->IsButtonEnabled(), !c.isShort);
        if (c.isShort) {
            EXPECT_EQ(TextOf(panel.charaPieceShortageNumeratorText), c.numerator);
            EXPECT_EQ(TextOf(panel.charaPieceShortageDenominatorText), "/50");
        } else {
            EXPECT_EQ(TextOf(panel.charaPieceSurplusText), c.surplus);
        }
        EXPECT_EQ(panel.charaPieceIcon->SpriteName(), PieceSprite(100010 + c.id));
    }
}

// Character 1 at its last awakening counts its pieces against "MAX".
TEST_F(CharacterDetailTest, TheLastAwakeningCountsThePiecesAgainstTheMaximum) {
    PlayerDataManager::Instance()->CharacterListData->characters->at(0).awakened = 3;
    SetItem(100011, 15000);
    CharacterDetailController* detail = Open(1, Ids{1});
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(Pieces(*detail).countText), "15.0K / MAX");
    EXPECT_EQ(Pieces(*detail).icon->SpriteName(), PieceSprite(100011));
    EXPECT_FALSE(Shown(detail->evolutionBadgeObject.Get())) << "no step is left";
}

// One id hides both arrows; with more, next on the last shows the first and previous on the first
// the last; an id outside the list counts as before the first.
TEST_F(CharacterDetailTest, TheArrowsPageRoundTheListAndHideForOneId) {
    CharacterDetailController* detail = Open(2, Ids{2});
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(Shown(detail->leftArrowButton));
    EXPECT_FALSE(Shown(detail->rightArrowButton));

    detail = Open(3, Ids{1, 2, 3});
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Shown(detail->leftArrowButton));
    EXPECT_TRUE(Shown(detail->rightArrowButton));
    const auto step = [&](void (CharacterDetailControllerBase::*page)()) {
        (detail->*page)();
        Frame();
        return detail->MasterCharacterShown()->id;
    };
    EXPECT_EQ(step(&CharacterDetailControllerBase::NextPage), 1) << "after the last comes the first";
    EXPECT_EQ(step(&CharacterDetailControllerBase::PrevPage), 3) << "before the first comes the last";
    EXPECT_EQ(step(&CharacterDetailControllerBase::PrevPage), 2);
    detail->rightArrowButton->CustomOnClickCallBack();
    Frame();
    EXPECT_EQ(detail->MasterCharacterShown()->id, 3) << "the arrow buttons are wired";

    detail = Open(2, Ids{1, 3});
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(step(&CharacterDetailControllerBase::NextPage), 1) << "an id outside the list: the first";
    detail = Open(2, Ids{1, 3});
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(step(&CharacterDetailControllerBase::PrevPage), 3) << "an id outside the list: the last";
}

// The level-up badge follows what the next level needs (rank, gold, materials), the evolution
// badge the next awakening's items; the level-up and awakening buttons open their popups on the
// character.
TEST_F(CharacterDetailTest, TheBadgesTellWhatCanBePaidAndTheButtonOpensTheLevelUp) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.PlayerData->userInfo->userLevel = 5;
    player.PlayerData->virtualCurrency->gold = 5000;
    PlayerDataManager::Instance()->CharacterListData->characters->at(0).level = 1;
    const struct {
        const char* name;
        int rank;
        int manuals;
        int pieces;
        bool levelUp;
        bool evolution;
    } cases[] = {
        {"level 2 and the third awakening paid for", 5, 1, 40, true, true},
        {"the rank holds the character at 1", 1, 1, 40, false, true},
        {"the step's manual is missing", 5, 0, 39, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.PlayerData->userInfo->userLevel = c.rank;
        SetItem(400001, c.manuals);
        SetItem(100011, c.pieces);
        CharacterDetailController* detail = Open(1, Ids{1});
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(Shown(detail->levelUpBadgeObject.Get()), c.levelUp);
        EXPECT_EQ(Shown(detail->evolutionBadgeObject.Get()), c.evolution);
        EXPECT_EQ(CharacterUtility::IsLevelUpPossible(*detail->CharacterDataShown()), c.levelUp);
    }
    CharacterDetailController* detail = Open(1, Ids{1});
    ASSERT_NE(detail, nullptr);
    detail->LevelUpButton()->CustomOnClickCallBack();
    ASSERT_TRUE(
        FramesUntil([] { return engine::FindFirstObjectByType<LevelUpPopupController>() != nullptr; }));
    EXPECT_EQ(engine::FindFirstObjectByType<LevelUpPopupController>()->NowLevel(), 1);
    PopupManager::Instance()->DestroyAllPopup();
    Frame();
    detail->awakeButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([] { return engine::FindFirstObjectByType<EvoPopup>() != nullptr; }));
    EXPECT_EQ(engine::FindFirstObjectByType<EvoPopup>()->CharacterDataShown()->characterId, 1);
    PopupManager::Instance()->DestroyAllPopup();
    Frame();
}

// The owned character's skill check carries its record; the release panel's button, moved under
// its centring parent, opens a character not yet owned without one.
TEST_F(CharacterDetailTest, TheSkillCheckButtonsPassTheRecordOnlyForAnOwnedCharacter) {
    const struct {
        int characterId;
        bool withRecord;
    } cases[] = {{1, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characterId);
        CharacterDetailController* detail = Open(c.characterId, Ids{c.characterId});
        ASSERT_NE(detail, nullptr);
        KorvoButton* button = detail->skillCheckButton.Get();
        if (!c.withRecord) {
            const CharacterDetailReleasePanel& panel = *detail->releasePanel;
            EXPECT_EQ(panel.skillCheckButtonParent->parent(), panel.skillCheckButtonCenteringTransform.Get());
            button = panel.skillCheckButton.Get();
        }
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        button->CustomOnClickCallBack();
        ASSERT_TRUE(FramesUntil([] { return engine::FindFirstObjectByType<SkillCheckPopup>() != nullptr; }));
        const SkillCheckPopup& popup = *engine::FindFirstObjectByType<SkillCheckPopup>();
        EXPECT_EQ(popup.TabParam().param1->CharacterId, c.characterId);
        EXPECT_EQ(popup.TabParam().param3->characterData != nullptr, c.withRecord);
        PopupManager::Instance()->DestroyAllPopup();
        Frame();
    }
}

// Leaving: to the list that opened the screen on its character tab, to a fresh list with the
// record's tab bar, or (a record of another type) nowhere: the screen stays empty.
TEST_F(CharacterDetailTest, LeavingGoesBackToTheCharacterTabOfTheListThatOpenedIt) {
    auto listParam = std::make_shared<CharacterListControllerParam>(nullptr, ElementDefs::Type::Water, 0, 0,
                                                                    true, AssistListTabParam::kContentIndex);
    CharacterDetailController* detail = Open(std::make_shared<CharacterDetailParam>(1, Ids{1, 2}, listParam));
    ASSERT_NE(detail, nullptr);
    detail->returnButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil(
        [this] { return manager_->activeMenuCategory() == MenuCategory::CharacterList && Settled(); }));
    EXPECT_EQ(listParam->showTabIndex, CharacterListTabParam::kContentIndex);

    detail = Open(1, Ids{1});
    ASSERT_NE(detail, nullptr);
    detail->GoBack();
    ASSERT_TRUE(FramesUntil(
        [this] { return manager_->activeMenuCategory() == MenuCategory::CharacterList && Settled(); }));
    auto* list = dynamic_cast<CharacterListController*>(manager_->activeMenuController());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->tab->gameObject()->activeSelf()) << "the record's showTab";

    detail = Open(std::make_shared<NewCharacterDetailParam>(1));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->MasterCharacterShown(), nullptr);
}

// A queued new character: the screen loads the NewCharacter scene with the character's class name
// (through its class row), voice actor and element; two taps close it and end on Home. Another
// record loads nothing.
TEST_F(CharacterDetailTest, TheNewCharacterScreenPresentsTheCharacterAndEndsOnHome) {
    const auto loaded = [] {
        const engine::Scene* scene = engine::SceneManager::GetSceneByName("NewCharacter");
        return scene && scene->isLoaded();
    };
    Switch(MenuCategory::NewCharacterDetail, std::make_shared<CharacterDetailParam>(3, Ids{3}), false, false);
    ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
    EXPECT_FALSE(loaded());

    Switch(MenuCategory::NewCharacterDetail, std::make_shared<NewCharacterDetailParam>(3), false, false);
    ASSERT_TRUE(
        FramesUntil([&] { return loaded() && engine::FindFirstObjectByType<NewCharacterController>(); }));
    NewCharacterController& scene = *engine::FindFirstObjectByType<NewCharacterController>();
    ASSERT_TRUE(FramesUntil([&] { return scene.SpineObject() != nullptr; }));
    EXPECT_FALSE(TouchGuardUp());
    EXPECT_EQ(scene.attributeTexts[0]->text(),
              GameTextStringExtensions::GetOutGameLocalizedString("KEY_CLASS_TYPE_SUPPORT"));
    EXPECT_EQ(scene.cvNameTexts[0]->text(), "CV: Voice Actor C");
    EXPECT_TRUE(scene.attributeIcon->attributeIconWater->activeSelf());
    EXPECT_FALSE(scene.attributeIcon->attributeIconFire->activeSelf());
    scene.closeButton->CustomOnClickCallBack();
    EXPECT_TRUE(scene.IsEnd());
    EXPECT_TRUE(loaded());
    scene.closeButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil(
        [&] { return !loaded() && manager_->activeMenuCategory() == MenuCategory::Home && Settled(); }));
}

// The zoom button hides the overlaid parts; one finger on the stand drags its parent (0.01 a
// pixel, z 0), two pinch it within 0.5 to 4 times; a touch that begins on a button moves nothing
// until it is lifted; the return button leaves zoom mode, not the screen, and restores the pose.
TEST_F(CharacterDetailTest, TheStandZoomDragsAndPinchesWithinItsLimitsAndRestores) {
    CharacterDetailController* detail = Open(1, Ids{1});
    ASSERT_NE(detail, nullptr);
    CharacterDetailSpineExpansionController& zoom = *detail->spineExpansionController;
    engine::Transform& parent = *zoom.spineParent;
    EXPECT_FALSE(zoom.IsExpansionMode());
    const engine::Vector3 restPos = parent.position();
    detail->expansionButton->CustomOnClickCallBack();
    ASSERT_TRUE(zoom.IsExpansionMode());
    EXPECT_FALSE(zoom.hideObject->activeSelf());
    Frame();

    // Screen points (from the bottom left) on the stand and on the return button.
    const engine::Vector2 topLeft = CentreOf(detail->characterSpineGenerator->gameObject());
    const engine::Vector2 stand(topLeft.x, static_cast<float>(kHeight) - topLeft.y);
    const engine::Vector2 backTopLeft = CentreOf(detail->returnButton->gameObject());
    const engine::Vector2 back(backTopLeft.x, static_cast<float>(kHeight) - backTopLeft.y);
    const auto drag = [&](engine::Vector2 from, engine::Vector2 by) {
        engine::Input::BeginTouch(1, from);
        Frame();
        engine::Input::MoveTouch(1, from + by);
        Frame();
        engine::Input::EndTouch(1, from + by);
        Frame();
        Frame();
    };
    drag(stand, {100, -50});
    EXPECT_NEAR(parent.position().x, restPos.x + 1.0f, 1e-4);
    EXPECT_NEAR(parent.position().y, restPos.y - 0.5f, 1e-4);
    EXPECT_EQ(parent.position().z, 0.0f);
    const engine::Vector3 dragged = parent.position();
    engine::Input::BeginTouch(1, back);
    Frame();
    engine::Input::MoveTouch(1, stand);
    Frame();
    engine::Input::MoveTouch(1, stand + engine::Vector2(200, 0));
    Frame();
    EXPECT_EQ(parent.position().x, dragged.x) << "locked by a touch that began on the button";
    engine::Input::EndTouch(1, stand);
    Frame();
    Frame();
    ASSERT_TRUE(zoom.IsExpansionMode()) << "a press that ends off the button is no click";

    // Each pinch begins with the fingers `half` on either side of the stand's centre and moves
    // each by `step` outward ten times.
    const struct {
        const char* name;
        float half;
        float step;
        float scale;
    } pinches[] = {{"far apart: at most 4", 10, 150, 4.0f}, {"together: at least 0.5", 400, -38, 0.5f}};
    for (const auto& pinch : pinches) {
        SCOPED_TRACE(pinch.name);
        const engine::Vector2 a = stand - engine::Vector2(pinch.half, 0);
        const engine::Vector2 b = stand + engine::Vector2(pinch.half, 0);
        engine::Input::BeginTouch(1, a);
        Frame();
        engine::Input::BeginTouch(2, b);
        Frame();
        for (int step = 1; step <= 10; ++step) {
            engine::Input::MoveTouch(1, a - engine::Vector2(pinch.step * step, 0));
            engine::Input::MoveTouch(2, b + engine::Vector2(pinch.step * step, 0));
            Frame();
        }
        EXPECT_EQ(parent.localScale().x, pinch.scale);
        EXPECT_EQ(parent.localScale().y, pinch.scale);
        engine::Input::EndTouch(1, a);
        engine::Input::EndTouch(2, b);
        Frame();
        Frame();
    }

    detail->returnButton->CustomOnClickCallBack();
    Frame();
    EXPECT_FALSE(zoom.IsExpansionMode());
    EXPECT_TRUE(zoom.hideObject->activeSelf());
    EXPECT_EQ(manager_->activeMenuCategory(), MenuCategory::CharacterDetail) << "only zoom mode was left";
    EXPECT_EQ(parent.position(), zoom.DefaultSpinePos());
    EXPECT_EQ(parent.localScale(), zoom.DefaultSpineScale());
}

// The animated forms: entering moves the stand's parent 150 to the left over 0.2 s, leaving
// brings it back to the recorded pose over 0.2 s.
TEST_F(CharacterDetailTest, TheAnimatedZoomFormsMoveAndRestoreOverAFifthOfASecond) {
    CharacterDetailController* detail = Open(1, Ids{1});
    ASSERT_NE(detail, nullptr);
    CharacterDetailSpineExpansionController& zoom = *detail->spineExpansionController;
    engine::Transform& parent = *zoom.spineParent;
    const engine::Vector3 rest = parent.localPosition();
    engine::Task<void> enter = zoom.StartExpansionMoveAsync();
    EXPECT_TRUE(zoom.IsExpansionMode());
    EXPECT_FALSE(zoom.hideObject->activeSelf());
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_FALSE(enter.IsCompleted()) << "0.1 s in";
    EXPECT_GT(parent.localPosition().x, rest.x - 150);
    EXPECT_LT(parent.localPosition().x, rest.x);
    ASSERT_TRUE(FramesUntil([&] { return enter.IsCompleted(); }, 20));
    EXPECT_EQ(parent.localPosition(), rest + engine::Vector3(-150, 0, 0));
    parent.SetLocalScale({2, 2, 2});
    engine::Task<void> leave = zoom.FinishExpansionMoveAsync();
    EXPECT_FALSE(zoom.IsExpansionMode());
    EXPECT_TRUE(zoom.hideObject->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return leave.IsCompleted(); }, 20));
    EXPECT_EQ(parent.position(), zoom.DefaultSpinePos());
    EXPECT_EQ(parent.localScale(), zoom.DefaultSpineScale());
}

namespace {

// Rank 5, 1 000 gold and no gems, character 1 owned, 50 pieces of character 3.
class CharacterDetailReleaseTest : public CharacterDetailFixture<HomeServerTest<OutGameTest>> {
  protected:
    void SetUp() override {
        CharacterDetailFixture<HomeServerTest<OutGameTest>>::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    }
    nlohmann::json SeedRecord() const override {
        return {{"tutorialProgress", 1},
                {"level", 5},
                {"gold", 1000},
                {"characters", nlohmann::json::array({{{"id", 1}}})},
                {"decks", nlohmann::json::array({{{"deckNumber", 1}, {"characters", {1}}}})},
                {"items", {{"100013", 50}}}};
    }
    static bool OwnedInCache(int characterId) {
        for (const CharacterData& one : *PlayerDataManager::Instance()->CharacterListData->characters)
            if (one.characterId == characterId) return one.isOpen;
        return false;
    }
    static bool ReleaseSceneLoaded() {
        const engine::Scene* scene = engine::SceneManager::GetSceneByName("CharacterRelease");
        return scene && scene->isLoaded();
    }
    bool OwnedOnServer(int characterId) {
        const nlohmann::json player = server_->Player(userId_);
        for (const nlohmann::json& one : player["characters"])
            if (one["id"] == characterId) return true;
        return false;
    }
};

}  // namespace

// The piece button releases character 3: the server spends the 50 pieces and makes it at level 1,
// the cache agrees, the release scene plays and closes on two taps, and the screen shows it owned
// with the level-up panel.
TEST_F(CharacterDetailReleaseTest, APieceReleaseMakesTheCharacterOwnedOnTheServerAndTheScreen) {
    testsupport::LogCapture log;
    CharacterDetailController* detail = Open(3, Ids{1, 3});
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(Shown(detail->releasePanel));
    ASSERT_TRUE(Panel(*detail).charaPieceButton->IsButtonEnabled());
    Panel(*detail).charaPieceButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntilReal([&] { return Shown(detail->levelUpPanelObject.Get()); }));
    EXPECT_FALSE(Shown(detail->releasePanel));
    EXPECT_TRUE(OwnedInCache(3));
    EXPECT_TRUE(OwnedOnServer(3));
    EXPECT_EQ(PlayerDataManager::Instance()->GetItemNum(100013), 0);
    EXPECT_EQ(server_->Player(userId_)["items"].value("100013", 0), 0);
    EXPECT_EQ(TextOf(detail->levelText), "1");
    EXPECT_EQ(TextOf(Pieces(*detail).countText), "0 / 10") << "the first awakening's pieces";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[CharacterDetail] Released 3 by Item"));

    // Its scene beside the out-game one: the first tap skips, the second closes it.
    ASSERT_TRUE(ReleaseSceneLoaded());
    CharacterReleaseController* scene = engine::FindFirstObjectByType<CharacterReleaseController>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->speechText->text(), "Let us heal the forest together.");
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[CharacterDetail] Release scene of 3"));
    scene->closeButton->CustomOnClickCallBack();
    EXPECT_TRUE(ReleaseSceneLoaded());
    scene->closeButton->CustomOnClickCallBack();
    EXPECT_TRUE(FramesUntil([] { return !ReleaseSceneLoaded(); }));
    EXPECT_TRUE(Shown(detail->levelUpPanelObject.Get()));
}

// Without gems the server refuses the gem release: nothing is spent, the panel stays.
TEST_F(CharacterDetailReleaseTest, ARefusedGemReleaseChangesNothing) {
    testsupport::LogCapture log({"CharacterRelease"});
    CharacterDetailController* detail = Open(3, Ids{3});
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(Shown(Panel(*detail).gemButton));
    engine::Task<void> release = detail->ReleaseCharacter(CharacterDetailController::ReleaseType::Stone);
    ASSERT_TRUE(FramesUntilReal([&] { return release.IsCompleted(); }));
    PopupManager::Instance()->DestroyAllPopup();
    Frame();
    EXPECT_TRUE(Shown(detail->releasePanel));
    EXPECT_FALSE(OwnedInCache(3));
    EXPECT_FALSE(OwnedOnServer(3));
    EXPECT_EQ(server_->Player(userId_)["items"].value("100013", 0), 50);
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "Released 3"));
    EXPECT_FALSE(ReleaseSceneLoaded());
}
