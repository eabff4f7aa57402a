// The icon tables and the help card, on their content templates.
#include <gtest/gtest.h>

#include <memory>

#include "TapFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/tap/ui/TapItemIcons.h"
#include "ingame/tap/ui/TapItemLongPushPopUp.h"

namespace taptest {
namespace {

// The fixture gives both tests two things: a patch for the master data, and real game objects
// built from the templates under the content folder, so a slot left unbound in a template shows up
// here.
class TapItemUiTest : public TapTest {
  protected:
    // The bomb's description with a line-feed marker (backslash, n).
    std::string Patch() const override {
        // The doubled backslash leaves a backslash and the letter n in the SQL text, so the
        // description holds two characters there and not a line feed.
        return "UPDATE master_tap_items SET description = 'Blows up\\nthe enemies.' WHERE id = 94;";
    }
    engine::GameObject* FromContent(Kind kind) {
        // The path is put together from the source tree, the ingame asset root and the address
        // that the common resource table lists for the kind, so a wrong address fails here too.
        const std::string path = std::string(KORVO_SOURCE_DIR) + "/content/assets/" +
                                 std::string(kIngameAssetRoot) + "/" +
                                 std::string(IngameManagerBase::IngameCommonResources()[kind].address);
        const engine::ObjectTemplate made = engine::ObjectTemplate::LoadFile(path);
        return made.Instantiate(registry_, nullptr);
    }
};

TEST_F(TapItemUiTest, EachTableGivesTheSpriteOfItsKindsAndNoneForOthers) {
    auto* icons = FromContent(Kind::TapItemIcons)->GetComponent<TapItemIcons>();
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->sprites.size(), 6u);
    // Each slot gets its own new sprite, because the lookups below compare pointers and empty
    // slots would all compare equal.
    for (auto& sprite : icons->sprites)
        sprite = std::make_shared<engine::Sprite>();
    // The order is that of the slots: kinds[i] must yield sprites[i], so the bomb belongs to slot
    // 1.
    const SkillKind kinds[] = {SkillKind::TapItemTatsumaki, SkillKind::TapItemBomb,
                               SkillKind::TapItemBarrier,   SkillKind::TapItemCrystalTurret,
                               SkillKind::TapItemTorch,     SkillKind::TapItemPowerUpDrink};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(icons->GetTapItemIcon(kinds[i]), icons->sprites[i]);
    // The drop item's drink is a different kind from the tap item's drink, and each table answers
    // null for the other table's kinds.
    EXPECT_EQ(icons->GetTapItemIcon(SkillKind::DropItemPowerUpDrink), nullptr);
    auto* drops = FromContent(Kind::ItemSkillIcons)->GetComponent<ItemSkillIcons>();
    ASSERT_NE(drops, nullptr);
    drops->sprites[0] = std::make_shared<engine::Sprite>();
    EXPECT_EQ(drops->GetTapItemIcon(SkillKind::DropItemPowerUpDrink), drops->sprites[0]);
    EXPECT_EQ(drops->GetTapItemIcon(SkillKind::TapItemBomb), nullptr);
}

TEST_F(TapItemUiTest, TheHelpCardShowsTheItemsIconNameAndDescription) {
    auto* icons = engine::GameObject::Create("Icons")->AddComponent<TapItemIcons>();
    // The card is never handed this component, so the sprite has to reach the image through Setup
    // and the step after it.
    icons->sprites[1] = std::make_shared<engine::Sprite>();
    auto* card = FromContent(Kind::TapItemLongPushPopUp)->GetComponent<TapItemLongPushPopUp>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->tapItemImage.Get(), nullptr);
    ASSERT_NE(card->tapIatemName.Get(), nullptr);
    ASSERT_NE(card->description.Get(), nullptr);
    card->Setup(SkillKind::TapItemBomb);
    Step();
    EXPECT_EQ(card->tapItemImage.Get()->sprite(), icons->sprites[1]);
    EXPECT_EQ(card->tapIatemName.Get()->text(), "Bomb");
    // The marker stored by Patch() must arrive as one real line feed.
    EXPECT_EQ(card->description.Get()->text(), "Blows up\nthe enemies.");
}

}  // namespace
}  // namespace taptest
