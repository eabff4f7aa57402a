#pragma once
// The developer scene "MapViewer" (korvo --dev-scene MapViewer): the sample map "InGameMap/Map00001"
// loaded through the asset facade where the first area's map stands, analysed and drawn cell by
// cell: walls grey, ditches blue, ground players walk on green (lighter where bosses walk too),
// floor the fill never reaches dark, and the player route from the start position (12.5, 4.5) to
// the warp zone at (30, 20) of the sample rows as yellow dots, from an orange start to a white
// goal. The camera shows the whole width of the map.
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

// The registry must know the tile-map components and outlive the scene.
void BuildMapViewer(engine::Scene& scene, const engine::ComponentRegistry& registry);
