/*
 * Ties the tornado item to the item-skill table and turns a cast into one tornado object.
 * TableEntry hands the table the parameter layout, the sub-effect names, the factory for this
 * process and the pool entry, whose registration callback binds the template's fields to the
 * tornado class. At cast time Setup reads the row and lends a tornado, passing the cast on to it.
 * CreateExtraParam is shared: the tornado calls it again for its own row and once more for its
 * fire row.
 */
#include "ingame/tap/items/Tatsumaki/PlayerTapItemProcessTatsumaki.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/ItemObjectEntries.h"
#include "ingame/tap/items/Tatsumaki/TapItemTatsumaki.h"
#include "ingame/tap/items/Tatsumaki/TapItemTatsumakiTorchReceiver.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Item = SkillDefs::Kind;

// Each string is the field name looked up in the template, paired with the member it fills, so
// renaming one side alone breaks the binding. The tornado reads these references through Get() and
// checks them for null.
void RegisterTornado(engine::ComponentRegistry& registry) {
    registry.Register<TapItemTatsumakiTorchReceiver>("TapItemTatsumakiTorchReceiver");
    registry.Register<TapItemTatsumaki>("TapItemTatsumaki",
                                        AttackSkillObjectFields<TapItemTatsumaki>()
                                            .Field("scalingOffset", &TapItemTatsumaki::scalingOffset)
                                            .Field("normalEffect", &TapItemTatsumaki::normalEffect)
                                            .Field("flameEffect", &TapItemTatsumaki::flameEffect)
                                            .Field("normalAnimator", &TapItemTatsumaki::normalAnimator)
                                            .Field("flameAnimator", &TapItemTatsumaki::flameAnimator)
                                            .Field("torchReceiver", &TapItemTatsumaki::torchReceiver)
                                            .Field("inhaleCollider", &TapItemTatsumaki::inhaleCollider));
}

}  // namespace

PlayerTapItemProcessTatsumaki::ExtraParam PlayerTapItemProcessTatsumaki::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    // The reads below go through kVersatile, so each parameter's position and reader kind come
    // from that one table; its entries must stay in the order of the indices used here.
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.StartOffset = ReadItemVersatile(versatile, kVersatile[0]);
    param.InhaleRadius = ReadItemVersatile(versatile, kVersatile[1]);
    // The shared reader's result is cast to int here, because the limit is a head count.
    param.ZakoEnemyInhaleLimitCount = static_cast<int>(ReadItemVersatile(versatile, kVersatile[2]));
    param.ZakoInhalePower = ReadItemVersatile(versatile, kVersatile[3]);
    param.EliteZakoInhalePower = ReadItemVersatile(versatile, kVersatile[4]);
    param.MiddleBossInhalePower = ReadItemVersatile(versatile, kVersatile[5]);
    // Read as RateFrames, so a row value of 1.5 seconds is stored as 90 frames.
    param.BlowUpStartTime = ReadItemVersatile(versatile, kVersatile[6]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessTatsumaki::TableEntry() {
    return {
        "PlayerTapItemProcessTatsumaki",
        {Item::TapItemTatsumaki},
        {std::begin(kVersatile), std::end(kVersatile)},
        {"NormalRepeatDamage", "NormalLandedDamage", "FireTornado", "FireRepeatDamage", "FireLandedDamage"},
        RESERVED_SE,
        RESERVED_ATTACK,
        &ItemSkillProcessTable::New<PlayerTapItemProcessTatsumaki>,
        {ItemObjectEntries::ItemObject<TapItemTatsumaki>("TapItemTatsumaki", Loaded::TapItemTatsumaki,
                                                         Item::TapItemTatsumaki, &RegisterTornado, {})}};
}

void PlayerTapItemProcessTatsumaki::Setup(Player& player, Skill::Kind kind, OwnerType owner,
                                          engine::Vector3 position, float angle, int timeStamp,
                                          std::optional<int> option) {
    ItemSkillProcessBase::Setup(player, kind, owner, position, angle, timeStamp, option);
    // Without level parameters the record keeps its defaults, all zero.
    if (levelParams) extraParam = CreateExtraParam(*levelParams);
    // An absent option id becomes 0, which tells a tornado that is not a replay to draw a fresh id
    // of its own; any other value is kept as the tornado id.
    LendAndSetUpItemObject<TapItemTatsumaki>(Loaded::TapItemTatsumaki, kind, player.PlayerId,
                                             optionId.value_or(0));
}
