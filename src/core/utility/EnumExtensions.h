#pragma once
// Names and descriptions of enumeration members. An enumeration opts in by specialising
// EnumMembers<E> with a function that lists its members:
//
//   template <> struct EnumMembers<Fruit> {
//       static std::span<const EnumMember<Fruit>> List();  // defined in a .cpp
//   };
//
// Each entry names its member letter for letter and may carry a display description. The kind
// enumerations of master data get theirs generated (content/masterdata/kinds.enums).
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
    std::string_view description = {};
};

template <class E>
struct EnumMembers;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    { EnumMembers<E>::List() } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

class EnumExtensions {
  public:
    // The member's name; the empty string for a value that is no member.
    template <ListedEnum E>
    static std::string_view GetName(E value) {
        if (const EnumMember<E>* member = Find(value)) return member->name;
        return {};
    }

    // The member's description, else its name; for a value that is no member, its number.
    template <ListedEnum E>
    static std::string GetDescription(E value) {
        if (const EnumMember<E>* member = Find(value))
            return std::string(member->description.empty() ? member->name : member->description);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

  private:
    template <class E>
    static const EnumMember<E>* Find(E value) {
        for (const EnumMember<E>& member : EnumMembers<E>::List())
            if (member.value == value) return &member;
        return nullptr;
    }
};

// The member's name, or for a value that is no member its number: what errors, logs and sweeps
// print for a kind ("Kettle", not 38).
template <ListedEnum E>
std::string NameOf(E value) {
    const std::string_view name = EnumExtensions::GetName(value);
    if (name.empty()) return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    return std::string(name);
}
