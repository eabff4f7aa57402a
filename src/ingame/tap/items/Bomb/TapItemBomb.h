#pragma once
// The bomb item's bomb: put down SpawnOffset ahead of the cast (the wall-aware placement), not
// turned. After BlinkStartDelaySec it starts blinking; the particles speed up in one-second steps
// from their template speed to 7.5 over the rest of ExplosionStartDelaySec, one beep per glow
// cycle; then it is replaced by its explosion. A replay takes the time since the cast off both the
// first wait and the blinking. Every wait runs on the pausable action clock.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapItemObject.h"
#include "ingame/tap/items/Bomb/PlayerTapItemProcessBomb.h"

namespace engine {
class ParticleSystem;
}
class TapItemBombExplosion;

class TapItemBomb final : public TapItemObject {
  public:
    static constexpr float MaxParticleSpeed = 7.5f;

    using TapItemObject::Setup;

    void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, engine::Vector3 position,
               float angle, int startTimeStamp) override;
    void Reset() override;
    void Play() override;

    const PlayerTapItemProcessBomb::ExtraParam& ExtraParam() const { return extraParam; }
    float ExplosionAdjustSec() const { return explosionAdjustSec; }
    // The explosion lent when the countdown ended (null before, or when the pool lent none).
    TapItemBombExplosion* SpawnedExplosion() const;

    // Template fields.
    engine::ObjectRef<engine::ParticleSystem> bombAlarmParticle;
    engine::ObjectRef<engine::ParticleSystem> blinkingGlowParticle;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> CountdownAsync(engine::CancellationToken cancel);
    engine::Task<void> BlinkSoundAsync(engine::CancellationToken cancel);
    // The glow's phase in its cycle, 0 without a glow.
    float GlowPhase() const;
    void SpawnExplosion();
    std::vector<engine::ParticleSystem*> ActiveParticles() const;

    PlayerTapItemProcessBomb::ExtraParam extraParam;
    float explosionAdjustSec = 0.0f;
    engine::ObjectRef<TapItemBombExplosion> spawnedExplosion;
};
