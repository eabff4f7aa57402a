#pragma once
// The killer ant's bomb: its countdown (kind 482, made for each ant, not lent) and its blast (kind
// 481). The countdown rides on the ant's centre, its offset child mirrored with the ant's facing,
// and plays its particle for explosionTime x 60 frames of the action clock, the glow's simulation
// speed rising from the particle's own to 7.5, one beep (200070) in the middle of each glow cycle;
// then it calls its completion handler and ends. The ant released or destroyed first ends it at
// once without the handler. The blast hurts as a direct hit for 5 frames
// (EnemyAttackMyconideExplosion's shape) with the explosion sound (200010).
#include <functional>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}
namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class EnemyAttackKillerAntExplosion final : public EnemyAttackMyconideExplosion {
  public:
    static constexpr const char* kTypeName = "EnemyAttackKillerAntExplosion";

    void Setup(EnemyObject* owner, int attackPower,
               const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack);

  protected:
    void Ignite() override;
    DamageDefs::Player DamageType() const override { return DamageDefs::Player::Direct; }
};

class EnemyAttackKillerAntBombAlarm final : public EnemyAttackObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackKillerAntBombAlarm";
    static constexpr float MaxGlowSpeed = 7.5f;

    void Setup(EnemyObject* owner, float explosionTime, std::function<void()> onTaskCompleted);

    float ExplosionFrame() const { return explosionFrame; }
    float Elapsed() const { return elapsed; }

    // Template fields.
    engine::ParticleSystem* bombAlarmParticle = nullptr;
    std::vector<engine::ParticleSystem*> blinkingGlowParticles;
    engine::Transform* offset = nullptr;

  protected:
    void Start() override;

  private:
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    engine::Task<void> FollowEnemyPositionLoopAsync(engine::CancellationToken token);
    engine::Task<void> FlipOnDirectionChangeLoopAsync(engine::CancellationToken token);
    engine::Task<void> PlayParticleWithCountdownAsync(engine::CancellationToken token);
    engine::Task<void> PlayCountdownSeLoopAsync(engine::CancellationToken token);
    // The first glow's time in its cycle, 0 to 1.
    float GlowRatio() const;

    float explosionFrame = 0.0f;
    float elapsed = 0.0f;
    std::function<void()> onTaskCompleted;
    bool lastDirection = false;
    engine::CancellationTokenSource cancellByDestroyOrOwnerDisappeared;
};
