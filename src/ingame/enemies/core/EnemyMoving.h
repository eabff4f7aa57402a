#pragma once
// The movement strategies of an enemy: on its 2D body through AcceleratorLight (the default) or
// straight on its transform (bosses whose body is frozen in place).
#include <memory>

#include "engine/math/Vector3.h"
#include "ingame/core/AcceleratorLight.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

class EnemyMoving {
  public:
    class IMoving {
      public:
        virtual ~IMoving() = default;
        virtual void Move(float unitPerSec, engine::Vector3 normalizedDirection) = 0;
        virtual void MoveByVelocity(engine::Vector3 velocity) = 0;
        virtual void MoveByEverySec(engine::Vector3 velocity, float processIntervalSec) = 0;
        virtual void MovePosition(engine::Vector3 position) = 0;
    };

    // Each step one impulse toward the velocity against the body's drag (factors fixed now).
    class MovingByRigidbody final : public IMoving {
      public:
        explicit MovingByRigidbody(engine::Rigidbody2D& body) : body_(body), accelerator_(body) {}
        void Move(float unitPerSec, engine::Vector3 normalizedDirection) override;
        void MoveByVelocity(engine::Vector3 velocity) override;
        void MoveByEverySec(engine::Vector3 velocity, float processIntervalSec) override;
        void MovePosition(engine::Vector3 position) override;

      private:
        engine::Rigidbody2D& body_;
        IngameUtility::AcceleratorLight accelerator_;
    };

    // Move translates by dir x (u / 60) x dt with dt the enemy clock; through EnemyObject::Move,
    // whose u is already scaled by dt, a step moves speed x dt x dt / 60 (exact at dt 1).
    class MovingByTrnasform final : public IMoving {
      public:
        using Clock = float (*)(void* owner);
        MovingByTrnasform(engine::Transform& transform, Clock clock, void* owner)
            : transform_(transform), clock_(clock), owner_(owner) {}
        void Move(float unitPerSec, engine::Vector3 normalizedDirection) override;
        void MoveByVelocity(engine::Vector3 velocity) override;
        void MoveByEverySec(engine::Vector3, float) override {}
        void MovePosition(engine::Vector3 position) override;

      private:
        engine::Transform& transform_;
        Clock clock_;
        void* owner_;
    };
};
