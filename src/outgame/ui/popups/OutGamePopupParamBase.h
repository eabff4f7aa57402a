#pragma once
// The parameter record every popup is opened with (one subclass per popup), the optional
// do-not-show key of a record, and the base of every popup's result record.
#include <optional>

#include "core/save/KorvoLocalSaveKey.h"

class OutGamePopupParamBase {
  public:
    virtual ~OutGamePopupParamBase() = default;

    // A front popup stacks above every ordinary popup.
    bool IsFrontPopup = false;
    // When set, the close button is shown or hidden accordingly at Setup.
    std::optional<bool> OverrideCloseButtonActiveState;
};

// A record whose popup is not opened at all while a value is stored under the key.
class IHiddenPopupParam {
  public:
    virtual ~IHiddenPopupParam() = default;
    virtual KorvoLocalSaveKey IsHiddenPopupKey() const = 0;
};

// Callers cast the result they receive to the popup's own result type.
class IResultPopup {
  public:
    virtual ~IResultPopup() = default;
};
