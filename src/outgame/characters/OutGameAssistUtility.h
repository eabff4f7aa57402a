#pragma once
// The assist slots a player has opened and the strip of a deck's six slot icons.
#include <memory>
#include <vector>

#include "outgame/characters/AssistIcon.h"

class OutGameAssistUtility {
  public:
    static constexpr int kSlotCount = 6;

    // The highest open slot feature (6 to 1), whatever lower ones record; 0 when none is open.
    static int AvailableSlot();
    // Fills the list in place up to six with slot icons tapping onClick, Index their place: empty
    // below AvailableSlot, locked from it on; returns the entries ordered by state (the set
    // assists first in their order, then the empty slots, then the locked ones).
    static std::vector<std::shared_ptr<AssistIconData>> AddEmptyAndLockSlot(
        std::vector<std::shared_ptr<AssistIconData>>& list, const AssistIconData::Action& onClick);
};
