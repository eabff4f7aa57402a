/*
 * Describes the crystal turret item to the skill table and, on a cast, lends one turret. Setup
 * runs the base setup, reads its record of the row and lends the turret, which reads the row again
 * for itself and does the shooting. The bullets are of the framework's common bullet class, so the
 * table entry here also says how to set one up.
 */
#include "ingame/tap/items/CrystalTurret/PlayerTapItemProcessCrystalTurret.h"

#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/ItemObjectEntries.h"
#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurret.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Item = SkillDefs::Kind;

}  // namespace

PlayerTapItemProcessCrystalTurret::ExtraParam PlayerTapItemProcessCrystalTurret::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    // Each kVersatile index must match the field it fills. A position without a value leaves 0,
    // such as a turret placed with no offset.
    param.TurretSpawnOffset = ReadItemVersatile(versatile, kVersatile[0]);
    param.ShotOffset = ReadItemVersatile(versatile, kVersatile[1]);
    param.AttackRange = ReadItemVersatile(versatile, kVersatile[2]);
    return param;
}

// The entry lists the turret and its bullet. The shatter picture, though reserved in
// RESERVED_ATTACK, is a plain ActionObject and not an attack object, and has no object entry.
// Sub-effect index 0 names the bullet row, which the turret's Setup fetches by the literal 0.
ItemSkillProcessTable::Entry PlayerTapItemProcessCrystalTurret::TableEntry() {
    return {"PlayerTapItemProcessCrystalTurret",
            {SkillDefs::Kind::TapItemCrystalTurret},
            {std::begin(kVersatile), std::end(kVersatile)},
            {"Bullet"},
            RESERVED_SE,
            RESERVED_ATTACK,
            &ItemSkillProcessTable::New<PlayerTapItemProcessCrystalTurret>,
            {ItemObjectEntries::ItemObject<TapItemCrystalTurret>(
                 "TapItemCrystalTurret", Loaded::TapItemCrystalTurret, Item::TapItemCrystalTurret,
                 [](engine::ComponentRegistry& registry) {
                     registry.Register<TapItemCrystalTurret>(
                         "TapItemCrystalTurret",
                         AttackSkillObjectFields<TapItemCrystalTurret>()
                             .Field("offsetTransform", &TapItemCrystalTurret::offsetTransform)
                             .Field("spriteRenderer", &TapItemCrystalTurret::spriteRenderer));
                 },
                 {{static_cast<int>(SubEffectIndex::Bullet), "Bullet"}}),
             // The bullets are the framework's common bullet (registered with its components).
             {"AttackSkillCommonBullet",
              {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapItemCrystalTurretBullet, Item::TapItemCrystalTurret}},
              nullptr,
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // The cast depends on this pool holding AttackSkillCommonBullet objects, the
                  // type by which the turret lends them too. The angle is 0 here, while a shot
                  // from the turret passes its own angle in ShootBullet.
                  static_cast<AttackSkillCommonBullet&>(object).Setup(playerId, &params, attackPower,
                                                                      shieldDamageRate, 0.0f, false, false,
                                                                      true, true, nullptr, nullptr, false);
              },
              {},
              {}}}};
}

void PlayerTapItemProcessCrystalTurret::Setup(Player& player, Skill::Kind kind, OwnerType owner,
                                              engine::Vector3 position, float angle, int timeStamp,
                                              std::optional<int> option) {
    ItemSkillProcessBase::Setup(player, kind, owner, position, angle, timeStamp, option);
    // Without a row the record stays at zero, and the turret is lent all the same.
    if (levelParams) extraParam = CreateExtraParam(*levelParams);
    LendAndSetUpItemObject<TapItemCrystalTurret>(Loaded::TapItemCrystalTurret, kind, player.PlayerId);
}
