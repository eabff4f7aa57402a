#pragma once
// The wood thunder rod (WoodThunderRod 80, EvolvedWoodThunderRod 81). A cycle waits until an attack
// is possible, reads the parameters and strikes SkillNum bolts RepeatTime apart, each at the
// nearest target once there is one, ForwardPositionOffset out of the owner's centre; CoolTime ends
// it. The evolved rod also places lightning balls: each cycle the ball row's SkillNum on walkable
// ground around the owner (none that cycle when too few places are free), RepeatTime apart, at most
// its versatile 0 alive (the oldest goes), then its CoolTime. Each ball fires the bolt row's
// SkillNum bolts at the nearest target within its reach, RepeatTime apart, then CoolTime, while it
// lives. The gods-rare buff, tested at each use, takes rows 3 to 5 instead of 0 to 2; either rarity
// buff gives the balls their sparks.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class EquipmentSkillEvolvedWoodThunderRodLightningBall;
class EquipmentSkillWoodThunderRod;

class PlayerSkillProcessWoodThunderRod final : public PlayerSkillProcessBase {
  public:
    // A ball's reach without a reach field of its bolt row.
    static constexpr float DefaultBallReach = 15.0f;

    struct ExtraParam {
        int maxLightningBallNum = 0;
    };
    struct LightningBallPositionParam {
        int requireNum = 0;
        engine::Vector3 rangeCenter;
        float rangeRadius = 0.0f;
        std::vector<engine::Vector3> originalFixedPositions;
        float unitRadius = 0.0f;
    };
    // Positions in the evolved row's sub-effects: the ball, its bolts and its sparks, and the same
    // under the gods-rare buff.
    enum class SubEffectIndex : int {
        LightningBall = 0,
        BallAttack = 1,
        BallSpark = 2,
        GodsRareLightningBall = 3,
        GodsRareBallAttack = 4,
        GodsRareBallSpark = 5,
    };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(
        const Skill::LevelParams& levelParams);  // The walkable ones, in order, of requireNum random points
                                                 // in the circle kept unitRadius apart
    // and off the fixed points, in place of what `points` held (a caller keeping its vectors draws
    // without allocating).
    static void GetRandomLightningBallPosition(const LightningBallPositionParam& data,
                                               std::vector<engine::Vector3>& points);
    // A ball's reach: its bolt row's versatile 0 when that row has two fields or more, else 15.
    static float BallReach(const Skill::LevelParams& ballAttackParams);

    bool IsEffectiveRarityBuff_LegendRare() const;
    bool IsEffectiveRarityBuff_GodsRare() const;
    const Skill::LevelParams* GetLightningBallLevelParams() const;
    const Skill::LevelParams* GetBallAttackLevelParams() const;
    const Skill::LevelParams* GetBallSparkLevelParams() const;
    // The nearest of the breakable objects, then the targetable enemies, within the radius of the
    // centre (the earlier on a tie); whether one was found.
    bool CalcTunderBallTargetPosition(engine::Vector3 centerPosition, float limitRadius,
                                      engine::Vector3& target) const;
    int LightningBallCount() const { return static_cast<int>(lifeQueue.size()); }
    AttackSkillObject* LightningBallAt(int index) const;

    EquipmentSkillWoodThunderRod* CreateThunderForPlayer(const Skill::LevelParams& param,
                                                         engine::Vector3 sourcePos,
                                                         engine::Vector3 targetPosition, float shotOffset);
    EquipmentSkillWoodThunderRod* CreateThunderForBall(
        const Skill::LevelParams& param, EquipmentSkillEvolvedWoodThunderRodLightningBall& parentBall,
        engine::Vector3 sourcePos, engine::Vector3 targetPosition, float shotOffset);

  protected:
    void Start() override;

  private:
    engine::Task<void> GeneraterThunderLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GeneraterLightningBallLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GeneraterLightningBallThunderAsync(
        engine::ObjectRef<EquipmentSkillEvolvedWoodThunderRodLightningBall> parentBall,
        engine::CancellationToken ballCancel, engine::CancellationToken processCancel);
    engine::Task<engine::Vector3> CalcTunderBallTargetPositionAsync(engine::Vector3 centerPosition,
                                                                    float limitRadius,
                                                                    engine::CancellationToken cancel);
    void PlaceLightningBall(const Skill::LevelParams& row, engine::Vector3 position, int maxNum);
    void RemoveLightningBall(const AttackSkillObject& ball);
    const Skill::LevelParams* Row(SubEffectIndex normal, SubEffectIndex godsRare) const;
    std::vector<engine::ObjectRef<AttackSkillObject>> lifeQueue;
    // The lists every search and draw reuses.
    mutable std::vector<engine::Vector3> targetCandidates_;
    LightningBallPositionParam ballPosition_;
    std::vector<engine::Vector3> ballCandidates_;
};
