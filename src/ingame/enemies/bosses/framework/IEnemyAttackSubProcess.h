#pragma once
// An attack that can also run inside another attack (a special attack's chain, an attack's
// finish). Its second constructor takes the boss and binds the process at once; it is never
// entered through the boss's machine. RunAsSubProcessAsync keeps the row as its master row, runs
// under a token linked from its own state, the boss's life and `outerCancellation`, exits itself
// when that token is cancelled or its attack ends, and completes when the sub-attack is over.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace KorvoMasterData {
class MasterEnemyAttack;
}

class IEnemyAttackSubProcess {
  public:
    virtual ~IEnemyAttackSubProcess() = default;
    virtual engine::Task<void> RunAsSubProcessAsync(const KorvoMasterData::MasterEnemyAttack& master,
                                                    engine::CancellationToken outerCancellation) = 0;
};
