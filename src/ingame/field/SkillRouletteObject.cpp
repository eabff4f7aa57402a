/*
 * Answers the questions a FlyingDropBox asks about a roulette box, namely who may claim it,
 * whether its id is already held and what the owner receives, from the count and light that
 * OnSetup stores.
 */
#include "ingame/field/SkillRouletteObject.h"

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

bool SkillRouletteObject::CanClaimByNearness(const Player& player) const {
    return player.IsTargetable();
}

bool SkillRouletteObject::IsDeliveredElsewhere() const {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->SkillRoulettes().IsExistSkillRouletteInfo(myUniqId);
}

void SkillRouletteObject::OnClaimedByContact() {
    if (engine::GameObject* light = lightObject.Get()) light->SetActive(false);
}

void SkillRouletteObject::Deliver(Player& owner) {
    owner.PickupSkillRouletteObject(myUniqId, numSkill);
}

void SkillRouletteObject::OnSetup(int count) {
    numSkill = count;
    engine::Transform* self = transform();
    // A box without children gets a null reference, and a claim by touch then has no light to
    // switch off.
    lightObject = self->childCount() > 0 ? self->GetChild(0)->gameObject() : nullptr;
}
