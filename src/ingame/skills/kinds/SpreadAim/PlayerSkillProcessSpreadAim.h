#pragma once
// The spread aim's process (SpreadAim): each cycle fires SkillNum fans (read again before each)
// RepeatTime apart, then waits CoolTime. A fan, skipped while no attack is possible, plays its
// sound (for this device's player only) and lends ShotNum plain shots at once along the owner's last
// move angle a: shot i at a + SideAngle(i), from ShotOffset x ScaleRate out of the owner's centre.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class PlayerSkillProcessSpreadAim final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { ShotNum = 0, ShotDegree = 1, ShotOffset = 2 };
    struct ExtraParam {
        int ShotNum = 0;
        int ShotDegree = 0;
        float ShotOffset = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();
    // The side angle of shot `index` of a fan of shotNum over wideDegree (also the evolved form's):
    // index x the whole-degree step wideDegree / (shotNum - 1), less half the fan; 0 for one shot.
    static float SideAngle(int index, int shotNum, int wideDegree);

    void ShotMulti(const ExtraParam& extraParam);
    void ShotSingle(engine::Vector3 position, float angle);

  protected:
    void Start() override;

  private:
    engine::Task<void> ShotLoopAsync(engine::CancellationToken cancel);
};
