/*
 * Connects a button on the same object to the legal popup; without such a button nothing is bound.
 */
#include "outgame/common/PaymentLawButton.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "outgame/common/LegalInfoPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"

void PaymentLawButton::Awake() {
    KorvoButton* button = gameObject()->GetComponent<KorvoButton>();
    if (!button) return;
    button->CustomOnClickCallBack = [] {
        // Looked up at the tap, so the manager need not exist when Awake runs.
        if (PopupManager* manager = PopupManager::Instance())
            manager->OpenPopup(PopupDefinition::PopupCategory::LegalInfoPopup,
                               std::make_shared<LegalInfoPopupParam>());
    };
}
