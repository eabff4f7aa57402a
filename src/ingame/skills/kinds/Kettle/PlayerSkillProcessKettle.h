#pragma once
// The kettle's process (Kettle, EvolvedKettle). It keeps a row of SkillNum kettles behind the
// owner, made when the owner can first attack and again, for the missing ones only, when the
// skill's kind (evolved) or level changes; a buff's SkillNum adds or removes none. Every fixed
// step each kettle heads at the owner's move speed for the one before it (the first for the
// owner) while it is farther than its gap, and stands still within it; a normal kettle mirrors
// with the owner's facing. The attack loop draws one of three patterns by the weights of the
// pattern sub-effects (position 0) and runs it on every kettle at once, then waits the pattern's
// CoolTime, unless the first kettle found no target. The process's end sends the row back.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/task/WhenAll.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillKettle;

class PlayerSkillProcessKettle final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { BetweenDistance = 0, DelaySecond = 1, AttackRadius = 2 };
    struct ExtraParam {
        float BetweenDistance = 0.0f;
        float DelayFrame = 0.0f;
        float AttackRadius = 0.0f;
    };
    enum class SubEffectIndex : int { RapidFire = 0, Parabora = 1, Pond = 2, Injection = 3, Max = 4 };
    enum class EvolvedSubEffectIndex : int {
        Parabora = 0,
        Pond = 1,
        RapidFire = 2,
        Omnidirection = 3,
        Injection = 4,
        Max = 5
    };
    enum class SubVersatileIndex : int { RamdomWeight = 0 };
    static constexpr int MaxAttackPatternCount = 3;

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);

    // The row, first kettle first; kettles gone already read as none.
    const std::vector<engine::ObjectRef<AttackSkillKettle>>& GeneratedKettles() const {
        return generatedKettleList;
    }
    const std::vector<float>& AttackPatternWeights() const { return attackPatternWeight; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> GenerateKettleLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> SyncKettlePositionAsync(engine::CancellationToken cancel);
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    // One pattern's task on one kettle; a kettle gone meanwhile ends it.
    static engine::Task<void> KettleAttackAsync(engine::Task<void> attack);
    void GenerateAndAddKettle();
    AttackSkillKettle* GenerateKettleSingle(int kettleOrder, float betweenDistance);
    void UpdateKettlePosition();
    bool IsInitializedKettles() const;
    void DisappearGeneratedKettles();
    // The sub-effect carrying the pattern the lottery drew.
    int PatternSubEffectIndex(int lottery) const;

    std::vector<engine::ObjectRef<AttackSkillKettle>> generatedKettleList;
    std::vector<float> attackPatternWeight;
    engine::TaskList attacks;
    ExtraParam extraParam;
};
