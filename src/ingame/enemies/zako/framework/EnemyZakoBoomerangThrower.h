#pragma once
// The throw-and-return loop of the minotaur and the elite hammer: the monster chases its target
// (EnemyZakoRangeAttacker) and, in range and able to attack, turns to where the target was when the
// loop found it, winds up ("ToAttack") for its wind-up in enemy seconds and throws its boomerang
// (EnemyAttackBoomerangBullet) from its launch offset along that aim; the boomerang holds
// keeepSecond (VersatileRate3) at its far point. The monster waits for it to come back (or end),
// then its cool time; a dog skips the throw but not the cool time.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoRangeAttacker.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class EnemyAttackBoomerangBullet;

class EnemyZakoBoomerangThrower : public EnemyZakoRangeAttacker {
  protected:
    // The spin, braking and return pace of a throw.
    struct Flight {
        float rotationSpeed = 0.0f;
        float brekingAccellSpeed = 0.0f;
        float returnSpeed = 0.0f;
    };
    struct Throw {
        float windUpSecond = 0.0f;
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind sound{};
        // The kind lent when the attack row names none.
        IngameManagerDefs::LoadedObjects boomerang{};
    };

    // shotOffset and keeepSecond from the attack row (VersatileRate2, VersatileRate3).
    void ReadThrowRow(const KorvoMasterData::MasterEnemyAttack& row);
    void EnterThrowLoop() { EnterLoops(&EnemyZakoBoomerangThrower::AttackLoopAsync); }

    virtual Throw ThrowOf() const = 0;
    virtual Flight FlightOf() const = 0;
    // Where the boomerang starts from the monster's centre for a unit aim: shotOffset along it.
    virtual engine::Vector3 LaunchOffset(engine::Vector3 aim) const { return aim * shotOffset; }
    // The boomerang comes back to the launch offset from the monster (else to the monster).
    virtual bool ReturnsToLaunchOffset() const { return false; }
    // The boomerang is back (or ended).
    virtual void OnCaught() {}

    float shotOffset = 0.0f;
    float keeepSecond = 0.0f;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ThrowAttackAsync(engine::ObjectRef<Player> targetPlayer, engine::Vector3 diff,
                                        engine::CancellationToken token);
    EnemyAttackBoomerangBullet* GenerateBoomerang(engine::Vector3 startPosition, Player* targetPlayer,
                                                  std::optional<engine::Vector3> returnOffsetPosition);
};
