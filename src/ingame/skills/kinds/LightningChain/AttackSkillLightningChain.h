#pragma once
// The lightning dragon (AttackSkillLightningChain, AttackSkillEvolvedLightningChain): a body whose
// velocity it sets itself. It homes at SpeedRate on its first target, then on targets drawn at
// random (any skill-target enemy of the map or breakable inside it but the one reached last); a
// target counts as reached when the dragon damages that enemy or hits that breakable. After a
// reached target it flies on straight for UntrackingSec and stands still for HitStopSec; a target
// lost on the way (dead, no skill target, broken) costs UntrackingSec of straight flight and no
// jump. It leaves after ChainMax reached targets or LifeTime frames. It hits by the common rule on
// entering and staying contacts and stands still in the action pause. An evolved dragon turns its
// head and damage angle to its velocity every frame, its sprite mirrored when it flies right.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class EnemyObject;
class IBreakableObject;

class AttackSkillLightningChain final : public AttackSkillObject,
                                        public engine::ITriggerEnter2DHandler,
                                        public engine::ITriggerStay2DHandler {
  public:
    // A target of the chain: an enemy or a breakable object, with its last known position.
    class ChainTargetInfo {
      public:
        ChainTargetInfo() = default;
        explicit ChainTargetInfo(EnemyObject& enemy);
        explicit ChainTargetInfo(const IBreakableObject& breakable);

        bool ChainTargetIsEemy() const;
        engine::Vector3 GetChainPosition() const { return chainPosition; }
        void UpdateChainPosition();
        // Whether both name the same live enemy, or the same breakable id.
        bool SameTarget(const ChainTargetInfo& other) const;

        engine::ObjectRef<EnemyObject> TargetEnemy;
        std::uint16_t BreakableObjectUUID = 0;

      private:
        engine::Vector3 chainPosition;
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, ChainTargetInfo firstChainTagetInfo,
               OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    void PauseIn() override;
    void PauseOut() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        if (useStayingHit) OnTriggerCommon(other, *this);
    }

    bool IsEvolved() const;
    // The targets reached so far in this use.
    int Jumps() const { return jumps; }
    const std::optional<ChainTargetInfo>& PreviousChainTargetInfo() const { return previousChainTargetInfo; }
    // A random skill-target enemy of the current map or breakable inside it, the one reached last
    // left out; none without owner, map or candidate.
    std::optional<ChainTargetInfo> FindRandomChainTarget() const;

    // Template fields: the body and the dragon's sprite.
    engine::ObjectRef<engine::Rigidbody2D> rig;
    engine::ObjectRef<engine::SpriteRenderer> dragonSprite;

  private:
    engine::Task<void> LifeAsync(engine::CancellationToken cancel);
    engine::Task<bool> ApproachAsync(ChainTargetInfo target, engine::CancellationToken cancel);
    engine::Task<void> UpdateHeaddingAsync(engine::CancellationToken cancel);
    void FlipParticle(bool isRight);
    void SetVelocity(engine::Vector2 velocity);
    engine::Vector2 Velocity() const;

    engine::Vector2 resumingVelocity;
    std::optional<ChainTargetInfo> firstChainTargetInfo;
    std::optional<ChainTargetInfo> previousChainTargetInfo;
    // The target of the approach under way and whether it was reached.
    ChainTargetInfo approached;
    bool reached = false;
    int jumps = 0;
    // FindRandomChainTarget's enemies, kept between its calls (asked at every link).
    mutable std::vector<EnemyObject*> chainCandidates;
};
