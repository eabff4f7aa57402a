#pragma once
// The scratch's objects.
// - AttackSkillScratch: a claw scratch moving straight along its angle at SpeedRate units a second,
//   at its slow-down speed while a boss or an elite is inside its damage collider (joined by a
//   hit, left by the collider's exit); staying hits, ends after LifeTime frames. Not turned.
// - AttackSkillEvolvedScratch, the boss cat: one of three pictures, flying at its first target's
//   position with the same slow-down, re-aimed at the target only while slowed, mirrored when it
//   flies left; while it lives it calls volleys of small cats (its level's sub-effect 0). At its
//   LifeTime it plays "end", stops the volleys and goes 0.5 s later.
// - AttackSkillEvolvedScratchCountlessCats, a small cat: a bullet from an arc above the boss cat at
//   where the boss cat was; its picture turned along its flight, "end" at its LifeTime, gone 0.5 s
//   later.
#include <optional>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/CancellationToken.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillObjectSkillTargetInfo.h"
#include "ingame/skills/framework/AttackTouchingBosses.h"
#include "ingame/skills/kinds/Scratch/PlayerSkillProcessScratch.h"

// What the scratch and the boss cat share: their set-up flags, the bosses and elites they touch
// and their speed of this step.
class AttackSkillScratchBase : public AttackSkillCommonBase {
  public:
    static constexpr float EndEffectSecond = 0.5f;
    static constexpr const char* hashEndTrigger = "end";

    void Reset() override;
    void Play() override;
    bool IsTouchingSlowDownEnemy() const { return touchingEnemies.Any(); }

  protected:
    AttackSkillScratchBase() : touchingEnemies(AttackTouchingBosses::Counting::BossesAndElites) {}
    void SetupScratch(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                      float playerShieldDamageRate, float angle, float slowDownSpeed);
    // Units a frame: SpeedRate, or the slow-down speed while touching a boss or an elite.
    float SpeedPerFrame() const;

  private:
    float slowDownSpeedRate = 0.0f;
    AttackTouchingBosses touchingEnemies;
};

class AttackSkillScratch final : public AttackSkillScratchBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, float slowDownSpeedRate);
    void Play() override;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
};

class AttackSkillEvolvedScratch final : public AttackSkillScratchBase {
  public:
    enum class Pattern : int { Pattern1 = 0, Pattern2 = 1, Pattern3 = 2, Max = 3 };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, const SkillTargetInfo& firstTargetInfo);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;
    void FlipDirection(bool isLeft);

    // The start points of one volley around `basePosition`, in arc order.
    static void CountlessCatsStartPositions(engine::Vector3 basePosition, float forwardOffset,
                                            const PlayerSkillProcessScratch::CountlessCatsExtraParam& extra,
                                            std::vector<engine::Vector3>& positions);

    int BossCatObjectIndex() const { return bossCatObjectIndex; }
    const std::optional<SkillTargetInfo>& CurrentTargetInfo() const { return currentTargetInfo; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::Transform> offsetTransform;
    engine::ObjectRef<engine::Transform> bossCatObjectRoot;
    std::vector<engine::ObjectRef<engine::GameObject>> bossCatObjectList;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
    engine::Task<void> CountlessCatsAttackMainAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateCountlessCatsAsync(engine::CancellationToken cancel);
    void StopCountlessCats();

    std::optional<SkillTargetInfo> currentTargetInfo;
    int bossCatObjectIndex = 0;
    PlayerSkillProcessScratch::BossCatExtraParam bossCatExtraParam;
    const ::Skill::LevelParams* countlessCatsAttackParam = nullptr;
    PlayerSkillProcessScratch::CountlessCatsExtraParam countlessCatsExtraParam;
    std::optional<engine::CancellationTokenSource> countlessCatsAttackCancellation;
    // A volley's start points and their draws, kept between volleys.
    std::vector<engine::Vector3> volleyPositions;
    std::vector<std::pair<std::uint32_t, engine::Vector3>> volleyOrder;
};

class AttackSkillEvolvedScratchCountlessCats final : public AttackSkillCommonBullet {
  public:
    static constexpr int CatVariationCount = 4;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, int catOrder, bool isLeft);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    int CatObjectIndex() const { return catObjectIndex; }
    bool IsLeft() const { return isLeft; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::Transform> offsetTransform;
    std::vector<engine::ObjectRef<engine::GameObject>> catObjectList;

  private:
    bool isLeft = false;
    int catObjectIndex = 0;
};
