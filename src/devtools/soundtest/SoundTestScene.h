#pragma once
// The sound test scene `SoundTest`: its layout (mode toggles and submit button, the view buttons
// and views of both modes with their panels, the two test tones), built under a canvas of its own.
// It works with the audio manager the running application prepared. BuildSoundTestDevScene is the
// developer scene of the same name: it prepares that audio manager itself (the sample master
// data's sound banks) and then builds the scene.
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

namespace KorvoAudioDefinition::SoundTest {

void RegisterSoundTestComponents(engine::ComponentRegistry& registry);
void BuildSoundTestScene(engine::Scene& scene);
void BuildSoundTestDevScene(engine::Scene& scene, const engine::ComponentRegistry& registry);

}  // namespace KorvoAudioDefinition::SoundTest
