/*
 * Holds each recorded attack id until its frames run out.
 */
#include "ingame/player/PlayerDamageHistory.h"

void PlayerDamageHistory::Initialize() {
    entries.clear();
    entries.reserve(MaxHistory);
    timer = 0.0f;
}

void PlayerDamageHistory::Reset() {
    entries.clear();
    timer = 0.0f;
}

void PlayerDamageHistory::AddHistory(int enemyAttackId, std::uint8_t mutekiFrame) {
    if (IsPossibleDamage(enemyAttackId)) entries.push_back({enemyAttackId, mutekiFrame});
}

void PlayerDamageHistory::HistoryProgress(float actionFixedDT) {
    timer += actionFixedDT;
    // The fraction stays in the timer: a delta of 2.5 gives n = 2 and leaves 0.5, so an entry of 2
    // frames goes and one of 3 keeps 1.
    if (timer < 1.0f) return;
    const int whole = static_cast<int>(timer);
    timer -= static_cast<float>(whole);
    const std::uint8_t n = static_cast<std::uint8_t>(whole);
    std::erase_if(entries, [n](Entry& entry) {
        if (n >= entry.frames) return true;
        entry.frames = static_cast<std::uint8_t>(entry.frames - n);
        return false;
    });
}
