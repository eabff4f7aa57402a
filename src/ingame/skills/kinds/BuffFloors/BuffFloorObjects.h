#pragma once
// The lender of the battle-timing buffs' floors and field (IBuffFloorObjects): each buff-object
// kind from its catalogue kind's pool, set up as the player's buffs ask, at the player's centre or
// as its child. The quest installs one at the battle's start.
#include "ingame/player/buffs/IBuffFloorObjects.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class BuffFloorObjects final : public IBuffFloorObjects {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;

    // The catalogue kind of a buff-object skill kind; None for any other kind.
    static LoadedObjects CatalogueKindOf(SkillDefs::Kind kind);

    // Empty without an in-game manager or a loaded template of the kind.
    engine::ObjectRef<engine::Behaviour> Lend(Player& player, const Skill::LevelParams& params,
                                              const Switches& switches) override;
    void BeginEnding(engine::Behaviour& floor) override;
    void Disappear(engine::Behaviour& floor) override;
};
