// The large tutorial popup from its template: arrows, title and close button by page, swiping
// that snaps to whole pages, and the one-page popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "outgame/ui/popups/PopupFixture.h"
#include "outgame/ui/popups/tutorial/CommonTutorialPopupScrollSnapHorizontal.h"
#include "outgame/ui/popups/tutorial/LargeCommonTutorialPopup.h"

using namespace popuptest;

namespace {

// Frames past the shared one-second interval between accepted taps.
constexpr int kPastTapInterval = 70;

class TutorialPopupTest : public PopupTest {
  protected:
    LargeCommonTutorialPopup* OpenPages(std::vector<std::string> titles, bool swipe,
                                        bool closeAfterAll = true) {
        auto param = std::make_shared<LargeCommonTutorialPopupParam>();
        param->IsSwipe = swipe;
        param->CloseButtonShowAfterViewAll = closeAfterAll;
        for (std::string& title : titles)
            param->contentParams.push_back(
                std::make_shared<LargeFullImageTutorialPopupContentparam>(std::string(), std::move(title)));
        auto* popup = Open<LargeCommonTutorialPopup>(Category::LargeCommonTutorialPopup, param);
        Settle();
        return popup;
    }
    // "<" and ">" for the arrows shown, "x" for the close button, then the title.
    static std::string Looks(LargeCommonTutorialPopup* popup) {
        return std::string(Shown(popup, "Frame/Left") ? "<" : "") + (Shown(popup, "Frame/Right") ? ">" : "") +
               (Shown(popup, "Frame/CloseButton") ? "x" : "") + " " + TextAt(popup, "Frame/Title");
    }
    static bool Shown(PopupControllerBase* popup, const char* path) {
        return Child(popup, path)->activeInHierarchy();
    }
    static engine::ScrollRect* Pages(LargeCommonTutorialPopup* popup) {
        return Child(popup, "Frame/Pages")->GetComponent<engine::ScrollRect>();
    }
    static CommonTutorialPopupScrollSnapHorizontal* Snap(LargeCommonTutorialPopup* popup) {
        return Child(popup, "Frame/Pages")->GetComponent<CommonTutorialPopupScrollSnapHorizontal>();
    }
    // A drag that begins where the pages are and ends at `to` (horizontal normalised position).
    void Drag(LargeCommonTutorialPopup* popup, float to) {
        engine::PointerEventData event;
        Snap(popup)->OnBeginDrag(event);
        Pages(popup)->SetHorizontalNormalizedPosition(to);
        Snap(popup)->OnEndDrag(event);
        Run(30);
    }
};

TEST_F(TutorialPopupTest, ThreePagesShowTheCloseButtonOnceTheLastWasReachedAndKeepIt) {
    LargeCommonTutorialPopup* popup = OpenPages({"one", "two", "three"}, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Child(popup, "Frame/Pages/Content")->transform()->childCount(), 3)
        << "the placeholder replaced";
    EXPECT_EQ(Snap(popup)->SnapPoints(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(Pages(popup)->isActiveAndEnabled()) << "swiping on";
    EXPECT_EQ(Looks(popup), "> one");
    TapButton(popup, "Frame/Right");
    Run(kPastTapInterval);
    EXPECT_EQ(Looks(popup), "<> two");
    TapButton(popup, "Frame/Right");
    Run(kPastTapInterval);
    EXPECT_EQ(Looks(popup), "<x three");
    EXPECT_FLOAT_EQ(Pages(popup)->horizontalNormalizedPosition(), 1.0f);
    TapButton(popup, "Frame/Left");
    Run(kPastTapInterval);
    EXPECT_EQ(Looks(popup), "<>x two") << "once shown the close button stays";
}

TEST_F(TutorialPopupTest, WithoutSwipingOnlyTheArrowsTurnThePages) {
    LargeCommonTutorialPopup* popup = OpenPages({"one", "two", "three"}, false, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Pages(popup)->isActiveAndEnabled());
    EXPECT_EQ(Looks(popup), ">x one") << "not asked to wait for the last page";
    TapButton(popup, "Frame/Right");
    Run(kPastTapInterval);
    EXPECT_EQ(Looks(popup), "<>x two");
}

// A drag under 0.01 goes back to the nearest page; a longer one moves exactly one page however
// far it went.
TEST_F(TutorialPopupTest, ASwipeSnapsBackOrMovesExactlyOnePage) {
    LargeCommonTutorialPopup* popup = OpenPages({"one", "two", "three"}, true);
    ASSERT_NE(popup, nullptr);
    Drag(popup, 0.005f);
    EXPECT_EQ(Snap(popup)->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(Pages(popup)->horizontalNormalizedPosition(), 0.0f);
    Drag(popup, 0.95f);
    EXPECT_EQ(Snap(popup)->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(Pages(popup)->horizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(Looks(popup), "<> two");
    Drag(popup, 0.1f);
    EXPECT_EQ(Snap(popup)->CurrentPage(), 0);
    EXPECT_EQ(Looks(popup), "> one");
    EXPECT_EQ(Snap(popup)->FindClosestPage(0.25f), 0) << "a tie goes to the lower page";
}

// One page: no snap points, page 0, no arrows, the close button and the title from the start; a
// drag on it keeps the page.
TEST_F(TutorialPopupTest, OnePageHasNoArrowsItsCloseButtonAndTitleAndADragKeepsThePage) {
    LargeCommonTutorialPopup* popup = OpenPages({"only"}, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Snap(popup)->SnapPoints().empty());
    EXPECT_EQ(Snap(popup)->CurrentPage(), 0);
    EXPECT_FALSE(Pages(popup)->isActiveAndEnabled()) << "no swiping with one page";
    EXPECT_EQ(Looks(popup), "x only");
    Drag(popup, 0.5f);
    EXPECT_EQ(Snap(popup)->CurrentPage(), 0);
    EXPECT_EQ(Snap(popup)->FindClosestPage(0.5f), std::nullopt);
    popup->OnRightButtonClicked();
    popup->OnLeftButtonClicked();
    Run(5);
    EXPECT_EQ(Looks(popup), "x only");
    TapButton(popup, "Frame/CloseButton");
    Run(30);
    EXPECT_EQ(manager_->GetFrontPopup(), nullptr);
}

}  // namespace
