#pragma once
// The base of the pooled attack objects the tap-skill processes lend: a common attack object set
// up as a tap skill, with the row's fixed damage and the cast's server time stamp, from which it
// measures how late it starts on this device (0 on the caster's, the network delay on a peer's):
// its timed disappearance is shortened by that delay (at once when nothing is left). It disappears
// in the first late update after its player has left. Play (one fixed step after the set-up) turns
// it to the set-up angle. Main thread.
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "masterdata/definitions/IngameManagerDefs.h"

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
    // 60 Hz frames from the time stamp to ServerTimeStamp(); a stamp ahead of this device's clock
    // (a skewed peer) counts as 0, so nothing replayed outlives what it copies.
    static float LatenessFrames(int timestamp);
    // The quest flow stands in its gaming state (false without the game manager).
    static bool IsGaming();

    // A taunt's frames and the time stamp all its hits carry.
    struct ForceHate {
        float frames = 0.0f;
        int timestamp = 0;
    };
    // Lends the common stationary object of the kind at the position and sets it up from the row
    // as a tap skill with this object's attack values and fixed damage; each of its hits on a
    // living enemy taunts that enemy toward the caster (on the caster's device only) for the
    // caster's buff seconds plus the row's versatile 0 seconds. The taunt's values, lent or not.
    ForceHate LendTauntingBlast(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                                const ::Skill::LevelParams& row);
    int StartTimeStamp() const { return startTimeStamp; }

    // Set by an object that has made up the delay elsewhere; false after every reset.
    bool disableAutoStartTimeStampAdjust = false;

  protected:
    void LateUpdate() override;

    int startTimeStamp = 0;
};
