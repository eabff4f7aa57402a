#pragma once
// The snow-mountain boss's crystal bomb (kind SnowMtBossCrystalBomb): after "02BAKUHATU01" (its only
// wait from the catch-up) the boss warns a circle of the row's scale around itself for the sign
// frames and blasts 8 frames later (its row's object), while every crystal standing at the start
// (red, green, then yellow) warns a circle of the crystal row's scale where it stands and explodes
// there (the crystal row's object) unless it is gone before its warning ends. The crystal-explosion
// sound plays once, for the first crystal that explodes. The attack ends after "02BAKUHATU03" and
// the crystals' explosions (the crystal row's life each). Without sub-attack row 0 it does nothing.
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"

class EnemyObject;

class EnemyAttackProcessSnowMtBossCrystalBomb final : public EnemyAttackProcessSnowMountainBossBase {
  public:
    static constexpr const char* StartMotionName = "02BAKUHATU01";
    static constexpr const char* LoopMotionName = "02BAKUHATU02";
    static constexpr const char* EndMotionName = "02BAKUHATU03";
    static constexpr float BossBlastDelayFrame = 8.0f;

    EnemyAttackProcessSnowMtBossCrystalBomb() = default;
    explicit EnemyAttackProcessSnowMtBossCrystalBomb(EnemySpineMiddleBossObject& context) {
        Associaate(context);
    }

    const KorvoMasterData::MasterEnemyAttack* MasterCrystalExplosionAttack() const {
        return masterCrystalExplosionAttack;
    }
    // The crystals that take part, fixed at the start of the body.
    int CrystalCount() const { return static_cast<int>(crystals.size()); }
    int ExplodedCrystals() const { return explodedCrystals; }
    bool BossBlasted() const { return bossBlasted; }

  protected:
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> BossExplosionAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
        float signFrame, engine::CancellationToken cancellation);
    static engine::Task<void> BossBlastAsync(EnemySpineMiddleBossObject& boss,
                                             std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
                                             engine::Vector3 position,
                                             engine::CancellationToken cancellation);
    static engine::Task<void> CrystalExplosionAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
        engine::ObjectRef<EnemyObject> crystal, float signFrame, engine::CancellationToken cancellation);
    void CollectCrystals();

    const KorvoMasterData::MasterEnemyAttack* masterCrystalExplosionAttack = nullptr;
    std::vector<engine::ObjectRef<EnemyObject>> crystals;
    int explodedCrystals = 0;
    bool bossBlasted = false;
};
