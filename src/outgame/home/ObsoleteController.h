#pragma once
// Retires features the game no longer offers. The rank-up pass stays offered while the player has
// a reward left to claim in a stage open to them; once found without one it is gone until the
// process ends (only an available answer is ever computed again).
#include <optional>

#include "backend/records/BackendEnums.h"

class ObsoleteController {
  public:
    // True exactly for the rank-up pass's feature (RankUpBonus).
    static bool IsObsoleteFeature(KorvoFunctionApp::FeatureType featureType);
    // False when the feature is not open; else whether some stage the player's level and the date
    // have reached, and whose status is not Close, has a reward not yet claimed.
    static bool IsRankUpPassAvaliable();
    // Forgets the process's answer (tests start each case afresh).
    static void ResetForTests() { _IsRankUpPassAvaliable.reset(); }

  private:
    static bool IsAnyUnclaimReward();

    static inline std::optional<bool> _IsRankUpPassAvaliable;
};
