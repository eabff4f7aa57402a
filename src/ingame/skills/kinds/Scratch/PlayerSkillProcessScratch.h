#pragma once
// The scratch's process (Scratch, EvolvedScratch). Each cycle waits until an attack is possible,
// then SkillNum times waits for the nearest target (enemy or breakable object, no distance limit)
// and sends at it, ForwardPositionOffset out of the owner's centre, a scratch (normal) or a boss
// cat (evolved; the first of a cycle also starts 2 s of clawing sounds), RepeatTime after each;
// CoolTime ends the cycle. The boss cat lends its small cats through GenerateCountlessCatsSingle.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillEvolvedScratchCountlessCats;
class EnemyObject;
class IBreakableObject;

class PlayerSkillProcessScratch final : public PlayerSkillProcessBase {
  public:
    static constexpr float ScratchSoundRepeatDuration = 2.0f;
    static constexpr float ScratchSoundInterval = 0.3f;

    enum class VersatileIndex : int { SlowDownSpeedRate = 0 };
    enum class BossCatVersatileIndex : int { SlowDownSpeedRate = 0, BossCatOffset = 1 };
    enum class CountlessCatsVersatileIndex : int { ShotCount = 0, SpreadAngle = 1, ShotIntarvalSecond = 2 };
    enum class EvolvedSubEffectIndex : int { CountlessCats = 0 };
    struct ExtraParam {
        // Units a second while touching a boss or an elite.
        float SlowDownSpeedRate = 0.0f;
    };
    struct BossCatExtraParam {
        float SlowDownSpeedRate = 0.0f;
        // The picture stands this far behind the object's point.
        float BossCatOffset = 0.0f;
    };
    struct CountlessCatsExtraParam {
        int ShotCount = 0;
        // Degrees over which a volley's start points spread.
        int SpreadAngle = 0;
        float ShotIntarvalSecond = 0.0f;
    };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static BossCatExtraParam CreateBossCatExtraParam(const Skill::LevelParams& levelParams);
    static CountlessCatsExtraParam CreateCountlessCatsExtraParam(const Skill::LevelParams& levelParams);

    // A small cat at the position with the player's attack power and shield-damage rate of now;
    // null when none was lent.
    static AttackSkillEvolvedScratchCountlessCats* GenerateCountlessCatsSingle(
        const Player& player, const Skill::LevelParams& attackParam, engine::Vector3 startPosition,
        float shotAngle, int catOrder, bool isLeft);

    void GenrateNormalScratchAttackObject(engine::Vector3 targetPosition, float slowDownSpeedRate);
    void GenerateEvolvedBossCat(EnemyObject* enemyObject, IBreakableObject* breakableObject);

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
    engine::Task<void> PlayEvolvedScratchSoundRepeatAsync(float repeatDuration,
                                                          engine::CancellationToken cancel);
    // The owner's centre plus ForwardPositionOffset toward the target, and the angle to it.
    std::pair<engine::Vector3, float> StartToward(engine::Vector3 targetPosition) const;
};
