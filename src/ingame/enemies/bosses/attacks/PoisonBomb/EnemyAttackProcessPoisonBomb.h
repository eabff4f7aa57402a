#pragma once
// The poison bombs (kind PoisonBomb): the boss winds up 50 frames in its looping "attack" motion,
// then lobs versatile_value2 bombs (one at least) versatile_value3 seconds apart, each from one
// unit in front of it to where its hate player stands at that throw, over the row's life frames;
// each burst leaves a poison pool there (raised by the explosion row's versatile_value1). Ten
// frames after the last throw the boss goes back to AIMove. A phase machine driven by the Attack
// state's updates on the enemy clock; a guest's catch-up shortens the wind-up.
//
// Sub row 0 (the explosion): scale the landing warning's diameter and the pool's scale, life_time
// the pool's life, its hits.
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"

class EnemyAttackProcessPoisonBomb final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr const char* AttackMotionName = "attack";
    static constexpr float WindUpFrames = 50.0f;
    static constexpr float ClosingFrames = 10.0f;
    static constexpr float ThrowDistance = 1.0f;
    static constexpr int ThrowSound = 220425;
    static constexpr KorvoAudioDefinition::InGameEnemySoundDefs::Kind SwampSound =
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::BomberBombSwamp;

    enum class SubMasterIndex : int { Explosion = 0 };

    void Enter() override;
    void Update() override;

    int Phase() const { return phase; }
    int BombCount() const { return bombCount; }

  private:
    void ThrowBomb(EnemySpineMiddleBossObject& boss);
    // The pool at the burst; the bomb outlives the process, so this holds the boss by reference and
    // the rows only.
    static void OnExplosion(engine::ObjectRef<EnemySpineMiddleBossObject> boss,
                            const KorvoMasterData::MasterEnemyAttack& explosionMaster, float explosionOffsetY,
                            engine::Vector3 pos);

    float timer = 0.0f;
    int phase = 0;
    float explosionOffsetY = 0.0f;
    int numBomb = 0;
    float repeatTime = 0.0f;
    int bombCount = 0;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    const KorvoMasterData::MasterEnemyAttack* explosionMaster = nullptr;
};
