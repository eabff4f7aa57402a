#pragma once
// The serialised fields of a component type, declared once: each field's name in templates and
// how the component holds it (a data member, or a getter and a setter). The registry reads
// template fields and copies live components (clones) from the same declaration.
//
// Value kinds: bool, int, float, enumerations (as integers), std::string, Vector2, Vector3,
// Color, Rect, references to objects and components (GameObject*, C*, ObjectRef<...>) and lists
// (std::vector) of any of these. Reading sets only the fields the template names, in the order
// they are declared here. A copy keeps the values; references into the copied tree point at
// the copies (CloneMap), references outside it stay.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/templates/CloneMap.h"
#include "engine/templates/FieldReader.h"

namespace engine {

namespace fieldvalue {

template <class V>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {};

template <class V>
struct RefTarget {
    using type = void;
};
template <class C>
struct RefTarget<C*> {
    using type = C;
};
template <class C>
struct RefTarget<ObjectRef<C>> {
    using type = C;
};
template <class V>
using RefTargetT = typename RefTarget<V>::type;

template <class V>
V Read(const FieldReader& f, std::string_view name, const V& current) {
    if constexpr (std::is_same_v<V, bool>) {
        return f.Bool(name, current);
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<V>(f.Int(name, static_cast<int>(current)));
    } else if constexpr (std::is_same_v<V, int>) {
        return f.Int(name, current);
    } else if constexpr (std::is_same_v<V, float>) {
        return f.Float(name, current);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return f.String(name, current);
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return f.Vec2(name, current);
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return f.Vec3(name, current);
    } else if constexpr (std::is_same_v<V, Color>) {
        return f.ColorValue(name, current);
    } else if constexpr (std::is_same_v<V, Rect>) {
        return f.RectValue(name, current);
    } else if constexpr (std::is_same_v<RefTargetT<V>, GameObject>) {
        return V(f.ObjectRef(name));
    } else if constexpr (std::is_base_of_v<Component, RefTargetT<V>>) {
        return V(f.ComponentRef<RefTargetT<V>>(name));
    } else if constexpr (IsList<V>::value) {
        V list;
        const std::size_t count = f.Count(name);
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(Read(f.Item(name, i), name, typename V::value_type{}));
        return list;
    } else {
        static_assert(IsList<V>::value, "this value kind cannot be a template field");
    }
}

template <class V>
V Copy(const V& value, const CloneMap& map) {
    if constexpr (std::is_pointer_v<V>) {
        return map.Map(value);
    } else if constexpr (!std::is_void_v<RefTargetT<V>>) {
        return V(map.Map(value.Get()));
    } else if constexpr (IsList<V>::value) {
        V list;
        for (const auto& item : value)
            list.push_back(Copy(item, map));
        return list;
    } else {
        return value;
    }
}

}  // namespace fieldvalue

template <class T>
class ComponentFields {
  public:
    // A data member of T (or of a base of T).
    template <class V, class C>
    requires std::is_base_of_v<C, T> ComponentFields& Field(std::string name, V C::*member) {
        return Add(
            std::move(name), [member](const T& c) -> const V& { return c.*member; },
            [member](T& c, V value) { c.*member = std::move(value); });
    }

    // A value read through `get(const T&)` and written through `set(T&, value)`: member
    // functions or callables.
    template <class Get, class Set>
    ComponentFields& Property(std::string name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        return Add(
            std::move(name), [get](const T& c) -> V { return std::invoke(get, c); },
            [set](T& c, V value) { std::invoke(set, c, std::move(value)); });
    }

    // A value that copies carry but templates do not name (it has no template form, e.g. a
    // sprite made at run time).
    template <class Get, class Set>
    ComponentFields& Copied(Get get, Set set) {
        entries_.push_back({nullptr, [get, set](const T& from, T& to, const CloneMap&) {
                                std::invoke(set, to, std::invoke(get, from));
                            }});
        return *this;
    }

    // A field that templates name in a form of its own (e.g. a clip by its name), read by `read`;
    // copies leave it to a Copied entry of the value it makes.
    ComponentFields& Reader(std::function<void(T&, const FieldReader&)> read) {
        entries_.push_back({std::move(read), [](const T&, T&, const CloneMap&) {}});
        return *this;
    }

    // The fields of a base type, declared once for it.
    template <class Base>
    requires std::is_base_of_v<Base, T> ComponentFields& Include(const ComponentFields<Base>& base) {
        for (const auto& entry : base.entries_)
            entries_.push_back(
                {[read = entry.read](T& c, const FieldReader& f) {
                     if (read) read(c, f);
                 },
                 [copy = entry.copy](const T& from, T& to, const CloneMap& map) { copy(from, to, map); }});
        return *this;
    }

    void Read(T& component, const FieldReader& reader) const {
        for (const Entry& entry : entries_)
            if (entry.read) entry.read(component, reader);
    }
    void Copy(const T& from, T& to, const CloneMap& map) const {
        for (const Entry& entry : entries_)
            entry.copy(from, to, map);
    }

  private:
    template <class>
    friend class ComponentFields;

    struct Entry {
        std::function<void(T&, const FieldReader&)> read;
        std::function<void(const T&, T&, const CloneMap&)> copy;
    };

    template <class GetFn, class SetFn>
    ComponentFields& Add(std::string name, GetFn get, SetFn set) {
        using V = std::remove_cvref_t<std::invoke_result_t<GetFn, const T&>>;
        entries_.push_back({[name, get, set](T& c, const FieldReader& f) {
                                if (f.Has(name)) set(c, fieldvalue::Read<V>(f, name, get(c)));
                            },
                            [get, set](const T& from, T& to, const CloneMap& map) {
                                set(to, fieldvalue::Copy<V>(get(from), map));
                            }});
        return *this;
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
