#pragma once
// The out-game scene's pools of often-used parts and of its two heaviest screens, each an empty
// subclass fixing the pooled component:
//   OutGameIconPoolAutoDestroy<T>    icons (reward icons M, skill icons, room stamps): a returned
//                                    icon stays parked 60 s, then the pool destroys it
//   OutGameScreenPoolAutoDestroy<T>  pooled screens (party edit, assist edit): parked for
//                                    100,000,000 s, that is for the life of the scene
// The screen pools are what the screen manager rents from and returns to (IOutGameScreenPool).
#include "assets/AsyncFetchablesPrefabPoolAutoDestroy.h"
#include "outgame/core/OutGameControllerLoaderBase.h"

template <class T>
class OutGameIconPoolAutoDestroy : public AsyncFetchablesPrefabPoolAutoDestroy<T> {
  public:
    static constexpr float kDestroyTime = 60.0f;

    using AsyncFetchablesPrefabPoolAutoDestroy<T>::AsyncFetchablesPrefabPoolAutoDestroy;
    float DestroyTime() const override { return kDestroyTime; }
};

// A pool of one pooled screen type, as the screen manager reaches it.
class IOutGameScreenPool {
  public:
    virtual ~IOutGameScreenPool() = default;
    // A parked screen could be rented now.
    virtual bool HasParkedScreen() const = 0;
    // The oldest parked screen under parent (activated), or a new one of the pool's template;
    // nullptr when the pool cannot make one (logged).
    virtual OutGameCachedControllerBase* RentScreen(engine::Transform* parent) = 0;
    // Parks the screen, deactivated, under the pool; false once the pool is being destroyed.
    virtual bool ReturnScreen(OutGameCachedControllerBase* screen) = 0;
};

template <class T>
class OutGameScreenPoolAutoDestroy final : public AsyncFetchablesPrefabPoolAutoDestroy<T>,
                                           public IOutGameScreenPool {
  public:
    static constexpr float kDestroyTime = 100000000.0f;

    using AsyncFetchablesPrefabPoolAutoDestroy<T>::AsyncFetchablesPrefabPoolAutoDestroy;
    float DestroyTime() const override { return kDestroyTime; }

    bool HasParkedScreen() const override { return this->IsAnyCache(); }
    OutGameCachedControllerBase* RentScreen(engine::Transform* parent) override { return this->Rent(parent); }
    bool ReturnScreen(OutGameCachedControllerBase* screen) override {
        T* typed = dynamic_cast<T*>(screen);
        return typed && this->TryReturn(typed);
    }
};
