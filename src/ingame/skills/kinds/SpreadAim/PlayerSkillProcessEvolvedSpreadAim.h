#pragma once
// The evolved spread aim's process (EvolvedSpreadAim): each cycle fires SkillNum volleys (read again
// before each) RepeatTime apart, then waits CoolTime. A volley, skipped while no attack is
// possible, plays its sound once (for this device's player only) and fixes the owner's centre P,
// last move angle B and the focus F, RangeRate ahead along B; bullet i of ShotNum starts at
// ShotSpawnerDistance x ScaleRate from P at B + SideAngle(i) (the spread aim's fan), aimed at F, and
// the next follows ShotIntervalSecInWind seconds later (at once for 0).
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessEvolvedSpreadAim final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int {
        ShotNum = 0,
        ShotSpawnerWideDegree = 1,
        ShotSpawnerDistance = 2,
        ShotIntervalSecInWind = 3,
        FocuseSec = 4,
        AfterFocuseSpeed = 5,
    };
    struct ExtraParam {
        int ShotNum = 0;
        int ShotSpawnerWideDegree = 0;
        float ShotSpawnerDistance = 0.0f;
        float ShotIntervalSecInWind = 0.0f;
        float FocuseSec = 0.0f;
        float AfterFocuseSpeed = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();

    // Lends one bullet at the position and sets it up; its object, or null.
    engine::GameObject* ShotSingle(engine::Vector3 position, float angle, float focusedDistance,
                                   float wideDegree);

  protected:
    void Start() override;

  private:
    engine::Task<void> ShotLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> ShotMultiAsync(ExtraParam extraParam, engine::CancellationToken cancel);
};
