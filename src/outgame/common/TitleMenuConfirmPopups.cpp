/*
 * Wires the decide buttons of the title menu's confirmations and of the cache notice. A
 * confirmation shares one result object between popup and button, so a tap only flips its flag;
 * the notice puts the return to the title into Close instead.
 */
#include "outgame/common/TitleMenuConfirmPopups.h"

#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "outgame/common/TitleReturn.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"

void DecideConfirmPopupBase::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    std::shared_ptr<DecideConfirmPopupResult> result = MakeResult();
    // Registered while IsSelectedDecide is still false, which is the answer of a close without a
    // tap on decide.
    SetPopupResult(result);
    if (KorvoButton* decide = decideButton.Get()) {
        decide->CustomOnClickCallBack = [this, result] {
            // Set before either close below, so that whoever waits for the close reads the final
            // answer.
            result->IsSelectedDecide = true;
            if (PopupManager* manager = PopupManager::Instance())
                manager->ForceClosePopup(PopupDefinition::PopupCategory::TitleMenuPopup);
            Close();
        };
    }
}

void ClearCachePopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* decide = decideButton.Get()) decide->CustomOnClickCallBack = [this] { Close(); };
}

void ClearCachePopup::Close() {
    // A repeated call once the close has begun must not request the title again.
    if (!IsClose()) {
        if (ITitleReturn* title = Installed<ITitleReturn>::Get()) {
            title->ForceGoToTitle(true);
        } else {
            engine::Debug::LogWarning("[ClearCachePopup] No scene loader to return to the title");
        }
    }
    PopupControllerBase::Close();
}
