#pragma once
// The kettle (AttackSkillKettle, AttackSkillEvolvedKettle): one car of the row its process keeps
// behind the owner. It moves at the velocity its process hands it, holds still in the action
// pause, and runs one attack pattern at a time from the spout of the pattern's pose:
// - Attack1, rapid fire: SkillNum shots RepeatTime apart at the owner's nearest target within
//   AttackRadius (the evolved bullets spin by the sub-effect's position 1 and pass walls);
// - Attack2, arcing shots at a random target within AttackRadius, each leaving a pond where it
//   lands (the evolved kettle: a ring of BulletCount shrimp bullets a shot);
// - Attack3, the beam straight up (maximum length at the sub-effect's position 1), waited for
//   until it goes, then 60 frames.
// No target for a rapid-fire or arcing shot ends the pattern with NoTargetEnemy. The evolved
// kettle also sends arcing shots of its sub-effect 0 on its own, forever.
#include <array>
#include <utility>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettleCommonBullet.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class MapObject;
class PlayerSkillProcesser;
class AttackSkillKettleInjection;

class AttackSkillKettle final : public AttackSkillKettleCommonBullet {
  public:
    enum class AttackKind : int { None = 0, Attack1 = 1, Attack2 = 2, Attack3 = 3 };
    enum class AttackResult : int { Success = 0, NoTargetEnemy = 1 };
    enum class EvolvedVersatileIndex : int { Weight = 0, BulletCount = 1, RotationSpeed = 2, Max = 3 };
    // Position 1 of the evolved rapid fire's and the beam's sub-effects.
    static constexpr int PatternValueIndex = 1;
    static constexpr const char* shotTriggerHash = "shot";
    static constexpr const char* endTriggerHash = "end";
    static constexpr float InjectionEndFrame = 60.0f;

    // A pose of the template: its picture, its spout and its animator.
    struct AttackInfo {
        engine::GameObject* effectObject = nullptr;
        engine::Transform* emitterTransform = nullptr;
        engine::SpriteAnimator* animator = nullptr;
        // The spout's world position; zero without a spout.
        engine::Vector3 GetEmitterPosition() const;
        void SetActive(bool active) const;
        void SetTrigger(const char* trigger) const;
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int kettleOrder);
    void Reset() override;
    void Play() override;
    void Disappear() override;

    bool IsInitialized() const { return isInitialized; }
    AttackResult CurrentAttackResult() const { return currentAttackResult; }
    AttackKind CurrentAttackKind() const { return crurrentAttackKind; }
    int KettleOrder() const { return kettleOrder; }
    float AttackRadius() const { return attackRadius; }
    // Sets the body's velocity once the kettle has started.
    void SetFollowVelocity(engine::Vector3 velocity);
    // One pattern; none when kind is None or another runs.
    engine::Task<void> ActivateAttackAsync(AttackKind targetAttackKind,
                                           const ::Skill::LevelParams* attackParam,
                                           engine::CancellationToken cancel);
    // The pose of the kind (all empty for a template without it).
    AttackInfo Info(AttackKind kind) const;
    // A random breakable or skill-target enemy within the radius of the owner's centre.
    std::pair<bool, engine::Vector3> CalcRandomSkillTargetPosition(float limitRadius);

    // Template fields, one entry per AttackKind in order (None first).
    std::vector<engine::ObjectRef<engine::GameObject>> poseObjects;
    std::vector<engine::ObjectRef<engine::Transform>> poseEmitters;
    std::vector<engine::ObjectRef<engine::SpriteAnimator>> poseAnimators;

  private:
    using Loaded = IngameManagerDefs::LoadedObjects;

    engine::Task<void> RapidFireAsync(const ::Skill::LevelParams* attackParam,
                                      engine::CancellationToken cancel);
    engine::Task<void> ParabolaAsync(const ::Skill::LevelParams* attackParam,
                                     engine::CancellationToken cancel);
    engine::Task<void> OmnidirectionAsync(const ::Skill::LevelParams* attackParam,
                                          engine::CancellationToken cancel);
    engine::Task<void> InjectionAsync(const ::Skill::LevelParams* attackParam,
                                      engine::CancellationToken cancel);
    engine::Task<void> ParabolaStreamAsync(const ::Skill::LevelParams* streamParam,
                                           engine::CancellationToken cancel);
    engine::Task<void> PauseGuardAsync(engine::CancellationToken cancel);
    // The beam's disappearance; a beam destroyed first ends the wait too.
    static engine::Task<void> AwaitBeamAsync(engine::Task<void> disappeared);
    void EndWithNoTarget();
    void ShowPoses(AttackKind shown) const;
    void PlayKettleSound(KorvoAudioDefinition::InGamePlayerSound::Kind kind) const;

    void GenerateRapidFireBullet(Loaded loaded, const ::Skill::LevelParams* attackParam,
                                 engine::Vector3 initialPosition, float shotAngle, float rotationSpeed,
                                 bool canDestroyByWall);
    void GenerateParabolaBullet(Loaded loaded, const ::Skill::LevelParams* attackParam,
                                engine::Vector3 initialPosition, float shotAngle, float distanceToTarget);
    void GeneratePond(AttackSkillObject& self);
    AttackSkillKettleInjection* GenerateInjectionAttack(Loaded loaded,
                                                        const ::Skill::LevelParams* attackParam,
                                                        engine::Vector3 initialPosition,
                                                        engine::Transform* emitterTransform,
                                                        float maxBeamLength);
    void GenerateOmnidireionBulletMulti(Loaded loaded, const ::Skill::LevelParams* attackParam);
    void GenerateOmnidireionBulletSingle(Loaded loaded, const ::Skill::LevelParams* attackParam,
                                         engine::Vector3 initialPosition, float shotAngle,
                                         float rotationSpeed);
    // The lent object's hits count for the kettle's skill.
    void PassTally(AttackSkillObject& object) const;

    AttackResult currentAttackResult = AttackResult::Success;
    int kettleOrder = 0;
    AttackKind crurrentAttackKind = AttackKind::None;
    float attackRadius = 0.0f;
    bool isInitialized = false;
    engine::ObjectRef<PlayerSkillProcesser> skillProcesser;
    engine::ObjectRef<AttackSkillKettleInjection> generatedInjectionAttackObject;
    std::vector<engine::Vector3> targetCandidates;
};
