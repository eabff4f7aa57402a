#pragma once
// Row classes of the tables of event shops.
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterEventShopColumns.gen.h"
#include "masterdata/columns/MasterEventShopScheduleColumns.gen.h"
#include "masterdata/tables/ProductTables.h"

namespace KorvoMasterData {

class MasterEventShop;

// The loaded tables the event-shop queries read, in load order.
struct EventShopSources {
    const MasterList<MasterEventShop>& eventShops;
    const MasterList<MasterProduct>& products;
    const MasterList<MasterProductRewardItem>& productRewardItems;
    const MasterList<MasterShop>& shops;
};

// One item of an event-shop schedule: it sells the products of one shop. Everything is computed
// on each call from the lists and the JST game clock.
class MasterEventShop : public MasterEventShopColumns {
  public:
    // The products in load order that match this app's store, belong to shop_id and are on sale.
    std::vector<const MasterProduct*> ValidProducts(const EventShopSources& sources) const;
    // The first of ValidProducts, or null.
    const MasterProduct* Product(const EventShopSources& sources) const;
    // The contents in load order of every product of ValidProducts.
    std::vector<const MasterProductRewardItem*> ProductRewardList(const EventShopSources& sources) const;
    // Some content of ProductRewardList is promoted (is_trend non-zero).
    bool IsTrend(const EventShopSources& sources) const;
};

// One period of the event shop.
class MasterEventShopSchedule : public MasterEventShopScheduleColumns {
  public:
    // [start_time, end_time) holds on the JST game clock.
    bool IsEventPeriod() const;
    // The items of this schedule that have a Product now, ordered by item id (load order among
    // equal ids). Built on each call, so items follow product periods that open or close.
    std::vector<const MasterEventShop*> EventShopList(const EventShopSources& sources) const;
    // Some item of EventShopList is a trend item.
    bool IsTrend(const EventShopSources& sources) const;
    // Some item of EventShopList has a free Product (no money price) that is not sold out.
    bool IsAnyFreeShopAvaliable(const EventShopSources& sources,
                                const std::vector<PlayerShopTypeState>* shopTypeLists) const;

    // The schedules in their period, ordered by id (load order among equal ids).
    static std::vector<const MasterEventShopSchedule*> GetCurrentOpenEvent(
        const MasterList<MasterEventShopSchedule>& schedules);
    // The first schedule with the id, or null.
    static const MasterEventShopSchedule* Get(const MasterList<MasterEventShopSchedule>& schedules,
                                              int scheduleId);
    // The first schedule of GetCurrentOpenEvent that is a trend schedule, or null.
    static const MasterEventShopSchedule* GetCurrentOpenAndTrendEvent(
        const MasterList<MasterEventShopSchedule>& schedules, const EventShopSources& sources);
};

}  // namespace KorvoMasterData
