#pragma once
// The asset system: catalogues of content by address and label, loads through the catalogues'
// providers, and scenes built from scene templates. A load returns at once with a running handle.
// An asset is loaded once however many handles ask for it: later loads of an address join the
// running or finished load, its dependencies are loaded with it, and it stays loaded until every
// handle that asked for it has been released. A load that fails is forgotten, so the next load
// of that address starts again. Main thread only.
//
// Catalogues are searched newest first: an address is answered by the last catalogue added that
// lists it.
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetProvider.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ResourceLocation.h"
#include "engine/assets/SceneInstance.h"

namespace engine {

class AssetSystem {
  public:
    // Locations of the catalogue are read through the provider.
    static void AddCatalogue(const AssetCatalogue& catalogue, std::shared_ptr<AssetProvider> provider);
    // Adds the catalogue under a name, or puts it in the place of the catalogue of that name (its
    // rank in the search stays). Assets loaded from the old one stay loaded until released.
    static void SetCatalogue(const std::string& name, const AssetCatalogue& catalogue,
                             std::shared_ptr<AssetProvider> provider);
    // The catalogue of the content shipped with the client, read from its content folder. Throws
    // AssetCatalogueError when the catalogue file is missing or malformed.
    static void AddBuiltInCatalogue();
    // Paths of the built-in catalogue and its content folder; empty paths return to the defaults
    // of the build.
    static void SetBuiltInPaths(const std::string& cataloguePath, const std::string& contentRoot);
    static std::string BuiltInCataloguePath();
    static std::string BuiltInContentRoot();
    // The asset at an address of the built-in catalogue, read, checked and built now, without a
    // frame's wait: for what must open with every other source gone. The catalogue is read once
    // (AddBuiltInCatalogue's, or on first use) and held until the paths change. Throws
    // AssetLoadError naming the address when the built-in catalogue does not list it, lists it as
    // another type or with dependencies (those load through LoadAssetAsync), or when its file does
    // not read or match the catalogue; AssetCatalogueError when the catalogue is missing or
    // malformed; the loader's error when the file is not of its form.
    template <LoadableAsset T>
    static std::shared_ptr<T> LoadBuiltIn(const std::string& address) {
        return As<T>(LoadBuiltInObject(AssetTraits<T>::type, address), address);
    }

    // Installs the loader of a type (the audio module installs the one of AudioClip).
    static void InstallLoader(AssetType type, AssetLoader loader);

    // Every location that any key names (an address or a label), each address once, optionally of
    // one type only.
    static ResourceLocationList Locate(const std::vector<std::string>& keys, std::optional<AssetType> type);
    // The same as an operation (result: ResourceLocationList); it fails when no location is found.
    static AssetHandle LoadResourceLocationsAsync(const std::vector<std::string>& keys,
                                                  std::optional<AssetType> type);

    // One asset by address (result: std::shared_ptr<T>).
    template <LoadableAsset T>
    static AssetHandle LoadAssetAsync(const std::string& address) {
        return StartAssetLoad(typeid(std::shared_ptr<T>), AssetTraits<T>::type, {address}, false,
                              SingleResult<T>);
    }
    // Every asset of type T under a key (result: AssetList<T>): the asset at an address, or those
    // carrying a label.
    template <LoadableAsset T>
    static AssetHandle LoadAssetsAsync(const std::string& key) {
        return StartAssetLoad(typeid(AssetList<T>), AssetTraits<T>::type, {key}, true, ListResult<T>);
    }
    // The assets at the given locations (result: AssetList<T>).
    template <LoadableAsset T>
    static AssetHandle LoadAssetsAsync(const ResourceLocationList& locations) {
        return StartLocationsLoad(typeid(AssetList<T>), AssetTraits<T>::type, locations, ListResult<T>);
    }

    // Builds the scene of a scene template (result: SceneInstance). The scene is named after the
    // template; a template that fails to build leaves no scene behind and fails the handle.
    static AssetHandle LoadSceneAsync(const std::string& address, LoadSceneMode mode);
    // Unloads the scene of a scene handle at the end of the frame and then releases the handle
    // (result: none). A handle still loading is unloaded once it has loaded; a failed handle, or
    // one whose scene is already gone, is only released.
    static AssetHandle UnloadSceneAsync(AssetHandle sceneHandle);

    // Gives back the assets the operation holds; a second release does nothing.
    static void Release(const AssetHandle& handle);

    // Diagnostics and tests: handles holding the address (dependencies count their dependants),
    // and loaded or loading assets.
    static int ReferenceCount(std::string_view address);
    static std::size_t LoadedCount();

    // Forgets every catalogue, loaded asset and loader; back to the default paths.
    static void ResetForTests();

  private:
    using ResultMaker = std::any (*)(const std::vector<std::shared_ptr<void>>& objects,
                                     const std::vector<std::string>& addresses);

    // The loaded object as T; a data asset of another data type fails the load.
    template <class T>
    static std::shared_ptr<T> As(const std::shared_ptr<void>& object, const std::string& address) {
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            auto typed = std::dynamic_pointer_cast<T>(std::static_pointer_cast<DataAsset>(object));
            if (!typed) FailDataAssetType(address);
            return typed;
        } else {
            return std::static_pointer_cast<T>(object);
        }
    }
    [[noreturn]] static void FailDataAssetType(const std::string& address);
    static std::shared_ptr<void> LoadBuiltInObject(AssetType type, const std::string& address);

    template <class T>
    static std::any SingleResult(const std::vector<std::shared_ptr<void>>& objects,
                                 const std::vector<std::string>& addresses) {
        return As<T>(objects.front(), addresses.front());
    }
    template <class T>
    static std::any ListResult(const std::vector<std::shared_ptr<void>>& objects,
                               const std::vector<std::string>& addresses) {
        AssetList<T> list;
        list.assets.reserve(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i)
            list.assets.push_back(As<T>(objects[i], addresses[i]));
        list.addresses = addresses;
        return list;
    }

    static AssetHandle StartAssetLoad(const std::type_info& resultType, AssetType type,
                                      std::vector<std::string> keys, bool list, ResultMaker makeResult);
    static AssetHandle StartLocationsLoad(const std::type_info& resultType, AssetType type,
                                          const ResourceLocationList& locations, ResultMaker makeResult);
};

}  // namespace engine
