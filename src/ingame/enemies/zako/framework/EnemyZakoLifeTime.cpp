/*
 * Counts a monster's age and removes it past its row's limit; Restart sets the starting age, then
 * Step is called once per update until it answers false.
 */
#include "ingame/enemies/zako/framework/EnemyZakoLifeTime.h"

#include <limits>

#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoMonsterField EnemyZakoLifeTime::Field() {
    return {"life_time", &KorvoMasterData::MasterEnemy::life_time, 1, std::numeric_limits<int>::max()};
}

void EnemyZakoLifeTime::Restart(const EnemySpriteSmallObject& monster) {
    count_ = monster.SpawnAgeFrames();
}

bool EnemyZakoLifeTime::Step(EnemySpriteSmallObject& monster) {
    // Reaching life_time exactly is not enough: from 0 with steps of 1 and a life of 3, the fifth
    // call removes the monster.
    if (count_ > static_cast<float>(monster.EnemyData()->life_time)) {
        monster.Disappear();
        return false;
    }
    count_ += monster.GetEnemyLifeDT();
    return true;
}
