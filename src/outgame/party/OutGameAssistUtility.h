#pragma once
// The assist slots a player has opened.

class OutGameAssistUtility {
  public:
    // The highest open slot feature (6 to 1), whatever lower ones record; 0 when none is open.
    static int AvailableSlot();
};
