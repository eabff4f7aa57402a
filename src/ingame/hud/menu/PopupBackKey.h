#pragma once
// The back key (Escape on the desktop) of the pause menu's popups: in a frame in which it goes
// down, a popup taps its close or cancel button as a finger would.
class KorvoButton;

namespace PopupBackKey {

// The back key went down this frame.
bool IsDown();
// A tap on the button (its sound and callback, unless the button is off); nothing without one.
void Tap(KorvoButton* button);

}  // namespace PopupBackKey
