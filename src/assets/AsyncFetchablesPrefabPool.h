#pragma once
// AsyncFetchablesPrefabPool<TComponent>: an object-template pool whose parked instances stay until
// the pool goes away (AsyncFetchablesPrefabPoolBase.h). Concrete pools derive and fix TComponent.
#include "assets/AsyncFetchablesPrefabPoolBase.h"
#include "assets/FetchablesPrefabPoolOf.h"

template <class TComponent>
class AsyncFetchablesPrefabPool : public FetchablesPrefabPoolOf<TComponent, AsyncFetchablesPrefabPoolBase> {
  public:
    using FetchablesPrefabPoolOf<TComponent, AsyncFetchablesPrefabPoolBase>::FetchablesPrefabPoolOf;
};
