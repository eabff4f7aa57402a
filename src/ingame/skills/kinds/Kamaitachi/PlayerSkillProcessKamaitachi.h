#pragma once
// The kamaitachi's process (Kamaitachi, EvolvedKamaitachi, AssistEvolvedKamaitachi); the loop is
// picked once, at the start.
// - The whirlwinds (normal and evolved): a cycle waits until an attack is possible, reads SkillNum
//   and Distance once and drops SkillNum whirlwinds RepeatTime apart on the target of the moment
//   (the nearer of the nearest enemy and the nearest breakable) when its squared distance from the
//   owner's centre is at most Distance; a farther one is dropped at once, with no wait. CoolTime
//   ends the cycle. The whirlwinds play their own sounds.
// - The rush (assist-evolved): a cycle waits until an attack is possible and a target stands
//   within AttackRadius of the owner's centre (tested each fixed step), lends the rush there with
//   five rush sounds 0.5 s apart and, 2.5 s later, the explosion (sub-effect 0) on the same point
//   with its sound; then it waits the explosion's LifeTime and CoolTime.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillCommonStational;

class PlayerSkillProcessKamaitachi final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { ParticleIndex = 0, AttackNum = 1, Interval = 2, Distance = 3 };
    enum class SubEffectIndex : int { Finish = 0 };
    enum class FinishAttackVersatile : int { Timer = 0 };
    enum class AssistSkillVersatileIndex : int { AttackRadius = 0 };
    static constexpr float RushToExplosionSec = 2.5f;
    static constexpr int RushSoundCount = 5;
    static constexpr float RushSoundIntervalSec = 0.5f;

    static SkillProcessTable::Entry TableEntry();

    // The set-up of the rush and the explosion: staying hits, ending after their LifeTime.
    static void SetupRagingDemonObject(AttackSkillCommonStational& object, int playerId,
                                       const Skill::LevelParams& params, float attackPower,
                                       float shieldDamageRate);
    void GenerateRagingDemonRushAttack(engine::Vector3 centerPosition);
    void GenerateRagingDemonFinishAttack(const Skill::LevelParams& finishAttackLevelParams,
                                         engine::Vector3 centerPosition);

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateKamaitachiLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateRagingDemonLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> PlaySmallExplosionSoundAsync(engine::CancellationToken cancel);
    void LendStational(IngameManagerDefs::LoadedObjects kind, const Skill::LevelParams& params,
                       engine::Vector3 centerPosition);
};
