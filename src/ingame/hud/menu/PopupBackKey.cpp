/*
 * Reads the Escape key and passes a default-constructed pointer event to the button's normal click
 * handler, so key and finger share one path.
 */
#include "ingame/hud/menu/PopupBackKey.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Input.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace PopupBackKey {

bool IsDown() {
    return engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

void Tap(KorvoButton* button) {
    if (!button) return;
    engine::PointerEventData tap;
    button->OnPointerClick(tap);
}

}  // namespace PopupBackKey
