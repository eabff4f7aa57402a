/*
 * Keeps a small table per enemy of recent attack uids with the frames each has left, and pools
 * these tables. A hit is first asked for with IsPossibleDamage and then recorded with
 * StoreDamageHistory; neither does the other's work. The manager's Progress gathers action time
 * and counts the lent tables down in whole frames, which empties slots for reuse. A uid of 0 marks
 * an empty slot, so stored uids must be nonzero.
 */
#include "ingame/enemies/core/EnemyDamageHistories.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/log/Debug.h"

EnemyDamageHistories::EnemyDamageHistories(int id, int maxArrayCount)
    : id(id),
      damageWeaponIds(static_cast<std::size_t>(maxArrayCount)),
      damageWeaponTimes(static_cast<std::size_t>(maxArrayCount)),
      maxArrayCount(maxArrayCount) {}

// The slot of the used range holding the byte, or -1 (memchr: the range is scanned on every hit).
int EnemyDamageHistories::FindInUsedRange(std::uint8_t value) const {
    // The search stops at currentMaxIndex because slots past it may still hold uids from before a
    // Reset.
    const void* found = std::memchr(damageWeaponIds.data(), value, static_cast<std::size_t>(currentMaxIndex));
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - damageWeaponIds.data()) : -1;
}

bool EnemyDamageHistories::IsPossibleDamage(std::uint8_t attackUid) const {
    // A full table turns down each attack, as StoreDamageHistory would have no slot to remember it
    // in.
    if (IsFull()) return false;
    return FindInUsedRange(attackUid) < 0;
}

void EnemyDamageHistories::StoreDamageHistory(std::uint8_t attackUid, int repeatFrame) {
    if (IsFull()) return;
    // Clamped before the cast, since a byte would wrap: 300 is stored as 255 instead of 44, and a
    // negative count as 0.
    const auto frames = static_cast<std::uint8_t>(std::clamp(repeatFrame, 0, MaxRepeatFrame));
    // Holes left by expired entries are filled first, so the used range grows only when it has
    // none.
    int slot = FindInUsedRange(0);
    if (slot < 0) {
        if (currentMaxIndex >= maxArrayCount) return;
        slot = currentMaxIndex++;
    }
    damageWeaponIds[static_cast<std::size_t>(slot)] = attackUid;
    damageWeaponTimes[static_cast<std::size_t>(slot)] = frames;
    ++useCount;
}

void EnemyDamageHistories::DamageHistoryProgress(int count) {
    if (count < 1) return;
    // No stored time exceeds 255, so the cap loses nothing: a count of 255 already empties each
    // slot.
    const int m = std::min(count, MaxRepeatFrame);
    for (int i = 0; i < currentMaxIndex; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (damageWeaponIds[index] == 0) continue;
        // With 10 frames left and m = 3 the slot keeps 7; with 3 left it is emptied, not kept at
        // 0.
        if (m < damageWeaponTimes[index]) {
            damageWeaponTimes[index] = static_cast<std::uint8_t>(damageWeaponTimes[index] - m);
        } else {
            damageWeaponIds[index] = 0;
            --useCount;
        }
    }
}

void EnemyDamageHistories::Reset() {
    currentMaxIndex = 0;
    useCount = 0;
}

void EnemyDamageHistoryManager::Setup(int max, int maxHistories) {
    // Destroys the previous histories, so pointers lent before a Setup must not be used after it.
    histories.clear();
    blockSize = max;
    slotsPerHistory = maxHistories;
    timer = 0.0f;
    grownLogged = false;
    Grow();
}

// Ids continue from the present count, so an id equals its index. Pointers already lent stay
// valid, because only the owning unique_ptrs move when the vector reallocates.
void EnemyDamageHistoryManager::Grow() {
    const int first = Count();
    histories.reserve(static_cast<std::size_t>(first + blockSize));
    for (int i = 0; i < blockSize; ++i)
        histories.push_back(std::make_unique<EnemyDamageHistories>(first + i, slotsPerHistory));
}

EnemyDamageHistories* EnemyDamageHistoryManager::Lend() {
    for (const auto& history : histories)
        if (!history->IsLent()) {
            history->SetUseFlag(true);
            return history.get();
        }
    if (blockSize <= 0) return nullptr;
    if (!grownLogged) {
        engine::Debug::LogWarning("[EnemyDamageHistoryManager] All " + std::to_string(Count()) +
                                  " damage histories are lent; the pool grows by " +
                                  std::to_string(blockSize));
        grownLogged = true;
    }
    // Read before Grow, as it is the index the first new history will get.
    const int first = Count();
    Grow();
    EnemyDamageHistories* history = histories[static_cast<std::size_t>(first)].get();
    history->SetUseFlag(true);
    return history;
}

void EnemyDamageHistoryManager::TakeBack(EnemyDamageHistories* data) {
    if (!data) return;
    data->SetUseFlag(false);
    // Emptied on return, so the next borrower starts without old entries.
    data->Reset();
}

void EnemyDamageHistoryManager::Progress(float dt) {
    timer += dt;
    // With dt = 1.0 the first call leaves timer at 1.0 and does nothing; the second reaches 2.0
    // and advances by 2 frames at once.
    if (!(timer > 1.0f)) return;
    const int n = static_cast<int>(timer);
    timer -= static_cast<float>(n);
    for (const auto& history : histories)
        if (history->IsLent()) history->DamageHistoryProgress(n);
}

int EnemyDamageHistoryManager::LentCount() const {
    return static_cast<int>(
        std::count_if(histories.begin(), histories.end(), [](const auto& h) { return h->IsLent(); }));
}
