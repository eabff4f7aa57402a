#pragma once
// The dog costume (kind 352): while its enemy carries the Dogify buff flag the enemy is hidden (its
// visibility locked, its collider and wall spacer kept on) and the costume stands in for it: it
// follows the enemy's centre (its body bone while downed by a burst), walks or idles as the enemy
// moves, facing its motion. At the buff's end: smoke, the end sound, the art hidden at once and the
// costume back in its pool 0.5 s of action time later, the enemy as visible as before. The enemy's
// death or release ends it at once (no smoke). Every end reports the enemy's ids to the callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"
#include "ingame/enemies/core/EnemyObject.h"

namespace engine {
class SpriteAnimator;
class Transform;
}  // namespace engine

class EnemyDogifyBuffViewer final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyDogifyBuffViewer";
    enum class EnemyAnimationKind : int { None = 0, Idle = 1, Walk = 2 };
    using DisappearedCallback = std::function<void(int spawnerId, int enemyId, std::uint16_t instanceId)>;
    static const int hashToWalk;
    static const int hashToIdle;
    static constexpr float StartSoundDelaySecond = 0.5f;
    static constexpr float ReleaseDelaySecond = 0.5f;

    ~EnemyDogifyBuffViewer() override;

    // levelParams: the skill's (none: scale rate 1).
    void Setup(const Skill::LevelParams* levelParams, EnemyObject& enemy,
               DisappearedCallback onDisappeardDogCostume);
    // Ends this use: the enemy's visibility back, the callback, the pool return (once).
    void Disappear();
    void PlayIdleAnimation();
    void PlayWalkAnimation();
    void PlayCostumeSpriteAnimation(int triggerHash);
    // Facing negative x unturned, positive x a half turn about the vertical axis.
    void FlipCostumeSpriteAnimation(bool isLeft);
    void GenerateSmokeEffect();
    // The animator has a trigger of that name hash; none has none.
    static bool DoesTriggerExist(const engine::SpriteAnimator* animator, int triggerHash);

    bool IsReleased() const { return released; }
    EnemyAnimationKind LastAnimation() const { return lastAnimation; }
    // The template has both fields.
    bool IsComplete() const { return offsetTransform && costumeSpriteAnimator; }

    // Template fields.
    engine::Transform* offsetTransform = nullptr;
    engine::SpriteAnimator* costumeSpriteAnimator = nullptr;

  private:
    engine::Task<void> MainAsync(engine::CancellationToken token);
    engine::Task<void> StartSoundAsync(engine::CancellationToken token);
    engine::Task<void> FollowPositionAsync(engine::CancellationToken token);
    engine::Task<void> AnimationAsync(engine::CancellationToken token);
    engine::Task<void> WatchDeathAsync(engine::CancellationToken token);
    // Runs a task of this use, its cancellation swallowed.
    engine::Task<void> RunAsync(engine::Task<void> task);
    bool EnemyAlive() const;
    bool EnemyDogified() const;
    void ShowCostume(bool shown);

    const Skill::LevelParams* levelParams = nullptr;
    engine::ObjectRef<EnemyObject> enemy;
    DisappearedCallback onDisappeard;
    int spawnerId = 0;
    int enemyId = 0;
    std::uint16_t enemyInstanceId = 0;
    EnemyObject::RendererType rendererType = EnemyObject::RendererType::None;
    std::optional<bool> savedVisible;
    bool hasIdleTrigger = false;
    bool hasWalkTrigger = false;
    std::unique_ptr<engine::CancellationRegistration> releaseRegistration;
    std::unique_ptr<engine::CancellationTokenSource> useCancellation;
    bool released = true;
    EnemyAnimationKind lastAnimation = EnemyAnimationKind::None;
};
