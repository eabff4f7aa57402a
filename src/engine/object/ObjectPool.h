#pragma once
// ObjectPool<T>: the engine's generic pool of reusable objects. Main thread only.
//
// Get lends an idle object (the last one returned first) or, when none is idle, a new one from
// the create step; then runs on-get. It never refuses for lack of objects: maxSize bounds the
// idle objects kept, not the objects out. A create step that returns nullptr lends nothing.
// Release with the collection check refuses, with an error, an object already idle in the pool
// (a constant-time look-up that allocates nothing once warm); otherwise it runs on-release, then
// keeps the object idle while fewer than maxSize are, else runs on-destroy on it. (Without the
// check a second return runs on-release again; an engine object is still lent once, a plain one
// twice.) Clear (the pool's dispose) runs on-destroy on every idle object and forgets them;
// objects out stay where they are and may still be returned.
//
// The pool owns nothing: its objects belong to their scene (or to whatever the create step gave
// them to), and on-destroy disposes of the ones it lets go. Its destructor forgets the idle
// objects without running on-destroy.
//
// Engine objects (T derived from Object, or an interface that an Object implements): Release
// renews the handle of the returned object itself, so ObjectRefs to it taken while it was out read
// as none (refs to its game object, children or other components are left alone); take new refs
// in on-get where needed. An idle object that was destroyed meanwhile, or that is queued for
// destruction with its game object or a parent, is dropped: never lent and never passed to
// on-destroy.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/AddressTable.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;

namespace poolcheck {
// Whether a live object may be lent: neither it, nor (for a component) its game object, nor any
// parent of that is queued for destruction or being destroyed.
bool IsUsable(const Object& object);
// The same for a game object, whose type need not be found out.
bool IsUsable(const GameObject& object);
void ReportDoubleRelease();
void ReportNullRelease();
}  // namespace poolcheck

template <class T>
class ObjectPool {
  public:
    using CreateFunc = std::function<T*()>;
    using Action = std::function<void(T*)>;

    // A maxSize of 0 or less keeps no idle object: every return runs on-destroy. defaultCapacity
    // is the number of idle objects room is made for at once.
    explicit ObjectPool(CreateFunc createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                        Action actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : create_(std::move(createFunc)),
          onGet_(std::move(actionOnGet)),
          onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize > 0 ? maxSize : 0) {
        if (defaultCapacity > 0) idle_.reserve(static_cast<std::size_t>(std::min(defaultCapacity, maxSize_)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T* Get() {
        T* element = nullptr;
        while (!element && !idle_.empty()) {
            const Parked parked = idle_.back();
            idle_.pop_back();
            Unmark(parked);
            if (IsLendable(parked)) element = parked.element;
        }
        if (!element) element = create_ ? create_() : nullptr;
        if (!element) return nullptr;
        if (onGet_) onGet_(element);
        return element;
    }

    void Release(T* element) {
        if (!element) {
            poolcheck::ReportNullRelease();
            return;
        }
        if (collectionCheck_ && HoldsIdle(element)) {
            poolcheck::ReportDoubleRelease();
            return;
        }
        if (onRelease_) onRelease_(element);
        Object* object = AsObject(element);
        if (object) object->RenewHandle();
        if (static_cast<int>(idle_.size()) >= maxSize_) DropGone();
        if (static_cast<int>(idle_.size()) < maxSize_) {
            idle_.push_back(Parked{element, object, object ? object->handle() : HandleId{}});
            if (collectionCheck_) idleMarks_.Set(element, idle_.back());
        } else if (onDestroy_) {
            onDestroy_(element);
        }
    }

    void Clear() {
        std::vector<Parked> parked;
        parked.swap(idle_);
        idleMarks_.Clear();
        for (const Parked& p : parked)
            if (onDestroy_ && IsLendable(p)) onDestroy_(p.element);
    }

    // Idle objects that could be lent now.
    int CountInactive() const {
        int count = 0;
        for (const Parked& p : idle_)
            count += IsLendable(p) ? 1 : 0;
        return count;
    }
    int maxSize() const { return maxSize_; }

  private:
    struct Parked {
        T* element;
        Object* object;   // the engine object behind element, or nullptr
        HandleId handle;  // its handle when it was parked
    };

    static Object* AsObject(T* element) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return element;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<Object*>(element);
        } else {
            return nullptr;
        }
    }
    // The parked object is still there (compares the pointer only, never reads a freed object).
    static bool IsStillThere(const Parked& p) { return !p.object || Object::Resolve(p.handle) == p.object; }
    static bool IsLendable(const Parked& p) {
        if (!IsStillThere(p)) return false;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) {
            return poolcheck::IsUsable(*p.element);
        } else {
            return !p.object || poolcheck::IsUsable(*p.object);
        }
    }

    // Whether element is idle here (an entry whose object has gone does not count: its address
    // may be in use by a new object). Constant time.
    bool HoldsIdle(T* element) const {
        const Parked* found = idleMarks_.Find(element);
        return found && IsStillThere(*found);
    }
    // Forgets the mark of an entry that leaves the idle list (unless a newer entry holds it).
    void Unmark(const Parked& p) {
        const Parked* found = idleMarks_.Find(p.element);
        if (found && found->handle == p.handle) idleMarks_.Erase(p.element);
    }

    void DropGone() {
        std::erase_if(idle_, [this](const Parked& p) {
            if (IsLendable(p)) return false;
            Unmark(p);
            return true;
        });
    }

    CreateFunc create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    std::vector<Parked> idle_;
    // With the collection check: the latest idle entry of each element.
    AddressTable<T, Parked> idleMarks_;
};

}  // namespace engine
