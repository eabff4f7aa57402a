#pragma once
// A pooled attack object for the catalogue's tests and benchmark: counts its registrations, resets
// and releases.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "ingame/catalogue/pools/ObjectPools.h"

namespace cataloguetest {

// A pooled attack object that counts its resets and releases.
class TestPoolableAttack : public engine::Behaviour, public ObjectPools::IPoolableAttackSkill {
  public:
    IngameManagerDefs::LoadedObjects LoadedObjects() const override { return kind_; }
    void RegisterLoaded(IngameManagerDefs::LoadedObjects loadedObjects) override {
        kind_ = loadedObjects;
        ++registered;
    }
    engine::CancellationTokenSource& CancelByReleaseSelfOrDestroyPlayer() override { return cancel_; }
    void Reset() override { ++resets; }
    void Release() override {
        ++releases;
        cancel_.Cancel();
        cancel_ = engine::CancellationTokenSource();
        released_ = true;
    }
    bool IsReleased() const override { return released_; }
    void SetIsReleased(bool released) override { released_ = released; }
    engine::Transform* MyTransform() const override { return transform(); }
    engine::GameObject* MyGameObject() const override { return gameObject(); }

    int registered = 0;
    int resets = 0;
    int releases = 0;

  private:
    IngameManagerDefs::LoadedObjects kind_ = IngameManagerDefs::LoadedObjects::None;
    engine::CancellationTokenSource cancel_;
    bool released_ = false;
};

}  // namespace cataloguetest
