#pragma once
// A particle stand-in: a system that emits particles at its object's position for `duration`
// seconds (again and again when looping), at `rateOverTime` per second, each living
// `startLifetime` seconds, moving outwards at `startSpeed` and drawn as a small sprite of
// `startSize` world units tinted by its start colour times the colour over its lifetime. A particle
// starts on the circle of the shape's radius about the object (in the object's units: its world
// scale and turn apply), moving away from the centre; radius 0 starts it at the centre.
//
// States: playing (emitting and simulating), paused (frozen, drawn), stopped (not emitting; the
// particles alive go on to the end of their lives). A system that is not looping stops by itself
// once its duration is over and its last particle has died. onStopped runs each time the system
// has stopped with no particle left (its stop action's callback). It advances in Update by the
// scaled frame time. The particle buffer is kept: sized at Awake and at Play for what one lifetime
// of emission leaves alive, so a system that plays again and again emits without allocating.
// Main thread.
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/ParticleGradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/WhiteSquare.h"
#include "engine/render/WorldSubmitter.h"
#include "engine/task/CallbackList.h"

namespace engine {

class RenderDevice;

class ParticleSystem : public Behaviour, private WorldSubmitter {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 1.0f;
        float startSpeed = 1.0f;
        float startSize = 0.1f;
        // Degrees about z a particle starts turned by (held; the particles are drawn unturned).
        float startRotation = 0.0f;
        MinMaxGradient startColor;
        int maxParticles = 1000;
        // Playback speed: the frame's time is scaled by it (ageing, movement and emission).
        float simulationSpeed = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        // Particles per world unit moved; held for the users that balance emission, not emitted.
        float rateOverDistance = 0.0f;
    };
    // Trails behind the particles; held for the users that tint them, not drawn.
    struct TrailModule {
        bool enabled = false;
        MinMaxGradient colorOverLifetime;
    };
    struct ShapeModule {
        // Never negative.
        float radius = 0.0f;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        // Evaluated at the particle's age over its lifetime.
        MinMaxGradient color;
    };

    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    TrailModule trails;
    // The renderer's switch: a disabled one draws nothing (its particles still live); a UI host
    // that draws the particles itself turns it off.
    bool rendererEnabled = true;
    // Runs when the system has stopped and its last particle has died.
    CallbackList<> onStopped;
    // The sprite each particle is drawn with, scaled to startSize; a white square when none.
    std::shared_ptr<const Sprite> sprite;
    int sortingOrder = 0;

    // From stopped: starts afresh at time 0; from paused: goes on.
    void Play();
    void Pause();
    // Stops emitting; the particles alive finish their lives.
    void Stop();
    // Stops and removes every particle.
    void Clear();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing, paused, or with particles alive.
    bool IsAlive() const { return state_ != State::Stopped || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The particles the kept buffer holds without growing.
    int particleCapacity() const { return static_cast<int>(particles_.capacity()); }
    // Seconds into the current pass of the duration.
    float time() const { return time_; }

    // Advances the system by `seconds` as Update does (nothing while paused).
    void Simulate(float seconds);

    // What a particle shows now (for the tests): its colour and position.
    struct ParticleView {
        Vector3 position;
        Color color;
    };
    std::vector<ParticleView> Particles() const;
    // The share of its lifetime the first living particle has used (0 to 1); none without one.
    std::optional<float> FirstParticleLifeUsed() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float blend = 0.0f;  // between a colour pair
        Color startColor;
    };

    void Advance(float seconds);
    void NotifyIfStopped(bool wasAlive);
    void Emit(int count);
    // Grows the buffer to the particles alive under steady emission (at most maxParticles, and
    // at most a few thousand).
    void ReserveForEmission();
    Color ColorOf(const Particle& particle) const;
    void SubmitWorldSprites(SpriteDrawList& list) override;

    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
    std::vector<Particle> particles_;
    std::minstd_rand random_{12345u};
    CallbackId submitter_ = 0;
    // The stand-in sprite without `sprite`, made on the device that draws it.
    WhiteSquare whiteSquare_;
};

}  // namespace engine
