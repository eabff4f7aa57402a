#include "ingame/enemies/core/EnemyForceMoveAppearProcesser.h"

void EnemyForceMoveAppearProcesser::Setup(EnemyObject&) {
    phase = Phase::Finished;
}
