/*
 * Keeps what a panel was opened with for the derived panels to read.
 */
#include "ingame/player/selector/SkillSelectorBase.h"

void SkillSelectorBase::Setup(int playerId_, int lotId_, int rerollCost_, float lastRemainingTime_) {
    playerId = playerId_;
    lotId = lotId_;
    rerollCost = rerollCost_;
    lastRemainingTime = lastRemainingTime_;
}
