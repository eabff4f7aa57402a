#pragma once
// The marker on the ground (or in the air) where a hidden enemy is about to appear, pooled as
// LoadedObjects::EnemyAppearSign. Setup starts one appearance: the look of the enemy's movement
// and the area's ground (the Default look flashes: alpha 1 -> 0 every 30 enemy frames), a wait of
// signDisplayFrame action frames (battle-clock frames in network play) while the map is in its
// wave battle, then the sign goes back to its pool and, when it ran its full time and the enemy
// is still registered, onComplete runs.
// A wait cut short (the wave ended) takes the still registered enemy off the map (Disappear) so it
// never stays hidden and lent. A new Setup ends a running appearance without completing it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/core/EnemyActionObject.h"
#include "masterdata/definitions/EnemyDefs.h"

namespace engine {
class SpriteRenderer;
class GameObject;
class CancellationTokenSource;
}  // namespace engine
class IEnemySpawnerMapHost;
class EnemyObject;

class EnemyAppearSign : public EnemyActionObject {
  public:
    enum class SignKind : int { Default = 0, Soil = 1, Snow = 2, Air = 3 };
    static constexpr float flashTime = 30.0f;

    EnemyAppearSign();
    ~EnemyAppearSign() override;

    // The enemy is registered on map under (spawnerId, enemyId).
    void Setup(IEnemySpawnerMapHost& map, int spawnerId, std::uint16_t enemyId, float signDisplayFrame,
               std::function<void()> onComplete);
    static SignKind GetSignKind(EnemyDefs::MovementKind movement, EnemyDefs::GroundKind ground);
    void ActivateEffectBySignKind(SignKind kind);
    SignKind CurrentSignKind() const { return signKind; }
    void ReleaseForObjectPool();
    void DisposeCancellationToken();

    engine::ObjectRef<engine::SpriteRenderer> myRenderer;
    engine::ObjectRef<engine::GameObject> defaultEffectObject;
    engine::ObjectRef<engine::GameObject> soilEffectObject;
    engine::ObjectRef<engine::GameObject> snowEffectObject;
    engine::ObjectRef<engine::GameObject> airEffectObject;

  protected:
    void OnDestroy() override;

  private:
    engine::Task<void> ExecuteMainRoutineAsync(engine::CancellationToken cancel);
    // True when the wait was cut short.
    engine::Task<bool> WaitForLifeTimeAsync(engine::CancellationToken cancel);
    // The room's server time in network play; none in solo play.
    static std::optional<std::int32_t> NetworkPlayServerTimeStamp();
    engine::Task<void> ExecuteFlashingAsync(engine::CancellationToken cancel);
    IEnemySpawnerMapHost* LiveMap() const;
    engine::ObjectRef<engine::GameObject> EffectObjectOf(SignKind kind) const;

    IEnemySpawnerMapHost* mapObject = nullptr;
    engine::ObjectRef<ActionObject> mapObjectRef;
    engine::ObjectRef<EnemyObject> targetEnemy;
    int targetSpawnerId = 0;
    std::uint16_t targetEnemyId = 0;
    float signDisplayFrame = 0.0f;
    EnemyDefs::MovementKind movementKind = EnemyDefs::MovementKind::Non;
    EnemyDefs::GroundKind groundKind = EnemyDefs::GroundKind::Non;
    SignKind signKind = SignKind::Default;
    std::function<void()> onEffectComplete;
    std::unique_ptr<engine::CancellationTokenSource> lifetimeAndSpawnCancellationTokenSource;
};
