/*
 * Simulates particles and hands them to the render server as sprites. Update scales the frame time
 * and goes through Simulate to Advance, which ages and moves the living, drops the expired, then
 * emits and moves the clock. Stop, Clear and Simulate compare IsAlive before and after their work,
 * so onStopped runs once per ending. Drawing is separate: the object is registered as a submitter
 * while enabled, and SubmitWorldSprites only reads the particles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderServer.h"

namespace engine {

ParticleSystem::~ParticleSystem() {
    // OnDisable zeroes the id, so this removes only a registration that is still open.
    if (submitter_) RenderServer::RemoveWorldSubmitter(submitter_);
}

namespace {

// The longest scaled frame whose emission the kept buffer has room for beside a full lifetime.
constexpr double kFrameSpareSeconds = 0.1;
// Beyond this many particles the buffer grows as they come, so a template cannot claim a heap.
constexpr int kMostReserved = 4096;

}  // namespace

void ParticleSystem::Awake() {
    ReserveForEmission();
    if (main.playOnAwake) Play();
}

void ParticleSystem::ReserveForEmission() {
    // The negated comparison also turns away a NaN rate.
    if (!emission.enabled || !(emission.rateOverTime > 0.0f) || main.maxParticles <= 0) return;
    const double lifetime = std::max(static_cast<double>(main.startLifetime), 0.0001);
    // Rate 10 and lifetime 1 give ceil(10 * 1.1) + 1 = 12 places.
    const double alive = std::ceil(emission.rateOverTime * (lifetime + kFrameSpareSeconds)) + 1.0;
    const double most = static_cast<double>(std::min(main.maxParticles, kMostReserved));
    // An infinite or NaN estimate takes the cap, since converting it to an integer would be
    // undefined.
    const auto needed = static_cast<std::size_t>(std::isfinite(alive) ? std::min(alive, most) : most);
    if (particles_.capacity() < needed) particles_.reserve(needed);
}

void ParticleSystem::Play() {
    ReserveForEmission();
    // Only a stopped system rewinds; a paused one keeps its clock and its fraction of a particle.
    // Particles still alive from an earlier run stay.
    if (state_ == State::Stopped) {
        time_ = 0.0f;
        emissionDebt_ = 0.0f;
    }
    state_ = State::Playing;
}

void ParticleSystem::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::Stop() {
    const bool wasAlive = IsAlive();
    state_ = State::Stopped;
    NotifyIfStopped(wasAlive);
}

void ParticleSystem::NotifyIfStopped(bool wasAlive) {
    // Needs the state from before the change: a system already dead stays silent. Callers do this
    // last, so a callback that calls Play finds the change complete.
    if (wasAlive && !IsAlive()) onStopped.Invoke();
}

void ParticleSystem::Clear() {
    const bool wasAlive = IsAlive();
    state_ = State::Stopped;
    particles_.clear();
    NotifyIfStopped(wasAlive);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime() * main.simulationSpeed);
}

void ParticleSystem::Simulate(float seconds) {
    if (state_ == State::Paused || seconds <= 0.0f) return;
    const bool wasAlive = IsAlive();
    Advance(seconds);
    NotifyIfStopped(wasAlive);
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
    }
    // Runs before emission, so new particles start at age 0 and expired ones free their places
    // under maxParticles. The order of the survivors is kept.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (state_ != State::Playing) return;

    // The floor keeps fmod from a zero divisor.
    const float duration = std::max(main.duration, 0.0001f);
    float emitting = seconds;
    // Only the part of the step inside the duration emits: at time 4.9 of 5, a step of 0.3 emits
    // for 0.1 seconds.
    if (!main.loop) emitting = std::min(seconds, std::max(duration - time_, 0.0f));
    if (emission.enabled && emission.rateOverTime > 0.0f) {
        // Carries the fraction between steps. At rate 10 and steps of 0.016 the debt grows by
        // 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
        emissionDebt_ += emitting * emission.rateOverTime;
        const int count = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(count);
        Emit(count);
    }
    time_ += seconds;
    if (main.loop) {
        time_ = std::fmod(time_, duration);
    } else if (time_ >= duration) {
        time_ = duration;
        // Until the last particle dies the system stays Playing with its clock held at the end,
        // emitting nothing.
        if (particles_.empty()) state_ = State::Stopped;
    }
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Vector3 origin = transform()->position();
    const float duration = std::max(main.duration, 0.0001f);
    // Particles beyond maxParticles are lost, not postponed, as Advance has already taken them off
    // the debt.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        const float angle = unit(random_) * 2.0f * Mathf::PI;
        const Vector3 around(std::cos(angle), std::sin(angle), 0.0f);
        Particle particle;
        particle.position = origin;
        Vector3 direction = around;
        if (shape.radius > 0.0f) {
            // TransformPoint applies the object's scale and turn, so the direction is taken again
            // from the resulting offset. A zero offset, as under zero scale, keeps the unturned
            // direction.
            particle.position = transform()->TransformPoint(around * shape.radius);
            const Vector3 offset = particle.position - origin;
            if (offset.sqrMagnitude() > 0.0f) direction = offset.normalized();
        }
        particle.velocity = direction * main.startSpeed;
        particle.lifetime = std::max(main.startLifetime, 0.0001f);
        particle.blend = unit(random_);
        // time_ is still the clock from before this step, so all particles of one call share the
        // same gradient time.
        particle.startColor = main.startColor.Evaluate(time_ / duration, particle.blend);
        particles_.push_back(particle);
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return particle.startColor;
    return particle.startColor *
           colorOverLifetime.color.Evaluate(particle.age / particle.lifetime, particle.blend);
}

std::vector<ParticleSystem::ParticleView> ParticleSystem::Particles() const {
    std::vector<ParticleView> views;
    views.reserve(particles_.size());
    for (const Particle& particle : particles_)
        views.push_back({particle.position, ColorOf(particle)});
    return views;
}

std::optional<float> ParticleSystem::FirstParticleLifeUsed() const {
    if (particles_.empty()) return std::nullopt;
    // Particles are appended and erased in order, so the front one is the earliest emitted still
    // alive.
    const Particle& first = particles_.front();
    return first.lifetime > 0.0f ? first.age / first.lifetime : 1.0f;
}

void ParticleSystem::OnEnable() {
    submitter_ = RenderServer::AddWorldSubmitter(this);
}

void ParticleSystem::SubmitWorldSprites(SpriteDrawList& list) {
    if (particles_.empty() || !rendererEnabled) return;
    const std::shared_ptr<const Sprite>& drawn = sprite ? sprite : whiteSquare_.For(RenderServer::device());
    if (!drawn) return;
    const Vector2 size = drawn->worldSize();
    // A sprite 0.5 units wide with startSize 0.1 is scaled by 0.2. Width and height are fitted
    // apart, so a sprite that is not square is drawn square.
    const Vector2 scale(size.x > 0.0f ? main.startSize / size.x : 1.0f,
                        size.y > 0.0f ? main.startSize / size.y : 1.0f);
    for (const Particle& particle : particles_) {
        SpriteDrawItem item;
        item.sprite = drawn;
        item.position = particle.position;
        item.scale = scale;
        item.color = ColorOf(particle);
        item.sortingOrder = sortingOrder;
        list.Add(std::move(item));
    }
}

void ParticleSystem::OnDisable() {
    RenderServer::RemoveWorldSubmitter(submitter_);
    submitter_ = 0;
}

}  // namespace engine
