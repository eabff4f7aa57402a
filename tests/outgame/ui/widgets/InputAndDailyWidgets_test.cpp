// The input field's pen mark against the typed text, and the daily buttons' tap actions and
// price labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "outgame/ui/UiFixture.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/CommonInputField.h"
#include "outgame/ui/widgets/DailyButtons.h"

namespace {

using outgameuitest::UiTest;

class InputAndDailyWidgetsTest : public UiTest {};

TEST_F(InputAndDailyWidgetsTest, ThePenMarkShowsExactlyWhileTheInputIsEmpty) {
    engine::GameObject* root = UiObject("NameInput");
    // The object is inactive while it is put together, so that the field has its input and its pen
    // mark when it becomes active.
    root->SetActive(false);
    auto* input = root->AddComponent<engine::InputField>();
    auto* pen = UiObject("Pen", root)->AddComponent<engine::Image>();
    auto* field = root->AddComponent<CommonInputField>();
    field->inputField = input;
    field->penIcon = pen;
    root->SetActive(true);

    // The steps run on the same input: the mark goes with the first letter, comes back when the
    // text is emptied and goes again with "x".
    const struct {
        const char* text;
        bool penShown;
    } steps[] = {{"K", false}, {"Korvo", false}, {"", true}, {"x", false}};
    for (const auto& step : steps) {
        input->SetText(step.text);
        EXPECT_EQ(pen->gameObject()->activeSelf(), step.penShown) << '"' << step.text << '"';
    }
    // The mark is hidden from the step "x" and stays hidden although the text is now empty.
    // Calling OnValueChanged directly then reads the current text and brings the mark back.
    input->SetTextWithoutNotify("");
    EXPECT_FALSE(pen->gameObject()->activeSelf()) << "only changes that notify move the mark";
    field->OnValueChanged();
    EXPECT_TRUE(pen->gameObject()->activeSelf());

    // Destroys the component alone; the input and the pen mark live on, so the next change shows
    // whether a listener was left behind.
    engine::Object::Destroy(field);
    Frame();
    input->SetText("after");  // the destroyed field no longer follows
    // The mark was showing for the empty text, and a field that still listened would have hidden
    // it for "after".
    EXPECT_TRUE(pen->gameObject()->activeSelf());
}

TEST_F(InputAndDailyWidgetsTest, DailyButtonsRunTheirActionsAfterEarlierOnesAndShowTheGemText) {
    std::vector<std::string> taps;
    engine::GameObject* daily = UiObject("Daily");
    auto* info = daily->AddComponent<DailyInfo>();
    info->dailyButton = UiObject("Button", daily)->AddComponent<KorvoButton>();
    info->dailyText = UiObject("Label", daily)->AddComponent<engine::Text>();
    info->SetupDailyButton([&] { taps.push_back("first"); }, "100");
    // A second set-up adds its action behind the first but replaces the label, so one tap runs
    // "first" and then "second" while the label reads "120".
    info->SetupDailyButton([&] { taps.push_back("second"); }, "120");
    info->dailyButton->CustomOnClickCallBack();
    EXPECT_EQ(taps, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(info->dailyText->text(), "120");

    engine::GameObject* limited = UiObject("Limited");
    auto* product = limited->AddComponent<DailyProductInfo>();
    product->dailyProductButton = UiObject("Button", limited)->AddComponent<KorvoButton>();
    product->dailyProductText = UiObject("Label", limited)->AddComponent<engine::Text>();
    // The limited product keeps its own button and label, and its action writes to the same list,
    // where it has to come last.
    product->SetupLimitButton([&] { taps.push_back("limited"); }, "50");
    product->dailyProductButton->CustomOnClickCallBack();
    EXPECT_EQ(taps.back(), "limited");
    EXPECT_EQ(product->dailyProductText->text(), "50");
}

}  // namespace
