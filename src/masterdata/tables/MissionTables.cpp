/*
 * Finds which passes are open, how far a player has come in them and which store product sells
 * them. Two kinds of pass product name their product by id, while a monthly pass is matched
 * through its category; both routes accept only rows for the Google store. Period and release
 * checks read the game clock at the time of the call, so an answer can change between calls.
 * Lookups return pointers into the given tables, or null when nothing matches.
 */
#include "masterdata/tables/MissionTables.h"

#include <algorithm>

#include "core/time/TimeUtility.h"
#include "masterdata/definitions/ShopDefinitions.h"
#include "masterdata/tables/ProductTables.h"

namespace KorvoMasterData {

namespace {

// Id and store must match on the same row, so a row with the right id for another store is passed
// over and the search goes on.
const MasterProduct* GoogleProductById(const MasterList<MasterProduct>& products, int productId) {
    for (const MasterProduct& product : products)
        if (product.id == productId && product.store_types == static_cast<int>(StoreType::Google))
            return &product;
    return nullptr;
}

const MasterMonthlyPass* FirstOfCategory(const MasterList<MasterMonthlyPass>& passes,
                                         ProductCategory category) {
    for (const MasterMonthlyPass& pass : passes)
        if (pass.product_category == static_cast<int>(category)) return &pass;
    return nullptr;
}

}  // namespace

bool MasterMissionPass::IsInPeriod() const {
    return TimeUtility::CheckExpired(start_time, end_time);
}

// When the periods of two passes overlap, the one loaded earlier wins.
const MasterMissionPass* MasterMissionPass::GetOpenPass(const MasterList<MasterMissionPass>& passes) {
    for (const MasterMissionPass& pass : passes)
        if (pass.IsInPeriod()) return &pass;
    return nullptr;
}

const MasterMissionPassPoint* MasterMissionPassPoint::Find(const MasterList<MasterMissionPassPoint>& points,
                                                           int groupId, int level) {
    for (const MasterMissionPassPoint& row : points)
        if (row.group_id == groupId && row.level == level) return &row;
    return nullptr;
}

std::optional<PassLevelProgress> MasterMissionPassPoint::GetLevelProgress(
    const MasterList<MasterMissionPassPoint>& points, int groupId, int level, int playerPoints) {
    const MasterMissionPassPoint* current = Find(points, groupId, level);
    const MasterMissionPassPoint* next = Find(points, groupId, level + 1);
    // The bar needs both ends, so the last level of a group has no progress even though its own
    // row exists.
    if (current == nullptr || next == nullptr) return std::nullopt;
    // With 100 points at this level and 250 at the next, a player with 180 has gained 80 of 150.
    // Nothing is clamped: 300 points give 200 of 150, and 90 points give -10.
    return PassLevelProgress{playerPoints - current->point, next->point - current->point};
}

const MasterProduct* MasterMissionPassProduct::GetProduct(const MasterList<MasterProduct>& products) const {
    return GoogleProductById(products, product_id);
}

const MasterProduct* MasterRankUpPassProduct::GetProduct(const MasterList<MasterProduct>& products) const {
    return GoogleProductById(products, product_id);
}

// The release moment itself counts as released, and there is no end date to test.
bool MasterRankUpPassStage::IsReleased() const {
    return TimeUtility::JstNow() >= TimeUtility::GetJst(release_date);
}

std::vector<const MasterRankUpPassStage*> MasterRankUpPassStage::GetSteps(
    const MasterList<MasterRankUpPassStage>& stages, RankUpPassTier tier) {
    std::vector<const MasterRankUpPassStage*> steps;
    for (const MasterRankUpPassStage& stage : stages)
        if (stage.tier == static_cast<int>(tier)) steps.push_back(&stage);
    // A stable sort keeps tracks with equal rank_min in load order, so the tracks of one step do
    // not change places.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const MasterRankUpPassStage* a, const MasterRankUpPassStage* b) {
                         return a->rank_min < b->rank_min;
                     });
    return steps;
}

// A monthly pass holds no product id here, so the category links the two tables. If several Google
// products share the category, the first in the list is sold.
const MasterProduct* MasterMonthlyPass::GetProduct(const MasterList<MasterProduct>& products) const {
    for (const MasterProduct& product : products)
        if (product.store_types == static_cast<int>(StoreType::Google) &&
            product.product_category_id == product_category)
            return &product;
    return nullptr;
}

const MasterMonthlyPass* MasterMonthlyPass::GetBasicMonthlyPass(const MasterList<MasterMonthlyPass>& passes) {
    return FirstOfCategory(passes, ProductCategory::BasicMonthlyPass);
}

const MasterMonthlyPass* MasterMonthlyPass::GetVipMonthlyPass(const MasterList<MasterMonthlyPass>& passes) {
    return FirstOfCategory(passes, ProductCategory::VipMonthlyPass);
}

}  // namespace KorvoMasterData
