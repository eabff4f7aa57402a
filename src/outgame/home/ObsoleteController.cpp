/*
 * Decides whether the rank-up pass is still offered, from the player's cached records and the
 * master tables. IsRankUpPassAvaliable keeps its answer in a static optional shared by the whole
 * process, and calls IsAnyUnclaimReward only while that answer isn't a stored false.
 */
#include "outgame/home/ObsoleteController.h"

#include <algorithm>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "core/time/TimeUtility.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/MissionTables.h"

bool ObsoleteController::IsObsoleteFeature(KorvoFunctionApp::FeatureType featureType) {
    return featureType == KorvoFunctionApp::FeatureType::RankUpBonus;
}

bool ObsoleteController::IsRankUpPassAvaliable() {
    // An empty optional doesn't equal false, so only a stored false returns here; unset and true
    // both go on to compute again.
    if (_IsRankUpPassAvaliable == false) return false;
    // The reward scan runs only for an open feature, and a false from either operand is what gets
    // stored.
    const bool available =
        PlayerDataManager::Instance()->IsOpenedFeature(KorvoFunctionApp::FeatureType::RankUpBonus) &&
        IsAnyUnclaimReward();
    _IsRankUpPassAvaliable = available;
    return available;
}

bool ObsoleteController::IsAnyUnclaimReward() {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* stages = master ? master->GetMasterRankUpPassStages() : nullptr;
    const auto* rewards = master ? master->GetMasterRankUpPassRewards() : nullptr;
    const auto& data = cache->GetRankUpPassData();
    if (!stages || !rewards || !data) return false;
    const int level =
        cache->PlayerData && cache->PlayerData->userInfo ? cache->PlayerData->userInfo->userLevel : 0;
    const JstDateTime now = TimeUtility::JstNow();
    // A named empty list gives the reference below something to refer to when the record has no
    // claims; every reward then counts as unclaimed.
    const std::vector<std::int32_t> noClaims;
    const std::vector<std::int32_t>& claimed = data->claimedRewardIds ? *data->claimedRewardIds : noClaims;
    for (const KorvoMasterData::MasterRankUpPassStage& stage : *stages) {
        if (level < stage.rank_min || now < TimeUtility::GetJst(stage.release_date)) continue;
        // Close is the starting value, so a stage the player's data doesn't mention is skipped.
        // The data is keyed by the id as text: stage 12 is looked up as "12".
        auto status = KorvoFunctionApp::RankUpPassStageStatus::Close;
        if (data->stageData)
            if (const auto found = data->stageData->find(std::to_string(stage.id));
                found != data->stageData->end())
                status = static_cast<KorvoFunctionApp::RankUpPassStageStatus>(found->second);
        if (status == KorvoFunctionApp::RankUpPassStageStatus::Close) continue;
        // One unclaimed reward of an eligible stage settles the answer, so the remaining stages
        // aren't looked at.
        for (const KorvoMasterData::MasterRankUpPassReward& reward : *rewards)
            if (reward.stageId == stage.id &&
                std::find(claimed.begin(), claimed.end(), reward.id) == claimed.end())
                return true;
    }
    return false;
}
