#pragma once
// The root of every enemy attack object (bullets, hit areas, blasts): it knows the enemy that made
// it, removes itself when the area or the quest is cleared, and ends by a destroy request. Lent
// from the battle's attack pools when its kind has one (it goes back there), else made from its
// template (it is destroyed). A request is served once per use: the destroy callback gets the
// object's position, then the object goes.
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Subscription.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/enemies/core/EnemyActionObject.h"

class EnemyObject;
class IEnemyAttackCollisionVisualizable;

class EnemyAttackObject : public EnemyActionObject, public ObjectPools::IPoolableAttackSkill {
  public:
    using PositionCallback = std::function<void(engine::Vector3)>;

    EnemyAttackObject();
    ~EnemyAttackObject() override;

    // The enemy hits are charged to; none once it is gone.
    EnemyObject* Owner() const;
    void SetOwner(EnemyObject* owner);
    IEnemyAttackCollisionVisualizable* attackCollisionVisualizer() const { return visualizer_.get(); }
    void SetAttackCollisionVisualizer(std::unique_ptr<IEnemyAttackCollisionVisualizable> visualizer);

    // Serves a destroy request: the destroy callback (when set) with the position, then the
    // object returns to its pool or is destroyed. Ignored once the use has ended.
    virtual void OnRequestDestroyObject();

    // --- The pool's contract.
    IngameManagerDefs::LoadedObjects LoadedObjects() const override { return ActionObject::LoadedObjects(); }
    void RegisterLoaded(IngameManagerDefs::LoadedObjects loadedObjects) override {
        ActionObject::RegisterLoaded(loadedObjects);
    }
    engine::CancellationTokenSource& CancelByReleaseSelfOrDestroyPlayer() override {
        return useCancellation_;
    }
    void Reset() override {}
    // Ends the use: its waits cancelled, marked returned.
    void Release() override;
    bool IsReleased() const override { return isReleased_; }
    void SetIsReleased(bool released) override { isReleased_ = released; }
    engine::Transform* MyTransform() const override { return ActionObject::MyTransform(); }
    engine::GameObject* MyGameObject() const override { return ActionObject::MyGameObject(); }

  protected:
    void Start() override;
    void OnDestroy() override;
    // The object's world position.
    engine::Vector3 Position() const;
    // Cancelled when the use ends (return, destruction).
    engine::CancellationToken UseToken() const { return useCancellation_.Token(); }
    // A new use: not returned, a fresh use cancellation. The set-ups call it.
    void BeginUse();

    PositionCallback onDestroyCallback;

  private:
    engine::ObjectRef<EnemyObject> owner_;
    std::unique_ptr<IEnemyAttackCollisionVisualizable> visualizer_;
    engine::Subscription questStateSubscription_;
    engine::CancellationTokenSource useCancellation_;
    bool isReleased_ = false;
};
