#pragma once
// The wood battle axe (WoodBattleAxe 78, EvolvedWoodBattleAxe 79). A cycle waits until an attack
// is possible, reads the parameters and swings SkillNum axes RepeatTime apart, each
// SlashEffectStartDelay frames after the owner's attack motion, ForwardPositionOffset ahead along
// the last move angle; CoolTime ends it. Sub-effect 0 goes to every swing (the normal axe's
// shockwaves). The evolved axe also keeps a stock of leaves: each RepeatTime of the leaf row it
// adds up to LeafStackNum of them (different-colour ones under the rarity buffs) until the row's
// SkillNum are in stock, they circle the owner RangeRate out, turning with the owner's facing, and
// the oldest is shot at the nearest enemy once one is within the leaf row's attack range; a wind
// effect rides on the owner meanwhile.
#include <deque>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillCommonEffect;
class EquipmentSkillWoodBattleAxeStockLeaf;

class PlayerSkillProcessWoodBattleAxe final : public PlayerSkillProcessBase {
  public:
    struct ExtraParam {
        float SlashEffectStartDelay = 0.0f;
        int LeafStackNum = 0;
        float DifferentColorLeafProbability = 0.0f;
        float WindScale = 0.0f;
        float StackLeafScale = 0.0f;
    };
    // Positions in the level rows' versatile parameters: 0 on the main rows, 1 to 5 on the leaf
    // row, 6 and 7 on each leaf's shot row.
    enum class VersatileIndex : int {
        SlashEffectStartDelay = 0,
        LeafStackNum = 1,
        DifferentColorLeafProbability = 2,
        WindScale = 3,
        StackLeafScale = 4,
        LeafRollingSpeed = 5,
        LeafAttackRange = 6,
        LeafAttackDelaySec = 7,
    };
    // Positions in the main row's sub-effects: the normal axe's shockwaves, the evolved axe's leaf
    // row (also a normal leaf's shot) and the different-colour leaf's shots.
    enum class SubEffectIndex : int { Leaf = 0, DifferentColorLeaf = 1, GodsRareDifferentColorLeaf = 2 };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);

    bool IsEffectiveRarityBuff_LegendRare() const;
    bool IsEffectiveRarityBuff_GodsRare() const;
    // The shot row of the oldest leaf: row 0 for a normal leaf, else row 2 under the gods-rare
    // buff, else row 1; null without a leaf or its row.
    const Skill::LevelParams* GetLeafLevelParams() const;
    int LeafCount() const { return static_cast<int>(leafQueue.size()); }
    // The stock leaf at the position, oldest first, and whether it is of the different colour.
    EquipmentSkillWoodBattleAxeStockLeaf* LeafAt(int index) const;
    bool IsDifferentColorLeafAt(int index) const;
    AttackSkillCommonEffect* WindEffect() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    struct StockedLeaf {
        bool different = false;
        engine::ObjectRef<EquipmentSkillWoodBattleAxeStockLeaf> leaf;
        // The use the leaf was lent for: a leaf back in its pool or lent again is no longer ours.
        int attackInstanceUid = 0;
    };

    engine::Task<void> GeneraterSlashLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GeneraterLeafLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> LeafRollingAsync(engine::CancellationToken cancel);
    engine::Task<void> AttackLeafLoopAsync(engine::CancellationToken cancel);
    void GenerateSlash(const Skill::LevelParams& params, float angle);
    void GenerateWind(const ExtraParam& extra);
    void StockLeaf(const ExtraParam& extra);
    void ShootLeaf(const Skill::LevelParams& row, engine::Vector3 target);
    void PlayLeafStockSoundByColor();
    // Drops the leaves that went back to their pool (the owner's death, an area clear).
    void ForgetLostLeaves();
    const Skill::LevelParams* LeafRow(SubEffectIndex index) const;

    std::deque<StockedLeaf> leafQueue;
    engine::ObjectRef<AttackSkillCommonEffect> windEffectInstance;
};
