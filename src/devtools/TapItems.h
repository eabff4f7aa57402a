#pragma once
// The developer scene "TapItems" (korvo --headless --dev-scene TapItems --frames 360 --input
// content/demo/tap-items.txt --screenshot FILE): the sample player on map 1 of quest 10002 with the
// tap-item manager, its item-skill host and the three slot buttons of the HUD at the bottom. Once the
// player is in control a tap-item box drops beside it as a killed monster leaves one; outside a
// wave battle the box flies in and gives slot 1 an item of lottery 1 with its roulette. The input
// script presses slot 1, drags it and lets go: the item is used. The log has
// "[TapItemButton] Slot 1 settled: kind K x N" and, for an item whose process is not built,
// "[ItemSkillProcesser] Kind K has no process yet (ignored)".
namespace engine {
class Scene;
}

void BuildTapItems(engine::Scene& scene);
