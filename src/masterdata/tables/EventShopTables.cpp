/*
 * Works out which event-shop schedules are open, which items they offer and whether these count as
 * trend or free. The queries build on one another: a schedule gathers its items, an item its valid
 * products, and the products their reward rows. Nothing is cached, so results follow the clock
 * from call to call. The returned pointers refer to rows inside the caller's lists and hold only
 * as long as those rows stay in place.
 */
#include "masterdata/tables/EventShopTables.h"

#include <algorithm>

#include "core/time/TimeUtility.h"

namespace KorvoMasterData {

namespace {

// A valid product of the item: for this app's store, of the item's shop, on sale now.
bool IsValidProductOf(const MasterEventShop& item, const MasterProduct& product) {
    return product.IsStoreMatch() && product.shop_id == item.shop_id && product.IsOnSale();
}

}  // namespace

std::vector<const MasterProduct*> MasterEventShop::ValidProducts(const EventShopSources& sources) const {
    std::vector<const MasterProduct*> valid;
    for (const MasterProduct& product : sources.products)
        if (IsValidProductOf(*this, product)) valid.push_back(&product);
    return valid;
}

// Applies the same test as ValidProducts but stops at the first match, which spares building a
// list when one product is enough.
const MasterProduct* MasterEventShop::Product(const EventShopSources& sources) const {
    for (const MasterProduct& product : sources.products)
        if (IsValidProductOf(*this, product)) return &product;
    return nullptr;
}

std::vector<const MasterProductRewardItem*> MasterEventShop::ProductRewardList(
    const EventShopSources& sources) const {
    const std::vector<const MasterProduct*> products = ValidProducts(sources);
    std::vector<const MasterProductRewardItem*> rewards;
    // Looping over the rewards on the outside keeps their load order and adds each row at most
    // once, even if several products share an id. With no valid product the result is empty.
    for (const MasterProductRewardItem& reward : sources.productRewardItems) {
        const bool ofValidProduct =
            std::any_of(products.begin(), products.end(),
                        [&](const MasterProduct* p) { return p->id == reward.product_id; });
        if (ofValidProduct) rewards.push_back(&reward);
    }
    return rewards;
}

bool MasterEventShop::IsTrend(const EventShopSources& sources) const {
    const std::vector<const MasterProductRewardItem*> rewards = ProductRewardList(sources);
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const MasterProductRewardItem* r) { return r->is_trend != 0; });
}

bool MasterEventShopSchedule::IsEventPeriod() const {
    // The result of CheckExpired is used without negation: true here means the period is running.
    return TimeUtility::CheckExpired(start_time, end_time);
}

std::vector<const MasterEventShop*> MasterEventShopSchedule::EventShopList(
    const EventShopSources& sources) const {
    std::vector<const MasterEventShop*> items;
    for (const MasterEventShop& item : sources.eventShops)
        if (item.schedule_id == id && item.Product(sources) != nullptr) items.push_back(&item);
    // Ids 7, 3, 7 come out as 3 and then the two 7s in load order, which a plain sort would not
    // guarantee.
    std::stable_sort(items.begin(), items.end(),
                     [](const MasterEventShop* a, const MasterEventShop* b) { return a->id < b->id; });
    return items;
}

bool MasterEventShopSchedule::IsTrend(const EventShopSources& sources) const {
    const std::vector<const MasterEventShop*> items = EventShopList(sources);
    return std::any_of(items.begin(), items.end(),
                       [&](const MasterEventShop* item) { return item->IsTrend(sources); });
}

bool MasterEventShopSchedule::IsAnyFreeShopAvaliable(
    const EventShopSources& sources, const std::vector<PlayerShopTypeState>* shopTypeLists) const {
    for (const MasterEventShop* item : EventShopList(sources)) {
        const MasterProduct* product = item->Product(sources);
        // Only the item's first valid product is judged, so a free one behind a paid one does not
        // count. The sold-out check runs only for free products.
        if (product->real_currency_prices == 0 && !product->IsSoldOut(sources.shops, shopTypeLists))
            return true;
    }
    return false;
}

std::vector<const MasterEventShopSchedule*> MasterEventShopSchedule::GetCurrentOpenEvent(
    const MasterList<MasterEventShopSchedule>& schedules) {
    std::vector<const MasterEventShopSchedule*> open;
    for (const MasterEventShopSchedule& schedule : schedules)
        if (schedule.IsEventPeriod()) open.push_back(&schedule);
    std::stable_sort(
        open.begin(), open.end(),
        [](const MasterEventShopSchedule* a, const MasterEventShopSchedule* b) { return a->id < b->id; });
    return open;
}

// Ignores the period, so a closed schedule is found too.
const MasterEventShopSchedule* MasterEventShopSchedule::Get(
    const MasterList<MasterEventShopSchedule>& schedules, int scheduleId) {
    for (const MasterEventShopSchedule& schedule : schedules)
        if (schedule.id == scheduleId) return &schedule;
    return nullptr;
}

const MasterEventShopSchedule* MasterEventShopSchedule::GetCurrentOpenAndTrendEvent(
    const MasterList<MasterEventShopSchedule>& schedules, const EventShopSources& sources) {
    // The list is sorted by id, so among several open trend schedules the lowest id wins and later
    // ones are not evaluated.
    for (const MasterEventShopSchedule* schedule : GetCurrentOpenEvent(schedules))
        if (schedule->IsTrend(sources)) return schedule;
    return nullptr;
}

}  // namespace KorvoMasterData
