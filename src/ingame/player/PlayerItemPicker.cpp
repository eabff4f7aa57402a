/*
 * Ties an item pickup circle to a player id and keeps the stored radius and the collider's in
 * step.
 */
#include "ingame/player/PlayerItemPicker.h"

#include "ingame/player/PlayerManager.h"

void PlayerItemPicker::Setup(int pickerPlayerId, float pickUpRadius) {
    playerId = pickerPlayerId;
    UpdateRadius(pickUpRadius);
}

void PlayerItemPicker::UpdateRadius(float pickUpRadius) {
    radius = pickUpRadius;
    if (engine::CircleCollider2D* collider = myCollider.Get()) collider->SetRadius(pickUpRadius);
}

Player* PlayerItemPicker::GetPlayer() const {
    const PlayerManager* players = PlayerManager::Instance();
    // Looked up at each call, so no player pointer is kept.
    return players ? players->GetPlayerById(playerId) : nullptr;
}
