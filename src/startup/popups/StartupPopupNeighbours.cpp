#include "startup/popups/StartupPopupNeighbours.h"

#include "startup/popups/StartupPopupDialogs.h"

IStartupDialogs& StartupPopupNeighbours::Dialogs() {
    static StartupPopupDialogs popups;
    return dialogs_ ? *dialogs_ : popups;
}
