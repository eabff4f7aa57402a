/*
 * Puts a new tap action behind a shop button's earlier ones and writes its price label; both
 * setups hand their own button and text to one helper, so the two rows behave alike.
 */
#include "outgame/ui/widgets/DailyButtons.h"

#include <utility>

#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

// Adds the action after the button's earlier tap actions and sets the label.
void AddTapAndLabel(KorvoButton* button, engine::Text* label, std::function<void()> action,
                    const std::string& text) {
    if (button && action) {
        // The old callback is moved into the lambda before the assignment replaces it, so setting
        // up A and then B runs A, then B on one tap.
        button->CustomOnClickCallBack = [earlier = std::move(button->CustomOnClickCallBack),
                                         action = std::move(action)] {
            if (earlier) earlier();
            action();
        };
    }
    if (label) label->SetText(text);
}

}  // namespace

void DailyInfo::SetupDailyButton(std::function<void()> action, const std::string& gemText) {
    AddTapAndLabel(dailyButton.Get(), dailyText.Get(), std::move(action), gemText);
}

void DailyProductInfo::SetupLimitButton(std::function<void()> action, const std::string& gemText) {
    AddTapAndLabel(dailyProductButton.Get(), dailyProductText.Get(), std::move(action), gemText);
}
