#pragma once
// The first confirmation before the account is deleted: its delete button can be pressed only
// after a countdown of UserDataDeleteCountdownSec seconds, which the lower description counts
// down (10, 9, ..., 1, 0); the button opens the final confirmation and closes this popup.
#include <memory>
#include <string>

#include "engine/localization/LocalizedString.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class UserDataDeleteConfirmPopupParam : public OutGamePopupParamBase {};

class UserDataDeleteConfirmPopup : public PopupControllerBase {
  public:
    static constexpr int UserDataDeleteCountdownSec = 10;

    engine::ObjectRef<engine::Text> lowerDescriptionText;
    // Formatted with the named argument "Count".
    engine::LocalizedString lowerDescriptionLocalized;
    engine::ObjectRef<KorvoButton> deleteButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    engine::Task<void> ButtonEnableTimeCountAsync(engine::CancellationToken token);
    void SetTimeNum();
    void OnClickDeleteButton();

    int CountDownTime() const { return countDownTime; }

  private:
    int countDownTime = UserDataDeleteCountdownSec;
};
