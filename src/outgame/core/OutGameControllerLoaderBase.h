#pragma once
// The pooled screens: parked in their pool between uses (OutGamePoolManager), loaded by their own
// loader attributes, and brought up to date with SetupCache instead of Setup when a parked one is
// reused. A concrete screen T derives from OutGameControllerLoaderBase<T>; the screen manager
// reaches the operation through OutGameCachedControllerBase.
#include "assets/OutGamePartsLoader.h"
#include "outgame/core/OutGameControllerBase.h"

class OutGameCachedControllerBase : public OutGameControllerBase {
  public:
    // Awaited instead of Setup when a parked screen is rented again.
    virtual engine::Task<void> SetupCache(OutGameMenuParam param) = 0;
};

template <class T>
class OutGameControllerLoaderBase : public OutGameCachedControllerBase, public OutGamePartsLoader<T> {};
