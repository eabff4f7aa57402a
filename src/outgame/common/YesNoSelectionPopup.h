/*
 * Declares the question's parameter record, its result and the popup that links them. The caller
 * fills the record, Setup reads labels and style from it, and the result is read after the close.
 */
#pragma once
// The yes/no question on the message box: yes answers IsSelectedYes true, every other close
// false. With the yes-and-close style the No button is hidden and the close button shown.
#include <string>

#include "outgame/ui/popups/MessagePopup.h"

class YesNoSelectionPopupParam : public MessagePopupParam {
  public:
    // Title, body and both labels are required; the rest have defaults. The style flag comes last,
    // so a caller setting it must spell out every argument before it. The strings are taken by
    // value and moved into the record.
    YesNoSelectionPopupParam(
        std::string title, std::string body, std::string yesButtonText, std::string noButtonText,
        MessagePopup::Size frameSize = MessagePopup::Size::Small, float bodyTextFontSize = 52.0f,
        VerticalAlignmentOptions bodyTextVerticalAlignment = VerticalAlignmentOptions::Geometry,
        HorizontalAlignmentOptions bodyTextHorizontalAlignment = HorizontalAlignmentOptions::Center,
        std::function<void()> setCloseAction = nullptr, bool isTitleTextAutoSize = true,
        std::optional<float> titleTextFontSize = std::nullopt, bool useYesAndCloseButtonStyle = false)
        : MessagePopupParam(std::move(title), std::move(body), frameSize, bodyTextFontSize,
                            bodyTextVerticalAlignment, bodyTextHorizontalAlignment, std::move(setCloseAction),
                            isTitleTextAutoSize, titleTextFontSize),
          YesButtonText(std::move(yesButtonText)),
          NoButtonText(std::move(noButtonText)),
          UseYesAndClockButtonStyle(useYesAndCloseButtonStyle) {}

    std::string YesButtonText;
    std::string NoButtonText;
    // Filled from useYesAndCloseButtonStyle; Setup uses it for both buttons, so either No or the
    // close button is switched on, not both.
    bool UseYesAndClockButtonStyle;
};

class YesNoSelectionPopup : public MessagePopup {
  public:
    class Result : public IResultPopup {
      public:
        // The default is the answer for every path that does not go through OnClickYes.
        bool IsSelectedYes = false;
    };

    engine::ObjectRef<KorvoButton> yesButton;
    engine::ObjectRef<KorvoButton> noButton;
    engine::ObjectRef<engine::Text> yesButtonText;
    engine::ObjectRef<engine::Text> noButtonText;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickYes();
    // Needs no result of its own: the one registered in Setup already says false.
    void OnClickNo() { Close(); }
};
