#pragma once
// Places sub-windows: each call makes a new window from its template under subWindowParent and sets
// it up at a screen position through its ISubWindow; the window closes itself, the manager keeps
// no reference to it.
#include "core/singletons/SingletonScenode.h"
#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class ObjectTemplate;
}

// The parameter records of the sub-windows.
class ISubWindowParam {
  public:
    virtual ~ISubWindowParam() = default;
};

class ISubWindow {
  public:
    virtual ~ISubWindow() = default;
    virtual void WindowSetup(const ISubWindowParam& param, engine::Vector2 position) = 0;
};

class SubWindowManager : public SingletonScenode<SubWindowManager> {
  public:
    engine::ObjectRef<engine::Transform> subWindowParent;

    // The new window's ISubWindow, set up; std::runtime_error (the copy destroyed again) when the
    // template's root has none.
    ISubWindow* OpenSubWindow(const engine::ObjectTemplate& subWindow, const ISubWindowParam& param,
                              engine::Vector2 position);
};
