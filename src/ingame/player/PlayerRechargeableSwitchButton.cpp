#include "ingame/player/PlayerRechargeableSwitchButton.h"

#include <utility>

#include "engine/ui/Image.h"
#include "ingame/player/Player.h"

void PlayerRechargeableSwitchButton::Progress(bool canUserControl, float, float dt, int stock, int maxStock) {
    FollowPlayer(canUserControl);
    // No switch is possible without the damage-ranking manager: dimmed, and no living character to
    // switch to keeps the gauge at 0.
    const bool canSwitchPlayer = false;
    const bool enabled = canSwitchPlayer && canUserControl;
    if (enabled != IsEnabledVisual()) SetEnabledVisual(enabled);
    ProgressVisual(0.0f, dt, stock, maxStock);
}

void PlayerRechargeableSwitchButton::SetCharacterSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* image = enabledImage.Get()) image->SetSprite(sprite);
    if (engine::Image* image = disabledImage.Get()) image->SetSprite(std::move(sprite));
}
