#pragma once
// The rock skill's process (Rock, EvolvedBigRock): each cycle raises SkillNum rocks, each on a
// target picked at random among the breakable objects and on-screen enemies within AttackRange of
// the owner; the rocks after the first are scattered up to ScatterRange around their target. A rock
// waits while there is no candidate; RepeatTime and CoolTime each pass at least one fixed step.
// Every wait stands still in the action pause.
// The appear sounds (331500, 331510) play as one-shots for this device's player only.
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/DamageDefs.h"

class MapObject;

class PlayerSkillProcessRock final : public PlayerSkillProcessBase {
  public:
    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        AttackRange = 0,
        ScatterRange = 1,
        Until2ndAttackStartDelay = 2,
        SecondAttackDamageRate = 3,
        LandedDamageRate = 4,
        SecondAttackDamageType = 5,
    };
    static constexpr int VersatileCount = 6;

    struct ExtraParam {
        float AttackRange = 0.0f;
        float ScatterRange = 0.0f;
        float Until2ndAttackStartDelayFrame = 0.0f;
        float SecondAttackDamageRate = 0.0f;
        float LandedDamageRate = 0.0f;
        DamageDefs::Enemy SecondAttackDamageType = DamageDefs::Enemy::None;
    };

    // The record of the parameters (rates / 10000, the delay in seconds x 60); a position missing
    // reads 0.
    static ExtraParam CreateExtraParam(const MasterDataParamReaders::ColonParamsParser* versatile);
    // The class's line of the skill-process table.
    static SkillProcessTable::Entry TableEntry();

    // A candidate picked with the engine's generator: the breakable objects within the radius of
    // the owner's centre, then the on-screen enemies of the map within it; (false, zero) without one.
    std::pair<bool, engine::Vector3> CalcSkillTargetPosition(const MapObject* currentMapObject,
                                                             float limitRadius) const;
    // The position moved by a distance in [0, scatterRange] along a whole-degree angle in [0, 359].
    static engine::Vector3 CalcScatterSpawnPosition(engine::Vector3 inputSpawnPosition, float scatterRange);
    // Lends the (big) rock at the position and sets it up; nothing when none is lent.
    void GenerateRock(engine::Vector3 spawnPosition, const Skill::LevelParams& attackParam,
                      const ExtraParam& extraParam);

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);
};
