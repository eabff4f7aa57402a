#pragma once
// The in-game catalogue as the battle benches stand it up: a bare catalogue, skills told that the
// common resources are loaded, and templates registered under their loaded-object kinds, either
// made of a component list or read from the content folder.
#include <memory>
#include <string>

#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameCommonResources.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/skills/SkillManagerSeams.h"

namespace benchcatalogue {

class BenchIngameManager : public IngameManagerBase {};

struct CommonResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// A template of the kind's asset name: one object of layer 11 with the components (JSON list).
inline void RegisterTemplate(IngameManagerBase& manager, IngameManagerDefs::LoadedObjects kind,
                             const std::string& components) {
    const std::string name(IngameManagerBase::IngameCommonResources()[kind].AssetName());
    manager.RegisterActualLoadedObject(std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(
        name, R"({"root": {"name": ")" + name + R"(", "layer": 11, "components": [)" + components + "]}}")));
}

#ifdef KORVO_SOURCE_DIR
// The kind's template as the content folder has it.
inline void RegisterContentTemplate(IngameManagerBase& manager, IngameManagerDefs::LoadedObjects kind) {
    const std::string path = std::string(KORVO_SOURCE_DIR) + "/content/assets/" +
                             std::string(kIngameAssetRoot) + "/" +
                             std::string(IngameManagerBase::IngameCommonResources()[kind].address);
    manager.RegisterActualLoadedObject(
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::LoadFile(path)));
}
#endif

}  // namespace benchcatalogue
