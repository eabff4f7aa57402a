/*
 * Checks popup names against the popup table and opens the named popups in order, awaiting each
 * one before the next.
 */
#include "devtools/DevPopupOpener.h"

#include "engine/log/Debug.h"
#include "engine/text/Utf8.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"

// Stops at the first unknown name and lists the known categories, joined as "A, B". Names compare
// through the same Find() that OpenAll() uses.
std::string DevPopupOpener::CheckNames(const PopupTable& popups, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (popups.Find(name)) continue;
        std::string known;
        for (const PopupTableEntry& entry : popups.Entries())
            known += (known.empty() ? "" : ", ") + std::string(EnumExtensions::GetName(entry.category));
        return "korvo: unknown popup '" + engine::text::Printable(name) + "' (known: " + known + ")";
    }
    return {};
}

engine::Task<void> DevPopupOpener::OpenAll() {
    PopupManager* manager = PopupManager::Instance();
    if (!manager) {
        engine::Debug::LogError("[App] No popup manager in the root scene: the popups are not opened");
        co_return;
    }
    for (const std::string& name : names_) {
        // The entry is used without a null test, so the names must have passed CheckNames() on
        // this same table.
        const PopupTableEntry* entry = popups_.Find(name);
        PopupControllerBase* popup = co_await manager->OpenPopupAsync(entry->category, entry->sampleParam(),
                                                                      GetCancellationTokenOnDestroy());
        // A popup that did not open is logged, and the loop goes on with the next name.
        engine::Debug::Log("[App] Developer popup " + name + (popup ? " opened" : " not opened"));
    }
}
