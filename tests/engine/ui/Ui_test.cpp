/*
 * Checks the UI core from geometry up to pointer events. The first tests compare rects, corners
 * and hit lists with values worked out by hand for a 400 x 800 screen. The pointer tests queue
 * touches, run a frame so that the event system handles them, and compare what small recording
 * behaviours noted down. Others read the null device's last frame to see what was drawn, and the
 * rich text test calls the parser directly. Tests that loop over scenes destroy each one and run a
 * frame before building the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;
using enginetest::UiTest;

// A child's size is the span between its anchors plus sizeDelta, and its rect is measured from its
// own pivot. Each row gives the inputs, then the expected rect and position.
TEST_F(UiTest, RectFollowsAnchorsPivotAndSizeInTheParentRect) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        engine::Rect rect;      // local
        Vector2 localPosition;  // in the parent (parent rect 200 x 100, pivot centre)
    };
    // The parent spans -100..100 by -50..50. In the third row the anchors span all 200 x 100, so
    // sizeDelta (-20, -10) leaves 180 x 90. In the fifth, the anchor is the corner (100, 50),
    // moved by (-5, -5) to (95, 45), and with the pivot at the top right the rect runs from (-50,
    // -10) to (0, 0).
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {0, 0}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}, {0, 0}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 30}, {0, 0, 30, 30}, {-90, -45}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 10}, {-50, -10, 50, 10}, {95, 45}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {-100, -40, 200, 40}, {0, 50}},
    };
    GameObject* parent = Ui("Parent", nullptr);
    Rect(parent)->SetSizeDelta(Vector2(200, 100));
    for (const Case& c : cases) {
        GameObject* child = Ui("Child", parent->transform());
        RectTransform* rect = Rect(child);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rect->rect(), c.rect);
        EXPECT_EQ(Vector2(rect->localPosition().x, rect->localPosition().y), c.localPosition);
        // Offsets describe the same rect from the anchors.
        const Vector2 offsetMin = rect->offsetMin(), offsetMax = rect->offsetMax();
        // Both offsets were read before either is written, so the round trip compares one
        // consistent pair. Writing back the values just read must leave the rect unchanged.
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
        EXPECT_EQ(rect->rect(), c.rect);
    }
}

TEST_F(UiTest, AnOverlayCanvasUnderAnotherObjectCoversTheScreenAndTakesItsTaps) {
    // Managers keep their canvases on child objects; the parent may sit anywhere.
    for (Vector3 parentAt : {Vector3(0, 0, 0), Vector3(35, -12, 0)}) {
        // The second pass moves the parent off the origin. The canvas must still be centred at
        // (200, 400), half of the 400 x 800 screen, so its world position may not inherit the
        // parent's.
        GameObject* holder = GameObject::Create("Managers");
        holder->transform()->SetPosition(parentAt);
        GameObject* canvas = Ui("Guard", holder->transform());
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        Box("Corner", canvas->transform(), engine::Rect(0, 0, 20, 20));
        Canvas::ForceUpdateCanvases();
        const Vector3 centre = canvas->transform()->position();
        EXPECT_FLOAT_EQ(centre.x, 200.0f);
        EXPECT_FLOAT_EQ(centre.y, 400.0f);
        EXPECT_EQ(HitNames(Vector2(5, 5)), std::vector<std::string>{"Corner"});
        Object::Destroy(holder);
        // Run a frame after the destroy so that the old scene is gone: a leftover Corner would
        // show up as a second name in the next pass's hit list.
        Frame();
    }
}

// World corners are in pixels, while a box's own rect is in canvas units. At scale 2 the box
// covering x 10..40 and y 20..60 appears at x 20..80 and y 40..120.
TEST_F(UiTest, WorldCornersAndScreenToLocalFollowTheParentsScale) {
    GameObject* canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f);  // 200 x 400 units over 400 x 800 pixels
    Image* box = Box("Box", canvas->transform(), engine::Rect(10, 20, 30, 40));
    Canvas::ForceUpdateCanvases();
    const auto corners = box->rectTransform()->GetWorldCorners();
    // The corners run clockwise from the bottom left: bottom left, top left, top right, bottom
    // right.
    EXPECT_EQ(corners[0], Vector3(20, 40, 0));
    EXPECT_EQ(corners[1], Vector3(20, 120, 0));
    EXPECT_EQ(corners[2], Vector3(80, 120, 0));
    EXPECT_EQ(corners[3], Vector3(80, 40, 0));
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(box->rectTransform(),
                                                                                Vector2(50, 80), nullptr);
    ASSERT_TRUE(local.has_value());
    // Pixel (50, 80) is (25, 40) in canvas units; less the box's corner at (10, 20) that gives
    // (15, 20). The result is relative to the pivot, which Box puts in that corner.
    EXPECT_EQ(*local, Vector2(15, 20));
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), Vector2(21, 41), nullptr));
    // The left edge lies at pixel 20, so 21 is inside and 19 is outside.
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), Vector2(19, 41), nullptr));
}

TEST_F(UiTest, ASizeChangeTellsListenersAndMarksTheLayout) {
    GameObject* object = Ui("Panel", nullptr);
    int told = 0;
    Rect(object)->AddDimensionsChangedListener([&told] { ++told; });
    // Clears whatever building the panel may have queued, so the pending count below covers just
    // the two setters.
    LayoutRebuilder::ResetForTests();
    Rect(object)->SetSizeDelta(Vector2(10, 10));
    Rect(object)->SetAnchoredPosition(Vector2(5, 5));  // a move is no size change
    EXPECT_EQ(told, 1);
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1);
}

// Hits are sorted by canvas sorting order first, then by position among siblings, where a later
// sibling is drawn over an earlier one. That is why BackB comes before BackA although both cover
// the same area.
TEST_F(UiTest, HitTestReturnsTopmostFirstAndRespectsTargetsAndGroups) {
    GameObject* back = MakeCanvas(1);
    GameObject* front = MakeCanvas(2);
    Box("BackA", back->transform(), engine::Rect(0, 0, 100, 100));
    Box("BackB", back->transform(), engine::Rect(0, 0, 100, 100));
    Image* frontBox = Box("Front", front->transform(), engine::Rect(0, 0, 50, 50));
    EXPECT_EQ(HitNames(Vector2(10, 10)), (std::vector<std::string>{"Front", "BackB", "BackA"}));
    // (70, 70) is outside the 50 x 50 Front box but inside both 100 x 100 boxes behind it.
    EXPECT_EQ(HitNames(Vector2(70, 70)), (std::vector<std::string>{"BackB", "BackA"}));

    frontBox->SetRaycastTarget(false);
    EXPECT_EQ(HitNames(Vector2(10, 10)), (std::vector<std::string>{"BackB", "BackA"}));
    frontBox->SetRaycastTarget(true);

    // A group that lets raycasts through, and a nested group that ignores it.
    auto* group = back->AddComponent<CanvasGroup>();
    // The group sits on the canvas object itself, so it takes both of its boxes out of the hit
    // list and leaves the other canvas alone.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames(Vector2(10, 10)), (std::vector<std::string>{"Front"}));
    // BackA's own group blocks raycasts by default, and ignoring its parents cuts it off from the
    // canvas group's setting. BackB has no group of its own and stays transparent to raycasts.
    back->transform()->Find("BackA")->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitNames(Vector2(10, 10)), (std::vector<std::string>{"Front", "BackA"}));
    // A disabled group has no say, so BackB can be hit again.
    group->SetEnabled(false);
    EXPECT_EQ(HitNames(Vector2(10, 10)), (std::vector<std::string>{"Front", "BackB", "BackA"}));
}

// The alpha drawn is the image's own alpha times those of the groups above it, up to and including
// the first one that ignores its parents.
TEST_F(UiTest, CanvasGroupAlphasMultiplyDownTheTreeUnlessIgnored) {
    GameObject* canvas = MakeCanvas();
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* outer = Box("Outer", canvas->transform(), engine::Rect(0, 0, 10, 10));
    outer->SetColor(Color(1, 1, 1, 0.8f));
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* inner = Box("Inner", outer->transform(), engine::Rect(0, 0, 10, 10));
    Image* alone = Box("Alone", outer->transform(), engine::Rect(0, 0, 10, 10));
    auto* ignoring = alone->gameObject()->AddComponent<CanvasGroup>();
    ignoring->SetAlpha(0.9f);
    ignoring->SetIgnoreParentGroups(true);
    Frame();
    // Entries come in draw order, a parent before its children and siblings in creation order:
    // Outer, Inner, Alone.
    ASSERT_EQ(null_->lastFrame().size(), 3u);
    // Outer has colour alpha 0.8 under two groups of 0.5 each, so 0.8 * 0.25 = 0.2. Inner has full
    // colour alpha, which leaves 0.25: the parent's image colour is not inherited, just the
    // groups. Alone stops at its own group's 0.9.
    EXPECT_FLOAT_EQ(null_->lastFrame()[0].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(null_->lastFrame()[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(null_->lastFrame()[2].color.a, 0.9f);
    // Overlay canvas: the 10 x 10 box at the bottom left, in device pixels (y down).
    EXPECT_EQ(null_->lastFrame()[1].destination, engine::Rect(0, 790, 10, 10));
    (void)inner;
}

// Notes each pointer event it receives, in order. Because it handles drags as well as clicks, a
// press on it can turn into either one.
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& data) override {
        // Logs the horizontal step since the previous drag event, cut to a whole number, so a test
        // can tell a step from the total distance.
        events.push_back("drag " + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// A press becomes a drag once a move takes it 10 pixels from where it went down, and a drag ends
// without a click. The case that is not interactable expects no events at all, not even on the box
// underneath.
TEST_F(UiTest, ShortMovesClickAndLongerOnesDragOnTheTopmostHandler) {
    struct Case {
        float moveX;
        bool interactable;
        std::vector<std::string> events;
    };
    // In the third case the touch moves from 50 to 60, which starts the drag and reports 10, then
    // to 65, which reports 5. Up arrives before end.
    const std::vector<Case> cases = {
        {0, true, {"down", "up", "click"}},
        {9, true, {"down", "up", "click"}},  // below the 10-pixel threshold
        {10, true, {"down", "begin", "drag 10", "drag 5", "up", "end"}},
        {30, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveX);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = MakeCanvas();
        Image* under = Box("Under", canvas->transform(), engine::Rect(0, 0, 200, 200));
        Image* button = Box("Button", canvas->transform(), engine::Rect(0, 0, 200, 200));
        auto* underRecorder = under->gameObject()->AddComponent<Recorder>();
        auto* recorder = button->gameObject()->AddComponent<Recorder>();
        button->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(c.interactable);
        Frame();
        Input::BeginTouch(1, Vector2(50, 50));
        Frame();
        if (c.moveX > 0) {
            Input::MoveTouch(1, Vector2(50 + c.moveX, 50));
            Frame();
            if (c.moveX >= 10) {
                Input::MoveTouch(1, Vector2(55 + c.moveX, 50));
                Frame();
            }
        }
        // The release is 5 pixels beyond moveX. With moveX 9 it lands 14 pixels from the press and
        // still counts as a click, so the threshold is tested on moves and not on the release.
        Input::EndTouch(1, Vector2(55 + c.moveX, 50));
        Frame();
        EXPECT_EQ(recorder->events, c.events);
        EXPECT_TRUE(underRecorder->events.empty());  // the button above catches the pointer
        Object::Destroy(canvas);
        Object::Destroy(EventSystem::current()->gameObject());
        Frame();
    }
}

// Has no drag handlers, unlike Recorder, so a long move over it does not turn the press into a
// drag and cost it the click.
struct Clicker : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};

// Up goes to the object that was pressed, wherever the release happens. Click needs in addition
// that the object under the release leads back to that same handler and that the touch was not
// canceled.
TEST_F(UiTest, AClickGoesOutOnlyWhenThePointerIsReleasedOverTheObjectItWasPressedOn) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // after the press on A at (50, 50)
        Vector2 release;
        bool canceled;
        std::vector<std::string> aEvents;
    };
    // In the second case the release point lies on AChild, which has no handler, so the event goes
    // up to its parent A. In the third the pointer travels 150 pixels to B and back, and just the
    // place of release counts. B spans x 150..250, so the release at 200 in the fourth case is
    // over B.
    const std::vector<Case> cases = {
        {"OverA", {}, Vector2(60, 60), false, {"down", "up", "click"}},
        {"OverAChildWithoutHandler", {}, Vector2(10, 10), false, {"down", "up", "click"}},
        {"BackOverAAfterPassingB",
         {Vector2(200, 50), Vector2(60, 50)},
         Vector2(60, 50),
         false,
         {"down", "up", "click"}},
        {"OverB", {}, Vector2(200, 50), false, {"down", "up"}},
        {"OverNothing", {}, Vector2(300, 300), false, {"down", "up"}},
        {"CanceledOverA", {}, Vector2(60, 60), true, {"down", "up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = MakeCanvas();
        Image* a = Box("A", canvas->transform(), engine::Rect(0, 0, 100, 100));
        Box("AChild", a->transform(), engine::Rect(0, 0, 50, 50));
        Image* b = Box("B", canvas->transform(), engine::Rect(150, 0, 100, 100));
        auto* aClicker = a->gameObject()->AddComponent<Clicker>();
        auto* bClicker = b->gameObject()->AddComponent<Clicker>();
        Frame();
        Input::BeginTouch(1, Vector2(50, 50));
        Frame();
        for (Vector2 move : c.moves) {
            Input::MoveTouch(1, move);
            Frame();
        }
        Input::EndTouch(1, c.release, c.canceled);
        Frame();
        EXPECT_EQ(aClicker->events, c.aEvents);
        // B was not pressed, so it gets neither up nor click, even when the touch is released on
        // it.
        EXPECT_TRUE(bClicker->events.empty());
        Object::Destroy(canvas);
        Object::Destroy(EventSystem::current()->gameObject());
        Frame();
    }
}

// Both hoverers write into one journal, so the order of events between objects can be checked. The
// pointer must be set before the first event, since the handlers use it without a null test.
struct Hoverer : Behaviour, IPointerEnterHandler, IPointerExitHandler {
    std::vector<std::string>* journal = nullptr;
    void OnPointerEnter(PointerEventData&) override { journal->push_back("enter " + gameObject()->name()); }
    void OnPointerExit(PointerEventData&) override { journal->push_back("exit " + gameObject()->name()); }
};

// Entering and leaving count for the object that has the handlers together with its children. When
// the pointer goes straight from one such object to another, the exit comes before the enter.
TEST_F(UiTest, APointerEntersWhatItPressesOrMovesOntoAndExitsWhatItLeavesOrLiftsFrom) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = MakeCanvas();
    Image* a = Box("A", canvas->transform(), engine::Rect(0, 0, 100, 100));
    Box("AChild", a->transform(), engine::Rect(0, 0, 50, 50));
    Image* b = Box("B", canvas->transform(), engine::Rect(150, 0, 100, 100));
    std::vector<std::string> journal;
    a->gameObject()->AddComponent<Hoverer>()->journal = &journal;
    b->gameObject()->AddComponent<Hoverer>()->journal = &journal;
    Frame();
    Input::BeginTouch(1, Vector2(50, 50));
    Frame();
    Input::MoveTouch(1, Vector2(10, 10));  // onto A's child: still inside A
    Frame();
    Input::MoveTouch(1, Vector2(200, 50));
    Frame();
    // Leaves B with nothing to enter, so this step adds "exit B" alone.
    Input::MoveTouch(1, Vector2(300, 300));  // over nothing
    Frame();
    Input::MoveTouch(1, Vector2(60, 50));
    Frame();
    // Lifting the finger ends the hover even though the pointer is still over A.
    Input::EndTouch(1, Vector2(60, 50));
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter A", "exit A"}));
}

TEST_F(UiTest, TouchesGoThroughTheirPhasesWithLowestFreeFingerIds) {
    // Writes each touch as "finger:phase " with the phase's number, trailing space included.
    auto phases = [] {
        std::string text;
        for (const Touch& touch : Input::touches())
            text +=
                std::to_string(touch.fingerId) + ":" + std::to_string(static_cast<int>(touch.phase)) + " ";
        return text;
    };
    // The caller's touch ids, 100 and 200, are mapped to the lowest finger ids not in use, here 0
    // and 1.
    EXPECT_EQ(Input::BeginTouch(100, Vector2(1, 1)), 0);
    EXPECT_EQ(Input::BeginTouch(200, Vector2(5, 5)), 1);
    Frame();
    EXPECT_EQ(phases(), "0:0 1:0 ");  // Began
    Input::MoveTouch(100, Vector2(4, 1));
    Frame();
    EXPECT_EQ(phases(), "0:1 1:2 ");  // Moved, Stationary
    // The delta is the distance from the last frame's position: (4, 1) - (1, 1) = (3, 0).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(3, 0));
    Input::EndTouch(100, Vector2(4, 1));
    Input::EndTouch(200, Vector2(5, 5), true);
    Frame();
    EXPECT_EQ(phases(), "0:3 1:4 ");  // Ended, Canceled
    // Ended and canceled touches are reported for one frame and then dropped, which frees their
    // finger ids.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // A tap between two frames still shows Began, then Ended.
    Input::BeginTouch(300, Vector2(0, 0));
    // Both calls come before the next frame. The end is held back for one frame, so code that
    // polls once a frame does not miss the press. The new touch gets finger 0 again.
    Input::EndTouch(300, Vector2(0, 0));
    Frame();
    EXPECT_EQ(phases(), "0:0 ");
    Frame();
    EXPECT_EQ(phases(), "0:3 ");
}

// Down and up are each true just in the frame that sees the change, while GetKey holds from the
// press until the release.
TEST_F(UiTest, EscapeReadsDownForOneFrameAndHeldUntilReleased) {
    Input::PressKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    const Color32 base(1, 2, 3, 255);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Six hex digits mean full alpha, and eight give it in the last pair: 80 is 128. A closing tag
    // brings back the enclosing colour, so "z" returns to the outer green. A tag that cannot be
    // read, or a closing tag with nothing open, stays in the text as written.
    const std::vector<Case> cases = {
        {"plain", {{"plain", base}}},
        {"a<color=#FF0000>b</color>c", {{"a", base}, {"b", Color32(255, 0, 0, 255)}, {"c", base}}},
        {"<color=#00ff0080>x<color=#0000FF>y</color>z</color>",
         {{"x", Color32(0, 255, 0, 128)}, {"y", Color32(0, 0, 255, 255)}, {"z", Color32(0, 255, 0, 128)}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", base}}},
        {"a</color>", {{"a</color>", base}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, base), c.runs) << c.text;
}

}  // namespace

namespace {

using namespace engine;
using enginetest::UiTest;

// The fill amount is clamped to 0..1 and scales the drawn width while the left edge stays put:
// 0.25 of 100 is 25, and 1.5 draws the full 100.
TEST_F(UiTest, AnImageDrawsOnlyItsFillAmountFromTheLeftAndNothingAtZero) {
    GameObject* canvas = MakeCanvas();
    Image* bar = Box("Bar", canvas->transform(), engine::Rect(0, 0, 100, 10));
    const struct {
        float amount;
        float width;
    } cases[] = {{1.0f, 100.0f}, {0.25f, 25.0f}, {1.5f, 100.0f}};
    for (const auto& c : cases) {
        bar->SetFillAmount(c.amount);
        Frame();
        ASSERT_EQ(null_->lastFrame().size(), 1u) << c.amount;
        EXPECT_EQ(null_->lastFrame()[0].destination, engine::Rect(0, 790, c.width, 10)) << c.amount;
    }
    bar->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    Frame();
    // A fill of zero submits no draw at all rather than one of zero width.
    EXPECT_TRUE(null_->lastFrame().empty());
}

}  // namespace
