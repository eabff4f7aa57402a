// The header's skill slots with the battle's HUD pieces: the icon holder of the shipped template
// over the in-game UI atlas shows each learnt skill's icon (a kind without one shows none), and
// the real level-up panel hides the slots while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HudPlayerFixture.h"
#include "assets/AssetCrateManager.h"
#include "engine/render/SpriteAtlas.h"
#include "ingame/catalogue/IngameCommonResources.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/hud/SkillIcons.h"
#include "ingame/player/selector/SkillSelectorSeams.h"
#include "ingame/player/selector/SkillSelectorV2401.h"

namespace {

using Kind = Skill::Kind;

// The catalogue template of a kind, loaded through the asset facade.
std::string Address(IngameManagerDefs::LoadedObjects kind) {
    // The kind indexes the resource table, and the entry's address is relative, so the asset root
    // and a slash go in front of it.
    return std::string(kIngameAssetRoot) + "/" +
           std::string(IngameManagerBase::IngameCommonResources()[kind].address);
}

// Puts an icon holder and template loading under the fixture of the player with skills. Both
// pointers are borrowed from scene objects, so icons is no longer usable once a test destroys the
// holder's object.
class HudSkillSlotsTest : public hudplayertest::HudPlayerSkillsTest {
  protected:
    void SetUp() override {
        HudPlayerSkillsTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // next line could use a HUD that was never made.
        if (HasFatalFailure()) return;
        header = hud->GetHeaderController()->Header();
    }
    // The icon holder comes before the HUD, as in the battle's start.
    Player* MakePlayer() override {
        // The holder is made before the base makes the player, so whatever is built from then on
        // already finds it installed.
        icons = MakeIcons();
        return HudPlayerSkillsTest::MakePlayer();
    }
    std::shared_ptr<engine::ObjectTemplate> LoadTemplate(IngameManagerDefs::LoadedObjects kind) {
        // The frames are run until the load is done, and only then is the result read. A load that
        // doesn't finish is recorded with EXPECT, because ASSERT can't be used in a function that
        // returns a value.
        auto load = AssetCrateManager::Instance()->LoadAssetAsync<engine::ObjectTemplate>(
            Address(kind), AssetCrateReleaseLabel::Ingame);
        EXPECT_TRUE(RunUntilDone(load)) << Address(kind);
        return load.GetResult();
    }
    // The icon holder as the quest lends it, with the atlas the quest's preload brings.
    SkillIcons* MakeIcons() {
        // The atlas isn't handed to the holder. It only has to be loaded before the holder is
        // instantiated below.
        auto atlas = AssetCrateManager::Instance()->LoadAssetAsync<engine::SpriteAtlas>(
            FetchablesKeys::GetSpriteAtlasAddress(FetchablesKeys::AtlasType::InGameUIImages),
            AssetCrateReleaseLabel::Ingame);
        EXPECT_TRUE(RunUntilDone(atlas));
        return LoadTemplate(IngameManagerDefs::LoadedObjects::SkillIcons)
            ->Instantiate(registry_)
            ->GetComponent<SkillIcons>();
    }
    // A null component counts as not shown. The hierarchy is asked rather than the object itself,
    // so a slot hidden through one of its parents counts as hidden too.
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject()->activeInHierarchy();
    }

    InGameHeaderUI* header = nullptr;
    SkillIcons* icons = nullptr;
};

// The slots are taken from the ordered list of kinds, not from fixed numbers, since the player may
// already hold a skill before the two learnt here.
TEST_F(HudSkillSlotsTest, ALearntSkillShowsItsIconInItsSlotAndAKindWithoutOneShowsNone) {
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(Installed<ISkillIconHolder>::Get(), icons);
    PlayerSkills& skills = *player->playerSkills;
    skills.SetAttackSkillLevel(Kind::Thunder, 2);
    skills.SetAttackSkillLevel(Kind::AssistEvolvedThunder, 1);
    Step();
    const std::vector<Kind> kinds = skills.OrderedAttackSkillKinds();
    ASSERT_GE(kinds.size(), 2u);
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
        // For a kind without an icon this is null, and the slot's image must then have no sprite
        // and still be enabled.
        const std::shared_ptr<const engine::Sprite> icon = icons->GetSkillIcon(kinds[slot]);
        EXPECT_EQ(header->skillIconImage[slot]->sprite(), icon) << NameOf(kinds[slot]);
        EXPECT_TRUE(header->skillIconImage[slot]->enabled()) << slot;
    }
    const std::shared_ptr<const engine::Sprite> thunder = icons->GetSkillIcon(Kind::Thunder);
    ASSERT_NE(thunder, nullptr);
    EXPECT_EQ(thunder->rect.width, 64.0f);
    EXPECT_EQ(icons->GetSkillIcon(Kind::Thunder), thunder) << "one sprite per kind";
    EXPECT_EQ(icons->GetSkillIcon(Kind::AssistEvolvedThunder), nullptr);
    EXPECT_EQ(icons->GetSkillIcon(Kind::None), nullptr);
    // The distance from the start of the list is the slot number, as the header fills its slots in
    // this order.
    const auto assist = std::find(kinds.begin(), kinds.end(), Kind::AssistEvolvedThunder);
    ASSERT_NE(assist, kinds.end());
    EXPECT_EQ(header->skillIconImage[assist - kinds.begin()]->sprite(), nullptr);
    // A frame passes before the check; by then the destroyed holder has withdrawn from its
    // Installed entry, and users get null instead of a dangling pointer.
    engine::Object::Destroy(icons->gameObject());
    Step();
    EXPECT_EQ(Installed<ISkillIconHolder>::Get(), nullptr);
}

TEST_F(HudSkillSlotsTest, TheLevelUpPanelHidesTheSlotsWhileItIsOpen) {
    EXPECT_EQ(Installed<ISkillFrameDisplay>::Get(), header);
    // Counts slots by their objects, not by whether the image is enabled. A free slot therefore
    // counts as shown, and the full count is kSkillSlots however few skills the player has.
    const auto shownSlots = [this] {
        int shown = 0;
        for (const auto& icon : header->skillIconImage)
            shown += Shown(icon.Get()) ? 1 : 0;
        return shown;
    };
    ASSERT_EQ(shownSlots(), InGameHeaderUI::kSkillSlots);
    engine::GameObject* made =
        LoadTemplate(IngameManagerDefs::LoadedObjects::SkillSelectorV2401)->Instantiate(registry_);
    auto* panel = made->GetComponent<SkillSelectorV2401>();
    ASSERT_NE(panel, nullptr);
    panel->Setup(player->PlayerId, 0, 0, 600.0f, false);
    Step();
    EXPECT_EQ(shownSlots(), 0) << "hidden while the panel is open";
    Steps(3);
    EXPECT_EQ(shownSlots(), 0) << "the header's refresh keeps them hidden";
    // The panel is closed here by destroying its object, without a skill being chosen, and the
    // slots must come back in that case too.
    engine::Object::Destroy(made);
    Step();
    EXPECT_EQ(shownSlots(), InGameHeaderUI::kSkillSlots);
}

}  // namespace
