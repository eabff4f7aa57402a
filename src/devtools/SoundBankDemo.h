#pragma once
// Developer scene "SoundBanks": AudioManager's sound banks built from the sample master database
// of the build, the out-game kind lists loaded through the asset system as the scene loader loads
// them (every kind of a list at once, list after list), the enumerated out-game kinds without a
// master row logged, then BGM Home played after its fade-in.
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

void BuildSoundBankDemo(engine::Scene& scene, const engine::ComponentRegistry& registry);
