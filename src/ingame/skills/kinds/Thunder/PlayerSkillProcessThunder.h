#pragma once
// The thunder skill's process (Thunder, ThunderStorm, AssistEvolvedThunder), on the device that
// runs its owner only (elsewhere the loop ends at once). Each cycle drops SkillNum strikes, each on
// a target picked at random in the box of half sizes xDistance, yDistance around the owner: a
// breakable object in the box when there is one, else an on-screen enemy's floor position; it waits
// without limit while the box holds none. The assist-evolved form drops the mega strike, then
// 0.25 s later each small strike of its sub-effect rows at its offset after its own delay.
// RepeatTime between strikes, CoolTime between cycles; every wait stands still in the action pause.
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class MapObject;

class PlayerSkillProcessThunder final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { xDistance = 0, yDistance = 1 };
    enum class AssistSkillEvolvedThunderVersatileIndex : int {
        xAxisOffset = 0,
        yAxisOffset = 1,
        AppearStartDelaySecond = 2,
    };
    struct AssistSkillEvolvedThunderExtraParam {
        float xAxisOffset = 0.0f;
        float yAxisOffset = 0.0f;
        float AppearStartDelaySecond = 0.0f;
    };
    static constexpr float MiniThunderStartDelaySecond = 0.25f;

    static AssistSkillEvolvedThunderExtraParam CreateAssistSkillEvolvedThunderExtraParam(
        const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();

    // A target in the box around the owner's centre, picked with the engine's generator among the
    // breakable objects in it, or without one among the on-screen enemies' floor positions in it;
    // (false, zero) without any.
    std::pair<bool, engine::Vector3> CalcSkillTargetPosition(const MapObject* currentMapObject,
                                                             float xDistance, float yDistance) const;
    bool IsLoopRunning() const { return isLoopRunning; }

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateThunderLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateAssistSkillMiniThunderAsync(float attarkStartDelaySecond,
                                                           engine::Vector3 megaThunderPosition,
                                                           engine::CancellationToken cancel);
    engine::Task<void> DelayGenerateAssistSkillMiniThunderAsync(
        float appearStartDelaySecond, engine::Vector3 centerPosition,
        const Skill::LevelParams* miniThunderLevelParams, engine::CancellationToken cancel);
    void GenerateGenerateAssistSkillMiniThunder(const Skill::LevelParams& miniThunderLevelParams,
                                                engine::Vector3 centerPosition);
    engine::Vector3 GenerateStrike(engine::Vector3 target);

    std::vector<const Skill::LevelParams*> assistSkillMiniThunderLevelParmsList;
    bool miniThunderRowsFilled = false;
    bool isLoopRunning = false;
};
