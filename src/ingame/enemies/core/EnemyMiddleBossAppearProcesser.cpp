#include "ingame/enemies/core/EnemyMiddleBossAppearProcesser.h"

#include "ingame/enemies/core/EnemyObject.h"

void EnemyMiddleBossAppearProcesser::StartAppear(engine::Vector3, engine::Vector3, EnemyObject& enemy,
                                                 engine::CancellationToken, engine::Vector3) {
    this->enemy = &enemy;
    isFisnish = true;
}

void EnemyMiddleBossAppearProcesser::Progress(float) {
    if (enemy) enemy->SetAlpha(1.0f);
}
