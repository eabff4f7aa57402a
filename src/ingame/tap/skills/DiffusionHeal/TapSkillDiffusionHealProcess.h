#pragma once
// The diffusion heal tap skill (87): the caster heals HealRate of its maximum HP at once, then a
// fan of SkillNum heal bullets spreads ShotRange degrees around the cast angle from ShotOffset
// ahead of the caster; the process ends in the frame it starts.
#include <vector>

#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillDiffusionHealProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int { HealRate = 0, ShotOffset = 1, ShotRange = 2 };
    struct ExtraParam {
        // Of the caster's maximum HP.
        float HealRate = 0.0f;
        // World units from the caster's centre.
        float ShotOffset = 0.0f;
        // Whole degrees of the fan.
        int ShotRange = 0;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The angles of n bullets around the aim: aim - range / 2, then + range / (n - 1) each.
    static std::vector<float> FanAngles(float aim, int n, int range);
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;

  private:
    // One heal bullet from the start along the angle; false when none was lent.
    bool LaunchHealBullet(engine::Vector3 startPosition, float bulletAngle);
};
