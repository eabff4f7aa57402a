#pragma once
// The catalogue of the in-game object templates: for each catalogue kind that has a template, its
// address (relative to kIngameAssetRoot, with its file extension), the type of the component that
// drives it ("GameObject" for a plain scene object) and the content label it is loaded with (empty
// for templates loaded by path). Built once from the generated rows and never changed.
#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>

#include "masterdata/definitions/IngameManagerDefs.h"

// The root of the catalogue's addresses; a template's full path is root + "/" + address.
inline constexpr std::string_view kIngameAssetRoot = "Assets/ProjectAssets/InGame/Common";

struct IngameCommonResource {
    std::string_view address;
    std::string_view componentType;
    std::string_view label;

    // The file name of the address without folders and without its last extension.
    std::string_view AssetName() const;
};

// A read-only dictionary kind -> catalogue entry.
class IngameCommonResourceTable {
  public:
    using Kind = IngameManagerDefs::LoadedObjects;

    std::size_t size() const { return entries_.size(); }
    bool ContainsKey(Kind kind) const { return entries_.contains(kind); }
    // The entry of a kind, or null when the kind has no template.
    const IngameCommonResource* Find(Kind kind) const;
    // The entry of a kind; a kind without a template throws KeyNotFoundException naming it.
    const IngameCommonResource& operator[](Kind kind) const;
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    friend const IngameCommonResourceTable& BuildIngameCommonResources();
    std::unordered_map<Kind, IngameCommonResource> entries_;
};
