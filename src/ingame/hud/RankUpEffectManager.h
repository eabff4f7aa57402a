#pragma once
// The single entry point of the rank-up celebration, a scene manager: it plays the rank-up sound,
// adds the stamina and gem rewards of every rank passed (beforeRank < id <= afterRank of the
// player rank table) and shows them through its effect.
#include <vector>

#include "assets/AssetCrateReleaseLabel.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace KorvoMasterData {
class MasterPlayerRank;
}
class RankUpEffectController;

class RankUpEffectManager : public SingletonScenode<RankUpEffectManager> {
  public:
    struct Rewards {
        int stamina = 0;
        int gem = 0;
    };

    // Template field.
    engine::ObjectRef<RankUpEffectController> rankUpEffect;

    // The rewards of the ranks beforeRank < id <= afterRank; none when the ranks are equal.
    static Rewards SumRewards(const std::vector<KorvoMasterData::MasterPlayerRank>& ranks, int beforeRank,
                              int afterRank);

    // Completes when the effect has finished playing (at once without an effect). The rank rows
    // come from the master data manager (none: no rewards); releaseLabel is the caller's scene
    // label, under which the reward icons load.
    engine::Task<void> RankUpAsync(int beforeRank, int afterRank, engine::CancellationToken cancellationToken,
                                   AssetCrateReleaseLabel releaseLabel);
};
