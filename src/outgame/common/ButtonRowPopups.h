#pragma once
// Two general message popups with the button row: CheckPopup (a main text) and WarningPopup (a
// title and a description). Each given button runs the opener's action, then closes the popup;
// a missing one stays hidden.
#include <memory>
#include <string>

#include "outgame/ui/popups/PopupButtonGroup.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

using PopupButtonParamPtr = std::shared_ptr<PopupButtonGroup::PopupButtonGroupParam>;

class CheckPopupParam : public OutGamePopupParamBase {
  public:
    CheckPopupParam(std::string mainText, PopupButtonParamPtr right, PopupButtonParamPtr left)
        : MainText(std::move(mainText)),
          RightButtonParam(std::move(right)),
          LeftButtonParam(std::move(left)) {}
    std::string MainText;
    PopupButtonParamPtr RightButtonParam;
    PopupButtonParamPtr LeftButtonParam;
};

class WarningPopupParam : public OutGamePopupParamBase {
  public:
    WarningPopupParam(std::string title, std::string description, PopupButtonParamPtr right = nullptr,
                      PopupButtonParamPtr left = nullptr)
        : TitleString(std::move(title)),
          DescriptionString(std::move(description)),
          RightButtonParam(std::move(right)),
          LeftButtonParam(std::move(left)) {}
    std::string TitleString;
    std::string DescriptionString;
    PopupButtonParamPtr RightButtonParam;
    PopupButtonParamPtr LeftButtonParam;
};

// The buttons of both: the close appended to each given record's action (the caller's record
// changes), then right and left set.
class ButtonRowPopupBase : public PopupControllerBase {
  public:
    engine::ObjectRef<PopupButtonGroup> buttonGroup;

  protected:
    void SetButtons(const PopupButtonParamPtr& right, const PopupButtonParamPtr& left);
};

class CheckPopup : public ButtonRowPopupBase {
  public:
    engine::ObjectRef<engine::Text> mainText;
    // The base setup always; the rest only for exactly a CheckPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};

class WarningPopup : public ButtonRowPopupBase {
  public:
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> descriptionText;
    // Nothing at all unless the record is exactly a WarningPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};
