/*
 * Shows a stamp model's sprite and passes button clicks to its onTapped list; a click before Setup
 * finds no model and does nothing.
 */
#include "ingame/hud/stamp/InGameStampIconFrame.h"

#include "engine/ui/Image.h"
#include "outgame/ui/buttons/KorvoButton.h"

void InGameStampIconFrame::Setup(InGameStampWindow::StampModel& shown) {
    model = &shown;
    if (engine::Image* image = icon.Get()) image->SetSprite(shown.sprite);
    if (KorvoButton* tap = button.Get()) tap->CustomOnClickCallBack = [this] { OnClick(); };
}

void InGameStampIconFrame::OnClick() {
    if (model) model->onTapped.Invoke(model->id);
}
