#pragma once
// The stun's process (Stun, EvolvedStun). Each cycle waits until an attack is possible, reads
// AttackRadius, waits until a target lies in it (breakables within the radius, skill-target
// enemies closer than it) and keeps those positions for the cycle; then SkillNum times (counted
// once) it waits until an attack is possible, aims from the owner's centre at one of them picked
// with the engine's generator and fires from ForwardPositionOffset out, RepeatTime apart; CoolTime
// ends the cycle. A normal bullet flies through with staying hits; an evolved one carries no attack
// power, ends at walls and leaves the explosion (the row's sub-effect 0, none without it) where it
// ends while its process lives. Sounds are for this device's player only.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillObject;

class PlayerSkillProcessStun final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { AttackRadius = 0 };
    enum class SubEffectIndex : int { Explosion = 0 };
    struct ExtraParam {
        float AttackRadius = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();

    // Fills the target positions around the centre; whether there is any.
    bool FindRandomTargetPosition(engine::Vector3 centerPosition, float limitRadius);
    void GenerateStunBulletObject(engine::Vector3 startPosition, float shotAngle);
    void GenerateEvolvedStunBulletObject(engine::Vector3 startPosition, float shotAngle);
    // An evolved bullet's end: its explosion.
    void GenerateExplotion(AttackSkillObject& attackSkillObject);
    void GenerateExplotionCore(engine::Vector3 centerPosition, const Skill::LevelParams& explosionParam);
    const std::vector<engine::Vector3>& TargetPositions() const { return targetPositionList; }

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);

    std::vector<engine::Vector3> targetPositionList;
};
