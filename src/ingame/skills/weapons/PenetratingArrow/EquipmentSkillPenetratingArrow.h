#pragma once
// The penetrating arrow (ESPenetratingArrow, ESEPenetratingArrow, and the big one ESEPenetratingArrowBig
// set up with isBig): a straight flier through enemies with staying hits and the row's
// penetration, ending at a wall or after LifeTime frames, not with its owner's death. The big
// arrow starts ForwardPositionOffset further along its angle, slows to BigArrowHittingSpeed inside
// bosses and switches on the template's vacuum with VacuumForce and VacuumRadius; the others keep
// the vacuum off and never slow.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/skills/framework/AttackSkillStraightFlier.h"

class EquipmentSkillPenetratingArrowVacuum;

class EquipmentSkillPenetratingArrow final : public AttackSkillStraightFlier {
  public:
    // Positions in the arrow's versatile parameters.
    enum class VersatileIndex : int { BigArrowHittingSpeed = 0, VacuumForce = 1, VacuumRadius = 2 };
    struct ExtraParam {
        float BigArrowHittingSpeed = 0.0f;
        int VacuumForce = 0;
        float VacuumRadius = 0.0f;
    };
    static ExtraParam CreateExtraParam(const ::Skill::LevelParams& levelParams);

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool isBig);
    void Reset() override;
    void Play() override;

    bool IsBig() const { return isBig; }
    const ExtraParam& Extra() const { return extraParam; }

    // Template field: the vacuum child (absent on the small arrows' templates).
    engine::ObjectRef<EquipmentSkillPenetratingArrowVacuum> vacuum;

  private:
    ExtraParam extraParam;
    engine::Vector3 offsetPosition;
    bool isBig = false;
};
