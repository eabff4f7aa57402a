// The out-game list views on the kit's real event system: the grid's entry (cells one interval
// apart with the reward sound, taps after the last), the list's entry and JumpToIndex, and the
// pager (snapping drags, buttons, the automatic advance, drags handed to an enclosing view).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/lists/KorvoGridScroll.h"
#include "outgame/ui/lists/KorvoScrollRect.h"
#include "outgame/ui/lists/ScrollPages.h"
#include "outgame/ui/lists/ScrollRectExtension.h"

namespace {

using namespace outgameuitest;
using engine::Vector2;

// Keeps the number it was last bound to, so a test can read which item a cell shows; -1 means it
// was never bound.
class NumberGridCell : public KorvoGridScrollCell<int, KorvoGridScrollContext> {
  public:
    void UpdateContent(const int& itemData) override { shown = itemData; }
    int shown = -1;
};

// The smallest concrete grid: it hands the base class the template that the test built.
class NumberGrid : public KorvoGridScroll<NumberGridCell, int, KorvoGridScrollContext> {
  public:
    engine::ObjectRef<engine::GameObject> cellTemplate;

  protected:
    void SetupCellTemplate() override { Setup(cellTemplate.Get()); }
};

class NumberListCell : public KorvoScrollRectCell<int> {
  public:
    void UpdateContent(const int& itemData) override { shown = itemData; }
    int shown = -1;
};

class NumberList : public KorvoScrollRect<NumberListCell, int> {};

class ListViewsTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // The grid cell names its canvasGroup reference along with the type, since the tests read
        // it from the cells the grid makes. The list cell declares no reference of its own.
        registry_.Register<NumberGridCell>(
            "NumberGridCell",
            engine::ComponentFields<NumberGridCell>().Field("canvasGroup", &NumberGridCell::canvasGroup));
        registry_.Register<NumberListCell>("NumberListCell");
    }
    // A viewport of `area` (top-left origin) with a content under it, the view on the viewport.
    template <class View>
    View* MakeView(const char* name, engine::Rect area, engine::GameObject* parent = nullptr) {
        engine::GameObject* frame = Panel(name, area, parent);
        auto* view = frame->AddComponent<View>();
        view->content = RectOf(UiObject("Content", frame));
        return view;
    }
    // A 4-column grid of 200 x 200 cells, 20 apart, `rows` rows tall.
    NumberGrid* MakeGrid(float rows) {
        // The last row has no gap below it, hence the 20 taken off: 3 rows are 640 tall and 4.5
        // rows are 970.
        auto* grid = MakeView<NumberGrid>("Grid", engine::Rect(0, 0, 880, rows * 220.0f - 20.0f));
        grid->cellParentCanvasGroup = grid->content->gameObject()->AddComponent<engine::CanvasGroup>();
        // Taps start switched off, so a test can see the moment the entry switches them on.
        grid->cellParentCanvasGroup->SetBlocksRaycasts(false);
        engine::GameObject* cell = UiObject("Cell", grid->gameObject());
        auto* cellScript = cell->AddComponent<NumberGridCell>();
        cellScript->canvasGroup = cell->AddComponent<engine::CanvasGroup>();
        cell->SetActive(false);
        grid->cellTemplate = cell;
        return grid;
    }
    // Item i is 100 + i, so a shown number gives away its index and cannot be confused with a
    // cell's -1.
    static std::vector<int> Numbers(int count) {
        std::vector<int> items;
        for (int i = 0; i < count; ++i)
            items.push_back(100 + i);
        return items;
    }
    // The pointer down at the first point, moved through the others (a frame each), up at the last.
    void Drag(std::vector<Vector2> points) {
        // There must be at least one point. Each move gets a frame of its own, so the event system
        // handles the press, every step and the release one after another. The release is at the
        // last point and adds no distance.
        engine::Input::BeginTouch(1, points.front());
        Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            engine::Input::MoveTouch(1, points[i]);
            Frame();
        }
        engine::Input::EndTouch(1, points.back());
        Frame();
    }
    void Tap(Vector2 at) {
        engine::Input::BeginTouch(1, at);
        Frame();
        engine::Input::EndTouch(1, at);
        Frame();
    }
    // Runs frames until `done` or `frames` have passed; the frames run.
    template <class Done>
    int RunUntil(Done done, int frames) {
        // The condition is tested before each frame, so 0 means it already held. It is not tested
        // after the last frame, so a result equal to `frames` does not tell whether it came true
        // just then.
        for (int i = 0; i < frames; ++i) {
            if (done()) return i;
            Frame();
        }
        return frames;
    }
};

// Follows the whole entry frame by frame. Cell k, counted from 0, starts at 0.3 * k seconds, so
// the twelfth starts at 3.3 s, and taps come one more interval later at 3.6 s.
TEST_F(ListViewsTest,
       TwelveGridCellsPopInThreeHundredMillisecondsApartAndTheGridTakesTapsAfterThreePointSixSeconds) {
    NumberGrid* grid = MakeGrid(3);
    grid->UpdateContents(Numbers(12));
    // The entry works on cellList, which can be filled only after UpdateContents has made the
    // cells.
    grid->cellList = grid->GetCellList();
    ASSERT_EQ(grid->cellList.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_EQ(grid->cellList[k]->shown, 100 + static_cast<int>(k)) << "row order, then column order";
    grid->AnimationParamReset(true);
    for (NumberGridCell* cell : grid->cellList) {
        EXPECT_EQ(cell->transform()->localScale(), engine::Vector3(1.3f, 1.3f, 1.0f));
        EXPECT_FLOAT_EQ(cell->canvasGroup->alpha(), 0.0f);
    }
    // Only the sounds of the entry itself are to be counted.
    sounds_.played.clear();
    engine::CancellationTokenSource cts;
    const float start = engine::Time::time();
    engine::Task<void> entry = grid->InAnimation(cts.Token());
    // -1 marks a cell that has not been seen moving yet, so only its first movement is recorded.
    std::vector<float> started(12, -1.0f);
    float tapsAt = -1.0f;
    // The limit of 300 frames is 5 s, well past 3.6 s, so a grid that never takes taps fails the
    // checks below and does not hang the test.
    for (int frame = 0; frame < 300 && tapsAt < 0.0f; ++frame) {
        for (std::size_t k = 0; k < 12; ++k)
            if (started[k] < 0.0f && grid->cellList[k]->transform()->localScale().x < 1.3f)
                started[k] = engine::Time::time() - start;
        if (grid->cellParentCanvasGroup->blocksRaycasts()) tapsAt = engine::Time::time() - start;
        Frame();
    }
    // The first cell starts inside the call (its scale moves at the next frame's tween step).
    for (std::size_t k = 0; k < 12; ++k) {
        // A start is never early, and it may be seen up to two and a half frames late because the
        // scale is polled once a frame.
        EXPECT_GE(started[k], 0.3f * static_cast<float>(k)) << "cell " << k + 1;
        EXPECT_LE(started[k], 0.3f * static_cast<float>(k) + 2.5f / 60.0f) << "cell " << k + 1;
    }
    EXPECT_GE(tapsAt, 3.6f);
    EXPECT_LE(tapsAt, 3.6f + 2.5f / 60.0f);
    EXPECT_TRUE(entry.IsCompleted());
    // One sound for each of the twelve cells, with nothing in between.
    EXPECT_EQ(sounds_.played, std::vector<std::string>(12, "out-game 7000"));
    for (NumberGridCell* cell : grid->cellList) {
        EXPECT_EQ(cell->transform()->localScale(), engine::Vector3::one);
        EXPECT_FLOAT_EQ(cell->canvasGroup->alpha(), 1.0f);
    }
}

TEST_F(ListViewsTest, AGridEntryCancelledHalfwayLeavesTheTapsOffAndTheOtherWaysInTouchNothingElse) {
    NumberGrid* grid = MakeGrid(3);
    grid->UpdateContents(Numbers(12));
    grid->cellList = grid->GetCellList();
    // The odd scale is set before the reset, which must record it as the cell's baseScale and not
    // assume 1.
    grid->cellList[3]->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
    grid->AnimationParamReset(true);
    EXPECT_EQ(grid->cellList[3]->baseScale, engine::Vector3(2.0f, 2.0f, 1.0f));
    engine::CancellationTokenSource cts;
    engine::Task<void> entry = grid->InAnimation(cts.Token());
    // One second in, the cells starting at 0, 0.3, 0.6 and 0.9 s have begun. The twelfth, due at
    // 3.3 s, has not.
    Frames(60);
    cts.Cancel();
    // Five more seconds would have finished an entry that was still running.
    Frames(300);
    EXPECT_TRUE(entry.IsCompleted());
    EXPECT_TRUE(entry.IsFaulted()) << "ended with the cancellation";
    EXPECT_FALSE(grid->cellParentCanvasGroup->blocksRaycasts());
    EXPECT_EQ(grid->cellList[11]->transform()->localScale(), engine::Vector3(1.3f, 1.3f, 1.0f))
        << "cells after the cancellation never start";
    // Without animation: the final look, the recorded scale not used, taps untouched.
    grid->NonAnimationSetup();
    EXPECT_EQ(grid->cellList[3]->transform()->localScale(), engine::Vector3::one);
    EXPECT_FLOAT_EQ(grid->cellList[11]->canvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(grid->cellParentCanvasGroup->blocksRaycasts());
    // Another marker scale: a reset with false switches the taps on and must not touch the cells.
    grid->cellList[5]->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
    grid->AnimationParamReset(false);
    EXPECT_TRUE(grid->cellParentCanvasGroup->blocksRaycasts());
    EXPECT_EQ(grid->cellList[5]->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 1.0f));
}

TEST_F(ListViewsTest, AThousandItemGridMakesTheCellsOfTenAndADragRebindsThem) {
    struct Case {
        int items;
    };
    std::vector<int> made;
    for (const Case c : {Case{10}, Case{1000}}) {
        NumberGrid* grid = MakeGrid(4.5f);
        // Without inertia the content stops where the drag leaves it, so the offset can be checked
        // exactly.
        grid->inertia = false;
        grid->UpdateContents(Numbers(c.items));
        Frame();
        // The count is kept for both grids. It depends on the viewport's height and not on the
        // items, so even 10 items get 24 cells.
        made.push_back(grid->cellsMade());
        if (c.items == 1000) {
            // Up by 500 px (the drag begins 10 px into the first move): rows 2 .. 6 in view.
            Drag({Vector2(400, 1500), Vector2(400, 1510), Vector2(400, 1760), Vector2(400, 2010)});
            EXPECT_FLOAT_EQ(grid->ScrollOffset(), 500.0f);
            const std::vector<NumberGridCell*> cells = grid->GetCellList();
            ASSERT_FALSE(cells.empty());
            // At offset 500 the top edge is in row 2 (500 / 220 = 2.3), whose first item is 2 * 4
            // = 8. The bottom edge at 500 + 970 = 1470 is in row 6 (1470 / 220 = 6.7), whose last
            // item is 6 * 4 + 3 = 27.
            EXPECT_EQ(cells.front()->shown, 100 + 8);
            EXPECT_EQ(cells.back()->shown, 100 + 27);
            EXPECT_EQ(grid->cellsMade(), made.front());
            EXPECT_GT(grid->cellsReused(), 0);
        }
        engine::Object::Destroy(grid->gameObject());
        Frame();
    }
    EXPECT_EQ(made, (std::vector<int>{24, 24})) << "ceil(970 / 220) + 1 = 6 rows of 4";
}

class ListViewListTest : public ListViewsTest {
  protected:
    // A 300-tall list of 100-long cells with room below the last for it to reach the top.
    NumberList* MakeList(int items) {
        auto* list = MakeView<NumberList>("List", engine::Rect(0, 0, 600, 300));
        // Ten cells and the margin are 1300 tall, so the list can scroll by 1000 and the last
        // cell, at 900, can reach the top. Without the margin it would stop at 700.
        list->tailMargin = 300.0f;
        // The cells' container over the viewport, which the entry moves.
        engine::GameObject* cells = UiObject("Cells", list->gameObject());
        // Anchors from corner to corner with no size difference make the container exactly as
        // large as the 300-tall viewport, which the entry's starting offset is derived from.
        RectOf(cells)->SetAnchorMin(Vector2::zero);
        RectOf(cells)->SetAnchorMax(Vector2::one);
        RectOf(cells)->SetSizeDelta(Vector2::zero);
        list->cellContainer = RectOf(cells);
        list->cellParentCanvasGroup = cells->AddComponent<engine::CanvasGroup>();
        list->cellParentCanvasGroup->SetBlocksRaycasts(false);
        engine::GameObject* cell = UiObject("Cell", list->gameObject());
        cell->AddComponent<NumberListCell>();
        cell->SetActive(false);
        list->cellPrefab = cell;
        list->UpdateContents(Numbers(items));
        return list;
    }
};

TEST_F(ListViewListTest, JumpToIndexPutsTheClampedItemAtTheTopAFrameLaterAndDoesNothingForOneItem) {
    NumberList* one = MakeList(1);
    engine::Task<void> nothing = one->JumpToIndex(0);
    EXPECT_TRUE(nothing.IsCompleted()) << "no frame waited";
    NumberList* ten = MakeList(10);
    // Index 25 is clamped to 9, the last of ten items, whose cell starts at 9 * 100 = 900.
    engine::Task<void> jump = ten->JumpToIndex(25);
    EXPECT_FLOAT_EQ(ten->ScrollOffset(), 0.0f) << "a frame first";
    Frame();
    EXPECT_TRUE(jump.IsCompleted());
    EXPECT_FLOAT_EQ(ten->ScrollOffset(), 900.0f) << "the tenth item at the top";
    ASSERT_NE(ten->CellShowing(9), nullptr);
    EXPECT_EQ(ten->CellShowing(9)->shown, 109);
    // The first cell has scrolled out of view, so no cell shows its item any more.
    EXPECT_EQ(ten->CellShowing(0), nullptr);
}

TEST_F(ListViewListTest, TheListSlidesUpAndFadesInOverHalfASecondThenTakesTapsUnlessCancelled) {
    // Played or cancelled, the list ends in its final place and fully visible. Only the taps tell
    // the two apart: after a cancellation they stay off.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "played");
        NumberList* list = MakeList(5);
        engine::GameObject* panel = UiObject("Panel", canvas_);
        list->AnimationParamReset();
        engine::RectTransform* container = list->cellContainer.Get();
        // Half of the container's 300 is 150 below its place, the bound used again in the checks
        // during the slide.
        EXPECT_FLOAT_EQ(container->anchoredPosition().y, -0.5f * container->rect().height);
        ASSERT_NE(list->CellShowing(0), nullptr);
        EXPECT_EQ(list->CellShowing(0)->transform()->parent(), container);
        EXPECT_FLOAT_EQ(list->cellParentCanvasGroup->alpha(), 0.0f);
        engine::CancellationTokenSource cts;
        engine::Task<void> entry = list->InAnimationAsync(panel, cts.Token());
        // Fifteen frames are 0.25 s, halfway through, so position and alpha must both lie between
        // start and end.
        Frames(15);
        EXPECT_LT(container->anchoredPosition().y, 0.0f);
        EXPECT_GT(container->anchoredPosition().y, -150.0f);
        EXPECT_GT(list->cellParentCanvasGroup->alpha(), 0.0f);
        if (cancel) cts.Cancel();
        // The total of 35 frames is past the 30 that the half second takes.
        Frames(20);
        EXPECT_TRUE(entry.IsCompleted());
        EXPECT_EQ(entry.IsFaulted(), cancel) << "ended with the cancellation";
        EXPECT_FLOAT_EQ(container->anchoredPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(list->cellParentCanvasGroup->alpha(), 1.0f);
        EXPECT_EQ(list->cellParentCanvasGroup->blocksRaycasts(), !cancel);
        engine::Object::Destroy(list->gameObject());
        engine::Object::Destroy(panel);
        Frame();
    }
}

// Builds pagers whose page p rests at the normalized position p / (pages - 1): with three pages
// that is 0, 0.5 and 1.
class PagerTest : public ListViewsTest {
  protected:
    // `pages` pages of 1000 px in a 1000 x 600 viewport at the top left.
    ScrollPages* MakePager(int pages, engine::GameObject* parent = nullptr) {
        auto* pager = MakeView<ScrollPages>("Pager", engine::Rect(0, 0, 1000, 600), parent);
        engine::RectTransform* content = pager->content.Get();
        // The content is fixed to the viewport's left edge and stretched to its height. With the
        // pivot on the left as well, position 0 shows page 0.
        content->SetAnchorMin(Vector2(0, 0));
        content->SetAnchorMax(Vector2(0, 1));
        content->SetPivot(Vector2(0, 0.5f));
        content->SetSizeDelta(Vector2(1000.0f * static_cast<float>(pages), 0));
        content->SetAnchoredPosition(Vector2::zero);
        pager->SetPageNumber(pages);
        pager->inertia = false;
        return pager;
    }
    KorvoButton* Button(const char* name, engine::Rect area) {
        return Panel(name, area)->AddComponent<KorvoButton>();
    }
    // A drag across the pager's middle (screen y 1900) by `pixels` (negative: to the left, forward).
    void Swipe(float pixels) {
        const float sign = pixels < 0 ? -1.0f : 1.0f;
        // The first 10 px go in the swipe's direction and only start the drag, so `pixels` is the
        // distance that counts. Swipe(-300) goes from 500 to 490, 340 and 190.
        Drag({Vector2(500, 1900), Vector2(500 + 10 * sign, 1900), Vector2(500 + 10 * sign + pixels / 2, 1900),
              Vector2(500 + 10 * sign + pixels, 1900)});
    }
};

TEST_F(PagerTest, ADragSnapsBackUnderThresholdOnToTheNextPageOverItAndRoundPastTheFirst) {
    struct Case {
        const char* what;
        int startPage;
        float pixels;  // a page is 1000 px
        int page;
    };
    // The threshold lies between 0.1 and 0.248 page. A pull past either end is shortened by the
    // elastic, yet still counts as a page turn and goes round to the other end.
    const Case cases[] = {
        {"0.1 page forward", 0, -100.0f, 0},
        {"0.3 page forward", 0, -300.0f, 1},
        {"0.3 page back", 1, 300.0f, 0},
        {"0.1 page back", 2, 100.0f, 2},
        // An elastic end gives 248 px of a 600 px pull: 0.248 page.
        {"past the first", 0, 600.0f, 2},
        {"past the last", 2, -600.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollPages* pager = MakePager(3);
        Frame();
        // Puts the pager straight on its starting page: with three pages, page 1 is at 0.5.
        pager->SetHorizontalNormalizedPosition(static_cast<float>(c.startPage) / 2.0f);
        Swipe(c.pixels);
        EXPECT_EQ(pager->NowPage(), c.page);
        // The snap is already complete in the frame of the release, with no tween to wait for.
        EXPECT_FLOAT_EQ(pager->horizontalNormalizedPosition(), static_cast<float>(c.page) / 2.0f);
        Frames(30);
        EXPECT_FLOAT_EQ(pager->horizontalNormalizedPosition(), static_cast<float>(c.page) / 2.0f)
            << "the page holds after the release";
        engine::Object::Destroy(pager->gameObject());
        Frame();
    }
}

TEST_F(PagerTest, TheButtonsTweenToAPageGoRoundAtTheEndsAndWaitForARunningTween) {
    ScrollPages* pager = MakePager(2);
    pager->backButton = Button("Back", engine::Rect(0, 1000, 200, 200));
    pager->nextButton = Button("Next", engine::Rect(800, 1000, 200, 200));
    Frame();
    // Panel areas count from the top and touches from the bottom: a button 1000 to 1200 below the
    // top of a 2200-tall screen has its middle at y 1100.
    Tap(engine::Vector2(100, 1100));
    // The page number changes as soon as the tween starts, not when it arrives.
    EXPECT_EQ(pager->NowPage(), 1) << "back on page 0 goes to the last page";
    EXPECT_TRUE(pager->IsPageTweenRunning());
    Frames(5);
    pager->SetNextPage(0);
    EXPECT_EQ(pager->NowPage(), 1) << "ignored during the tween";
    // The 60 frames are only a limit. If the tween never ended, the position check that follows
    // would fail.
    RunUntil([&] { return !pager->IsPageTweenRunning(); }, 60);
    EXPECT_FLOAT_EQ(pager->horizontalNormalizedPosition(), 1.0f);
    Frames(60);  // past the buttons' tap interval
    Tap(engine::Vector2(900, 1100));
    EXPECT_EQ(pager->NowPage(), 0) << "next on the last page goes to the first";
    RunUntil([&] { return !pager->IsPageTweenRunning(); }, 60);
    EXPECT_FLOAT_EQ(pager->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(PagerTest, TheAutomaticAdvanceComesAfterFiveAndTwoSecondsThenFiveAfterEachTweenAndGoesRound) {
    ScrollPages* pager = MakePager(3);
    pager->isAutoScrollPages = true;
    pager->firstAutoScrollExtraSeconds = 2.0f;
    Frame();
    const float start = engine::Time::time();
    std::vector<std::pair<float, int>> advances;
    int page = 0;
    // Nineteen seconds hold the advances at 7, 12.5 and 18 s but not a fourth, which would come at
    // about 23.5 s.
    for (int frame = 0; frame < 60 * 19; ++frame) {
        Frame();
        // An advance is noticed by its page number, which changes at the start of the tween, so
        // the times are those of the starts.
        if (pager->NowPage() != page) {
            page = pager->NowPage();
            advances.emplace_back(engine::Time::time() - start, page);
        }
    }
    ASSERT_EQ(advances.size(), 3u);
    // 7 s, then 5 s after each 0.5 s tween: 12.5 s, 18 s; each cycle may come a frame early (the
    // count restarts in the frame the tween ends, after that frame's count).
    const float expected[] = {7.0f, 12.5f, 18.0f};
    const int pages[] = {1, 2, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        // The tolerance grows by a frame with each cycle, because every restart of the count can
        // add another frame of difference.
        EXPECT_NEAR(advances[i].first, expected[i], (static_cast<float>(i) + 1.5f) / 60.0f) << i;
        EXPECT_EQ(advances[i].second, pages[i]) << i;
    }
}

TEST_F(PagerTest, InsideAVerticalViewUpAndDownDragsMoveTheParentAndSidewaysDragsThePager) {
    auto* parent = MakeView<engine::ScrollRect>("ParentScrollView", engine::Rect(0, 0, 1080, 2200));
    parent->horizontal = false;
    parent->inertia = false;
    engine::RectTransform* parentContent = parent->content.Get();
    parentContent->SetAnchorMin(Vector2(0, 1));
    parentContent->SetAnchorMax(Vector2(1, 1));
    parentContent->SetPivot(Vector2(0, 1));
    parentContent->SetSizeDelta(Vector2(0, 5000));
    ScrollPages* pager = MakePager(3, parentContent->gameObject());
    // The pager is pinned to the top left of the parent's content, so it moves along when the
    // parent scrolls.
    engine::RectTransform* pagerRect = RectOf(pager->gameObject());
    pagerRect->SetAnchorMin(Vector2(0, 1));
    pagerRect->SetAnchorMax(Vector2(0, 1));
    pagerRect->SetPivot(Vector2(0, 1));
    pagerRect->SetAnchoredPosition(Vector2::zero);
    // Lets the pager pass on drags that run in the parent's direction.
    pager->IsParentRectScrollEnabled = true;
    Frame();
    ASSERT_EQ(pager->ParentScrollRect(), parent);

    // Up by 400 px: the move that fixes the direction (20 px) is not passed on, the parent's drag
    // begins at the next one.
    Drag({Vector2(500, 1900), Vector2(502, 1920), Vector2(502, 2100), Vector2(502, 2300)});
    EXPECT_FLOAT_EQ(parentContent->anchoredPosition().y, 200.0f);
    EXPECT_EQ(pager->NowPage(), 0);
    EXPECT_FALSE(parent->dragging()) << "the parent's drag ended with the pager's";
    const float parentY = parentContent->anchoredPosition().y;
    // The parent has moved up by 200, so the pager now spans y 1800 to 2400 and the swipe at 1900
    // still lands on it. 400 px are 0.4 page, enough for the next page.
    Swipe(-400.0f);
    EXPECT_EQ(pager->NowPage(), 1);
    EXPECT_FLOAT_EQ(parentContent->anchoredPosition().y, parentY) << "a sideways drag leaves the parent";
}

}  // namespace

namespace {

class ScrollToBeTopTest : public ListViewsTest {
  protected:
    // A 1000-tall viewport over a content of `height` anchored at its top, with a 100-tall element
    // whose top edge is `top` below the content's top.
    engine::GameObject* Element(engine::ScrollRect*& view, float height, float top) {
        // Also hands the new view back through the reference, so that the caller can scroll and
        // destroy it.
        view = MakeView<engine::ScrollRect>("View", engine::Rect(0, 0, 800, 1000));
        view->horizontal = false;
        engine::RectTransform* content = view->content.Get();
        content->SetAnchorMin(Vector2(0, 1));
        content->SetAnchorMax(Vector2(1, 1));
        // With anchor and pivot at the top, the content's y is the distance scrolled: 0 at the
        // start, and larger further down.
        content->SetPivot(Vector2(0, 1));
        content->SetSizeDelta(Vector2(0, height));
        engine::GameObject* element = UiObject("Element", content->gameObject());
        engine::RectTransform* rect = RectOf(element);
        rect->SetAnchorMin(Vector2(0, 1));
        rect->SetAnchorMax(Vector2(1, 1));
        // With the pivot on the upper edge, the anchored position is the element's top and its
        // height does not enter into it.
        rect->SetPivot(Vector2(0.5f, 1));
        rect->SetSizeDelta(Vector2(0, 100));
        rect->SetAnchoredPosition(Vector2(0, -top));
        return element;
    }
};

TEST_F(ScrollToBeTopTest, TheElementsTopLandsFortyFiveUnitsBelowTheViewsTopAsFarAsTheContentAllows) {
    struct Case {
        const char* what;
        float height, top;
        float result;       // returned and set
        float contentTopY;  // the content's offset after it
    };
    // The offset is top - 45, kept between 0 and height - 1000, and the result is 1 - offset /
    // (height - 1000). 1045 gives 1000 of 2000, so 0.5. An element at 0 would need -45 and stays
    // at 0, so 1. 2900 would need 2855 and stops at 2000, so 0. Content as tall as the view has
    // nothing to scroll and reads 1.
    const Case cases[] = {
        {"in the middle", 3000.0f, 1045.0f, 0.5f, 1000.0f},
        {"at the content's top", 3000.0f, 0.0f, 1.0f, 0.0f},
        {"near the end", 3000.0f, 2900.0f, 0.0f, 2000.0f},
        {"as tall as the view", 1000.0f, 300.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ScrollRect* view = nullptr;
        engine::GameObject* element = Element(view, c.height, c.top);
        // Starting at 0.3, which no case expects, keeps a call that did nothing from passing.
        view->SetVerticalNormalizedPosition(0.3f);
        EXPECT_FLOAT_EQ(ScrollRectExtension::ScrollToBeTop(*view, *element), c.result);
        EXPECT_FLOAT_EQ(view->content->anchoredPosition().y, c.contentTopY);
        engine::Object::Destroy(view->gameObject());
        Frame();
    }
}

// Content shorter than the view is a case of its own: it reads 0, where content of equal height
// reads 1, and its position is not written.
TEST_F(ScrollToBeTopTest, ContentShorterThanItsViewStaysWhereItIsAndReadsZero) {
    engine::ScrollRect* view = nullptr;
    engine::GameObject* element = Element(view, 600.0f, 300.0f);
    // An offset of 40 that scrolling would not produce shows that the content is left alone and
    // not moved back to 0.
    view->content->SetAnchoredPosition(Vector2(0, 40));
    EXPECT_FLOAT_EQ(ScrollRectExtension::ScrollToBeTop(*view, *element), 0.0f);
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().y, 40.0f);
}

}  // namespace
