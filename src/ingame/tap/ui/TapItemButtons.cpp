/*
 * Numbers a row of buttons once at start, then feeds each one its slot of the current player's
 * items every frame, passing over references that resolve to no button.
 */
#include "ingame/tap/ui/TapItemButtons.h"

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/tap/ui/TapItemButton.h"

engine::GameObject* TapItemButtons::GetButtonObject(int slotIndex) const {
    // An index outside the vector, or a reference with no button behind it, gives null, so callers
    // must check the result.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(buttons.size())) return nullptr;
    const TapItemButton* button = buttons[static_cast<std::size_t>(slotIndex)].Get();
    return button ? button->gameObject() : nullptr;
}

void TapItemButtons::CloseTapItemPopUpHelp() {
    for (const engine::ObjectRef<TapItemButton>& button : buttons)
        if (TapItemButton* live = button.Get()) live->ClosePopUpHelp();
}

void TapItemButtons::Start() {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (TapItemButton* button = buttons[i].Get()) button->SetSlotNumber(static_cast<int>(i) + 1);
}

void TapItemButtons::Update() {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->CurrentPlayer() : nullptr;
    if (!player) return;
    // Array index 0 is slot 1, the same numbering Start gave the buttons.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (TapItemButton* button = buttons[i].Get())
            button->SetStatus(player->playerTapItems.GetSlot(static_cast<int>(i) + 1));
}
