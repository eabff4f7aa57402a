#pragma once
// A lightning ball of the evolved wood thunder rod (ESEWoodThunderRodLightningBall): it lives
// LifeTime frames hitting staying enemies, asks its process for its bolts when it starts
// (onGenerateThunder) and carries its current bolt. Set up to make sparks, it lends the spark row's
// SkillNum sparks on walkable ground around itself each cycle, keeping at most SparkMaxNum (its
// versatile 0) alive; it stops making sparks for good when the ground has no room for a volley.
// Its disappearance takes its bolt first and goes one fixed step later; a wall ends it.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/weapons/WoodThunderRod/PlayerSkillProcessWoodThunderRod.h"

class EquipmentSkillWoodThunderRod;

class EquipmentSkillEvolvedWoodThunderRodLightningBall final : public AttackSkillObject,
                                                               public engine::ITriggerStay2DHandler {
  public:
    enum class VersatileIndex : int { SparkMaxNum = 0 };
    using OnGenerateThunder = std::function<void(EquipmentSkillEvolvedWoodThunderRodLightningBall&)>;

    void Setup(int playerId, const ::Skill::LevelParams* param, const ::Skill::LevelParams* parentParam,
               float playerAttackPower, float playerShieldDamageRate, bool requireGenerateSpark,
               const ::Skill::LevelParams* sparkLevelParams, OnGenerateThunder onGenerateThunder,
               OnDisappeared onDisappeared);
    void Play() override;
    void Reset() override;
    void Disappear() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // The bolt becomes the ball's own, carried at the offset.
    void RegisterBallAttack(EquipmentSkillWoodThunderRod& attack, engine::Vector3 offsetPosition);

    int SparkMaxNum() const { return sparkMaxNum; }
    int SparkCount() const { return static_cast<int>(sparkQueue.size()); }
    AttackSkillObject* SparkAt(int index) const {
        return sparkQueue.at(static_cast<std::size_t>(index)).Get();
    }
    bool RequiresSpark() const { return requireGenerateSpark; }

  private:
    engine::Task<void> GeneraterSparkLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> DisappearAsync(engine::CancellationToken cancel);
    void RemoveSpark(const AttackSkillObject& spark);

    const ::Skill::LevelParams* sparkLevelParams = nullptr;
    bool requireGenerateSpark = false;
    bool disappearing = false;
    std::vector<engine::ObjectRef<AttackSkillObject>> sparkQueue;
    int sparkMaxNum = 0;
    OnGenerateThunder onGenerateThunder;
    engine::ObjectRef<EquipmentSkillWoodThunderRod> childAttack;
    // The spark draw's lists, kept from use to use.
    PlayerSkillProcessWoodThunderRod::LightningBallPositionParam sparkPosition;
    std::vector<engine::Vector3> sparkPoints;
};
