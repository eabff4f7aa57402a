// The Outgame scene template of the content folder: every reference the screen manager, the
// header, the footer, its toggles and the menu background read is set.
#include <gtest/gtest.h>

#include "OutGameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/core/background/MenuBackGroundImageSet.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/ProfileIcon.h"

namespace {

using namespace outgamecoretest;

using HomeScreen = RecordingScreen<MenuCategory::Home>;

// Enters the out-game scene with a recording home screen and inspects the objects the template
// produced, without driving any of them. The checks go from the screen manager to the header, the
// footer with its five toggles, and last the background. ASSERT guards the pointers and sizes that
// later lines build on, while EXPECT lets the remaining references still be checked after one is
// found unset.
class OutGameSceneTemplateTest : public OutGameTest {};

TEST_F(OutGameSceneTemplateTest, EveryReferenceOfTheFrameIsSet) {
    AddScreen<HomeScreen>();
    // A fatal failure inside the helper would only leave the helper, so the macro ends the test
    // before the manager's references are read.
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_TRUE(manager_->menuParentTransform && manager_->backgroundParentTransform &&
                manager_->headerController && manager_->footerController && manager_->frontParentTransform);
    const HeaderController* header = Header();
    for (bool set : {bool(header->playerRankText), bool(header->expValueGauge), bool(header->apValueText),
                     bool(header->remainTimeText), bool(header->coinValueText),
                     bool(header->diamondValueText), bool(header->apAddButton), bool(header->coinAddButton),
                     bool(header->diaAddButton), bool(header->playerProfileButton), bool(header->menuButton),
                     bool(header->maskObject), bool(header->fader), bool(header->profileIcon),
                     bool(header->nameText), bool(header->expText), bool(header->lvMax)})
        EXPECT_TRUE(set);
    const FooterController* footer = Footer();
    EXPECT_TRUE(footer->protectPanel && footer->maskObject && footer->fader);
    for (FooterToggle* toggle :
         {footer->homeToggle.Get(), footer->compositionToggle.Get(), footer->characterToggle.Get(),
          footer->enhanceToggle.Get(), footer->shopToggle.Get()}) {
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->onBaseImage && toggle->offBaseImage && toggle->iconImage && toggle->buttonText &&
                    toggle->lockObject && toggle->badgeImage);
        // The curve is held by value and cannot be null, so a curve left unset shows as a length
        // of 0.
        EXPECT_GT(toggle->swingAnimationCurve.length(), 0);
    }
    const BackGroundManager* background = BackGroundManager::Instance();
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->backgroundImages.size(), background->faders.size());
    EXPECT_GE(background->backgroundImages.size(), 1u);
    // A set, so a category listed by several image sets counts once.
    std::set<MenuCategory> pictured;
    for (const auto& set : background->menuBackGroundImageSetList) {
        ASSERT_NE(set.Get(), nullptr);
        EXPECT_FALSE(set->BackGroundSpritePath().empty());
        pictured.insert(set->MenuCategories().begin(), set->MenuCategories().end());
    }
    // One enum member is left out of the count, so the distinct pictured categories must number
    // one less than the members.
    EXPECT_EQ(pictured.size(), EnumMembers<MenuCategory>::List().size() - 1) << "every screen has a picture";
    EXPECT_EQ(background->PreviousMenuCategory(), MenuCategory::Home);
    // The sprite is there only after a load, so this covers the picture's path as well as the
    // reference to the image.
    EXPECT_NE(background->CurrentImage()->sprite(), nullptr) << "the home picture loaded";
}

}  // namespace
