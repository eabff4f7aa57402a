/*
 * Keeps one tab of the bar selected and passes taps on. Taps arrive from a tab through
 * OnClickCallBack, code selections through ChangeCurrentToggle. Tabs are matched by their
 * TabIndex, which need not equal their place in korvoTabs.
 */
#include "outgame/ui/tabs/KorvoTabGroupController.h"

#include <string>

#include "engine/log/Debug.h"
#include "outgame/ui/tabs/KorvoTab.h"

void KorvoTabGroupController::Initialize() {
    currentTabIndex = defaultSelectIndex;
    engine::ObjectRef<KorvoTabGroupController> self(this);
    for (const auto& ref : korvoTabs) {
        KorvoTab* tab = ref.Get();
        if (!tab) continue;
        tab->OnClickCallBack = [self](int index) {
            if (KorvoTabGroupController* group = self.Get()) group->ToggleClickAction(index);
        };
        // With tab indices 0, 1, 2 and a default of 1, the second tab is selected and the others
        // are cleared.
        tab->SetSelected(tab->TabIndex() == defaultSelectIndex);
    }
}

void KorvoTabGroupController::ToggleClickAction(int index) {
    KorvoTab* tapped = nullptr;
    for (const auto& ref : korvoTabs) {
        KorvoTab* tab = ref.Get();
        if (!tab) continue;
        if (tab->TabIndex() != index) {
            tab->SetSelected(false);
        } else if (!tapped) {
            // If tabs share an index, the first in bar order is the one reported.
            tapped = tab;
        }
    }
    if (onClickToggleNotify && tapped) onClickToggleNotify(tapped);
    // Updated after the notification, so a listener that reads CurrentTabIndex during the call
    // still gets the previous tab.
    currentTabIndex = index;
}

// Does not call onClickToggleNotify, so the panels are not switched by this.
void KorvoTabGroupController::ChangeCurrentToggle(int index) {
    for (const auto& ref : korvoTabs)
        if (KorvoTab* tab = ref.Get()) tab->SetSelected(tab->TabIndex() == index);
    currentTabIndex = index;
}

void KorvoTabGroupController::SetLock(int position, bool isLocked) {
    if (position < 0 || position >= static_cast<int>(korvoTabs.size())) return;
    if (KorvoTab* tab = korvoTabs[static_cast<std::size_t>(position)].Get()) tab->SetLock(isLocked);
}

// The result can also be nullptr without an error, when the position is valid but its tab no
// longer exists.
KorvoTab* KorvoTabGroupController::GetKorvoTab(int position) const {
    if (position < 0 || position >= static_cast<int>(korvoTabs.size())) {
        engine::Debug::LogError("[Tabs] GetKorvoTab(" + std::to_string(position) + ") on '" + name() +
                                "': the bar has " + std::to_string(korvoTabs.size()) + " tabs.");
        return nullptr;
    }
    return korvoTabs[static_cast<std::size_t>(position)].Get();
}
