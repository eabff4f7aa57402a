#pragma once
// The regenerate rain tap skill (126): a rain on the point the sign aimed at (without a sign: on
// the caster's centre when the process starts), then the process ends at once. The rain gives the
// players in it its row's in-game buff; it never touches enemies.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillRegenerateRainProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int { LimitDistance = 0 };
    struct ExtraParam {
        // The sign's reach at a full slide (world units).
        float LimitDistance = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;

  private:
    void GenerateRegenerateRain(engine::Vector3 centerPosition);
};
