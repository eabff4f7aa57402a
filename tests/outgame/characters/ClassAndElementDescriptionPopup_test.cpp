// The class and element help from its template: each page's title, the close button once both
// pages were seen (remembered under the popup's preference), and a page beyond the titles.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OutGameFixture.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/characters/CharacterComponents.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/characters/ClassAndElementDescriptionPopup.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using namespace outgamecoretest;

class ClassAndElementDescriptionPopupTest : public OutGameTest {
  protected:
    // The component and popup registrations come before any Open, because the popup is requested
    // by its category and built from a template.
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterCharacterComponents(registry_);
        RegisterCharacterPopups(popups_);
    }
    // Runs frames until the popup is open and returns it, or null if it did not open in time or
    // has another type. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value, so each caller must assert on the pointer before using it.
    ClassAndElementDescriptionPopup* Open() {
        engine::Task<PopupControllerBase*> open = PopupManager::Instance()->OpenPopupAsync(
            PopupDefinition::PopupCategory::ClassAndElementDescriptionPopup,
            std::make_shared<PagingPopupBaseParam>(
                KorvoLocalSaveKey::IsClassAndElementDescriptionPopupWatched));
        EXPECT_TRUE(FramesUntil([&] { return open.IsCompleted(); }));
        auto* popup =
            open.IsCompleted() ? dynamic_cast<ClassAndElementDescriptionPopup*>(open.GetResult()) : nullptr;
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    static std::string Text(const char* key) {
        return GameTextStringExtensions::GetOutGameLocalizedString(key);
    }
    // The default is false, so a preference that was never written counts as not watched.
    static bool Watched() {
        return LocalSaveManager::Instance()->GetBool(
            KorvoLocalSaveKey::IsClassAndElementDescriptionPopupWatched, false);
    }
};

}  // namespace

TEST_F(ClassAndElementDescriptionPopupTest, EachPageShowsItsTitleAndTheCloseButtonWaitsForBoth) {
    ClassAndElementDescriptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text(), Text("KEY_CLASS_DESCRIPTION_TITLE"));
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(Watched());
    // Moving to page two is what completes the set: the close button appears and the preference is
    // written in the same step, before the popup is closed.
    popup->nextButton->CustomOnClickCallBack();
    EXPECT_EQ(popup->titleText->text(), Text("KEY_ELEMENT_DESCRIPTION_TITLE"));
    EXPECT_TRUE(popup->contents[1]->activeSelf());
    EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());
    EXPECT_TRUE(Watched());
    PopupManager::Instance()->DestroyAllPopup();
    Frame();

    // A new popup starts on its first page again, so only the stored preference can account for
    // the close button being there at once.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf()) << "both pages were seen before";
}

TEST_F(ClassAndElementDescriptionPopupTest, APageBeyondTheTitlesKeepsTheTitleShown) {
    ClassAndElementDescriptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Leaves one title for two pages. Page index 1 then has content but no title, so the content
    // must switch while the first title stays and nothing is read past the end of the list.
    popup->titleStrings.resize(1);
    popup->ShowContent(1);
    EXPECT_TRUE(popup->contents[1]->activeSelf());
    EXPECT_EQ(popup->titleText->text(), Text("KEY_CLASS_DESCRIPTION_TITLE"));
}
