#pragma once
// The elite regular monsters that stand to attack (merman, spider) on the two-loop shape
// (EnemyZakoRangeAttacker, a target within squared distance 0.1 out of range): in range the attack
// loop turns the monster to where its target was when the loop found it, plays the kind's attack,
// sets "ToIdle" (forced when IdleForced) and waits its cool time; the facing loop runs beside.
//
// The parts every elite kind shares: the emitter offset of its monster row ((versatile_value1,
// versatile_value2) / 10000 from the centre while facing left, its x negated facing right) and the
// owner of a follow-up object its shots leave where they end (a web, a break, an explosion), which
// comes also after the monster died: then it carries the power the monster had at the shot.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoRangeAttacker.h"

class EnemyObject;
class EnemyAttackSimpleBulletBaseObject;

class EnemyZakoElite {
  public:
    static engine::Vector3 EmitterOffsetOf(const KorvoMasterData::MasterEnemy& row);
    static engine::Vector3 Mirrored(const EnemyObject& monster, engine::Vector3 offset);

    struct FollowUpOwner {
        engine::ObjectRef<EnemyObject> monster;
        int power = 0;
    };
    static FollowUpOwner OwnerOf(EnemyObject* monster);
    // The monster while it lives and is not released, else none.
    static EnemyObject* LiveOwner(const FollowUpOwner& owner);
    // After a set-up with LiveOwner: an object whose owner is gone gets the power of the shot.
    static void KeepPower(EnemyAttackSimpleBulletBaseObject& object, const FollowUpOwner& owner,
                          const KorvoMasterData::MasterEnemyAttack& row);
};

class EnemyZakoEliteAttacker : public EnemyZakoRangeAttacker {
  protected:
    // Both loops and the facing loop; the row's values are read by the kind before.
    void EnterEliteLoops();
    // The kind's attack on the target the loop found.
    virtual engine::Task<void> AttackAsync(engine::ObjectRef<Player> targetPlayer,
                                           engine::CancellationToken token) = 0;
    virtual bool IdleForced() const = 0;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
};
