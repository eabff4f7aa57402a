#pragma once
// The floors and the field that the battle-timing buffs place on the map (the slow-down, iced,
// electric and heal floors and the slow-down field). The attack-object library lends them and
// installs itself at the battle's start; without an installation no floor is placed.
#include "engine/object/ObjectRef.h"
#include "ingame/player/skills/Skill.h"

namespace engine {
class Behaviour;
}
class Player;

class IBuffFloorObjects {
  public:
    // How a floor is set up.
    struct Switches {
        bool canDestroyByWall = false;
        bool useStayingHit = true;
        bool isTapSkill = true;
        bool canSelfDestroy = true;
        bool canSelfDisappearByPlayerDie = false;
        // Made a child of the player at its centre offset, instead of placed at its centre.
        bool childOfPlayer = false;
    };

    virtual ~IBuffFloorObjects() = default;
    // Lends the object of the buff-object kind of `params` (a BuffSkillObject skill kind), set up
    // with the player's id, its CalculatedAttackPower and CalculatedShieldDamageRateForAttackSkill,
    // `params` (which must outlive the object's use), angle 0 and the switches. The ref is to the
    // floor's component and reads as none once the floor is back in its pool. Empty when the kind
    // has no object.
    virtual engine::ObjectRef<engine::Behaviour> Lend(Player& player, const Skill::LevelParams& params,
                                                      const Switches& switches) = 0;
    // Starts the heal floor's ending animation.
    virtual void BeginEnding(engine::Behaviour& floor) = 0;
    // Sends the floor back to its pool.
    virtual void Disappear(engine::Behaviour& floor) = 0;
};
