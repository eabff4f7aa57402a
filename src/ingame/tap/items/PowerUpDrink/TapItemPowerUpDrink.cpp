/*
 * Reads its buff ids from its own effect row during Setup and uses them up in one Play call, after
 * which the object goes back to its pool. Setup has to run before Play, and Reset clears the
 * record so that the next use starts with ids of 0, meaning no buff.
 */
#include "ingame/tap/items/PowerUpDrink/TapItemPowerUpDrink.h"

#include "engine/object/Transform.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/SkillTables.h"

void TapItemPowerUpDrink::Setup(Skill::Kind kind, int playerId, OwnerType owner, engine::Vector3 position,
                                float angle, int timeStamp) {
    TapItemObject::Setup(kind, playerId, owner, position, angle, timeStamp);
    if (IsReleased() || !OwnRow()) return;
    extraParam = DropItemSkillProcessPowerUpDrink::CreateExtraParam(*OwnRow());
}

void TapItemPowerUpDrink::Play() {
    TapItemObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalRotation(engine::Quaternion::identity);
    ::Player* owner = Player();
    if (owner && OwnRow()) {
        transform()->SetParent(owner->transform(), false);
        transform()->SetLocalPosition(engine::Vector3::zero);
        DropItemSkillProcessPowerUpDrink::ApplyHpAndAttack(*owner, extraParam, OwnRow()->Master().id);
    }
    // Reached without an owner or row too, so the object never lingers.
    Disappear();
}

void TapItemPowerUpDrink::Reset() {
    TapItemObject::Reset();
    extraParam = {};
}
