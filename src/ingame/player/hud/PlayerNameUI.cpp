/*
 * Fills a player's name labels and picks which of them is active, with Setup choosing the mode
 * from the quest type and from whether the player is the current one.
 */
#include "ingame/player/hud/PlayerNameUI.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace {

void ShowLabel(const engine::ObjectRef<engine::Text>& label, bool shown) {
    if (engine::Text* text = label.Get()) text->gameObject()->SetActive(shown);
}

}  // namespace

void PlayerNameUI::Setup(const Player& player) {
    // Without a manager the quest counts as solo, so a player other than the current one gets mode
    // None and its label text is left untouched.
    const PlayerManager* manager = PlayerManager::Instance();
    const bool current = player.IsCurrentPlayer();
    if (manager && manager->IsMultiQuest()) {
        SetPlayerName(player.PlayerName);
        SwitchPlayerNameMode(current ? PlayerNameMode::Focused : PlayerNameMode::Normal);
        return;
    }
    if (current) {
        SetPlayerName(player.PlayerName);
        SwitchPlayerNameMode(PlayerNameMode::Focused);
    } else {
        SwitchPlayerNameMode(PlayerNameMode::None);
    }
}

void PlayerNameUI::SetPlayerName(const std::string& text) {
    if (engine::Text* label = playerName.Get()) label->SetText(text);
    if (engine::Text* label = focusedPlayerName.Get()) label->SetText(text);
}

void PlayerNameUI::SwitchPlayerNameMode(PlayerNameMode mode) {
    nameMode = mode;
    // Each label is compared with its own mode, so None matches neither and hides both.
    ShowLabel(playerName, mode == PlayerNameMode::Normal);
    ShowLabel(focusedPlayerName, mode == PlayerNameMode::Focused);
}
