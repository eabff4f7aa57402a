#pragma once
// The base of the pooled attack objects the tap-skill processes lend: a common attack object set
// up as a tap skill, with the row's fixed damage and the cast's server time stamp, from which it
// measures how late it starts on this device (0 on the caster's, the network delay on a peer's):
// its timed disappearance is shortened by that delay (at once when nothing is left). It disappears
// in the first late update after its player has left. Play (one fixed step after the set-up) turns
// it to the set-up angle. Main thread.
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class TapSkillAttackObject : public AttackSkillCommonBase {
  public:
    virtual void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                       float playerShieldDamageRate, int fixedDamageValue, float angle, bool canDestroyByWall,
                       bool useStayingHit, bool canSelfDestroy, int startTimeStamp, OnDamage onDamage,
                       OnDisappeared onDisappeared, bool canSelfDisappearByPlayerDie);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    // 60 Hz frames since the cast's time stamp; 0 with disableAutoStartTimeStampAdjust.
    float DelayedFrameByTimeStamp() const;
    // The room's server time stamp now (0 without the network manager).
    static int ServerTimeStamp();
    int StartTimeStamp() const { return startTimeStamp; }

    // Set by an object that has made up the delay elsewhere; false after every reset.
    bool disableAutoStartTimeStampAdjust = false;

  protected:
    void LateUpdate() override;

    int startTimeStamp = 0;
};
