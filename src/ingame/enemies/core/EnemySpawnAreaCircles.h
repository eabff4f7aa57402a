#pragma once
// Two area markers placed by whoever shows a spawn area: a sprite ring (EnemySpawnAreaCircle) and a
// particle ring (EnemySpawnAreaParticleCircle). Setup(radius), Appear() grows the ring along its
// curve to the radius, Finish() fades it out (from any phase); neither removes itself, its owner
// does. Each frame while not paused on the enemy clock: the sprite ring grows in 25 frames
// (x 2 of the radius), fades in 100 and turns 1 degree a frame; the particle ring grows in 50
// (x 1.05), fades in 50 and does not turn.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleGradient.h"
#include "ingame/enemies/core/EnemyActionObject.h"

namespace engine {
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

class EnemySpawnAreaRing : public EnemyActionObject {
  public:
    enum class Phase : int { Idle = 0, Appear = 1, Processing = 2, Close = 3 };

    void Setup(float areaRadius) { radius = areaRadius; }
    void Appear() { phase = Phase::Appear; }
    void Finish() { phase = Phase::Close; }
    Phase CurrentPhase() const { return phase; }
    float Alpha() const { return alpha; }

    // Set on the template: the growth over 0 to 1.
    engine::AnimationCurve radiusCurve;

  protected:
    struct Rates {
        float grow;   // radiusTimer per enemy frame
        float scale;  // of the radius
        float fade;   // alpha per enemy frame
    };
    explicit EnemySpawnAreaRing(Rates rates) : rates_(rates) {}
    void Start() override;
    void Update() override;
    // The new alpha of a closing ring.
    virtual void ApplyAlpha() = 0;

    Phase phase = Phase::Idle;
    float radius = 0.0f;
    float alpha = 1.0f;
    float radiusTimer = 0.0f;

  private:
    Rates rates_;
};

class EnemySpawnAreaCircle : public EnemySpawnAreaRing {
  public:
    EnemySpawnAreaCircle() : EnemySpawnAreaRing({0.04f, 2.0f, 0.01f}) {}

    engine::ObjectRef<engine::SpriteRenderer> sprite;

  protected:
    void Start() override;
    void Update() override;
    void ApplyAlpha() override;

  private:
    engine::Color originalColor;
};

class EnemySpawnAreaParticleCircle : public EnemySpawnAreaRing {
  public:
    EnemySpawnAreaParticleCircle() : EnemySpawnAreaRing({0.02f, 1.05f, 0.02f}) {}

  protected:
    void Start() override;
    void ApplyAlpha() override;

  private:
    std::vector<engine::ObjectRef<engine::ParticleSystem>> particleMainList;
    std::vector<engine::MinMaxGradient> particleOriginalColorList;
};
