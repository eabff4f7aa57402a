#pragma once
// The developer scene "TapItems" (korvo --headless --dev-scene TapItems --frames 600 --input
// content/demo/tap-items.txt --screenshot FILE): the sample player on map 1 of quest 10002 with the
// tap-item manager, its item-skill host, every item's objects pooled and the three slot buttons of
// the HUD at the bottom. Once the player is in control a tap-item box drops beside it as a killed
// monster leaves one; outside a wave battle the box flies in and gives slot 1 an item of lottery 1
// with its roulette. The input script presses slot 1, drags it and lets go: the item is used. The
// log has "[TapItemButton] Slot 1 settled: kind K x N" and "[ItemSkillProcesser] Player 1 used
// <Kind> K at frame N". At frame 560 the area clears; three steps later "[TapItems] Pools balanced"
// when every item object is back in its pool.
//
// --dev-tap-item K (SetTapItemsItem) gives slot 1 the item K with its roulette instead of the box:
// "[TapItems] Slot 1 given <Kind> K"; once the pools are counted it gives K again, settled at once,
// and the script's second press uses it, so that the last frame shows its object.
#include <string>

namespace engine {
class Scene;
}

void BuildTapItems(engine::Scene& scene);

// The item of --dev-tap-item; a fault naming the known kinds when K is no tap item.
std::string SetTapItemsItem(int kind);
