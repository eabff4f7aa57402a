#pragma once
// Data assets: ".asset" files of JSON that hold the fields of one data class, named by its type:
//   {"type": "InGameColors", "dependencies": ["<address>", ...], "fields": {...}}
// "dependencies" (optional) are the addresses of assets the fields refer to (sprite atlases, for
// instance); the packer lists them in the catalogue, so they load first. A reader registered for
// the type name (DataAssetReaders) turns the fields into the object. A class derived from
// DataAsset loads with AssetSystem::LoadAssetAsync<T>; an asset of another data type fails that
// load.
#include <concepts>

#include "engine/assets/AssetType.h"

namespace engine {

class DataAsset {
  public:
    virtual ~DataAsset() = default;
};

template <class T>
requires std::derived_from<T, DataAsset>
struct AssetTraits<T> {
    static constexpr AssetType type = AssetType::DataAsset;
};

}  // namespace engine
