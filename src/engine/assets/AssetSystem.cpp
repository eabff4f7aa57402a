/*
 * Loads assets by address, label or location, shares each through a reference-counted record, and
 * builds and unloads scenes from templates. A load by address takes its location from the newest
 * catalogue listing it; Acquire then gives the location's record or starts LoadRecord, which
 * reads, verifies and builds the asset once its dependencies are done. A Drive coroutine waits on
 * the records and settles the handle through Succeed or Fail. Release gives an operation's
 * references back once. The shared state hangs off Current(), and a running LoadRecord keeps its
 * own pointer to it, so ResetForTests can swap the state beneath it.
 */
#include "engine/assets/AssetSystem.h"

#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/LocalFolderAssetProvider.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/SceneTemplate.h"

#ifndef KORVO_BUILTIN_ASSET_CATALOGUE
#define KORVO_BUILTIN_ASSET_CATALOGUE "assets/catalogue.json"
#endif
#ifndef KORVO_BUILTIN_ASSET_ROOT
#define KORVO_BUILTIN_ASSET_ROOT "assets"
#endif

namespace engine {

namespace detail {

// One asset, loaded once for every handle that asks for it.
struct AssetRecord {
    std::shared_ptr<const ResourceLocation> location;
    // One for each time a handle lists the record, plus one for each time another record lists it
    // as a dependency.
    int references = 0;
    // Still in the system's table (a failed or dropped record is not).
    bool listed = true;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<void> object;
    std::exception_ptr error;
    // Completed on success and failure alike; waiters must look at status and error afterwards,
    // since the wait itself does not throw the load's failure.
    CompletionSource<void> done;
    // In the order of the location's dependencies; each holds a reference that ReleaseRecord gives
    // back when this record's own count reaches zero.
    std::vector<std::shared_ptr<AssetRecord>> dependencies;
};

}  // namespace detail

namespace {

using detail::AssetHandleState;
using detail::AssetRecord;

struct SystemState {
    // Oldest first; searched newest first. Names beside them (empty: unnamed).
    std::vector<std::shared_ptr<ResourceLocator>> locators;
    // Runs parallel to locators: whatever adds to one must add to the other, or SetCatalogue would
    // replace the wrong entry.
    std::vector<std::string> locatorNames;
    // By location: a record keeps its location alive.
    std::unordered_map<const ResourceLocation*, std::shared_ptr<AssetRecord>> records;
    std::map<AssetType, AssetLoader> installedLoaders;
    std::string builtInCatalogue;
    std::string builtInRoot;
    // The built-in catalogue as last read, for loads from it alone.
    std::optional<AssetCatalogue> heldBuiltIn;
};

// Allocated and not deleted, so the state stays usable while other statics are destroyed at exit.
// Giving out the shared_ptr by reference lets ResetForTests replace it.
std::shared_ptr<SystemState>& Current() {
    static auto* state = new std::shared_ptr<SystemState>(std::make_shared<SystemState>());
    return *state;
}

std::string InQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Walks from the back, so a catalogue added later hides the same address in an earlier one.
std::shared_ptr<const ResourceLocation> FindAddress(const SystemState& state, std::string_view address) {
    for (auto it = state.locators.rbegin(); it != state.locators.rend(); ++it)
        if (auto location = (*it)->Find(address)) return location;
    return nullptr;
}

// The result and status are set before done completes, because a waiter that resumes reads them at
// once.
void Succeed(const std::shared_ptr<AssetHandleState>& handle, std::any result) {
    handle->result = std::move(result);
    handle->status = AsyncOperationStatus::Succeeded;
    handle->done.TrySetResult();
}

// The failure travels in error and done completes normally; AwaitState and the Drive coroutines
// turn it back into a throw.
void Fail(const std::shared_ptr<AssetHandleState>& handle, std::exception_ptr error) {
    handle->error = std::move(error);
    handle->status = AsyncOperationStatus::Failed;
    handle->done.TrySetResult();
}

// The handle is already done when the caller gets it, so a refused request shows up through the
// status and the wait like any failed load, not as a throw from the call.
AssetHandle FailedHandle(const std::type_info& resultType, const std::string& why) {
    auto handle = std::make_shared<AssetHandleState>(resultType);
    Fail(handle, std::make_exception_ptr(AssetLoadError(why)));
    return AssetHandle(handle);
}

// An installed loader goes before the built-in one of the same type. The pointer leads into the
// map or the static table, so use it before anything can replace the loader.
const AssetLoader* FindLoader(const SystemState& state, AssetType type) {
    if (auto it = state.installedLoaders.find(type); it != state.installedLoaders.end()) return &it->second;
    return FindBuiltInLoader(type);
}

void Unlist(SystemState& state, AssetRecord& record) {
    if (!record.listed) return;
    record.listed = false;
    auto it = state.records.find(record.location.get());
    // The slot may hold another record of the same location, for example when a handle taken
    // before ResetForTests is released after it; that record must stay.
    if (it != state.records.end() && it->second.get() == &record) state.records.erase(it);
}

// Gives back one reference and, at zero, those the record holds on its dependencies. Say an atlas
// and a direct load both hold a texture, so its count is 2: releasing the atlas takes the atlas to
// 0 and the texture to 1, so the texture stays listed until its own handle is released. Objects
// are not destroyed here; the shared pointers that callers hold keep them alive.
void ReleaseRecord(SystemState& state, const std::shared_ptr<AssetRecord>& record) {
    if (--record->references > 0) return;
    Unlist(state, *record);
    // The vector stays: a load still running walks it.
    for (const auto& dependency : record->dependencies)
        ReleaseRecord(state, dependency);
}

// Runs before any loader sees the bytes. The size goes first because it is cheap and gives a
// clearer message for a cut-off file than a digest mismatch.
void Verify(const ResourceLocation& location, const std::string& bytes) {
    if (bytes.size() != location.size)
        throw AssetLoadError("The file of asset " + InQuotes(location.address) + " holds " +
                             std::to_string(bytes.size()) + " bytes where the catalogue lists " +
                             std::to_string(location.size) +
                             "; rebuild the catalogue or fetch the content again");
    if (crypto::Sha256HexLower(bytes) != location.sha256)
        throw AssetLoadError(
            "The file of asset " + InQuotes(location.address) +
            " does not match the SHA-256 of the catalogue; rebuild the catalogue or fetch the "
            "content again");
}

// Runs detached, so every failure is caught and kept in the record instead of leaving the
// coroutine. The parameters are taken by value to keep the state and the record alive across the
// waits, even when all handles are released meanwhile.
Task<void> LoadRecord(std::shared_ptr<SystemState> state, std::shared_ptr<AssetRecord> record) {
    try {
        const ResourceLocation& location = *record->location;
        std::string bytes = co_await location.provider->ReadAsync(record->location);
        Verify(location, bytes);
        std::vector<std::shared_ptr<void>> dependencies;
        // Acquire has started these loads already, so waiting for them one after another does not
        // make them run one after another. A cycle would wait forever here, which is why the
        // catalogue refuses cycles.
        for (const auto& dependency : record->dependencies) {
            co_await dependency->done.Wait();
            if (dependency->status == AsyncOperationStatus::Failed)
                throw AssetLoadError("The asset " + InQuotes(location.address) +
                                     " cannot load: its dependency " +
                                     InQuotes(dependency->location->address) +
                                     " failed: " + DescribeException(dependency->error));
            // Pushed in catalogue order, so that a loader can match each object to
            // location.dependencies by index.
            dependencies.push_back(dependency->object);
        }
        // Looked up after the waits, so a loader installed while the file was being read still
        // counts.
        const AssetLoader* loader = FindLoader(*state, location.type);
        if (!loader)
            throw AssetLoadError("No loader is installed for assets of type " +
                                 std::string(AssetTypeName(location.type)) + " (" +
                                 InQuotes(location.address) + ")");
        record->object = (*loader)(location, std::move(bytes), dependencies);
        record->status = AsyncOperationStatus::Succeeded;
    } catch (...) {
        record->error = std::current_exception();
        record->status = AsyncOperationStatus::Failed;
        // The next load of the address starts again.
        Unlist(*state, *record);
    }
    record->done.TrySetResult();
}

// Gives the record of a location with one more reference, starting its load if none is listed. The
// record found may still be loading, so callers must wait on done before they read the object.
// Records are keyed by the location's pointer, not its address: two catalogues listing one address
// have separate records.
std::shared_ptr<AssetRecord> Acquire(const std::shared_ptr<SystemState>& state,
                                     const std::shared_ptr<const ResourceLocation>& location) {
    if (auto it = state->records.find(location.get()); it != state->records.end()) {
        ++it->second->references;
        return it->second;
    }
    auto record = std::make_shared<AssetRecord>();
    record->location = location;
    record->references = 1;
    // Listed before the dependencies are acquired, each of which is shared the same way: if A
    // lists B and T, and B lists T, then T is read once and ends with a count of 2.
    state->records.emplace(location.get(), record);
    // Dependency chains are bounded by the catalogue.
    for (const auto& dependency : location->dependencies)
        record->dependencies.push_back(Acquire(state, dependency));
    // Must follow the loop above: LoadRecord walks record->dependencies and would miss any added
    // later.
    LoadRecord(state, record).Forget();
    return record;
}

// Settles a handle once its records are done, with the objects in the order of the locations. The
// first failed record in that order decides the error, even if a later one failed sooner. A failed
// handle still holds its references until it is released.
Task<void> DriveLoad(std::shared_ptr<AssetHandleState> handle,
                     std::vector<std::shared_ptr<AssetRecord>> records, std::vector<std::string> addresses,
                     std::any (*makeResult)(const std::vector<std::shared_ptr<void>>&,
                                            const std::vector<std::string>&)) {
    std::vector<std::shared_ptr<void>> objects;
    objects.reserve(records.size());
    try {
        for (const auto& record : records) {
            co_await record->done.Wait();
            if (record->status == AsyncOperationStatus::Failed) std::rethrow_exception(record->error);
            objects.push_back(record->object);
        }
        // makeResult runs before Succeed touches the handle, so if it throws the handle fails
        // cleanly below.
        Succeed(handle, makeResult(objects, addresses));
    } catch (...) {
        Fail(handle, std::current_exception());
    }
}

// Collects first and unloads after, because an unload may change the scene list while the index
// runs over it. The root scene and scenes already unloading are left alone.
void UnloadOtherScenes() {
    std::vector<Scene*> others;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (!scene->isRoot() && !scene->isUnloading()) others.push_back(scene);
    }
    for (Scene* scene : others)
        SceneManager::UnloadScene(scene);
}

// Waits for the scene's template, then builds the scene from it. The template's failure and a
// missing registry are both found before UnloadOtherScenes, so in those cases the open scenes
// stay. An error while instantiating comes later, when a Single load has already asked for the
// others to be unloaded.
Task<void> DriveSceneLoad(std::shared_ptr<SystemState> state, std::shared_ptr<AssetHandleState> handle,
                          std::shared_ptr<AssetRecord> record, LoadSceneMode mode) {
    try {
        co_await record->done.Wait();
        if (record->status == AsyncOperationStatus::Failed) std::rethrow_exception(record->error);
        // LoadSceneAsync lets through only locations of type SceneTemplate, which this unchecked
        // cast relies on.
        const auto sceneTemplate = std::static_pointer_cast<SceneTemplate>(record->object);
        const ComponentRegistry* registry = Installed<const ComponentRegistry>::Get();
        if (!registry)
            throw AssetLoadError(
                "The scene " + InQuotes(record->location->address) +
                " needs a component registry; install one (Installed<const ComponentRegistry>)");
        if (mode == LoadSceneMode::Single) UnloadOtherScenes();
        // Carries an instantiation error out of the callback, so that it does not unwind through
        // the scene manager and the half-built scene can be unloaded before the handle fails.
        std::exception_ptr buildError;
        Scene* scene = SceneManager::LoadScene(sceneTemplate->name(), [&](Scene&) {
            try {
                sceneTemplate->Instantiate(*registry);
            } catch (...) {
                buildError = std::current_exception();
            }
        });
        if (buildError) {
            SceneManager::UnloadScene(scene);
            std::rethrow_exception(buildError);
        }
        Succeed(handle, SceneInstance{scene->handle(), scene->name()});
    } catch (...) {
        Fail(handle, std::current_exception());
    }
}

// Waits for the load to end, so an unload asked for during a load takes effect after it. When the
// load failed or its scene is already gone, the handle is just released and the operation
// succeeds.
Task<void> DriveSceneUnload(std::shared_ptr<AssetHandleState> operation, AssetHandle sceneHandle) {
    try {
        co_await sceneHandle.state()->done.Wait();
        if (sceneHandle.Status() == AsyncOperationStatus::Succeeded) {
            const SceneInstance instance = sceneHandle.Convert<SceneInstance>().Result();
            if (Scene* scene = instance.scene()) {
                CompletionSource<void> unloaded;
                // The callback completes its own copy of the source, which shares one completion
                // with the local one. A refused unload throws past the Release below, so the scene
                // handle keeps its references.
                if (!SceneManager::UnloadScene(scene, [unloaded]() mutable { unloaded.TrySetResult(); }))
                    throw AssetLoadError("The scene " + InQuotes(instance.name) + " cannot be unloaded");
                co_await unloaded.Wait();
                // Go on at the frame's next update, not inside the scene manager's unload.
                co_await NextFrame();
            }
        }
        AssetSystem::Release(sceneHandle);
        // An unload has no value, so the result stays empty.
        Succeed(operation, {});
    } catch (...) {
        Fail(operation, std::current_exception());
    }
}

}  // namespace

void AssetSystem::AddCatalogue(const AssetCatalogue& catalogue, std::shared_ptr<AssetProvider> provider) {
    SystemState& state = *Current();
    state.locators.push_back(std::make_shared<ResourceLocator>(catalogue, std::move(provider)));
    state.locatorNames.emplace_back();
}

// Replaces the catalogue of that name in place, so it keeps its rank among the others; an empty or
// new name is added as the newest. Assets already loaded from the old catalogue stay with their
// handles, while later loads by address go to the new locations and so get records of their own.
void AssetSystem::SetCatalogue(const std::string& name, const AssetCatalogue& catalogue,
                               std::shared_ptr<AssetProvider> provider) {
    SystemState& state = *Current();
    auto locator = std::make_shared<ResourceLocator>(catalogue, std::move(provider));
    for (std::size_t i = 0; i < state.locators.size(); ++i) {
        if (!name.empty() && state.locatorNames[i] == name) {
            state.locators[i] = std::move(locator);
            return;
        }
    }
    state.locators.push_back(std::move(locator));
    state.locatorNames.push_back(name);
}

// Adds the catalogue as the newest one at this point. The generated content is left out when
// SetBuiltInPaths has given a catalogue path.
void AssetSystem::AddBuiltInCatalogue() {
    SystemState& state = *Current();
    // The generated content first, so that the shipped content has the say over an address in both.
    const std::string generated = KORVO_GENERATED_ASSET_CATALOGUE;
    if (state.builtInCatalogue.empty() && std::filesystem::exists(generated))
        AddCatalogue(AssetCatalogue::LoadFile(generated),
                     std::make_shared<LocalFolderAssetProvider>(KORVO_GENERATED_ASSET_ROOT));
    state.heldBuiltIn = AssetCatalogue::LoadFile(BuiltInCataloguePath());
    AddCatalogue(*state.heldBuiltIn, std::make_shared<LocalFolderAssetProvider>(BuiltInContentRoot()));
}

void AssetSystem::SetBuiltInPaths(const std::string& cataloguePath, const std::string& contentRoot) {
    Current()->builtInCatalogue = cataloguePath;
    Current()->builtInRoot = contentRoot;
    // Dropped so that the next LoadBuiltInObject reads the catalogue at the new path.
    Current()->heldBuiltIn.reset();
}

// Loads at once, without waiting for a frame, and outside the record table: there is no handle to
// release, and a second call reads and builds the asset again. The added catalogues play no part,
// so an override of the address there is not seen.
std::shared_ptr<void> AssetSystem::LoadBuiltInObject(AssetType type, const std::string& address) {
    SystemState& state = *Current();
    if (!state.heldBuiltIn) state.heldBuiltIn = AssetCatalogue::LoadFile(BuiltInCataloguePath());
    const AssetEntry* entry = state.heldBuiltIn->Find(address);
    if (!entry) throw AssetLoadError("The built-in catalogue has no asset " + InQuotes(address));
    if (entry->type != type)
        throw AssetLoadError("The built-in asset " + InQuotes(address) +
                             " is of another type than the one asked for");
    // Nothing here loads dependencies and the loader gets an empty list, so an asset that needs
    // them, such as an atlas with its texture, has to go through the asynchronous path.
    if (!entry->dependencies.empty())
        throw AssetLoadError("The built-in asset " + InQuotes(address) +
                             " has dependencies; load it with LoadAssetAsync");
    const AssetLoader* loader = FindLoader(state, type);
    if (!loader)
        throw AssetLoadError("No loader is installed for assets of type " + std::string(AssetTypeName(type)) +
                             " (" + InQuotes(address) + ")");
    ResourceLocation location;
    location.address = entry->address;
    location.type = entry->type;
    location.file = entry->file;
    location.size = entry->size;
    location.sha256 = entry->sha256;
    std::string bytes = LocalFolderAssetProvider(BuiltInContentRoot()).Read(location);
    Verify(location, bytes);
    return (*loader)(location, std::move(bytes), {});
}

std::string AssetSystem::BuiltInCataloguePath() {
    const std::string& path = Current()->builtInCatalogue;
    return path.empty() ? std::string(KORVO_BUILTIN_ASSET_CATALOGUE) : path;
}

std::string AssetSystem::BuiltInContentRoot() {
    const std::string& root = Current()->builtInRoot;
    return root.empty() ? std::string(KORVO_BUILTIN_ASSET_ROOT) : root;
}

void AssetSystem::FailDataAssetType(const std::string& address) {
    throw AssetLoadError("The data asset " + InQuotes(address) +
                         " is of another data type than the one asked for");
}

// Replaces an earlier loader of the type. Assets already built stay as they are; loads that have
// not yet reached their loader use the new one.
void AssetSystem::InstallLoader(AssetType type, AssetLoader loader) {
    Current()->installedLoaders[type] = std::move(loader);
}

// Gathers locations in key order and, within a key, from the newest catalogue to the oldest, each
// address once however many keys match it. Nothing is loaded or counted.
ResourceLocationList AssetSystem::Locate(const std::vector<std::string>& keys,
                                         std::optional<AssetType> type) {
    const SystemState& state = *Current();
    ResourceLocationList found;
    std::set<std::string, std::less<>> seen;
    for (const std::string& key : keys) {
        for (auto it = state.locators.rbegin(); it != state.locators.rend(); ++it) {
            for (const auto& location : (*it)->Locate(key, std::nullopt)) {
                // Suppose an old catalogue lists "x" under the label "Atlas" and a newer one lists
                // "x" without it. Asking for "Atlas" meets the old location, but FindAddress gives
                // the newer one, so "x" is left out rather than loaded from the old content.
                if (seen.count(location->address)) continue;
                // A newer catalogue that lists the address has the say over it.
                if (FindAddress(state, location->address) != location) continue;
                seen.insert(location->address);
                if (!type || location->type == *type) found.push_back(location);
            }
        }
    }
    return found;
}

// The query is finished before the handle is returned. It holds no records, so releasing it
// changes no reference count.
AssetHandle AssetSystem::LoadResourceLocationsAsync(const std::vector<std::string>& keys,
                                                    std::optional<AssetType> type) {
    ResourceLocationList locations = Locate(keys, type);
    if (locations.empty()) {
        std::string names;
        for (const std::string& key : keys)
            names += (names.empty() ? "" : ", ") + InQuotes(key);
        return FailedHandle(typeid(ResourceLocationList),
                            "No asset" +
                                (type ? " of type " + std::string(AssetTypeName(*type)) : std::string()) +
                                " is listed under " + (names.empty() ? std::string("no key") : names));
    }
    auto handle = std::make_shared<AssetHandleState>(typeid(ResourceLocationList));
    Succeed(handle, std::move(locations));
    return AssetHandle(handle);
}

// Needs at least one key. A single load treats the first key as an address and checks its type; a
// list load takes every key as the locators match it and leaves out assets of other types, failing
// when none remain.
AssetHandle AssetSystem::StartAssetLoad(const std::type_info& resultType, AssetType type,
                                        std::vector<std::string> keys, bool list, ResultMaker makeResult) {
    const std::string typeName(AssetTypeName(type));
    if (!list) {
        const auto location = FindAddress(*Current(), keys.front());
        if (!location)
            return FailedHandle(resultType, "No asset is listed at the address " + InQuotes(keys.front()) +
                                                " in the catalogues");
        if (location->type != type)
            return FailedHandle(resultType, "The asset at " + InQuotes(keys.front()) + " is of type " +
                                                std::string(AssetTypeName(location->type)) + ", not " +
                                                typeName);
        return StartLocationsLoad(resultType, type, {location}, makeResult);
    }
    ResourceLocationList locations = Locate(keys, type);
    if (locations.empty())
        return FailedHandle(resultType,
                            "No asset of type " + typeName + " is listed under " + InQuotes(keys.front()));
    return StartLocationsLoad(resultType, type, locations, makeResult);
}

// Checks every location before acquiring any, so a refused list leaves no references behind. A
// location given twice is acquired twice and released twice, with one record and one read.
AssetHandle AssetSystem::StartLocationsLoad(const std::type_info& resultType, AssetType type,
                                            const ResourceLocationList& locations, ResultMaker makeResult) {
    for (const auto& location : locations)
        if (!location || location->type != type)
            return FailedHandle(resultType, "A location of another type than " +
                                                std::string(AssetTypeName(type)) + " was given to load as " +
                                                std::string(AssetTypeName(type)));
    const std::shared_ptr<SystemState>& state = Current();
    auto handle = std::make_shared<AssetHandleState>(resultType);
    std::vector<std::string> addresses;
    addresses.reserve(locations.size());
    for (const auto& location : locations) {
        handle->records.push_back(Acquire(state, location));
        addresses.push_back(location->address);
    }
    // DriveLoad gets its own copy of the records, because Release clears the handle's vector and
    // may do so while the coroutine is waiting in its loop.
    DriveLoad(handle, handle->records, std::move(addresses), makeResult).Forget();
    return AssetHandle(handle);
}

AssetHandle AssetSystem::LoadSceneAsync(const std::string& address, LoadSceneMode mode) {
    const std::shared_ptr<SystemState>& state = Current();
    const auto location = FindAddress(*state, address);
    if (!location || location->type != AssetType::SceneTemplate)
        return FailedHandle(typeid(SceneInstance), "No scene template is listed at the address " +
                                                       InQuotes(address) + " in the catalogues");
    auto handle = std::make_shared<AssetHandleState>(typeid(SceneInstance));
    // The handle holds the template for as long as the scene is wanted; DriveSceneUnload releases
    // it after the scene is gone.
    handle->records.push_back(Acquire(state, location));
    DriveSceneLoad(state, handle, handle->records.front(), mode).Forget();
    return AssetHandle(handle);
}

AssetHandle AssetSystem::UnloadSceneAsync(AssetHandle sceneHandle) {
    // The type check here is what lets DriveSceneUnload convert the handle to SceneInstance
    // without an InvalidAssetCastError.
    if (!sceneHandle.IsValid() || sceneHandle.ResultType() != typeid(SceneInstance))
        return FailedHandle(typeid(void), "UnloadSceneAsync needs the handle of a scene load");
    auto operation = std::make_shared<AssetHandleState>(typeid(void));
    DriveSceneUnload(operation, std::move(sceneHandle)).Forget();
    return AssetHandle(operation);
}

void AssetSystem::Release(const AssetHandle& handle) {
    const auto& state = handle.state();
    if (!state || state->released) return;
    // Copies of a handle share this flag, so releasing a second copy does nothing. It does not
    // cancel a running load, which still settles the handle.
    state->released = true;
    SystemState& system = *Current();
    for (const auto& record : state->records)
        ReleaseRecord(system, record);
    state->records.clear();
}

// Sums over records because one address can have several: with an old location held by 2 handles
// and its replacement from SetCatalogue by 1, the count is 3. References from dependent assets are
// included; failed records are not, as they are unlisted.
int AssetSystem::ReferenceCount(std::string_view address) {
    int count = 0;
    for (const auto& [key, record] : Current()->records)
        if (record->location->address == address) count += record->references;
    return count;
}

// Counts listed records, dependencies and loads still in flight among them.
std::size_t AssetSystem::LoadedCount() {
    return Current()->records.size();
}

// The old state lives on until the last LoadRecord that holds it ends, so loads in flight finish
// against it and leave the new table alone.
void AssetSystem::ResetForTests() {
    Current() = std::make_shared<SystemState>();
}

}  // namespace engine
