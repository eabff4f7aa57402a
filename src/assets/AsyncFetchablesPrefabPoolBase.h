#pragma once
// The common part of the object-template pools (AsyncFetchablesPrefabPool and
// AsyncFetchablesPrefabPoolAutoDestroy): a behaviour that loads or receives one object template,
// makes instances of it on demand and parks returned instances, deactivated, under its own object
// in a first-in-first-out queue. Rent hands out the oldest parked instance (moved under the given
// parent keeping its local placement, activated) or a new one built under the parent; a parked
// instance that was destroyed meanwhile, or is queued for destruction, is dropped and never handed
// out (the check of the engine's ObjectPool). A returned instance gets a new handle, so refs to its
// component taken while it was out read as none. Once the pool is destroyed it takes nothing back
// (TryReturn is false) and the components of its parked instances are destroyed; the instances
// themselves, children of the pool, go with its object. Main thread only.
#include <deque>
#include <memory>
#include <string>

#include "assets/AssetCrateReleaseLabel.h"
#include "engine/object/Behaviour.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class ComponentRegistry;
class ObjectTemplate;
}  // namespace engine

class AsyncFetchablesPrefabPoolBase : public engine::Behaviour {
  public:
    // Loads the template at the address through AssetCrateManager under the label, so it lives as
    // long as the label. A failed or cancelled load (the pool's destruction cancels it too) fails
    // the task and leaves the pool without a template.
    engine::Task<void> InitializeAsync(std::string key, AssetCrateReleaseLabel releaseLabel,
                                       engine::CancellationToken token = {});

  protected:
    // Instances are built with the registry, which must outlive the pool.
    explicit AsyncFetchablesPrefabPoolBase(const engine::ComponentRegistry& registry) : registry_(registry) {}

    // The pool's component of an instance's root; nullptr when the instance has none.
    virtual engine::Component* ComponentOf(engine::GameObject& instance) const = 0;
    // An instance joined the queue (its handle already renewed) / is leaving it to be rented.
    virtual void OnParked(engine::Component&) {}
    virtual void OnLeavingQueue(engine::Component&) {}
    // The pool is being destroyed, before its parked instances are.
    virtual void OnPoolDestroying() {}

    // Without a template an error is logged and nothing is rented (nullptr); so too when the
    // template cannot be built or its root lacks the pool's component (the instance is destroyed
    // again).
    engine::Component* RentComponent(engine::Transform* parent);
    // False, leaving the instance alone, once the pool is destroyed and for a missing or destroyed
    // instance; true when the instance is parked now or already was.
    bool ReturnComponent(engine::Component* usedObject);

    void SetPrefab(std::shared_ptr<engine::ObjectTemplate> template_) { prefab = std::move(template_); }
    bool HoldsParked(const engine::Component* instance);
    // Whether any parked instance could be rented now.
    bool HasRentable() const;
    // Takes a parked instance out of the queue, the others keeping their order; false when it is
    // not there.
    bool RemoveParked(engine::HandleId handle);
    // The instance behind a parked handle, or nullptr.
    static engine::Component* Resolve(engine::HandleId handle);

    void OnComponentDestroying(bool wholeObject) override;

  private:
    struct Parked {
        engine::Component* instance;
        engine::HandleId handle;
    };
    static bool IsRentable(const Parked& parked);

    const engine::ComponentRegistry& registry_;
    // Parked instances, the oldest first.
    std::deque<Parked> cachedAssets;
    std::shared_ptr<engine::ObjectTemplate> prefab;
    bool isDestroyed = false;
};
