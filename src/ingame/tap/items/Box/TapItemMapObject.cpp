/*
 * Ties the box to the player's tap-item slots: both claim tests ask the same question, so touch
 * and nearness cannot disagree.
 */
#include "ingame/tap/items/Box/TapItemMapObject.h"

#include "ingame/player/Player.h"

bool TapItemMapObject::CanClaimByContact(const Player& player) const {
    return player.playerTapItems.IsPossibleToAddItem();
}

bool TapItemMapObject::CanClaimByNearness(const Player& player) const {
    return player.playerTapItems.IsPossibleToAddItem();
}

void TapItemMapObject::Deliver(Player& owner) {
    owner.playerTapItems.StartTapItemRoulette();
}
