#pragma once
// Which popup a critical exception opens: the maintenance popup with its notice, or the
// critical-error popup of a type chosen by the exception's class. Classes are tested in the
// table's order; a class outside it opens nothing.
#include <optional>
#include <span>
#include <string>

#include "core/errors/KorvoCriticalException.h"
#include "outgame/common/CriticalErrorPopup.h"

struct CriticalErrorPopupRoute {
    // Tells whether the exception is of the row's class.
    bool (*matches)(const KorvoCriticalException& exception);
    CriticalErrorPopup::PopupType popupType;
    const char* className;
};

class CriticalExceptionPopupTable {
  public:
    // The type InvalidVersionFormatException shows; the popup names no member for it.
    static constexpr CriticalErrorPopup::PopupType kInvalidVersionFormatType =
        CriticalErrorPopup::PopupType{6};

    static std::span<const CriticalErrorPopupRoute> Routes();
    // The critical-error popup type of the exception; none for a maintenance exception, a class
    // outside the table or no exception.
    static std::optional<CriticalErrorPopup::PopupType> PopupTypeOf(const KorvoCriticalException* exception);
    // The maintenance notice when it is a maintenance exception.
    static std::optional<std::string> MaintenanceTextOf(const KorvoCriticalException* exception);
};
