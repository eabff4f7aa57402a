#pragma once
// The kinds of the player's HUD buttons, as the charge buttons tell the player which one went down.
namespace PlayerTapButtonDefs {
enum class TapButtonKind : int { None = 0, TapSKill = 1, Burst = 2, TapItem = 3, SwitchPlayer = 4 };
}
