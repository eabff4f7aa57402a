#pragma once
// ObjectRef<T>: a weak, generation-checked handle to an engine object. It reads as none once the
// object is destroyed (from the start of its end-of-frame destruction) or its handle renewed;
// resolve it on every use, never keep the raw pointer across frames.
#include <cstddef>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

template <class T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : id_(object ? Upcast(object)->handle() : HandleId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> ObjectRef(const ObjectRef<U>& other)
        : ObjectRef(static_cast<T*>(other.Get())) {}

    // The object, or nullptr when none.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "ObjectRef<T> needs T derived from engine::Object");
        return static_cast<T*>(Object::Resolve(id_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { id_ = {}; }
    HandleId id() const { return id_; }

    // Same handle (two refs taken across a RenewHandle differ).
    bool operator==(const ObjectRef& other) const { return id_ == other.id_; }
    // True when the ref reads as none.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

  private:
    static const Object* Upcast(const T* object) { return object; }
    HandleId id_;
};

}  // namespace engine
