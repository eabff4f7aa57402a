/*
 * Both page buttons and Setup go through ShowContent, which shows one page, marks it in
 * hasSeenPage and then decides whether the popup may be closed. hasSeenPage runs parallel to
 * contents, so contents has to be filled before Setup and keep its size afterwards. Closing is
 * opened up from two sides: all pages seen in this opening, or the saved key already true.
 */
#include "outgame/ui/popups/PagingPopupBase.h"

#include <algorithm>

#include "core/save/LocalSaveManager.h"
#include "engine/object/GameObject.h"
#include "outgame/ui/buttons/KorvoButton.h"

void PagingPopupBase::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    // Must come before ShowContent, which writes into this list by index.
    hasSeenPage.assign(contents.size(), false);
    if (KorvoButton* next = nextButton.Get()) next->CustomOnClickCallBack = [this] { ShowNextPage(); };
    if (KorvoButton* prev = prevButton.Get()) prev->CustomOnClickCallBack = [this] { ShowPreviousPage(); };
    ShowContent(0);
    if (const auto* own = dynamic_cast<const PagingPopupBaseParam*>(param.get()))
        localSaveKey = own->LocalSaveKey;
    if (contents.size() > 1 && closeButton) {
        SetEnableAndroidBackKey(false);
        closeButton->gameObject()->SetActive(false);
    }
    // Has to follow the hiding above: a key saved earlier turns the close button and back key on
    // again.
    SetActiveCloseButtonByLocalSaveKey();
}

void PagingPopupBase::ShowContent(int index) {
    const int count = static_cast<int>(contents.size());
    // With three pages, 3 (next on the last page) and -1 (previous on the first) both return here
    // and the current page stays. Without pages, index 0 returns too.
    if (index < 0 || index >= count) return;
    currentIndex = index;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* page = contents[static_cast<std::size_t>(i)].Get())
            page->SetActive(i == index);
    if (KorvoButton* next = nextButton.Get()) next->gameObject()->SetActive(index < count - 1);
    if (KorvoButton* prev = prevButton.Get()) prev->gameObject()->SetActive(index > 0);
    hasSeenPage[static_cast<std::size_t>(index)] = true;
    // A single page was not hidden behind paging in Setup, so this step leaves its close button as
    // the base Setup left it.
    if (count > 1 && AllSeen() && closeButton) EnableClose();
    if (AllSeen() && localSaveKey) {
        LocalSaveManager* save = LocalSaveManager::Instance();
        // Read first, so paging back and forth after the last page does not write the key again.
        if (save && !save->GetBool(*localSaveKey, false)) save->SetBool(*localSaveKey, true, true);
    }
    SetActiveCloseButtonByLocalSaveKey();
}

void PagingPopupBase::SetActiveCloseButtonByLocalSaveKey() {
    if (!closeButton || !localSaveKey) return;
    const LocalSaveManager* save = LocalSaveManager::Instance();
    if (save && save->GetBool(*localSaveKey, false)) EnableClose();
}

bool PagingPopupBase::AllSeen() const {
    return std::all_of(hasSeenPage.begin(), hasSeenPage.end(), [](bool seen) { return seen; });
}

// Uses closeButton unchecked; both callers test it first.
void PagingPopupBase::EnableClose() {
    SetEnableAndroidBackKey(true);
    closeButton->gameObject()->SetActive(true);
}
