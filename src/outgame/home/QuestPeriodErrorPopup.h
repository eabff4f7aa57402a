#pragma once
// The popup of a quest start refused as out of its period (back-end code 850): its OK button
// closes it, a tap on its background does nothing. Its return path waits for the close and then
// brings the out-game back to the home screen with every footer toggle deselected; nothing is
// raised, so no critical-error popup races the return.
#include <memory>

#include "engine/task/Task.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class OutGameManager;

class QuestPeriodErrorPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<KorvoButton> okButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickBG() override {}

    // Installs the facade's period action: the popup, then Home (when an out-game manager lives).
    static void InstallPeriodOverAction();
    // Opens the popup, waits until it has closed, then returns home. Bound to the manager.
    static engine::Task<void> OpenAndReturnHomeAsync(OutGameManager& manager);
};
