#pragma once
// The developer scene "BuffFloors" (korvo --headless --dev-scene BuffFloors --frames 1200 --input
// content/demo/buff-floors.txt --screenshot FILE): sample character 1 on map 1 of quest 10002 with
// the battle-timing buffs 1021 to 1043 (but the heal floors' upgrade 1037) as its owner's treasure buffs,
// among six sample slimes, walks a square by stick and leaves its iced and electric floors every 2 units and
// its heal floors at its footprints; a hit places its slow-down floor, and its slow-down field goes along
// with it. The pools of the floors are sized from the buffs' object demand and the floor rows checked as a
// quest start checks them. The log names each floor kind's first placement ("[BuffFloors] Player 1
// placed IcedFloor (level 2) at frame F"), the first heal of the first heal floor ("[BuffFloors]
// Heal floor 1 healed player 1 +H"); at frame 1050 the area clears and, three steps later, "[BuffFloors]
// Pools balanced" when every floor lent is back; then the field comes back and the script's last
// walk lays the floors of the picture.
namespace engine {
class Scene;
}

void BuildBuffFloors(engine::Scene& scene);
