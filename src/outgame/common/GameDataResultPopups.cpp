/*
 * Picks the title and body keys by a single flag and shows their localized texts; the template's
 * Setup has already matched the record's type and read that flag.
 */
#include "outgame/common/GameDataResultPopups.h"

#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

void GameDataResultPopupBase::SetupResult(std::shared_ptr<OutGamePopupParamBase> param, bool isSucceeded) {
    // The record is moved on here, which is why the flag arrives as a separate argument.
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* decide = decideButton.Get())
        decide->CustomOnClickCallBack = [this] { OnClickDecideButton(); };
    if (engine::Text* title = titleText.Get())
        title->SetText(GameTextStringExtensions::GetOutGameLocalizedString(
            isSucceeded ? succeededTitleLocalizedString : failedTitleLocalizedString));
    if (engine::Text* body = bodyText.Get())
        body->SetText(GameTextStringExtensions::GetOutGameLocalizedString(
            isSucceeded ? succeededBodyLocalizedString : failedBodyLocalizedString));
}
