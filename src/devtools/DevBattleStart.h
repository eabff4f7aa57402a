#pragma once
// The developer battle (korvo --dev-battle FILE [--seed N], without --dev-scene): a preset of the
// debug start screen, checked and stored as the screen's own preset, the core initialisation on
// the build's sample master data without login, the in-game scene in the debug start mode and
// its debug start screen. Without an input script the start screen's Solo button is pressed once
// the screen is stable; a panel of the level-ups takes its left button. The run is over once the
// result panel has finished its entry (or the flow has finished).
#include <string>

struct DevBattleOptions {
    std::string presetPath;
    int seed = 0;
    // Press Solo once the start screen is stable (no input script).
    bool pressSolo = true;
    // Log the per-second hashes of the shared state in a network play (CoopStateHash).
    bool stateHash = false;
};

// Reads and checks the preset (its JSON form and version "0.0.2", the quest in master_quests, the
// characters of the participating rows in master_characters) on the sample master data, stores
// it and starts the battle. A refused preset leaves everything as it was: one line naming the
// file and the fault.
std::string StartDevBattle(const DevBattleOptions& options);

// The quest has ended and its result panel has finished its entry (or the flow has finished); in
// network play the other devices' last batches have been drained as well.
bool DevBattleFinished();
// Every player of the battle is in it: the quest flow runs here and, in network play, every
// other device's player has sent its position from that device's battle. An input script's
// "after battle" counts from the first frame of this.
bool DevBattleEveryPlayerIn();
// This device is in a room that holds `members` devices or more (itself among them). An input
// script's "after joined" counts from the first frame of this.
bool DevBattleRoomJoined(int members);
// What the end line and the exit code report: the finished flow's outcome ("Clear" or "Lose"),
// or the last phase of the quest flow while it runs ("none" before it exists).
std::string DevBattleOutcome();
