#pragma once
// The bomb attack (kind Bomb): the boss turns to its hate player, plays its throw motion once and
// then "idle", and is handed back when the motion ends. The throw waits the row's delay from the
// catch-up; then one bomb leaves the boss's "node_emitter" bone (its centre without one) for the
// point where the target stands at that moment, and its landing lends the explosion there. The
// throw is bound to the attack: a delay that outlasts the motion throws nothing.
//
// Row: versatile_value1 / 10000 the throw delay in seconds; motion_name the throw motion
// ("attack" when empty); attack_se_kind the throw sound (220400 when empty); attack_asset_id the
// bomb (404 when empty); speed the bomb's flight. Sub row 0 (the explosion): scale its size (the
// landing warning's diameter), attack_asset_id its object (405 when empty), its hits.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBomb.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class Player;

class EnemyAttackProcessBomb final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr const char* DefaultMotionName = "attack";
    static constexpr const char* ThrowBoneName = "node_emitter";
    static constexpr int ThrowSound = 220400;
    static constexpr IngameManagerDefs::LoadedObjects DefaultBomb =
        IngameManagerDefs::LoadedObjects::EnemyAttackBomberBomb;
    static constexpr IngameManagerDefs::LoadedObjects DefaultExplosion =
        IngameManagerDefs::LoadedObjects::EnemyAttackBomberBombExplosion;

    enum class SubMasterIndex : int { Explosion = 0 };

    void Enter() override;

    // The bomb thrown; none before the throw or once it is gone.
    EnemyAttackBomb* Bomb() const { return bomb_.Get(); }
    int ThrownBombs() const { return thrownBombs_; }

  private:
    static engine::Task<void> AttackMainAsync(EnemySpineMiddleBossObject& boss,
                                              std::shared_ptr<EnemyAttackProcessBomb> self,
                                              float timerAdjustFrame, engine::CancellationToken cancellation);
    static engine::Task<void> ThrowBombAsync(EnemySpineMiddleBossObject& boss,
                                             std::shared_ptr<EnemyAttackProcessBomb> self,
                                             engine::ObjectRef<Player> targetPlayerObject,
                                             float timerAdjustFrame, engine::CancellationToken cancellation);
    engine::Vector3 GetThrowStartPosition(const EnemySpineMiddleBossObject& boss) const;
    void GenerateBomb(EnemySpineMiddleBossObject& boss, engine::Vector3 throwStartPosition, float length,
                      float attackAngle);
    // The explosion at the landing point; the bomb outlives the process, so this holds the boss
    // by reference and the row only.
    static void OnExplosion(engine::ObjectRef<EnemySpineMiddleBossObject> boss,
                            const KorvoMasterData::MasterEnemyAttack& explosionMaster, engine::Vector3 pos);

    const KorvoMasterData::MasterEnemyAttack* enemyAttackData = nullptr;
    const KorvoMasterData::MasterEnemyAttack* explosionMaster = nullptr;
    engine::ObjectRef<EnemyAttackBomb> bomb_;
    int thrownBombs_ = 0;
};
