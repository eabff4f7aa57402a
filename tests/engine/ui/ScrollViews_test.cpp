// The scroll rect (drags on its axes, elastic, clamped and free ends, inertia, normalised
// position) and the recycling view (one set of cells from the viewport, rebound as the content
// moves) on the real event system and loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollRect.h"

namespace enginetest {
namespace {

// A view of numbered cells: each cell remembers the item it shows.
struct NumberCell : Behaviour {
    // No item has index -1, so a cell that was never bound can't pass for one showing item 0.
    int shown = -1;
    int binds = 0;
};

class NumberView : public RecyclingView {
  public:
    // Counted here on its own, so that a test can hold it against the view's cellsMade() and catch
    // a cell made without being counted.
    int made = 0;

  protected:
    // The NumberCell has to be added here: BindCell and Shown fetch it and use it without a null
    // check.
    GameObject* CreateCell(RectTransform& parent) override {
        GameObject* cell = GameObject::Create("Cell", &parent);
        cell->AddComponent<RectTransform>();
        cell->AddComponent<NumberCell>();
        ++made;
        return cell;
    }
    // `slot` is the cell's place in cells(), `index` the item it is to show. The two differ as
    // soon as the view has scrolled, so neither can stand in for the other.
    void BindCell(int slot, int index) override {
        auto* cell = cells()[static_cast<std::size_t>(slot)]->GetComponent<NumberCell>();
        cell->shown = index;
        ++cell->binds;
    }
};

class ScrollViewsTest : public UiTest {
  protected:
    // The base fixture comes first, as the canvas is built on it. The EventSystem turns the
    // touches that Drag feeds into Input into drags on the views.
    void SetUp() override {
        UiTest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas_ = MakeCanvas();
    }
    // A 400 x 400 viewport at the canvas's lower left with a content of `contentHeight` anchored
    // at its top, scrolling vertically.
    template <class View = ScrollRect>
    View* MakeView(float contentHeight = 2000.0f) {
        Image* frame = Box("Viewport", canvas_->transform(), engine::Rect(0, 0, 400, 400));
        auto* view = frame->gameObject()->AddComponent<View>();
        GameObject* content = Ui("Content", frame->transform());
        RectTransform* rect = Rect(content);
        // Both anchors lie on the viewport's top edge and the pivot is the content's top left
        // corner. The width therefore follows the viewport, and anchoredPosition().y is 0 at the
        // top and grows as the content moves up. With the default height of 2000 it can go up to
        // 2000 - 400 = 1600.
        rect->SetAnchorMin(Vector2(0, 1));
        rect->SetAnchorMax(Vector2(1, 1));
        rect->SetPivot(Vector2(0, 1));
        rect->SetSizeDelta(Vector2(0, contentHeight));
        view->content = rect;
        view->horizontal = false;
        return view;
    }
    // Presses at `from`, moves in `steps` equal moves (one frame each) to `to`, releases there.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        // The press gets a frame of its own, so the event system sees the pointer go down at
        // `from` before it moves.
        Input::BeginTouch(1, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The last step has a fraction of exactly 1 and so lands on `to`. The step size
            // matters to the callers: a drag begins at the first move that is far enough away, and
            // the distance up to there does not scroll.
            Input::MoveTouch(1, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        // With `release` false touch 1 stays down, so a test can look at the held position. It
        // must then end the touch itself.
        if (release) {
            Input::EndTouch(1, to);
            Frame();
        }
    }
    static float Y(ScrollRect* view) { return view->content->anchoredPosition().y; }

    GameObject* canvas_ = nullptr;
};

TEST_F(ScrollViewsTest, ADragMovesTheContentWithThePointerOnTheAxesThatScrollOnly) {
    ScrollRect* view = MakeView();
    // Inertia would carry the content on after the release and spoil the exact position checked at
    // the end.
    view->inertia = false;
    Frame();
    // The drag begins once the pointer is 10 px away, at (230, 120) of the first 2-step move.
    Drag(Vector2(200, 100), Vector2(260, 340), 2, false);
    // The first of the two moves goes to y = 220 and only begins the drag. The second goes on to
    // 340, and the content follows by 340 - 220 = 120.
    EXPECT_FLOAT_EQ(Y(view), 120.0f);
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, 0.0f) << "the view does not scroll horizontally";
    EXPECT_TRUE(view->dragging());
    Input::EndTouch(1, Vector2(260, 340));
    Frames(5);
    EXPECT_FALSE(view->dragging());
    EXPECT_FLOAT_EQ(Y(view), 120.0f) << "without inertia the content stays where it was let go";
}

// Each movement type gets a fresh view and the same pull downwards from the top end, where y is 0,
// so a negative y means past the end. The position is checked twice: while held, against the
// bounds of the case, and a second's worth of frames after the release.
TEST_F(ScrollViewsTest, PastTheTopAnElasticViewGivesWayLessThanThePullAndSpringsBackAClampedOneStops) {
    struct Case {
        ScrollRect::MovementType type;
        float low, high;  // the held position 200 px past the top
    };
    // The free view follows the pull one to one and the clamped one not at all. The elastic one
    // only has to land clearly between the two, so its bounds are wide and don't fix the exact
    // resistance.
    const Case cases[] = {{ScrollRect::MovementType::Elastic, -120.0f, -20.0f},
                          {ScrollRect::MovementType::Clamped, 0.0f, 0.0f},
                          {ScrollRect::MovementType::Unrestricted, -200.0f, -200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ScrollRect* view = MakeView();
        view->movementType = c.type;
        Frame();
        // Begins at y = 290 (10 px down), pulls 200 px further down.
        Drag(Vector2(200, 300), Vector2(200, 90), 21, false);
        EXPECT_GE(Y(view), c.low);
        EXPECT_LE(Y(view), c.high);
        Input::EndTouch(1, Vector2(200, 90));
        Frames(60);
        // Inertia is left on here, so the free content keeps the speed of the pull and ends below
        // the -200 it was held at.
        if (c.type == ScrollRect::MovementType::Unrestricted)
            EXPECT_LT(Y(view), -200.0f) << "nothing holds a free content: it drifts on";
        else
            EXPECT_NEAR(Y(view), 0.0f, 0.5f) << "back at the top end";
        // The next case builds its view over the same rect. The old one has to be gone by then, or
        // two views would lie under the touch.
        Object::Destroy(view->gameObject());
        Frame();
    }
}

// The glide is recorded as the distance covered in each frame, so the test can check that it slows
// down without knowing the deceleration formula.
TEST_F(ScrollViewsTest, AfterAFlickTheContentGoesOnSlowingDownUntilItStops) {
    ScrollRect* view = MakeView();
    Frame();
    Drag(Vector2(200, 50), Vector2(200, 250), 5);
    const float released = Y(view);
    // Asserted, because with no speed left at the release the loop below would not run and there
    // would be no glide to judge.
    ASSERT_GT(view->velocity().y, 100.0f);
    std::vector<float> steps;
    float last = released;
    // Ends when the velocity is exactly zero, not just small. The 600 frames are the limit for a
    // view that never settles.
    for (int frame = 0; frame < 600 && view->velocity() != Vector2::zero; ++frame) {
        Frame();
        steps.push_back(Y(view) - last);
        last = Y(view);
    }
    EXPECT_EQ(view->velocity(), Vector2::zero) << "the flick stops within 10 s";
    ASSERT_GT(steps.size(), 10u);
    EXPECT_GT(steps.front(), 0.0f);
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << "frame " << i << " of the glide";
    // The flick lets go near 160, far from the end at 1600, so there is room for the glide before
    // an end could stop it.
    EXPECT_GT(last, released + 50.0f);
}

// The scroll range is 2000 - 400 = 1600 and the position counts from the bottom, so a value v puts
// the content at (1 - v) * 1600: 0.25 gives 1200.
TEST_F(ScrollViewsTest, TheNormalisedPositionIsOneAtTheTopZeroAtTheBottomAndMovesTheContentWhenSet) {
    ScrollRect* view = MakeView();
    Frame();
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
    std::vector<Vector2> told;
    view->onValueChanged().Add([&](Vector2 value) { told.push_back(value); });
    // Each value differs from the one before it, starting from 1 at the top, so each set is a real
    // change and must give one notice.
    const float cases[][2] = {{0.0f, 1600.0f}, {0.5f, 800.0f}, {1.0f, 0.0f}, {0.25f, 1200.0f}};
    for (const auto& c : cases) {
        view->SetVerticalNormalizedPosition(c[0]);
        EXPECT_FLOAT_EQ(Y(view), c[1]) << c[0];
        EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), c[0]);
    }
    ASSERT_EQ(told.size(), 4u);
    EXPECT_FLOAT_EQ(told.back().y, 0.25f);
}

// Shown reads what the cells display and checks their places; InView works out from the offset
// alone which items should be there. The tests compare the two sets, so a missing, stale or
// surplus cell shows up as a difference.
class RecyclingViewTest : public ScrollViewsTest {
  protected:
    // 4 cells of 100 x 100 a line (spacing 0 across, 10 along), `count` items.
    NumberView* MakeNumbers(int count, bool horizontal, bool container = false) {
        NumberView* view = MakeView<NumberView>();
        if (container) {
            // The container is stretched over the viewport and stays put, so here the cells
            // themselves have to move as the view scrolls.
            GameObject* cells = Ui("Cells", view->transform());
            Rect(cells)->SetAnchorMin(Vector2::zero);
            Rect(cells)->SetAnchorMax(Vector2::one);
            Rect(cells)->SetSizeDelta(Vector2::zero);
            view->cellContainer = Rect(cells);
        }
        view->cellsPerLine = 4;
        view->cellSize = Vector2(100, 100);
        // The 10 px always go along the scroll axis, so the lines lie 110 px apart in both
        // directions and the same sums serve both.
        view->spacing = horizontal ? Vector2(10, 0) : Vector2(0, 10);
        view->headMargin = 20;
        view->horizontal = horizontal;
        view->vertical = !horizontal;
        // Comes last, as the count takes effect at once and needs the layout settings above.
        view->SetItemCount(count);
        return view;
    }
    // The item each active cell shows, checked against its place.
    static std::set<int> Shown(NumberView& view) {
        // An inactive cell must have no item at its slot. An active one must agree with
        // IndexAtSlot, sit under the right parent and at its item's place, and show an item that
        // no other cell shows.
        std::set<int> shown;
        for (std::size_t slot = 0; slot < view.cells().size(); ++slot) {
            GameObject* cell = view.cells()[slot].Get();
            if (!cell->activeSelf()) {
                EXPECT_EQ(view.IndexAtSlot(static_cast<int>(slot)), -1);
                continue;
            }
            const int index = cell->GetComponent<NumberCell>()->shown;
            EXPECT_EQ(view.IndexAtSlot(static_cast<int>(slot)), index);
            const Vector2 at = Rect(cell)->anchoredPosition();
            // Under a container the cells move by the offset; under the content, with it.
            const float along = 20.0f + static_cast<float>(index / 4) * 110.0f -
                                (view.cellContainer ? view.ScrollOffset() : 0.0f);
            EXPECT_EQ(cell->transform()->parent(),
                      view.cellContainer ? view.cellContainer.Get() : view.content.Get());
            const float across = static_cast<float>(index % 4) * 100.0f;
            const Vector2 expected =
                view.scrollsVertically() ? Vector2(across, -along) : Vector2(along, -across);
            EXPECT_EQ(at, expected) << "item " << index;
            EXPECT_TRUE(shown.insert(index).second) << "item " << index << " shown twice";
        }
        return shown;
    }
    // The items of the lines that reach into the viewport at the view's offset.
    static std::set<int> InView(NumberView& view) {
        // A line that only touches an edge of the viewport is not in view. At offset 0 the lines
        // start at 20, 130, 240 and 350, so four of them show; at offset 100 the first still
        // reaches in and the one at 460 does too, which makes five.
        const float offset = view.ScrollOffset();
        std::set<int> items;
        for (int index = 0; index < view.itemCount(); ++index) {
            const float head = 20.0f + static_cast<float>(index / 4) * 110.0f;
            if (head + 100.0f > offset && head < offset + 400.0f) items.insert(index);
        }
        return items;
    }
};

TEST_F(RecyclingViewTest, TheCellsAreMadeOnceForTheViewportWhateverTheItemCount) {
    struct Case {
        int items;
        std::size_t active;
    };
    // With 10 items the 20 cells are made all the same and 10 stay inactive. With 1000 items four
    // lines are in view at offset 0, hence 16 active cells; the fifth line waits for the offsets
    // that show five.
    for (const Case& c : {Case{10, 10}, Case{1000, 16}, Case{0, 0}}) {
        SCOPED_TRACE(c.items);
        NumberView* view = MakeNumbers(c.items, false);
        Frame();
        // ceil(400 / 110) + 1 = 5 lines of 4; none for an empty list.
        EXPECT_EQ(view->cellsMade(), c.items > 0 ? 20 : 0);
        EXPECT_EQ(Shown(*view).size(), c.active);
        EXPECT_EQ(Shown(*view), InView(*view));
        Object::Destroy(view->gameObject());
        Frame();
    }
}

TEST_F(RecyclingViewTest, MovingTheContentRebindsTheCellsOfLinesThatLeftTheViewToThoseThatEntered) {
    for (const auto& [horizontal, container] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(std::string(horizontal ? "horizontal" : "vertical") +
                     (container ? " in a container" : ""));
        NumberView* view = MakeNumbers(1000, horizontal, container);
        Frame();
        EXPECT_FLOAT_EQ(view->ContentLength(), 20.0f + 250 * 110.0f - 10.0f);
        const int made = view->cellsMade();
        // Steps of 37 are shorter than the 110 of a line, so no line is jumped over, and they meet
        // the line edges at changing distances. The last steps ask for more than the maximum;
        // InView reads the offset back from the view, so it still compares with the place really
        // reached.
        for (float offset = 0.0f; offset <= view->MaxScrollOffset() + 100.0f; offset += 37.0f) {
            view->SetScrollOffset(offset);
            ASSERT_EQ(Shown(*view), InView(*view)) << "offset " << offset;
        }
        EXPECT_FLOAT_EQ(view->ScrollOffset(), view->MaxScrollOffset()) << "the offset stops at the end";
        EXPECT_EQ(Shown(*view).count(999), 1u);
        EXPECT_EQ(view->cellsMade(), made);
        EXPECT_EQ(view->made, made);
        // 250 lines pass through 5 lines of cells, so about 245 * 4 = 980 rebinds are due; the
        // bound leaves some slack.
        EXPECT_GT(view->cellsReused(), 900);
        // Jumping back binds only the lines that changed.
        view->SetScrollOffset(0.0f);
        EXPECT_EQ(Shown(*view), InView(*view));
        Object::Destroy(view->gameObject());
        Frame();
    }
}

TEST_F(RecyclingViewTest, ADragScrollsTheCellsAndFewerItemsKeepTheOffsetInsideTheNewLength) {
    NumberView* view = MakeNumbers(1000, false);
    view->inertia = false;
    Frame();
    Drag(Vector2(200, 50), Vector2(200, 360), 10);
    // The drag begins at the first move, at y = 81.
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 279.0f);
    EXPECT_EQ(Shown(*view), InView(*view));
    EXPECT_EQ(*Shown(*view).begin(), 8) << "line 2 (240 .. 340) is the first in view";
    // Eight items are 20 + 2 * 110 - 10 = 230 long, less than the viewport's 400, so the only
    // offset left is 0. It is checked without a frame in between: the count must correct the
    // offset and rebind the cells at once.
    view->SetItemCount(8);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 0.0f) << "two lines fit the viewport";
    EXPECT_EQ(Shown(*view), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace enginetest
