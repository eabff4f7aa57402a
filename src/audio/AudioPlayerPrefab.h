#pragma once
// The object template a category's players are made from (an audio source and an AudioPlayer),
// with the registry its component types are read through.
#include <memory>
#include <string>

namespace engine {
class ComponentRegistry;
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace KorvoAudioDefinition {

class AudioPlayerPrefab {
  public:
    AudioPlayerPrefab() = default;
    AudioPlayerPrefab(std::shared_ptr<const engine::ObjectTemplate> objectTemplate,
                      std::shared_ptr<const engine::ComponentRegistry> registry);

    // False for an empty prefab (no template).
    explicit operator bool() const { return objectTemplate_ && registry_; }
    const std::string& name() const;
    // A new instance under `parent`; throws engine::TemplateError when the template is broken.
    engine::GameObject* Instantiate(engine::Transform* parent) const;

  private:
    std::shared_ptr<const engine::ObjectTemplate> objectTemplate_;
    std::shared_ptr<const engine::ComponentRegistry> registry_;
};

}  // namespace KorvoAudioDefinition
