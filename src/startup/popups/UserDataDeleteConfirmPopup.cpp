/*
 * Makes the player wait before the delete button works. Setup disables the button and starts a
 * coroutine that lowers countDownTime once a second, rewriting the text from it each time, and
 * enables the button at zero. The count is bound to the popup's destroy token.
 */
#include "startup/popups/UserDataDeleteConfirmPopup.h"

#include <string>

#include "engine/localization/LocalizationSettings.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/popups/UserDataDeleteFinalConfirmPopup.h"

void UserDataDeleteConfirmPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* button = deleteButton.Get()) {
        // Disabled before the countdown starts; only the end of ButtonEnableTimeCountAsync enables
        // it again.
        button->SetButtonEnable(false);
        button->CustomOnClickCallBack = [this] { OnClickDeleteButton(); };
    }
    ButtonEnableTimeCountAsync(GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> UserDataDeleteConfirmPopup::ButtonEnableTimeCountAsync(engine::CancellationToken token) {
    // The text is written before each wait: from 10 it shows 10, waits a second, drops to 9, and
    // so on, ten waits in all.
    while (countDownTime > 0) {
        SetTimeNum();
        co_await engine::Delay(1.0f, token);
        --countDownTime;
    }
    if (KorvoButton* button = deleteButton.Get()) button->SetButtonEnable(true);
    // The loop ends at 0 without having shown it, so this last call writes the 0.
    SetTimeNum();
}

void UserDataDeleteConfirmPopup::SetTimeNum() {
    engine::Text* text = lowerDescriptionText.Get();
    if (!text) return;
    engine::NamedArguments count;
    count.Add("Count", std::to_string(countDownTime));
    text->SetText(engine::LocalizationSettings::GetLocalizedString(lowerDescriptionLocalized.table,
                                                                   lowerDescriptionLocalized.key, {count}));
}

void UserDataDeleteConfirmPopup::OnClickDeleteButton() {
    // The popup closes even when there is no manager to open the final confirmation.
    if (PopupManager* manager = PopupManager::Instance())
        manager->OpenPopup(PopupDefinition::PopupCategory::UserDataDeleteFinalConfirmPopup,
                           std::make_shared<UserDataDeleteFinalConfirmPopupParam>());
    Close();
}
