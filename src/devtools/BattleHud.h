#pragma once
// The developer scene "BattleHud" (korvo --headless --dev-scene BattleHud --frames 240 --input
// content/demo/hud-stick.txt --screenshot FILE): the battle HUD over map 1 of quest 10003 with the
// sample deck's first player, on the sample master database and the built-in content. The stick
// of the HUD's template sits on the game-control canvas before the player is made (so the player
// steers with it), the HUD root of catalogue kind ImgameUI after; wave 1 runs with its time limit.
// The log has the header once its time shows ("[BattleHud] Header LV.1 :1/2 01'29\"") and the
// stick each time its output beyond the sensitivity changes ("[BattleHud] Stick h 1.00 v 0.00").
// The header's menu button opens the pause menu on the notice canvas over a dimmed backdrop (its
// sound settings act on an audio manager of the game's mixer); the log has the menu's opening
// ("[BattleHud] Menu opened (action paused)" in this solo battle), the BGM channel muted in its
// sound settings ("[BattleHud] BGM muted") and its closing ("[BattleHud] Menu closed").
namespace engine {
class Scene;
}

void BuildBattleHud(engine::Scene& scene);
