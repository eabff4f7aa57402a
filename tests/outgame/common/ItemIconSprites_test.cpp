// The item icon's sprite on the sample rows: the name of prefix and id (a select box's
// item_icon_id, a piece's character, a random reward's icon, a profile frame's image), the atlas,
// the frame set and whether a count shows; ids without rows leave the icon as it was.
#include <gtest/gtest.h>

#include <string>

#include "SampleMaster.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/ui/widgets/ItemIcon.h"

namespace {

using Atlas = FetchablesKeys::AtlasType;

// Loads the sample tables for each test and builds bare icons that carry nothing but a count text,
// which is enough to read back the chosen sprite name, atlas and frame set.
class ItemIconSpritesTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::SceneManager::RegisterSceneBuilder("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
        popuptest::LoadSampleMaster();
    }
    // A template so that both icon classes get the same setup. The count text must be attached
    // before the icon is set up, because the tests read its text and its visibility afterwards.
    template <class Icon>
    Icon* MakeIcon() {
        engine::GameObject* root = engine::GameObject::Create("Icon");
        auto* icon = root->AddComponent<Icon>();
        icon->countText =
            engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
        return icon;
    }
    static bool CountShown(const ItemIconBase& icon) { return icon.countText->gameObject()->activeSelf(); }
};

TEST_F(ItemIconSpritesTest, EachKindOfItemTakesItsSpriteAtlasAndFrameSet) {
    // The piece case shows the indirection: id 100012 ends in the sprite of character 2, so the
    // sprite name is built from the piece's row and not from the id passed in.
    const struct {
        const char* name;
        int id;
        int unitType;
        std::string sprite;
        Atlas atlas;
        int frameBgSet;
        bool countShown;
    } cases[] = {
        {"a currency", 130000, 1, "item_icon_L_130000", Atlas::OutGameItemIconAndFramesL, 2, true},
        {"a piece: its character's portrait in the Piece frame", 100012, 2, "character_icon_L_2",
         Atlas::OutGameCharacterIconsL, 5, true},
        {"a select box: its item_icon_id", 800001, 2, "item_icon_L_select_box_weapon",
         Atlas::OutGameItemIconAndFramesL, 6, true},
        {"a profile icon: no count", 320001, 2, "item_icon_L_320001", Atlas::OutGameItemIconAndFramesL, 11,
         false},
        {"a profile frame: its frame image, no count", 310002, 2, "Frame_Gold", Atlas::ProfileIcon, 12,
         false},
        {"a random weapon: its icon", 1002, 101, "item_icon_L_random_weapon",
         Atlas::OutGameItemIconAndFramesL, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemIcon* icon = MakeIcon<ItemIcon>();
        // An amount of 12345 is 12.345 thousand and must read "x12.3K", with one decimal. The same
        // amount goes to the kinds without a count, so their hidden text is due to the kind and
        // not to a small number.
        icon->SetupByUnitType(c.id, c.unitType, 12345, AssetCrateReleaseLabel::Outgame, false);
        EXPECT_EQ(icon->SpriteName(), c.sprite);
        EXPECT_EQ(icon->SpriteAtlas(), c.atlas);
        EXPECT_EQ(icon->FrameBgSet(), c.frameBgSet);
        EXPECT_EQ(CountShown(*icon), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(icon->countText->text(), "x12.3K");
        }
    }
}

TEST_F(ItemIconSpritesTest, TheSmallIconLooksItemsUpUnderTheItemPrefixAndUnknownIdsChangeNoSprite) {
    ItemIconS* small = MakeIcon<ItemIconS>();
    // This known item sets the state that the loop below must leave alone, and shows that the
    // small icon still uses the "item_icon_L_" prefix.
    small->SetupByUnitType(161000, 2, 1, AssetCrateReleaseLabel::Outgame, false);
    EXPECT_EQ(small->SpriteName(), "item_icon_L_161000");
    // Both unit types are tried because each looks the id up in its own way. The icon is reused on
    // purpose: a fresh one would have no earlier sprite to keep.
    for (const auto& [id, unitType] : {std::pair{999999, 2}, std::pair{999999, 101}}) {
        small->SetupByUnitType(id, unitType, 3, AssetCrateReleaseLabel::Outgame, false);
        EXPECT_EQ(small->SpriteName(), "item_icon_L_161000") << id << " " << unitType;
        EXPECT_EQ(small->FrameBgSet(), 4);
    }
}

}  // namespace
