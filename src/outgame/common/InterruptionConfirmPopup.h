#pragma once
// The title's offer to resume an interrupted quest. Restart answers ReStart; cancel, the
// in-window close, the close button and the back key answer Abort; a tap on the background does
// nothing. Which buttons and texts show follows the kind of quest and whether it may still be
// resumed.
#include <memory>

#include "backend/records/QuestRecords.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class InterruptionConfirmPopupParam : public OutGamePopupParamBase {
  public:
    explicit InterruptionConfirmPopupParam(std::shared_ptr<KorvoFunctionApp::QuestContinueData> currentData)
        : CurrentData(std::move(currentData)) {}
    std::shared_ptr<KorvoFunctionApp::QuestContinueData> CurrentData;
};

class InterruptionConfirmPopupResult : public IResultPopup {
  public:
    enum class InterruptionType : int { None = 0, ReStart = 1, Abort = 2 };
    explicit InterruptionConfirmPopupResult(InterruptionType type) : ResultType(type) {}
    InterruptionType ResultType;
};

class InterruptionConfirmPopup : public PopupControllerBase {
  public:
    using InterruptionType = InterruptionConfirmPopupResult::InterruptionType;
    // The name of the count argument.
    static constexpr const char* COUNT_KEY = "count";

    engine::ObjectRef<engine::Text> interruptionConfirmText;
    engine::ObjectRef<engine::Text> interruptionConfirmSubText;
    engine::ObjectRef<KorvoButton> restartButton;
    engine::ObjectRef<KorvoButton> cancelButton;
    engine::ObjectRef<KorvoButton> inWindowCloseButton;

    // The base setup with any record; buttons and texts only for an InterruptionConfirmPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickBG() override {}
    // Answers Abort, then closes.
    void Close() override;

    int targetQuestId() const { return targetQuestId_; }

  private:
    void Show(KorvoButton* button, bool shown);
    int targetQuestId_ = 0;
};
