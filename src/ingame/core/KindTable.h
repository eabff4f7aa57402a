#pragma once
// The registration table of a kind family: kind -> the factory of its class, built once at
// start-up by the family's framework and read-only after. One entry may serve several kinds (a
// skill and its evolved and resonance forms); each kind is in the table once. Errors name the
// table and the kind (NameOf: "Kettle", not 38).
//
//   KindTable<EnemyAttackDefs::Kind, EnemyAttackProcessBase> table("EnemyAttackProcesser");
//   table.Add({Kind::SwordSlash}, &decltype(table)::New<EnemyAttackProcessSwordSlash>);
//
// Params are what a factory is given. A family whose Base is a component gives the object first:
// New<T> adds T to it, and Create answers the component (owned by its object; nullptr when the
// object refuses it, being destroyed). Other kinds are owned by the caller of Create.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"

namespace engine {
class Component;
}

template <class Enum, class Base, class... Params>
class KindTable {
  public:
    static_assert(std::is_enum_v<Enum>, "KindTable is keyed by a kind enumeration");
    using Kind = Enum;
    using Product =
        std::conditional_t<std::is_base_of_v<engine::Component, Base>, Base*, std::unique_ptr<Base>>;
    using Factory = Product (*)(Params...);

    // `name` is the table's name in errors (the class the system registers in).
    explicit KindTable(std::string name) : name_(std::move(name)) {}

    // Registers `factory` for each of `kinds`. A kind already in the table, or a missing factory,
    // throws ArgumentException naming the kind; the table is then unchanged.
    KindTable& Add(std::initializer_list<Enum> kinds, Factory factory) {
        for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
            const bool again = factories_.contains(*kind) || std::find(kinds.begin(), kind, *kind) != kind;
            if (again) throw ArgumentException(name_ + ": " + KindName(*kind) + " is registered twice");
            if (!factory) throw ArgumentException(name_ + ": " + KindName(*kind) + " has no factory");
        }
        for (Enum kind : kinds) {
            factories_.emplace(kind, factory);
            kinds_.push_back(kind);
        }
        return *this;
    }

    // A new object of the kind's class. A kind not in the table throws KeyNotFoundException
    // naming it.
    Product Create(Enum kind, Params... params) const {
        const auto found = factories_.find(kind);
        if (found == factories_.end())
            throw KeyNotFoundException(name_ + ": no class is registered for " + KindName(kind));
        return found->second(std::forward<Params>(params)...);
    }

    bool Contains(Enum kind) const { return factories_.contains(kind); }
    // The registered kinds in the order they were added.
    const std::vector<Enum>& Kinds() const { return kinds_; }
    const std::string& Name() const { return name_; }

    // The factory of class T.
    template <class T>
    static Product New(Params... params) {
        static_assert(std::is_base_of_v<Base, T>, "a kind's class derives from its family's base");
        if constexpr (std::is_base_of_v<engine::Component, Base>)
            return AddTo<T>(std::forward<Params>(params)...);
        else
            return std::make_unique<T>(std::forward<Params>(params)...);
    }

  private:
    template <class T, class Owner, class... Rest>
    static Base* AddTo(Owner& owner, Rest&&... rest) {
        return owner.template AddComponent<T>(std::forward<Rest>(rest)...);
    }

    static std::string KindName(Enum kind) {
        if constexpr (ListedEnum<Enum>)
            return NameOf(kind);
        else
            return std::to_string(static_cast<std::underlying_type_t<Enum>>(kind));
    }

    std::string name_;
    std::unordered_map<Enum, Factory> factories_;
    std::vector<Enum> kinds_;
};
