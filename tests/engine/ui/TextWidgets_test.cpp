/*
 * Runs a dropdown and a text input field through taps, keys and typed text on the real event
 * system. The helpers build each widget with its label and write its events as strings into one
 * shared list, so a test can check at its end what was sent, in which order, and that nothing else
 * was. Calls on a widget are checked at once; taps, keys and typed text go through Input and need
 * frames to arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;

class TextWidgetTest : public enginetest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas_ = MakeCanvas();
    }
    // A dropdown over the box (0, 700) .. (200, 750) with a caption, recording its changes.
    Dropdown* MakeDropdown(const std::vector<std::string>& options) {
        Image* box = Box("Dropdown", canvas_->transform(), engine::Rect(0, 700, 200, 50));
        auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
        auto* caption = Ui("Label", box->transform())->AddComponent<Text>();
        // The caption lies over the dropdown's box and would otherwise catch the taps meant for
        // it.
        caption->SetRaycastTarget(false);
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions(options);
        // Added once the options are in, so filling the list leaves no entry in changes_.
        dropdown->onValueChanged.Add(
            [this](int index) { changes_.push_back("value=" + std::to_string(index)); });
        return dropdown;
    }
    InputField* MakeField() {
        Image* box = Box("Field", canvas_->transform(), engine::Rect(0, 0, 200, 50));
        auto* field = box->gameObject()->AddComponent<InputField>();
        auto* label = Ui("Text", box->transform())->AddComponent<Text>();
        label->SetRaycastTarget(false);
        field->SetTextComponent(label);
        // The prefixes keep the three events apart in the one list, which lets the Return test pin
        // down that the submit comes before the end of the edit.
        field->onValueChanged.Add([this](const std::string& text) { changes_.push_back("value=" + text); });
        field->onEndEdit.Add([this](const std::string& text) { changes_.push_back("end=" + text); });
        field->onSubmit.Add([this](const std::string& text) { changes_.push_back("submit=" + text); });
        return field;
    }
    // Press and release get a frame each, so the next Press of the same key counts as a new one.
    void Press(KeyCode key) {
        Input::PressKey(key);
        Frame();
        Input::ReleaseKey(key);
        Frame();
    }
    GameObject* canvas_ = nullptr;
    std::vector<std::string> changes_;
};

TEST_F(TextWidgetTest, ADropdownKeepsItsIndexWithinTheOptionsAndShowsTheCurrentOne) {
    Dropdown* dropdown = MakeDropdown({"a", "b", "c"});
    EXPECT_EQ(dropdown->captionText()->text(), "a");
    struct Case {
        int set;
        int expected;
    };
    // The order matters for the notices: 7 is clamped to 2, which is already the value, so it
    // sends none. That leaves three notices for four sets, and the silent set to 0 further down
    // adds nothing.
    for (const Case& c : {Case{2, 2}, Case{7, 2}, Case{-3, 0}, Case{1, 1}}) {
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->value(), c.expected) << c.set;
        EXPECT_EQ(dropdown->captionText()->text(), dropdown->options()[c.expected]->text);
    }
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(changes_, (std::vector<std::string>{"value=2", "value=0", "value=1"}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText()->text(), "");
    // With no options left there is no valid index, and the value stays at 0.
    dropdown->SetValue(4);
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(TextWidgetTest, ATapOpensTheListAndATapOnARowSelectsItsOption) {
    // Made before the cover below, so by sibling order alone the cover would lie on top and take
    // the tap on the row.
    Dropdown* dropdown = MakeDropdown({"a", "b", "c"});
    // A later sibling under the list's place: the open list still lies over it.
    Box("Cover", canvas_->transform(), engine::Rect(0, 500, 200, 200));
    Frame();
    Tap(Vector2(100, 725));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Row 0 covers y 650 to 700, row 1 600 to 650 and row 2 550 to 600, so 575 is the middle of
    // row 2.
    Tap(Vector2(100, 575));  // the rows stack under the dropdown, 50 high: row 2 is "c"
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText()->text(), "c");
    dropdown->SetInteractable(false);
    Tap(Vector2(100, 725));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes_, (std::vector<std::string>{"value=2"}));
}

TEST_F(TextWidgetTest, AFocusedFieldTakesTypedTextThroughItsValidatorAndEndsTheEditOnReturn) {
    InputField* field = MakeField();
    // Returning 0 drops the character; any other result is what goes into the text.
    field->onValidateInput = [](const std::string&, int, char32_t added) -> char32_t {
        return added >= U'0' && added <= U'9' ? added : 0;
    };
    field->AppendText("1");  // not focused: nothing is taken
    EXPECT_EQ(field->text(), "");
    Frame();
    Tap(Vector2(100, 25));
    ASSERT_TRUE(field->isFocused());
    // The letter and the line break are dropped. The call sends a single notice, value=12, for all
    // it took, not one per character.
    field->AppendText("1a2\n");
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->textComponent()->text(), "12");
    Press(KeyCode::Backspace);
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes_, (std::vector<std::string>{"value=12", "value=1", "submit=1", "end=1"}));
}

// The accented letters take two bytes each in UTF-8, so they show that typing and Backspace work
// on whole characters, not on bytes.
TEST_F(TextWidgetTest, SetTextKeepsOneLineAndEscapeEndsTheEditWithoutSubmitting) {
    InputField* field = MakeField();
    field->SetText("ab\ncd");
    EXPECT_EQ(field->text(), "abcd");
    field->SetTextWithoutNotify("é");
    field->ActivateInputField();
    field->AppendText("ü");
    EXPECT_EQ(field->text(), "éü");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "é");
    // Escape leaves the text as it is: the end notice carries the é that was there, and no submit
    // is sent.
    Press(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(false);
    // A field that is not interactable can't be focused from code either.
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes_, (std::vector<std::string>{"value=abcd", "value=éü", "value=é", "end=é"}));
}

// Typed text belongs to the one frame after the TypeText calls. inputString() still returns it
// once that frame is over and is empty after the next, so text typed before the tap never reaches
// the field.
TEST_F(TextWidgetTest, TypedTextReachesTheFocusedFieldThroughTheInputLayerInTheNextFrame) {
    InputField* field = MakeField();
    Frame();
    Input::TypeText("4");  // not focused yet: dropped with its frame
    Frame();
    EXPECT_EQ(Input::inputString(), "4");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(field->text(), "");
    Tap(Vector2(100, 25));
    // Two calls before the same frame add up, so the field gets both characters in order.
    Input::TypeText("1");
    Input::TypeText("2");
    Frame();
    EXPECT_EQ(field->text(), "12");
    // A further frame must not deliver the same text again, which would make it 1212.
    Frame();
    EXPECT_EQ(field->text(), "12");  // shown in one frame only
}

}  // namespace
