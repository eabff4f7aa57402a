/*
 * Animates the rings that mark a spawn area: the base class handles growth and fading, and the
 * sprite and particle versions decide how alpha is applied. Update follows the phase set by the
 * owner; a growing ring moves on to Processing by itself at full size. Start has to run before
 * Appear, because it resets the phase, and before a fade, because it records the original colours.
 */
#include "ingame/enemies/core/EnemySpawnAreaCircles.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void EnemySpawnAreaRing::Start() {
    transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    phase = Phase::Idle;
    radiusTimer = 0.0f;
}

void EnemySpawnAreaRing::Update() {
    if (IsPause()) return;
    const float dt = GetEnemyDT();
    if (phase == Phase::Appear) {
        radiusTimer = std::min(radiusTimer + dt * rates_.grow, 1.0f);
        // With radius 3, a curve value of 1 and the sprite ring's rate of 2, the scale ends at 6.
        const float scale = radius * radiusCurve.Evaluate(radiusTimer) * rates_.scale;
        transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
        if (radiusTimer >= 1.0f) phase = Phase::Processing;
    } else if (phase == Phase::Close) {
        alpha = std::max(alpha - dt * rates_.fade, 0.0f);
        ApplyAlpha();
    }
}

void EnemySpawnAreaCircle::Start() {
    EnemySpawnAreaRing::Start();
    if (engine::SpriteRenderer* renderer = sprite.Get()) {
        originalColor = renderer->color();
        // The fade begins at the sprite's own alpha, so one drawn at 0.5 is gone after about 50
        // frames.
        alpha = originalColor.a;
    }
}

void EnemySpawnAreaCircle::Update() {
    EnemySpawnAreaRing::Update();
    // Needed again here, as the return in the base Update leaves only that method.
    if (IsPause()) return;
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::Euler(0.0f, 0.0f, GetEnemyDT()));
}

void EnemySpawnAreaCircle::ApplyAlpha() {
    if (engine::SpriteRenderer* renderer = sprite.Get())
        renderer->SetColor(engine::Color(originalColor.r, originalColor.g, originalColor.b, alpha));
}

void EnemySpawnAreaParticleCircle::Start() {
    EnemySpawnAreaRing::Start();
    particleMainList.clear();
    particleOriginalColorList.clear();
    auto collect = [this](engine::GameObject& object) {
        if (auto* particles = object.GetComponent<engine::ParticleSystem>()) {
            particleMainList.emplace_back(particles);
            particleOriginalColorList.push_back(particles->main.startColor);
        }
    };
    // Takes the particle systems on this object and its direct children, not deeper ones.
    collect(*gameObject());
    for (int i = 0; i < transform()->childCount(); ++i)
        collect(*transform()->GetChild(i)->gameObject());
    alpha = 1.0f;
}

void EnemySpawnAreaParticleCircle::ApplyAlpha() {
    for (std::size_t i = 0; i < particleMainList.size(); ++i) {
        engine::ParticleSystem* particles = particleMainList[i].Get();
        if (!particles) continue;
        engine::MinMaxGradient color = particleOriginalColorList[i];
        // All three colours get the alpha, so the fade shows whichever of them the gradient uses.
        color.color.a = alpha;
        color.colorMin.a = alpha;
        color.colorMax.a = alpha;
        particles->main.startColor = color;
    }
}
