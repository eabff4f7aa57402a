#pragma once
// What the screens need of an object-template pool: rent an instance under a parent, give it back.
namespace engine {
class Transform;
}

template <class TComponent>
class IAsyncFetchablesPrefabPool {
  public:
    virtual ~IAsyncFetchablesPrefabPool() = default;
    virtual TComponent* Rent(engine::Transform* parent) = 0;
    // True when the pool took the instance (or already held it).
    virtual bool TryReturn(TComponent* usedObject) = 0;
};
