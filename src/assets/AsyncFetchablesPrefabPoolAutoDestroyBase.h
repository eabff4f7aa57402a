#pragma once
// The object-template pool that also destroys an instance parked longer than DestroyTime seconds
// of scaled game time (the wait follows the time scale, timed at the per-frame update point, so a
// time scale of 0 stops it). Renting an instance cancels its timer; returning it again starts a
// fresh one. Concrete pools derive from AsyncFetchablesPrefabPoolAutoDestroy<TComponent>.
#include <cstdint>
#include <map>
#include <memory>

#include "assets/AsyncFetchablesPrefabPoolBase.h"

class AsyncFetchablesPrefabPoolAutoDestroyBase : public AsyncFetchablesPrefabPoolBase {
  public:
    // The template, loaded elsewhere.
    void Initialize(std::shared_ptr<engine::ObjectTemplate> template_) { SetPrefab(std::move(template_)); }
    // At least one parked instance could be rented.
    bool IsAnyCache() const { return HasRentable(); }
    // Seconds an instance may stay parked; 0 or less keeps parked instances until the pool goes.
    virtual float DestroyTime() const { return 10.0f; }

  protected:
    using AsyncFetchablesPrefabPoolBase::AsyncFetchablesPrefabPoolBase;

    void OnParked(engine::Component& instance) override;
    void OnLeavingQueue(engine::Component& instance) override;
    void OnPoolDestroying() override;

  private:
    static std::uint64_t Key(engine::HandleId handle);
    // Destroys the parked instance of that handle once DestroyTime has passed, unless it left the
    // queue; cancelled when it is rented or the pool goes.
    engine::Task<void> ScheduleDestroyIfUnused(engine::HandleId obj, engine::CancellationToken token);

    // Parked instance (by its handle) -> the source that cancels its pending destruction.
    std::map<std::uint64_t, engine::CancellationTokenSource> destroyDelays;
};
