#pragma once
// The addresses of a loadable out-game part: a class declares its entries once, as
//   static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes();
// each a key and an address below "Assets/ProjectAssets/OutGame/UI/" without the template file's
// ending. An address holding "{replace_key}" serves every key that has no entry of its own.
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

struct OutGamePartsLoaderAttribute {
    std::string_view Key;
    std::string_view Address;
};

template <class T>
concept DeclaresLoaderAttributes = requires {
    { T::LoaderAttributes() } -> std::convertible_to<std::span<const OutGamePartsLoaderAttribute>>;
};

class OutGamePartsLoaderAttributes {
  public:
    static constexpr std::string_view kReplaceKey = "{replace_key}";

    // The entries T declares; none when it declares no LoaderAttributes.
    template <class T>
    static std::span<const OutGamePartsLoaderAttribute> Of() {
        if constexpr (DeclaresLoaderAttributes<T>)
            return T::LoaderAttributes();
        else
            return {};
    }
    // The address of the key: the first entry of that key (exact, case-sensitive) as it stands,
    // else the first entry whose address holds "{replace_key}" with every one replaced by the key.
    // InvalidOperationException, naming the class, when there is no entry at all or neither rule
    // gives an address.
    static std::string AddressOf(const std::type_info& type,
                                 std::span<const OutGamePartsLoaderAttribute> entries, std::string_view key);
    // The class's readable name, as the messages name it.
    static std::string ClassName(const std::type_info& type);
};
