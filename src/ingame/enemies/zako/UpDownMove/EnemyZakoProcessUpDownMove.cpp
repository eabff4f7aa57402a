/*
 * Moves a monster sideways along a sine wave for a limited life, with a timer that drives the wave
 * and a life counter that is stepped before each move.
 */
#include "ingame/enemies/zako/UpDownMove/EnemyZakoProcessUpDownMove.h"

#include <cmath>

#include "ingame/core/IngameUtility.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"

EnemyZakoProcessRequirements EnemyZakoProcessUpDownMove::Requirements() {
    EnemyZakoProcessRequirements needs;
    needs.monsterFields = {EnemyZakoLifeTime::Field()};
    return needs;
}

void EnemyZakoProcessUpDownMove::Enter() {
    // A later entry keeps the life already spent and the phase of the wave.
    if (!IsFirstEntry()) return;
    lifeTime.Restart(*Context);
    timer = 0.0f;
}

void EnemyZakoProcessUpDownMove::Update() {
    EnemySpriteSmallObject& monster = *Context;
    if (!lifeTime.Step(monster)) return;
    constexpr float kTwoPi = 6.28318530718f;
    // The sine sets the vertical speed, not the height: at timer 1/3 it is a quarter cycle in and
    // peaks at 0.05.
    const engine::Vector3 velocity(IngameUtility::GetFrameTimeSpeedByUnitPerSec(monster.MoveSpeed),
                                   DIZZY_VALUE * std::sin(kTwoPi * FREQUENCY_VALUE * timer), 0.0f);
    monster.MoveByVelocity(velocity, true);
    timer += TIMER_ADD_VALUE * monster.GetEnemyDT();
}
