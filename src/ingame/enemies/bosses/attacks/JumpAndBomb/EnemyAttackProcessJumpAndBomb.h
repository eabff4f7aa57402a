#pragma once
// The jump and bombs (kind JumpAndBomb): the boss crouches 34 frames in its "jump" motion, leaps
// in an arc 20 high onto its hate player's centre (moved to walkable ground) under a warning
// circle, lands versatile_value1 seconds after the start with a shock wave twice versatile_value2
// across and a camera shake, and throws its bomb row's num rolling bombs evenly around the full
// circle, centred on the angle to its hate player; each bomb's roll ends in an explosion of the
// explosion row. 60 frames after the landing the boss goes back to AIMove. A phase machine driven
// by the Attack state's updates on the enemy clock; a guest's catch-up shortens the flight.
//
// Sub rows: 0 the rolling bombs (num their count), 1 the explosions (scale the bombs' end circles).
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"

class EnemyAttackProcessJumpAndBomb final : public EnemyAttackProcessSpineBossBase {
  public:
    using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
    static constexpr const char* JumpMotionName = "jump";
    static constexpr float CrouchFrames = 34.0f;
    static constexpr float JumpHeight = 20.0f;
    static constexpr float AfterLandingFrames = 60.0f;
    static constexpr float BombStartDistance = 2.0f;
    static constexpr int ThrowSound = 220400;
    static constexpr Sound JumpStartSound = Sound::BomberJumpStart;
    static constexpr Sound LandingSound = Sound::BomberJumpLanding;
    static constexpr Sound ExplosionSound = Sound::BomberDispersalBombExplosion;

    enum class SubMasterIndex : int { RollingBomb = 0, Explosion = 1 };

    void Enter() override;
    void Update() override;
    void Exit() override;

    // The angle of the i-th of num bombs around centreAngle: evenly around the full circle, one
    // bomb at centreAngle.
    static float BombAngle(float centreAngle, int index, int num);

    int Phase() const { return phase; }
    float JumpTime() const { return jumpTime; }
    engine::Vector3 AttackPosition() const { return attackPosition; }
    float AttackAngle() const { return attackAngle; }
    int ExplosionCount() const { return explosions->count; }

  private:
    // The shared count of one attack's explosions: the first plays the sound. The bombs outlive
    // the process, so their callbacks hold this and the boss by reference only.
    struct Explosions {
        int count = 0;
    };

    void StartJump(EnemySpineMiddleBossObject& boss);
    void Fly(EnemySpineMiddleBossObject& boss, float dt);
    void Land(EnemySpineMiddleBossObject& boss);
    static void OnExplosion(engine::ObjectRef<EnemySpineMiddleBossObject> boss,
                            const KorvoMasterData::MasterEnemyAttack& explosionMaster, Explosions& explosions,
                            engine::Vector3 pos);

    float attackAngle = 0.0f;
    float timer = 0.0f;
    int phase = 0;
    engine::Vector3 jumpStartPosition;
    float jumpHeight = 0.0f;
    float jumpTimer = 0.0f;
    float jumpTime = 0.0f;
    float flightFrames = 0.0f;
    float shockWaveRadius = 0.0f;
    float shockWaveAttackRate = 0.0f;
    int numBmombs = 0;
    float bombAttackRange = 0.0f;
    engine::Vector3 attackPosition;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackData = nullptr;
    const KorvoMasterData::MasterEnemyAttack* rollingBombMaster = nullptr;
    const KorvoMasterData::MasterEnemyAttack* explosionMaster = nullptr;
    std::shared_ptr<Explosions> explosions = std::make_shared<Explosions>();
};
