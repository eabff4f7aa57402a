#pragma once
// The player's aim arrow: its first child, shown only while the player of playerId exists, is
// driven by its user and is alive; while shown, the guide turns to the aim angle (about z: -angle
// facing right, angle + 180 facing left). The player sets it up and aims through SetAngle.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/IInGamePlayer.h"
#include "ingame/core/ManagerHolder.h"

class AimGuide : public engine::Behaviour {
  public:
    float angle = 0.0f;
    IInGamePlayer::HorizontalDirection horizontalDir = IInGamePlayer::HorizontalDirection::Left;
    int playerId = 0;
    engine::ObjectRef<engine::GameObject> arrow;
    bool currentSetActive = false;

    void SetAngle(int player, float aimAngle, IInGamePlayer::HorizontalDirection direction) {
        playerId = player;
        angle = aimAngle;
        horizontalDir = direction;
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    ManagerHolder managerHolder_;
};
