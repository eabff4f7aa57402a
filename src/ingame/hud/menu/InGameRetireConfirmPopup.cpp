/*
 * Binds each button to its result in Start, and turns the back key into a tap on the cancel
 * button, so both ways of cancelling share one callback.
 */
#include "ingame/hud/menu/InGameRetireConfirmPopup.h"

#include "ingame/hud/menu/PopupBackKey.h"
#include "outgame/ui/buttons/KorvoButton.h"

void InGameRetireConfirmPopup::Start() {
    if (KorvoButton* retire = retireButton.Get())
        retire->CustomOnClickCallBack = [this] { OnClickRetireButton(); };
    if (KorvoButton* cansel = canselButton.Get())
        cansel->CustomOnClickCallBack = [this] { OnClickNoButton(); };
}

void InGameRetireConfirmPopup::Update() {
    if (PopupBackKey::IsDown()) PopupBackKey::Tap(canselButton.Get());
}
