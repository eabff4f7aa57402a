#pragma once
// The sound of a developer scene: the asset facade and an AudioManager on `managers`, with the
// main mixer and its players built from the "AudioPlayer" template.
namespace KorvoAudioDefinition {
class AudioManager;
}
namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine

KorvoAudioDefinition::AudioManager* AddDevAudio(engine::GameObject* managers,
                                                const engine::ComponentRegistry& registry);
