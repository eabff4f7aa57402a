#pragma once
// The crowded battle of the physics benchmarks and the arena events test: 1 000 moving enemies
// (trigger circles of radius 0.4) and 5 000 small sensor bullets (radius 0.08), all on dynamic
// bodies with gravity scale 0, in an 80 x 80 arena they wrap around. With `bulletsIgnoreBullets`
// the layer matrix keeps bullets from meeting bullets, as a battle's project settings have it.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace physicsarena {

constexpr int kEnemies = 1000;
constexpr int kBullets = 5000;
constexpr float kHalfArena = 40.0f;
constexpr float kEnemyRadius = 0.4f;
constexpr float kBulletRadius = 0.08f;
constexpr int kEnemyLayer = 6;
constexpr int kBulletLayer = 11;

struct Spawn {
    bool enemy;
    engine::Vector2 at;
    engine::Vector2 velocity;
};

// Enemies first, then bullets; the same every time.
inline std::vector<Spawn> Spawns() {
    std::mt19937 random(7u);
    std::uniform_real_distribution<float> place(-kHalfArena, kHalfArena);
    std::uniform_real_distribution<float> speed(-6.0f, 6.0f);
    std::vector<Spawn> spawns;
    for (int i = 0; i < kEnemies + kBullets; ++i) {
        const bool enemy = i < kEnemies;
        const float x = place(random);
        const float y = place(random);
        const float vx = speed(random) * (enemy ? 1.0f : 2.0f);
        const float vy = speed(random) * (enemy ? 1.0f : 2.0f);
        spawns.push_back(Spawn{enemy, {x, y}, {vx, vy}});
    }
    return spawns;
}

// Where a body that left the arena comes back (as pooled bullets are lent again), or false.
inline bool Wrapped(engine::Vector2& p) {
    if (p.x > -kHalfArena && p.x < kHalfArena && p.y > -kHalfArena && p.y < kHalfArena) return false;
    if (p.x <= -kHalfArena || p.x >= kHalfArena) p.x = -p.x * 0.99f;
    if (p.y <= -kHalfArena || p.y >= kHalfArena) p.y = -p.y * 0.99f;
    return true;
}

class ArenaWrap final : public engine::Behaviour {
  public:
    std::vector<engine::Rigidbody2D*> bodies;

  protected:
    void FixedUpdate() override {
        for (engine::Rigidbody2D* body : bodies) {
            engine::Vector2 p = body->position();
            if (Wrapped(p)) body->SetPosition(p);
        }
    }
};

// Builds the arena in the active scene; the objects are named "e<i>" and "b<i>".
inline ArenaWrap* BuildArena(bool bulletsIgnoreBullets) {
    using namespace engine;
    if (bulletsIgnoreBullets) Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    auto* wrap = GameObject::Create("Arena")->AddComponent<ArenaWrap>();
    int index = 0;
    for (const Spawn& spawn : Spawns()) {
        std::string name = spawn.enemy ? "e" : "b";
        name += std::to_string(index++);
        GameObject* object = GameObject::Create(std::move(name));
        object->SetLayer(spawn.enemy ? kEnemyLayer : kBulletLayer);
        object->transform()->SetPosition(Vector3(spawn.at));
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetVelocity(spawn.velocity);
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(spawn.enemy ? kEnemyRadius : kBulletRadius);
        circle->SetIsTrigger(true);
        wrap->bodies.push_back(body);
    }
    return wrap;
}

}  // namespace physicsarena
