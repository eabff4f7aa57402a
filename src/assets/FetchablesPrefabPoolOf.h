#pragma once
// The typed face of an object-template pool: PoolBase (AsyncFetchablesPrefabPoolBase or a class
// derived from it) handling its instances through their TComponent, the component on the root of
// the template's instances.
#include "assets/IAsyncFetchablesPrefabPool.h"
#include "engine/object/GameObject.h"

namespace engine {
class ComponentRegistry;
}

template <class TComponent, class PoolBase>
class FetchablesPrefabPoolOf : public PoolBase, public IAsyncFetchablesPrefabPool<TComponent> {
  public:
    explicit FetchablesPrefabPoolOf(const engine::ComponentRegistry& registry) : PoolBase(registry) {}

    TComponent* Rent(engine::Transform* parent) override {
        return static_cast<TComponent*>(this->RentComponent(parent));
    }
    bool TryReturn(TComponent* usedObject) override { return this->ReturnComponent(usedObject); }

  protected:
    engine::Component* ComponentOf(engine::GameObject& instance) const override {
        return instance.GetComponent<TComponent>();
    }
};
