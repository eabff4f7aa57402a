#pragma once
// The bomb's explosion: a pooled attack object set up from the bomb row's sub-effect 0, with the
// bomb's fixed damage. As it plays it shakes the camera a little and marks the enemies it blows up
// with its LandedDamageRate (versatile rate 0); it goes back to its pool after its row's life.

#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class TapItemBombExplosion final : public AttackSkillCommonBase {
  public:
    enum class VersatileIndex : int { LandedDamageRate = 0 };
    static constexpr SkillProcessTable::VersatilePosition kVersatile[] = {
        {0, "LandedDamageRate", SkillProcessTable::Reader::Rate}};
    struct ExtraParam {
        float LandedDamageRate = 0.0f;
    };

    static ExtraParam CreateExtraParam(const ::Skill::LevelParams& levelParams);

    // param: a row the skill manager keeps (the bomb row's sub-effect 0).
    void Setup(int ownerPlayerId, const ::Skill::LevelParams& param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue);
    void Reset() override;
    void Play() override;

    const ExtraParam& GetExtraParam() const { return extraParam; }

  private:
    ExtraParam extraParam;
};
