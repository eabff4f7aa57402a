#pragma once
// The poison bog bullet's sign: a rectangle from ShotOffset ahead of the point where the long push
// began (it does not follow the caster) along the current aim, as long as the bullet flies or to
// the first wall, ScaleRate wide.
#include "ingame/tap/framework/TapSkillSignObject.h"

class TapSkillPoisonBogBulletSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    void PlaceRect(float angle);

    float shotOffset = 0.0f;
    AttackingSignRect* signRect = nullptr;
    float totalMoveDistance = 0.0f;
};
