#pragma once
// Shown during the login until the player agrees to the terms of service. The agree button
// records the agreement on the back end; only once the back end has acknowledged it does the popup
// answer "agreed" and close. Every other close (the disagree button, the back key, or one before
// the back end answered) is a refusal: the refusal message opens, and its close reloads the
// title. A forced close (the popup manager's: the title left, or the critical-exception hub's
// return to it) neither refuses nor agrees: the popup closes without an answer. A tap beside
// the popup does nothing; a tap on a link of the terms text opens the page the link names (the
// terms page for a name that is no page).
#include <memory>

#include "engine/ui/EventHandlers.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class TermsOfServicePopupParam : public OutGamePopupParamBase {};

class TermsOfServicePopup : public PopupControllerBase, public engine::IPointerClickHandler {
  public:
    class Result : public IResultPopup {
      public:
        explicit Result(bool isAgree) : IsAgree(isAgree) {}
        bool IsAgree;
    };

    engine::ObjectRef<KorvoButton> agreeButton;
    engine::ObjectRef<KorvoButton> disAgreeButton;
    // The terms, with links whose ids name web pages.
    engine::ObjectRef<engine::Text> descriptionText;
    engine::ObjectRef<engine::Text> titleText;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickBG() override {}
    void OnForceClose() override { isForceClosed = true; }
    void Close() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    bool IsAgreementRecorded() const { return isAgree; }

  private:
    void OnClickAgree();
    engine::Task<void> ConfirmAgreementAsync();

    bool isAgree = false;
    bool isForceClosed = false;
};
