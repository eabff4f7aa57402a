#pragma once
// A loop test with clean physics settings and helpers that build bodies and colliders. One
// frame of 1/60 s is one fixed step, so one physics step.
#include <string>

#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace physicstest {

// The layers the tests put enemies and walls on.
inline constexpr int kEnemy = 6;
inline constexpr int kWall = 8;

class PhysicsTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        engine::Physics2D::ResetForTests();
        engine::LayerMask::ResetForTests();
    }
    void TearDown() override {
        looptest::LoopTest::TearDown();
        engine::Physics2D::ResetForTests();
        engine::LayerMask::ResetForTests();
    }

    static engine::GameObject* Place(const std::string& name, engine::Vector2 at, int layer = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(engine::Vector3(at));
        object->SetLayer(layer);
        return object;
    }
    // A body without gravity (moving triggers are dynamic with gravity scale 0).
    static engine::Rigidbody2D* Body(engine::GameObject* object,
                                     engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic,
                                     float gravityScale = 0.0f) {
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(type);
        body->SetGravityScale(gravityScale);
        return body;
    }
    static engine::CircleCollider2D* Circle(engine::GameObject* object, float radius, bool trigger = false) {
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return circle;
    }
    static engine::BoxCollider2D* Box(engine::GameObject* object, engine::Vector2 size,
                                      bool trigger = false) {
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
};

}  // namespace physicstest
