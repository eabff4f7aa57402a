#pragma once
// The laser tap skill (91): one beam, ForwardPositionOffset ahead of the caster's centre at the
// cast angle, that follows the caster for its life, hits the enemies staying in it and stops at
// the first wall (MaxBeamLength at most). The process ends when the beam disappears.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class AttackSkillObject;

class TapSkillLaserProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int { MaxBeamLength = 0 };
    struct ExtraParam {
        // World units.
        float MaxBeamLength = 0.0f;
    };
    // The caster's centre + direction(attackAngle) x shotOffset.
    class PlayerPositionTrackable_Laser final : public PlayerPositionTrackable {
      public:
        PlayerPositionTrackable_Laser() = default;
        PlayerPositionTrackable_Laser(float attackAngle, float shotOffset)
            : attackAngle(attackAngle), shotOffset(shotOffset) {}
        engine::Vector3 GetAttackPosition(const Player& player) override;

      private:
        float attackAngle = 0.0f;
        float shotOffset = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static TapSkillTable::Entry TableEntry();

    // Lends and sets up the beam ahead of basePosition; false when none was lent.
    bool GenerateLaser(engine::Vector3 basePosition, const ExtraParam& extraParam);
    void OnDestroyCallback(AttackSkillObject& attackSkillObject);

  protected:
    void StartProcess() override;
};
