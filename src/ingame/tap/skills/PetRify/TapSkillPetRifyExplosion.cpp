/*
 * Adds a taunt and a dog costume request to the hits of an attack object. Setup registers
 * OnHitEnemy as the hit callback and keeps the costume row, Play prepares the taunt record, and
 * each hit on a skill target uses both. Setup comes before Play, which needs the level row.
 */
#include "ingame/tap/skills/PetRify/TapSkillPetRifyExplosion.h"

#include "engine/services/Installed.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyDogifyRequests.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyProcess.h"

void TapSkillPetRifyExplosion::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                     float shieldDamageRate, int fixedDamage, int timeStamp,
                                     const ::Skill::LevelParams* dogCostume) {
    TapSkillAttackObject::Setup(
        playerId, param, attackPower, shieldDamageRate, fixedDamage, 0.0f, false, false, true, timeStamp,
        [this](AttackSkillObject&, EnemyObject& enemy) { OnHitEnemy(enemy); }, nullptr, false);
    dogCostumeParam = dogCostume;
}

void TapSkillPetRifyExplosion::Play() {
    // Seconds become 60 Hz frames: 1.5 s gives 90. The record is filled before the base starts, so
    // that the first hit finds it ready.
    hatedEnemies = {
        PlayerId,
        levelParams ? TapSkillPetRifyProcess::CreateExplosionExtraParam(*levelParams) * 60.0f : 0.0f,
        {}};
    TapSkillAttackObject::Play();
}

void TapSkillPetRifyExplosion::OnHitEnemy(EnemyObject& enemy) {
    if (!enemy.IsSkillTarget()) return;
    hatedEnemies.SetForceHateEnemy(enemy);
    if (IEnemyDogifyRequests* dogify = engine::Installed<IEnemyDogifyRequests>::Get())
        dogify->RequestCheckDogfiEnemy(PlayerId, enemy, dogCostumeParam);
}

void TapSkillPetRifyExplosion::Reset() {
    dogCostumeParam = nullptr;
    hatedEnemies = {};
    TapSkillAttackObject::Reset();
}
