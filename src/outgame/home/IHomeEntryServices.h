#pragma once
// What the home's entry sequence asks of the libraries above the home (the shops, the damage-ranking
// event, the treasure gacha), installed by them through Installed<IHomeEntryServices>. While none
// is installed the sequence skips these steps.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class IHomeEntryServices {
  public:
    virtual ~IHomeEntryServices() = default;
    // True when the player chose to go to the promoted limited shop, which is already open.
    virtual engine::Task<bool> CheckLimitedShopPromotion(engine::CancellationToken token) = 0;
    // True when the player chose to go to the promoted event, whose screen is already open.
    virtual engine::Task<bool> CheckDamageRankingPromotion(engine::CancellationToken token) = 0;
    // Shows the results gathered by the automatic treasure gacha, if any.
    virtual engine::Task<void> OpenAutoGachaResult(engine::CancellationToken token) = 0;
};
