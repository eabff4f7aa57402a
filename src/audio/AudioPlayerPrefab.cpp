/*
 * Pairs a shared object template with the component registry needed to instantiate it.
 */
#include "audio/AudioPlayerPrefab.h"

#include "engine/templates/ObjectTemplate.h"

namespace KorvoAudioDefinition {

AudioPlayerPrefab::AudioPlayerPrefab(std::shared_ptr<const engine::ObjectTemplate> objectTemplate,
                                     std::shared_ptr<const engine::ComponentRegistry> registry)
    : objectTemplate_(std::move(objectTemplate)), registry_(std::move(registry)) {}

const std::string& AudioPlayerPrefab::name() const {
    // Static, so the reference returned for an empty prefab stays valid after the call.
    static const std::string none;
    return objectTemplate_ ? objectTemplate_->name() : none;
}

engine::GameObject* AudioPlayerPrefab::Instantiate(engine::Transform* parent) const {
    // Dereferences both pointers; callers test the prefab first, as AudioPlayerGroup::Setup()
    // does.
    return objectTemplate_->Instantiate(*registry_, parent);
}

}  // namespace KorvoAudioDefinition
