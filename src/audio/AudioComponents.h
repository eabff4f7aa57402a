#pragma once
// Registers the audio components for templates: AudioPlayer (field "audioSource") and
// BuildInAudioManager (its six sources, under their field names).
namespace engine {
class ComponentRegistry;
}

void RegisterAudioComponents(engine::ComponentRegistry& registry);
