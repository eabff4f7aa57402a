/*
 * Starts the rank-up sound, reduces the ranks passed to one reward total and awaits the effect
 * that shows it. The sound comes first and depends on neither the rank table nor the effect.
 */
#include "ingame/hud/RankUpEffectManager.h"

#include <utility>

#include "audio/AudioManager.h"
#include "ingame/hud/RankUpEffectController.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"

RankUpEffectManager::Rewards RankUpEffectManager::SumRewards(
    const std::vector<KorvoMasterData::MasterPlayerRank>& ranks, int beforeRank, int afterRank) {
    Rewards rewards;
    for (const KorvoMasterData::MasterPlayerRank& rank : ranks) {
        // The old rank is excluded and the new one included: from 3 to 5, rows 4 and 5 count.
        // Every row is tested, so the table's order doesn't matter, and an afterRank below
        // beforeRank adds nothing.
        if (rank.id <= beforeRank || rank.id > afterRank) continue;
        rewards.stamina += rank.stamina;
        rewards.gem += rank.gem;
    }
    return rewards;
}

engine::Task<void> RankUpEffectManager::RankUpAsync(int beforeRank, int afterRank,
                                                    engine::CancellationToken cancellationToken,
                                                    AssetCrateReleaseLabel releaseLabel) {
    if (KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotOutGameSound(KorvoAudioDefinition::OutGameSound::Kind::UserRankUp);
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* ranks = master ? master->GetPlayerRanks() : nullptr;
    const Rewards rewards = ranks ? SumRewards(*ranks, beforeRank, afterRank) : Rewards{};
    RankUpEffectController* effect = rankUpEffect.Get();
    if (!effect) co_return;
    co_await effect->ShowRankUpEffectAsync(beforeRank, afterRank, rewards.stamina, rewards.gem,
                                           std::move(cancellationToken), releaseLabel);
}
