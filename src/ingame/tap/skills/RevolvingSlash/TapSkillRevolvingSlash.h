#pragma once
// The revolving slash: spins on its owner (the process gives it the owner's centre to follow) for
// its row's LifeTime, less the cast's lateness, or until the owner dies; its staying hits damage
// the enemies and break the objects it touches, each hit with its sound. From its play to its
// release the owner has the row's player buff and its contact damage is held back (one request,
// given back at the release while the owner exists).
#include "ingame/tap/framework/TapSkillAttackObject.h"

class TapSkillRevolvingSlash final : public TapSkillAttackObject {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    void Release() override;

    void PlayRevolvingSlashHitSound();

  private:
    // The owner's contact damage is held back by this slash.
    bool holdsContactDamage_ = false;
};
