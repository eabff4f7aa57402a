/*
 * Checks the widgets built on the UI core: toggles and their groups, event triggers, switched-off
 * raycasters, links in rich text, and labels. WidgetTest adds an event system and a canvas to the
 * shared fixture, so taps travel the full path from input through hit test to widget. TextTest
 * needs no pointer events; it builds one label at a time and measures what reaches the null
 * device. Where text sizes depend on the font, the tests check bounds and relations instead of
 * exact numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;

class WidgetTest : public enginetest::UiTest {
  protected:
    void SetUp() override {
        // Must come first: it resets input and layout state and installs the render device before
        // any object is made.
        UiTest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas_ = MakeCanvas();
    }
    // A toggle over a 100 x 100 box at (x, 0), with a checkmark image, recording its changes.
    Toggle* MakeToggle(const char* name, float x, ToggleGroup* group, bool on) {
        Image* box = Box(name, canvas_->transform(), engine::Rect(x, 0, 100, 100));
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        Image* mark = Box("Mark", box->transform(), engine::Rect(0, 0, 10, 10));
        // Keeps the checkmark out of hit tests, so a tap on it reaches the box behind.
        mark->SetRaycastTarget(false);
        toggle->SetGraphic(mark);
        // The start value and the group are set before the listener is added, so changes_ holds
        // just what happens after setup.
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        // The lambda keeps the name as a bare pointer, so pass a string that outlives the toggle,
        // such as a literal.
        toggle->onValueChanged.Add([this, name](bool value) {
            changes_.push_back(std::string(name) + "=" + (value ? "on" : "off"));
        });
        return toggle;
    }
    GameObject* canvas_ = nullptr;
    std::vector<std::string> changes_;
};

TEST_F(WidgetTest, ATapFlipsAToggleAndItsCheckmarkUnlessItIsNotInteractable) {
    Toggle* toggle = MakeToggle("A", 0, nullptr, false);
    Frame();
    Tap(Vector2(50, 50));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic()->enabled());
    Tap(Vector2(50, 50));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic()->enabled());
    toggle->SetInteractable(false);
    // The toggle is off and ignores this tap. The silent set below does turn it on but calls no
    // listener, so the list ends with the two changes from the first taps.
    Tap(Vector2(50, 50));
    EXPECT_FALSE(toggle->isOn());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes_, (std::vector<std::string>{"A=on", "A=off"}));
}

// While switching off is not allowed, turning one toggle on turns the previous one off, and a tap
// on the one that is on does nothing.
TEST_F(WidgetTest, AGroupKeepsOneToggleOnAndSwitchesTheOthersOff) {
    auto* group = canvas_->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 0, group, false);
    Toggle* b = MakeToggle("B", 100, group, false);
    Toggle* c = MakeToggle("C", 200, group, false);
    Frame();  // the group starts with none on: the first one joined is switched on
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
    // B covers x 100..200, so 150 is its middle.
    Tap(Vector2(150, 50));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
    Tap(Vector2(150, 50));  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    c->SetIsOn(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
    // The old toggle reports off before the new one reports on. The second tap on B left no entry.
    EXPECT_EQ(changes_, (std::vector<std::string>{"A=on", "A=off", "B=on", "B=off", "C=on"}));

    group->SetAllowSwitchOff(true);
    c->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    c->SetIsOn(true);
    group->SetAllowSwitchOff(false);
    // Clears the group even though a tap could not switch off its last toggle now.
    group->SetAllTogglesOff();
    EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
    // A disabled toggle leaves its group; a destroyed one is forgotten.
    b->SetEnabled(false);
    Object::Destroy(c->gameObject());
    Frame();
    a->SetIsOn(true);
    // B is on again but left the group when it was disabled, so it neither counts as active nor
    // turns A off.
    b->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
}

TEST_F(WidgetTest, AnEventTriggerPassesEachKindOfEventToItsCallbacks) {
    Image* area = Box("Area", canvas_->transform(), engine::Rect(0, 0, 200, 200));
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    for (auto [type, name] : {std::pair{EventTriggerType::PointerDown, "down"},
                              {EventTriggerType::PointerUp, "up"},
                              {EventTriggerType::PointerClick, "click"},
                              {EventTriggerType::BeginDrag, "begin"},
                              {EventTriggerType::Drag, "drag"},
                              {EventTriggerType::EndDrag, "end"}})
        trigger->AddListener(type,
                             [&seen, name = std::string(name)](PointerEventData&) { seen.push_back(name); });
    // AddListener returns an id, which is later given to RemoveListener together with the same
    // event type. Callbacks for one type run in the order they were added.
    const int second = trigger->AddListener(EventTriggerType::PointerClick,
                                            [&seen](PointerEventData&) { seen.push_back("click again"); });
    Frame();
    Tap(Vector2(50, 50));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click", "click again"}));
    seen.clear();
    trigger->RemoveListener(EventTriggerType::PointerClick, second);
    Input::BeginTouch(1, Vector2(50, 50));
    Frame();
    // A move of 40 pixels is enough to start a drag, so the release gives up and end but no click.
    Input::MoveTouch(1, Vector2(90, 50));
    Frame();
    Input::EndTouch(1, Vector2(90, 50));
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

// Back is hit although its canvas has no raycaster component. A canvas therefore takes part by
// default, and it is a disabled raycaster that takes it out.
TEST_F(WidgetTest, ACanvasWithItsRaycasterSwitchedOffCatchesNoPointer) {
    Box("Back", canvas_->transform(), engine::Rect(0, 0, 100, 100));
    GameObject* guard = MakeCanvas(10);
    guard->GetComponent<Canvas>()->SetSortingOrder(10);
    auto* raycaster = guard->AddComponent<GraphicRaycaster>();
    // Covers the whole screen on the higher canvas, so while its raycaster is on it comes first at
    // any point.
    Box("Guard", guard->transform(), engine::Rect(0, 0, 400, 800));
    EXPECT_EQ(HitNames(Vector2(10, 10)), (std::vector<std::string>{"Guard", "Back"}));
    raycaster->SetEnabled(false);
    EXPECT_EQ(HitNames(Vector2(10, 10)), (std::vector<std::string>{"Back"}));
}

TEST(RichTextLinkTest, LinkTagsMarkTheirRunsAndNestWithColours) {
    const Color32 base(1, 2, 3, 255), red(255, 0, 0, 255);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Quotes around the link name are optional. An inner link replaces the outer one until it
    // closes, so "3" belongs to "a" again, and a colour inside a link leaves the link in place. An
    // empty name or a missing closing quote makes the tag plain text.
    const std::vector<Case> cases = {
        {"a<link=\"terms\">b</link>c", {{"a", base}, {"b", base, "terms"}, {"c", base}}},
        {"<link=web><color=#FF0000>x</color>y</link>", {{"x", red, "web"}, {"y", base, "web"}}},
        {"<link=a>1<link=b>2</link>3</link>", {{"1", base, "a"}, {"2", base, "b"}, {"3", base, "a"}}},
        {"<link=>x</link>", {{"<link=>x</link>", base}}},
        {"<link=\"x>y", {{"<link=\"x>y", base}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, base), c.runs) << c.text;
}

// Labels drawn with the real font on the null device.
class TextTest : public enginetest::UiTest {
  protected:
    Text* Label(engine::Rect area, const std::string& text) {
        GameObject* canvas = MakeCanvas();
        Image* box = Box("Label", canvas->transform(), area);
        // The image is there for its rect; disabled, it draws nothing, so the label is the one
        // entry in the frame.
        box->SetEnabled(false);
        auto* label = box->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(40);
        // Works out the label's rect now, so a test can ask for its size or links before running a
        // frame.
        Canvas::ForceUpdateCanvases();
        return label;
    }
};

// The fitted size is checked from both sides: it fits the 200 x 100 box, and the next size up does
// not.
TEST_F(TextTest, AutoSizingPicksTheLargestSizeThatFitsWithinItsBounds) {
    Text* label = Label(engine::Rect(0, 0, 200, 100), "a rather long caption");
    EXPECT_EQ(label->ResolvedFontSize(), 40);  // off: the font size, overflowing
    label->SetEnableAutoSizing(true);
    label->SetFontSizeMin(8);
    label->SetFontSizeMax(60);
    const int fitted = label->ResolvedFontSize();
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), 1u);
    const engine::Rect drawn = null_->lastFrame()[0].destination;
    EXPECT_LE(drawn.width, 200.0f);
    EXPECT_LE(drawn.height, 100.0f);
    // One size larger would not fit.
    label->SetFontSizeMin(fitted + 1);
    label->SetFontSizeMax(fitted + 1);
    Frame();
    EXPECT_GT(null_->lastFrame()[0].destination.width, 200.0f);
    // A short text grows to the largest size; an impossible fit takes the smallest.
    label->SetFontSizeMin(8);
    label->SetText("ab");
    label->SetFontSizeMax(30);
    EXPECT_EQ(label->ResolvedFontSize(), 30);
    label->SetText(std::string(200, 'w'));
    // Two hundred wide letters do not fit even at 8, so the lower bound wins and the text
    // overflows.
    EXPECT_EQ(label->ResolvedFontSize(), 8);
}

TEST_F(TextTest, AWrappingLabelBreaksItsLinesWithinItsWidthAndAutoSizesWithTheBreaks) {
    Text* label = Label(engine::Rect(0, 0, 200, 300), "a rather long caption of several words");
    Frame();
    // The height of a single line at size 40, the unit for the line count below.
    const float oneLine = null_->lastFrame()[0].destination.height;
    EXPECT_GT(null_->lastFrame()[0].destination.width, 200.0f) << "overflowing by default";
    label->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    Frame();
    const engine::Rect drawn = null_->lastFrame()[0].destination;
    EXPECT_LE(drawn.width, 200.0f);
    // Expects at least three lines, with a pixel of slack.
    EXPECT_GE(drawn.height, 3 * oneLine - 1.0f);
    // Auto-sizing counts the wrapped lines: the largest size whose lines fit the height.
    label->SetEnableAutoSizing(true);
    label->SetFontSizeMin(8);
    label->SetFontSizeMax(120);
    const int fitted = label->ResolvedFontSize();
    // On one line the width of 200 holds the size below 40. Wrapped, the text can use the 300 of
    // height as well, so a larger size fits.
    EXPECT_GT(fitted, 40) << "wrapped, the caption fits larger than on one line";
    Frame();
    EXPECT_LE(null_->lastFrame()[0].destination.width, 200.0f);
    EXPECT_LE(null_->lastFrame()[0].destination.height, 300.0f);
}

TEST_F(TextTest, TheLinkUnderAPointIsFoundWhereItIsDrawn) {
    // Left-aligned in the top row: "Read the " then the link.
    Text* label = Label(engine::Rect(0, 0, 400, 100), "Read the <link=\"terms\">terms</link> now");
    label->SetFontSize(20);
    TextRasterParams params;
    // Must equal the label's font size, or the pieces measured here would not match where the
    // label draws them.
    params.pixelSize = 20;
    const auto layout = TextRasterizer::Layout(RichText::Parse(label->text(), Color32(0, 0, 0, 255)), params);
    ASSERT_TRUE(layout.has_value());
    // The text splits into "Read the ", "terms" and " now", so the link is the middle piece.
    ASSERT_EQ(layout->pieces.size(), 3u);
    const TextLayout::Piece& link = layout->pieces[1];
    const float top = 100.0f;  // the block sits at the top of the rect (screen y up)
    const float middleY = top - link.height / 2.0f;
    // The label starts at screen x 0, so a piece's x serves directly as a screen x. The probes hit
    // the middle of the link, then miss it by 2 pixels to the left, to the right and below, where
    // an empty string means no link.
    EXPECT_EQ(label->FindLinkAt(Vector2(link.x + link.width / 2.0f, middleY)), "terms");
    EXPECT_EQ(label->FindLinkAt(Vector2(link.x - 2.0f, middleY)), "");
    EXPECT_EQ(label->FindLinkAt(Vector2(link.x + link.width + 2.0f, middleY)), "");
    EXPECT_EQ(label->FindLinkAt(Vector2(link.x + 1.0f, top - link.height - 2.0f)), "");
}

}  // namespace
