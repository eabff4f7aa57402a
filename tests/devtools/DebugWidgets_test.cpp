/*
 * Exercises how the debug menu turns field text into numbers and how a small widget kit reads its
 * input field and dropdown. The validators are static, so no screen is opened: a case makes a
 * field, runs a validator and checks the text left in the field, since a validator repairs the
 * field in place. The kit test puts the wrappers on the same object as the engine widgets and
 * compares what they read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "LoopFixture.h"
#include "devtools/NetworkManagerUI.h"
#include "devtools/RealTimeDebuggerWidgets.h"
#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"

namespace {

using RealTimeDebugger::UI::uGUI::UIDropdown;
using RealTimeDebugger::UI::uGUI::UIInputField;

class DebugWidgetTest : public looptest::LoopTest {
  protected:
    engine::InputField* Field(const std::string& text) {
        auto* field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
        field->SetTextWithoutNotify(text);
        return field;
    }
};

TEST_F(DebugWidgetTest, DecimalValidatorsKeepNumbersAndPutOnePointZeroIntoAnythingElse) {
    struct Case {
        const char* text;
        const char* after;
        float value;
    };
    // " -3 " passes with its blanks kept, so text that counts as a number is not rewritten; a
    // trailing letter and "inf" count as no number.
    for (const Case& c : {Case{"2.5", "2.5", 2.5f}, Case{"abc", "1.0", 1.0f}, Case{"", "1.0", 1.0f},
                          Case{" -3 ", " -3 ", -3.0f}, Case{"1.5x", "1.0", 1.0f}, Case{"inf", "1.0", 1.0f}}) {
        engine::InputField* read = Field(c.text);
        EXPECT_FLOAT_EQ(NetworkManagerUI::GetFloatAndValidateInputField(read), c.value) << c.text;
        EXPECT_EQ(read->text(), c.after) << c.text;
        // A second field is needed because the first call may already have replaced the text.
        engine::InputField* validated = Field(c.text);
        NetworkManagerUI::ValidateFloatInputField(validated);
        EXPECT_EQ(validated->text(), c.after) << c.text;
    }
}

TEST_F(DebugWidgetTest, TheIntegerValidatorClampsAndWritesMinBackForTextThatIsNoWholeNumber) {
    struct Case {
        const char* text;
        int min;
        int max;
        const char* after;
    };
    // "250" parses and is clamped to 200, while "99999999999" does not fit an int and so gives the
    // minimum 0, not the maximum 10.
    for (const Case& c : {Case{"-5", 0, INT_MAX, "0"}, Case{"12", 0, INT_MAX, "12"},
                          Case{"250", 1, 200, "200"}, Case{"abc", 3, 9, "3"}, Case{"", 3, 9, "3"},
                          Case{"1.5", 3, 9, "3"}, Case{"99999999999", 0, 10, "0"}}) {
        engine::InputField* field = Field(c.text);
        NetworkManagerUI::ValidateIntInputField(field, c.min, c.max);
        EXPECT_EQ(field->text(), c.after) << c.text;
    }
}

TEST_F(DebugWidgetTest, TheKitReadsWholeNumbersAndOptionDataOnly) {
    engine::GameObject* object = engine::GameObject::Create("Widgets");
    object->AddComponent<engine::InputField>();
    object->AddComponent<engine::Dropdown>();
    auto* input = object->AddComponent<UIInputField>();
    auto* dropdown = object->AddComponent<UIDropdown>();
    for (const auto& [text, value] :
         {std::pair{"12", 12}, std::pair{"", 0}, std::pair{"1.5", 0}, std::pair{"x", 0}}) {
        input->SetText(text);
        EXPECT_EQ(input->GetIntValue(), value) << text;
    }
    dropdown->AddOptions(
        {std::make_shared<UIDropdown::ItemData>("a", 10), std::make_shared<UIDropdown::ItemData>("b", 20)});
    // Added past the wrapper, so index 2 is a valid option without item data.
    dropdown->dropdown.Get()->AddOptions(std::vector<std::string>{"plain"});
    dropdown->SelectItem(1);
    EXPECT_EQ(dropdown->SelectedItemIndex(), 1);
    ASSERT_NE(dropdown->GetItemData(1), nullptr);
    EXPECT_EQ(dropdown->GetItemData(1)->Data, 20);
    EXPECT_EQ(dropdown->GetItemData(2), nullptr);  // a plain option
    EXPECT_EQ(dropdown->GetItemData(3), nullptr);  // the option count
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->GetItemData(0), nullptr);
}

}  // namespace
