#pragma once
// What the copy manager and the status reflection ask of the mitigation-shield skill (the skill
// library installs it, Installed<IMitigationShieldGenerator>, at the battle's start): the shield
// generator shared by own shields and copies, the copy effect, the replay of a peer's shield and
// the level parameters a player reads for a kind. Main thread.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/player/skills/Skill.h"

class Player;

// A shield as its holder reaches it: gone (the handle reads none) once it is back in its pool.
class IMitigationShieldObject {
  public:
    virtual ~IMitigationShieldObject() = default;
    virtual bool IsReleased() const = 0;
    // Ends the shield (its disappear callback runs) and gives it back to its pool.
    virtual void Disappear() = 0;
};

class IMitigationShieldGenerator {
  public:
    struct Generated {
        engine::ObjectRef<engine::Behaviour> object;
        IMitigationShieldObject* shield = nullptr;
        // The shield while it is in play, else null.
        IMitigationShieldObject* Get() const { return object.Get() ? shield : nullptr; }
    };

    virtual ~IMitigationShieldGenerator() = default;
    // A shield of the owner's skill on the target, its durability from the owner's maximum HP;
    // onDisappearShield gets the target's id when it ends. None when the level lacks a parameter
    // set the shield needs.
    virtual Generated GenerateMitigationShield(Player& skillOwnerPlayer,
                                               const Skill::LevelParams& originalShieldLevelParam,
                                               Player& skillTargetPlayer, bool isCopyShield,
                                               std::function<void(int)> onDisappearShield) = 0;
    // The effect of a copy being made, at a position.
    virtual void GenerateMitigationShieldCopyEffect(engine::Vector3 centerPosition,
                                                    const Skill::LevelParams& originalShieldLevelParam) = 0;
    // Shows on this device the shield (or copy) another device made on the target.
    virtual void ReflectRPCGenerateMitigationShield(int rpcSkillOwnerPlayerId, int rpcSkillTargetPlayerId,
                                                    int startDurability, bool isCopyShield) = 0;
    // The parameters of (kind, level) as they apply to the player, alive as long as the player;
    // null when the kind has no row at the level.
    virtual const Skill::LevelParams* GetSkillLevelParams(Player& player, Skill::Kind kind, int level) = 0;
};
