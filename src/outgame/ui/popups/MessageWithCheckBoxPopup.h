#pragma once
// The message box with a do-not-show-again check box: the right button decides (storing the
// key when the box is ticked), the left one closes. Once the key is stored the popup does not
// open at all.
#include <string>

#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupButtonGroup.h"

class KorvoToggleButton;

class MessageWithCheckBoxPopupParam : public OutGamePopupParamBase, public IHiddenPopupParam {
  public:
    using ButtonParam = PopupButtonGroup::PopupButtonGroupParam;
    MessageWithCheckBoxPopupParam(std::shared_ptr<MessagePopupParam> baseParam, KorvoLocalSaveKey saveKey,
                                  std::shared_ptr<ButtonParam> rightButtonParam,
                                  std::shared_ptr<ButtonParam> leftButtonParam = nullptr)
        : BaseParam(std::move(baseParam)),
          SaveKey(saveKey),
          RightButtonParam(std::move(rightButtonParam)),
          LeftButtonParam(std::move(leftButtonParam)) {}

    KorvoLocalSaveKey IsHiddenPopupKey() const override { return SaveKey; }

    std::shared_ptr<MessagePopupParam> BaseParam;
    KorvoLocalSaveKey SaveKey;
    std::shared_ptr<ButtonParam> RightButtonParam;
    std::shared_ptr<ButtonParam> LeftButtonParam;
};

class MessageWithCheckBoxPopupResult : public IResultPopup {
  public:
    bool IsDecide = false;
};

class MessageWithCheckBoxPopup : public MessagePopup {
  public:
    engine::ObjectRef<KorvoToggleButton> radioButton;
    // Key of the out-game string table: the check box's caption.
    std::string radioButtonLocalizeString;
    engine::ObjectRef<PopupButtonGroup> buttonGroup;

    // Nothing at all unless the record is a MessageWithCheckBoxPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

  private:
    bool isCheckRadioButton = false;
};
