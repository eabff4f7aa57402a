/*
 * Describes the barrier item to the item-skill table and, on a cast, lends one barrier and sets it
 * up. The kVersatile list serves both the table line and CreateExtraParam, so the two agree on
 * where each value sits in the row. CreateExtraParam is static because TapItemBarrier also calls
 * it, to build its own record from its own row when it starts playing.
 */
#include "ingame/tap/items/Barrier/PlayerTapItemProcessBarrier.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/ItemObjectEntries.h"
#include "ingame/tap/items/Barrier/TapItemBarrier.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Item = SkillDefs::Kind;

}  // namespace

PlayerTapItemProcessBarrier::ExtraParam PlayerTapItemProcessBarrier::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    // The indices follow the order of kVersatile, so reordering that list without changing these
    // lines would swap the values. The cast drops any fraction, as durability is held as a whole
    // number here.
    param.DurabilityMaxValue = static_cast<int>(ReadItemVersatile(versatile, kVersatile[0]));
    param.YelowConditionRate = ReadItemVersatile(versatile, kVersatile[1]);
    param.RedConditionRate = ReadItemVersatile(versatile, kVersatile[2]);
    param.Mass = ReadItemVersatile(versatile, kVersatile[3]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessBarrier::TableEntry() {
    return {"PlayerTapItemProcessBarrier",
            {Item::TapItemBarrier},
            {std::begin(kVersatile), std::end(kVersatile)},
            {},
            RESERVED_SE,
            RESERVED_ATTACK,
            &ItemSkillProcessTable::New<PlayerTapItemProcessBarrier>,
            {ItemObjectEntries::ItemObject<TapItemBarrier>(
                "TapItemBarrier", Loaded::TapItemBarrier, Item::TapItemBarrier,
                [](engine::ComponentRegistry& registry) {
                    // The strings are the names by which a template's fields are bound to the
                    // members, so renaming one has to be matched in the templates that use it.
                    registry.Register<TapItemBarrier>("TapItemBarrier",
                                                      AttackSkillObjectFields<TapItemBarrier>()
                                                          .Field("myAnimator", &TapItemBarrier::myAnimator)
                                                          .Field("myCollider", &TapItemBarrier::myCollider));
                },
                {})}};
}

void PlayerTapItemProcessBarrier::Setup(Player& player, Skill::Kind kind, OwnerType owner,
                                        engine::Vector3 position, float angle, int timeStamp,
                                        std::optional<int> option) {
    ItemSkillProcessBase::Setup(player, kind, owner, position, angle, timeStamp, option);
    // Comes after the base set-up, which the record depends on for levelParams; without a row the
    // record keeps its zeros.
    if (levelParams) extraParam = CreateExtraParam(*levelParams);
    LendAndSetUpItemObject<TapItemBarrier>(Loaded::TapItemBarrier, kind, player.PlayerId);
}
