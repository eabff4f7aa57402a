/*
 * Hands out one StartupPopupDialogs, built on the first call, as the default dialogs.
 */
#include "startup/popups/StartupPopupNeighbours.h"

#include "startup/popups/StartupPopupDialogs.h"

IStartupDialogs* engine::InstalledDefault<IStartupDialogs>::Get() {
    static StartupPopupDialogs popups;
    return &popups;
}
