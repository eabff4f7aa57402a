/*
 * Turns a cast of the bomb item into one lent bomb and describes the item to the skill table. On a
 * cast, Setup runs the base setup first and then lends the bomb, which reads the same row
 * parameters for itself through CreateExtraParam. The explosion is not lent here: the bomb lends
 * it when its countdown ends.
 */
#include "ingame/tap/items/Bomb/PlayerTapItemProcessBomb.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/ItemObjectEntries.h"
#include "ingame/tap/items/Bomb/TapItemBomb.h"
#include "ingame/tap/items/Bomb/TapItemBombExplosion.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Item = SkillDefs::Kind;

}  // namespace

PlayerTapItemProcessBomb::ExtraParam PlayerTapItemProcessBomb::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    // The kVersatile indexes must stay in step with the fields they fill. A row without delays
    // gives 0 for both, and the bomb's countdown then runs no wait at all.
    param.SpawnOffset = ReadItemVersatile(versatile, kVersatile[0]);
    param.ExplosionStartDelaySec = ReadItemVersatile(versatile, kVersatile[1]);
    param.BlinkStartDelaySec = ReadItemVersatile(versatile, kVersatile[2]);
    return param;
}

// Both objects are filed under TapItemBomb. The one sub-effect, index 0, is the row the bomb
// passes to its explosion, so it must agree with the literal 0 in SpawnExplosion.
ItemSkillProcessTable::Entry PlayerTapItemProcessBomb::TableEntry() {
    return {"PlayerTapItemProcessBomb",
            {Item::TapItemBomb},
            {std::begin(kVersatile), std::end(kVersatile)},
            {"Explosion"},
            RESERVED_SE,
            RESERVED_ATTACK,
            &ItemSkillProcessTable::New<PlayerTapItemProcessBomb>,
            {ItemObjectEntries::ItemObject<TapItemBomb>(
                 "TapItemBomb", Loaded::TapItemBomb, Item::TapItemBomb,
                 [](engine::ComponentRegistry& registry) {
                     registry.Register<TapItemBomb>(
                         "TapItemBomb",
                         AttackSkillObjectFields<TapItemBomb>()
                             .Field("bombAlarmParticle", &TapItemBomb::bombAlarmParticle)
                             .Field("blinkingGlowParticle", &TapItemBomb::blinkingGlowParticle));
                 },
                 {{static_cast<int>(SubEffectIndex::Explosion), "Explosion"}}),
             ItemObjectEntries::LentObject<TapItemBombExplosion>(
                 "TapItemBombExplosion", Loaded::TapItemBombExplosion, Item::TapItemBomb,
                 [](engine::ComponentRegistry& registry) {
                     registry.Register<TapItemBombExplosion>(
                         "TapItemBombExplosion", AttackSkillCommonBaseFields<TapItemBombExplosion>());
                 })}};
}

void PlayerTapItemProcessBomb::Setup(Player& player, Skill::Kind kind, OwnerType owner,
                                     engine::Vector3 position, float angle, int timeStamp,
                                     std::optional<int> option) {
    ItemSkillProcessBase::Setup(player, kind, owner, position, angle, timeStamp, option);
    // Without a row the record keeps its zero defaults; the bomb is still lent below.
    if (levelParams) extraParam = CreateExtraParam(*levelParams);
    LendAndSetUpItemObject<TapItemBomb>(Loaded::TapItemBomb, kind, player.PlayerId);
}
