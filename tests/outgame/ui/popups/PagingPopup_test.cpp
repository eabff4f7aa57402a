/*
 * Builds a three-page popup from an inline template and checks when its close button and the back
 * key become available. Paging forward moves the index from 0 to 2, and reaching the last page
 * both turns the close on and stores the key, if one was given. A second popup with the same key
 * reads it back and can be closed from its first page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/LocalSaveManager.h"
#include "engine/templates/ObjectTemplate.h"
#include "outgame/ui/popups/PagingPopupBase.h"
#include "outgame/ui/popups/PopupFixture.h"

using namespace popuptest;

namespace {

constexpr KorvoLocalSaveKey kSeen = KorvoLocalSaveKey::IsExpeditionTutorialPopupWatched;

// A paged popup of three pages, as the tutorial popups are built on the base.
const char* kTemplate = R"({"root": {"name": "Paged", "components": [
  {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
  {"type": "PagingPopupBase", "fields": {
    "closeButton": {"ref": "Close", "component": "KorvoButton"},
    "contents": [{"ref": "Page1"}, {"ref": "Page2"}, {"ref": "Page3"}],
    "nextButton": {"ref": "Next", "component": "KorvoButton"},
    "prevButton": {"ref": "Prev", "component": "KorvoButton"}}}],
  "children": [
    {"name": "Page1", "components": [{"type": "RectTransform"}]},
    {"name": "Page2", "components": [{"type": "RectTransform"}]},
    {"name": "Page3", "components": [{"type": "RectTransform"}]},
    {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "KorvoButton"}]},
    {"name": "Prev", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "KorvoButton"}]},
    {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "KorvoButton"}]}]}})";

class PagingPopupTest : public PopupTest {
  protected:
    // The inline template goes straight to CreatePopupCore, so the category is only a label here
    // and its own template is not used. The null check does not stop the test, so callers assert
    // the result again.
    PagingPopupBase* OpenPaged(std::optional<KorvoLocalSaveKey> key) {
        const engine::ObjectTemplate paged = engine::ObjectTemplate::Parse("Paged", kTemplate);
        auto* popup = dynamic_cast<PagingPopupBase*>(manager_->CreatePopupCore(
            paged, Category::AutoplayTutorialPopup, std::make_shared<PagingPopupBaseParam>(key)));
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // The name must be a child in the template, since the result of Child() is used without a
    // check. activeSelf is the object's own flag, whatever its parents' state.
    static bool Shown(PopupControllerBase* popup, const char* name) {
        return Child(popup, name)->activeSelf();
    }
    // True needs both ways of closing; false means that at least one of them is off.
    static bool CloseOn(PagingPopupBase* popup) {
        return Shown(popup, "Close") && popup->IsEnableAndroidBackKey();
    }
};

TEST_F(PagingPopupTest, TheCloseWaitsForEveryPageAndTheKeyRemembersThatAllWereSeen) {
    LocalSaveManager* save = LocalSaveManager::Instance();
    PagingPopupBase* popup = OpenPaged(kSeen);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup, "Page1"));
    EXPECT_FALSE(Shown(popup, "Page2"));
    EXPECT_FALSE(Shown(popup, "Prev"));
    EXPECT_TRUE(Shown(popup, "Next"));
    EXPECT_FALSE(CloseOn(popup));
    popup->ShowNextPage();
    EXPECT_FALSE(CloseOn(popup));
    EXPECT_TRUE(Shown(popup, "Prev"));
    // Two of three pages have been shown, so nothing is stored yet. The key follows from showing
    // the last page and does not wait for the popup to close.
    EXPECT_FALSE(save->GetBool(kSeen, false));
    popup->ShowNextPage();
    EXPECT_EQ(popup->CurrentIndex(), 2);
    EXPECT_FALSE(Shown(popup, "Next"));
    EXPECT_TRUE(CloseOn(popup));
    EXPECT_TRUE(save->GetBool(kSeen, false));
    popup->ShowContent(3);  // beyond the pages: ignored
    EXPECT_EQ(popup->CurrentIndex(), 2);
    popup->ShowPreviousPage();
    EXPECT_TRUE(CloseOn(popup)) << "once shown it stays";
    // The first popup has to be gone before the next one opens; the stored key outlives it, as the
    // save manager is a separate object.
    manager_->DestroyAllPopup();
    Run(2);

    PagingPopupBase* again = OpenPaged(kSeen);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(CloseOn(again)) << "seen before: on from the start";
}

TEST_F(PagingPopupTest, WithoutAKeyNothingIsStoredAndTheCloseComesAfterAllPages) {
    PagingPopupBase* popup = OpenPaged(std::nullopt);
    ASSERT_NE(popup, nullptr);
    popup->ShowNextPage();
    EXPECT_FALSE(CloseOn(popup));
    popup->ShowNextPage();
    EXPECT_TRUE(CloseOn(popup));
    // All three pages were shown, yet the key is absent. The fixture gives each test its own data
    // folder, so the other test's key cannot appear here.
    EXPECT_FALSE(LocalSaveManager::Instance()->HasKey(kSeen));
}

}  // namespace
