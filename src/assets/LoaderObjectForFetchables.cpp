/*
 * Loads the templates for a list of keys in the background and then serves them from a dictionary.
 * Start launches the load without waiting for it; the load resolves the keys to locations, loads
 * these together, and publishes the dictionary last. Lookups depend on that dictionary, and
 * OnDestroy on the handle the load has stored.
 */
#include "assets/LoaderObjectForFetchables.h"

#include <stdexcept>

#include "assets/FetchablesLoadManager.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/AssetSystem.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

// Gives the slot back however the load ends.
class SlotHold {
  public:
    // Takes no slot itself: build it only after a wait has succeeded, or the destructor gives back
    // a slot that was never taken.
    explicit SlotHold(engine::AsyncSemaphore& semaphore) : semaphore_(semaphore) {}
    ~SlotHold() { semaphore_.Release(); }
    SlotHold(const SlotHold&) = delete;
    SlotHold& operator=(const SlotHold&) = delete;

  private:
    engine::AsyncSemaphore& semaphore_;
};

}  // namespace

void LoaderObjectForFetchables::Start() {
    LoadAsync().Forget();
}

void LoaderObjectForFetchables::OnDestroy() {
    engine::AssetSystem::Release(handle);
}

engine::Task<void> LoaderObjectForFetchables::LoadAsync() {
    FetchablesLoadManager* manager = FetchablesLoadManager::Instance();
    if (!manager)
        throw std::runtime_error("[LoaderObjectForFetchables] " + name() + ": no FetchablesLoadManager");
    engine::AsyncSemaphore& slots = manager->GetSemaphoreSlim();
    // Stays ahead of SlotHold, so a cancelled wait throws without releasing anything.
    co_await slots.WaitAsync(GetCancellationTokenOnDestroy());
    // Declared outside the block so that the result outlives the slot, which is free again before
    // the dictionary is built.
    engine::AssetList<engine::ObjectTemplate> templates;
    {
        const SlotHold slot(slots);
        phase = Phase::Loading;
        engine::AssetHandle locations =
            engine::AssetSystem::LoadResourceLocationsAsync(keys, engine::AssetType::ObjectTemplate);
        // The location handle is needed only until the asset load has begun, and both the failing
        // and the normal path release it once.
        try {
            co_await locations.WaitAsync(GetCancellationTokenOnDestroy());
            handle = engine::AssetSystem::LoadAssetsAsync<engine::ObjectTemplate>(
                locations.Convert<engine::ResourceLocationList>().Result());
        } catch (...) {
            engine::AssetSystem::Release(locations);
            throw;
        }
        engine::AssetSystem::Release(locations);
        co_await handle.WaitAsync(GetCancellationTokenOnDestroy());
        templates = handle.Convert<engine::AssetList<engine::ObjectTemplate>>().Result();
    }
    // Filled locally and moved into the member when complete, so a lookup finds either no
    // dictionary or a full one.
    auto dictionary = std::make_unique<std::map<std::string, std::shared_ptr<engine::ObjectTemplate>>>();
    // The locations are each address once (AssetSystem::Locate).
    for (std::size_t i = 0; i < templates.size(); ++i)
        dictionary->emplace(templates.addresses[i], templates.assets[i]);
    itemDictionary = std::move(dictionary);
    phase = Phase::Loaded;
}

std::shared_ptr<engine::ObjectTemplate> LoaderObjectForFetchables::GetGameObject(
    const std::string& key) const {
    if (!itemDictionary)
        throw std::logic_error("[LoaderObjectForFetchables] " + name() + " has not loaded yet");
    return itemDictionary->at(key);
}
