/*
 * Plays, stops and mirrors the dust particles; with no particle system set, playing and stopping
 * do nothing and IsStopped is true.
 */
#include "ingame/enemies/core/EnemyBoarDashEffect.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/enemies/core/EnemyObject.h"

void EnemyBoarDashEffect::PlayEffect() {
    if (particle) particle->Play();
}

void EnemyBoarDashEffect::StopEffect() {
    if (particle) particle->Stop();
}

bool EnemyBoarDashEffect::IsStopped() const {
    return !particle || !particle->isPlaying();
}

void EnemyBoarDashEffect::Direction(const EnemyObject& enemy) {
    engine::Vector3 scale = transform()->localScale();
    // fabs drops the earlier mirroring, so repeated calls do not flip it back: an x of -2 becomes
    // 2 facing right and stays -2 facing left.
    scale.x = std::fabs(scale.x) * (enemy.FlipLeft() ? -1.0f : 1.0f);
    transform()->SetLocalScale(scale);
}
