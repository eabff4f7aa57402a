/*
 * Holds enemy HP changes from when they are noted until the call carrying them is ordered, and
 * sums those still open per enemy.
 */
#include "ingame/quest/CoopOwnChanges.h"

#include <vector>

void CoopOwnChanges::NoteHpChange(const EnemyKey& key, std::int64_t hpTaken, bool killed,
                                  std::int64_t maxHp) {
    if (hpTaken == 0 && !killed) return;
    changes_.push_back({key, hpTaken, killed, maxHp, std::nullopt});
}

void CoopOwnChanges::BatchSent(int callsSent) {
    // Changes stamped earlier keep their number; only those noted since then get this one.
    for (Change& change : changes_)
        if (!change.carriedBy) change.carriedBy = callsSent;
}

void CoopOwnChanges::Ordered(int callsOrdered) {
    std::erase_if(changes_, [callsOrdered](const Change& change) {
        // With callsOrdered 3, stamps up to 3 go; unsent changes stay.
        return change.carriedBy && *change.carriedBy <= callsOrdered;
    });
}

std::map<CoopOwnChanges::EnemyKey, CoopOwnChanges::Unordered> CoopOwnChanges::Pending() const {
    std::map<EnemyKey, Unordered> pending;
    for (const Change& change : changes_) {
        Unordered& unordered = pending[change.key];
        unordered.hpTaken += change.hpTaken;
        unordered.killed = unordered.killed || change.killed;
        unordered.maxHp = change.maxHp;
    }
    return pending;
}
