#pragma once
// A scene component that loads a fixed list of object templates as soon as its object starts and
// then hands them out by location: the keys (addresses or labels) name every template location
// any of them names, each address once, and the templates load together under one slot of
// FetchablesLoadManager (a fifth loader waits, without stalling the frame, until one of the four
// running gives its slot back). A location is known by its address.
//
// Phase: None, then Loading once the slot is taken, then Loaded once the dictionary is complete.
// A failed load (no location for the keys, a template that does not load) reaches the exception log and
// leaves the phase at Loading; the slot is given back in every case. There is no reload. Destroying the
// component releases the load's handle (the instances made from its templates stay); one that never began
// releases nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

namespace engine {
class ObjectTemplate;
}

class LoaderObjectForFetchables : public engine::Behaviour {
  public:
    enum class Phase : std::int32_t { None = 0, Loading = 1, Loaded = 2 };

    // Set before the component starts (from its template, or SetupKey/SetupKeys).
    std::vector<std::string> keys;

    void SetupKey(std::string loadPath) { keys = {std::move(loadPath)}; }
    void SetupKeys(std::vector<std::string> newKeys) { keys = std::move(newKeys); }
    // The template of the location; std::out_of_range for a location it does not hold, and
    // std::logic_error before the load has completed.
    std::shared_ptr<engine::ObjectTemplate> GetGameObject(const std::string& key) const;
    bool IsLoaded() const { return phase == Phase::Loaded; }
    Phase CurrentPhase() const { return phase; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> LoadAsync();

    Phase phase = Phase::None;
    engine::AssetHandle handle;
    std::unique_ptr<std::map<std::string, std::shared_ptr<engine::ObjectTemplate>>> itemDictionary;
};
