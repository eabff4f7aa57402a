#pragma once
// The icon pools OutGamePoolManager makes at each entry of the out-game scene.
#include "outgame/common/rewards/RewardItemIcon.h"
#include "outgame/core/pools/OutGamePoolBases.h"
#include "outgame/core/widgets/OutGameSkillIcon.h"

class RewardItemIconPoolAutoDestroy final : public OutGameIconPoolAutoDestroy<RewardItemIcon> {
  public:
    using OutGameIconPoolAutoDestroy::OutGameIconPoolAutoDestroy;
};

class OutGameSkillIconPoolAutoDestroy final : public OutGameIconPoolAutoDestroy<OutGameSkillIcon> {
  public:
    using OutGameIconPoolAutoDestroy::OutGameIconPoolAutoDestroy;
};
