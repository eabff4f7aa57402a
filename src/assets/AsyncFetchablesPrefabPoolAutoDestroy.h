#pragma once
// AsyncFetchablesPrefabPoolAutoDestroy<TComponent>: an object-template pool that destroys
// instances parked longer than DestroyTime (AsyncFetchablesPrefabPoolAutoDestroyBase.h).
// Concrete pools derive, fix TComponent and override DestroyTime.
#include "assets/AsyncFetchablesPrefabPoolAutoDestroyBase.h"
#include "assets/FetchablesPrefabPoolOf.h"

template <class TComponent>
class AsyncFetchablesPrefabPoolAutoDestroy
    : public FetchablesPrefabPoolOf<TComponent, AsyncFetchablesPrefabPoolAutoDestroyBase> {
  public:
    using FetchablesPrefabPoolOf<TComponent,
                                 AsyncFetchablesPrefabPoolAutoDestroyBase>::FetchablesPrefabPoolOf;
};
