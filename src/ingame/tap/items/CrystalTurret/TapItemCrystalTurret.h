#pragma once
// The crystal turret item's turret: put down TurretSpawnOffset ahead of the cast (the wall-aware
// placement). For its row's life it shoots, every bullet row's RepeatTime frames, one bullet at the
// nearest enemy within AttackRange (none and no sound without one), from ShotOffset ahead of its
// muzzle; then it shatters (its end effect, made at its first end and kept for the next, and its
// sound) and goes back to its pool. A replay lives its
// full life from its placement. Without its map object it goes back at once; without the bullet
// row (sub-effect 0) it stands without shooting.
#include <optional>

#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapItemObject.h"
#include "ingame/tap/items/CrystalTurret/PlayerTapItemProcessCrystalTurret.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
class MapObject;
class TapItemCrystalTurretDestroy;

class TapItemCrystalTurret final : public TapItemObject {
  public:
    using TapItemObject::Setup;

    void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, engine::Vector3 position,
               float angle, int startTimeStamp) override;
    void Reset() override;
    void Play() override;
    void Release() override;

    int ShotCount() const { return shotCount; }
    const PlayerTapItemProcessCrystalTurret::ExtraParam& ExtraParam() const { return extraParam; }

    // Template fields.
    engine::ObjectRef<engine::Transform> offsetTransform;
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;

  protected:
    void OnDestroy() override;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> ShootLoopAsync(engine::Vector3 emitter, engine::CancellationToken cancel);
    void ShootBullet(engine::Vector3 muzzle, float angle);
    void ShowEndEffect();

    PlayerTapItemProcessCrystalTurret::ExtraParam extraParam;
    MapObject* mapObject = nullptr;
    std::optional<engine::CancellationTokenSource> stateCancellation;
    std::optional<engine::CancellationTokenSource> stateCancellationLink;
    // The bullet row: the own row's sub-effect 0, kept by the skill manager (the bullets in flight
    // may outlive this use).
    const ::Skill::LevelParams* bulletRow = nullptr;
    int shotCount = 0;
    engine::ObjectRef<TapItemCrystalTurretDestroy> endEffect;
};
