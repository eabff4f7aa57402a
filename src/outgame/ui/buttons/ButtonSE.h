#pragma once
// The sound of a button, and playing it: the built-in tap, cancel and start sounds, or the
// out-game GoQuest sound once. Any other value plays nothing.
enum class ButtonSE : int {
    None = 0,
    Tap = 1000,
    Cancel = 1010,
    StartTitleScreen = 8000,
    GoQuest = 10000,
};

void PlayButtonSE(ButtonSE se);
