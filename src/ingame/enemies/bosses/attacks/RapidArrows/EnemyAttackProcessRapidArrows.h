#pragma once
// The rapid arrows (kind RapidArrows): one warning line at the hate player, then three single
// arrows versatile_value1 seconds apart from the same firing point 1.5 units along the warned
// direction: the first along the line, the next two re-aimed at the hate player (at 0 degrees
// when that player is missing, as the multi arrows aim). 30 frames after the third the boss goes
// back to AIMove. A phase machine driven by the Attack state's updates on the enemy clock.
//
// Row: attack_asset_id the arrow's kind (none: 399), an EnemyAttackMArcherArrow.
#include "engine/math/Vector3.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class AttackingSignRect;

class EnemyAttackProcessRapidArrows final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr int DefaultShotSound = 220000;
    static constexpr int kArrows = 3;
    static constexpr float kClosingFrames = 30.0f;
    static constexpr float kShotStartDistance = 1.5f;

    void Enter() override;
    void Update() override;

    float FirstAttackAngle() const { return firstAttackAngle; }
    int ArrowCount() const { return arrowCount; }
    int Phase() const { return phase; }

  private:
    void ShootArrow(EnemySpineMiddleBossObject& boss);

    float timer = 0.0f;
    int phase = 0;
    int arrowCount = 0;
    float repeatTime = 0.0f;
    float firstAttackAngle = 0.0f;
    AttackingSignRect* line = nullptr;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackData = nullptr;
    engine::Vector3 shotStartOffset;
};
