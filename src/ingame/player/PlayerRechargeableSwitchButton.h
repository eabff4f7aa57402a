#pragma once
// Partial: the character-switch button of damage-ranking quests. Its enabled look follows whether
// a switch is possible and the player can be user-controlled; until the damage-ranking manager
// arrives no switch is possible, so it stays dimmed with an empty gauge. The face of the next
// character goes on both its images.
#include <memory>

#include "ingame/player/PlayerRechargeableButton.h"

namespace engine {
struct Sprite;
}

class PlayerRechargeableSwitchButton : public PlayerRechargeableButton {
  public:
    void Progress(bool canUserControl, float rate, float dt, int stock, int maxStock) override;
    // The sprite on both the enabled and the disabled image.
    void SetCharacterSprite(std::shared_ptr<const engine::Sprite> sprite);
};
